/*
 * Takes the program from its command line to its exit code. WinMain first offers the command line
 * to a running copy, and builds a Program only when there is none to take it. The constructor sets
 * up the display, then the language, then the splash, and an empty splash_ is how run learns that
 * one of the last two failed.
 */
#include "contacts/screens/start/program.h"

#include <cstdlib>

#include "contacts/screens/program_name.h"
#include "contacts/screens/start/start_report.h"
#include "engine/scene/skin_error.h"
#include "host/app_host.h"
#include "platform/ui/gui.h"

namespace kivrel::contacts {

int WinMain(std::u16string_view command_line) {
    log_mark(" start: 1");
    if (AppHost::show_running_instance_open_bracket(command_line, kProgramName)) return EXIT_SUCCESS;
    log_mark(" start: 2");
    // Outlives the temporary Program below, which is destroyed at the end of the return statement.
    const platform::Gui gui;
    return Program(command_line).run();
}

Program::Program(std::u16string_view command_line) : application_(kProgramName) {
    application_.use_gdi_display(Taskbar::Hidden);
    application_.use_direct_display(application_.get_screen_info().orientation);
    log_mark(" start: 3");

    // The language comes before the splash, since the later failure text is looked up in it. This
    // failure has no bundle to ask, hence the fixed text.
    if (!load_language_with_fallback(language_bundle_, kProgramName)) {
        report_failed_start(u"No languages, please reinstall\nНе найдены языковые файлы, нужна переустановка\n", u"OK");
        return;
    }
    log_mark(" start: 5");
    if (show_splash(command_line)) {
        log_mark(" start: 6");
    } else {
        report_failed_start(language_bundle_.lookup(u"NoSkins"), language_bundle_.lookup(u"OK"));
    }
}

int Program::run() {
    if (!splash_) return EXIT_FAILURE;
    application_.run();
    // loaded waits for the loader, so the answer is final even when the loop ended early.
    return splash_->loaded() ? EXIT_SUCCESS : EXIT_FAILURE;
}

bool Program::show_splash(std::u16string_view command_line) {
    if (!splash_bundle_.load_skin(u"%app_path%/skins/bin/splash.skin", application_.get_screen_info())) return false;
    try {
        splash_.emplace(splash_bundle_, language_bundle_, command_line);
    } catch (const SkinError& error) {
        get_log() << "The splash skin is not used: " << platform::from_utf8(error.what()) << "\n";
    }
    return splash_.has_value();
}

} // namespace kivrel::contacts
