#include "support/gui.h"

#include <cstdlib>

#include "platform/ui/gui.h"

/// Fontconfig links its patterns by offsets, which the leak checker cannot follow.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Of Qt the thread sanitizer sees the allocations and copies but not the locks, so what Qt does on threads of its own
/// (large fills, the file dialog's listing) looks like a race. The same goes for GLib, whose main loop those threads
/// run and whose locks are futexes of its own. Our code that Qt calls is still checked.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so\ncalled_from_lib:libQt6Gui.so\ncalled_from_lib:libQt6Widgets.so\n"
           "called_from_lib:libglib-2.0.so\n";
}

namespace kivrel::test {

void start_gui() {
    // Never destroyed: by the time static objects go, the ones that Qt needs for its own shutdown may have gone.
    [[maybe_unused]] static const platform::Gui* volatile const gui = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        unsetenv("QT_QPA_PLATFORMTHEME");
        unsetenv("QT_IM_MODULE");
        return new platform::Gui;
    }();
}

} // namespace kivrel::test
