/*
 * Settles which copy of the program is the running one. The open bracket takes a lock named after
 * the program, then either hands its command line to a copy that already listens or starts to
 * listen itself. Lock and socket wait in `start_up` until the constructor takes the socket and the
 * close bracket drops the lock, so the open bracket has to run before an AppHost is made.
 */
#include "host/app_host.h"

#include <utility>

#include "platform/ui/instance_socket.h"
#include "platform/ui/start_lock.h"
#include "utility/log.h"

namespace kivrel {
namespace {

constexpr std::u16string_view kClassNamePrefix = u"TannerClass_";
// Stands for an empty command line on its way to the other copy; the callback in the constructor
// turns it back into an empty text.
constexpr std::u16string_view kEmptyCommandLine = u"%CommandLineEmpty%";

/// What the open bracket leaves for the AppHost that is made after it.
struct StartUp {
    std::optional<platform::StartLock> lock;
    platform::Descriptor socket;
};

StartUp start_up;

bool tell_running_copy(std::u16string_view class_name, std::u16string_view command_line) {
    const platform::Descriptor copy = platform::find_running_copy(class_name);
    if (!copy) return false;
    get_log() << "Application::EnumProc window found hwnd=" << copy.get() << " 1\n";
    if (!platform::send_to_running_copy(copy, command_line.empty() ? kEmptyCommandLine : command_line)) return false;
    get_log() << "Application::EnumProc window found 2\n";
    return true;
}

} // namespace

bool AppHost::show_running_instance_open_bracket(std::u16string_view command_line, std::u16string_view program_name) {
    get_log() << "Application::show_running_instance_open_bracket cmd_line=" << command_line << "\n";
    const std::u16string class_name = std::u16string(kClassNamePrefix).append(program_name);
    start_up = {};

    platform::StartLock lock(class_name);
    if (!lock.is_held()) {
        get_log() << "Application::show_running_instance_open_bracket mutex==0\n";
        return false;
    }
    if (tell_running_copy(class_name, command_line)) return true;
    // The socket listens while the lock is still held, so a start that waits for the lock finds
    // this copy once it gets its turn.
    start_up = {std::move(lock), platform::listen_as_running_copy(class_name)};
    return false;
}

void AppHost::show_running_instance_close_bracket() {
    start_up.lock.reset();
}

AppHost::AppHost(std::u16string_view program_name) : program_name_(program_name), socket_(std::move(start_up.socket)) {
    if (!socket_) return;
    server_.emplace(queue_, socket_,
                    [this](std::u16string_view text) { on_second_start(text == kEmptyCommandLine ? u"" : text); });
}

AppHost::~AppHost() {
    show_running_instance_close_bracket();
}

} // namespace kivrel
