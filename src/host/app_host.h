#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/active_scheduler.h"
#include "host/singleton.h"
#include "platform/system/descriptor.h"
#include "platform/ui/instance_server.h"
#include "platform/ui/message_queue.h"

namespace kivrel {

/// What the program needs of the platform before it has a window: the UI thread's queue, the scheduler of active
/// objects, and being the only copy that runs. Making one needs a `platform::Gui`.
class AppHost : public Singleton<AppHost> {
public:
    /// The first thing that the program does; it needs no display. True: another copy runs and has been given
    /// `command_line`, so this one is to end. False: this is the running copy from now until its AppHost goes, and
    /// other starts wait for the close bracket.
    static bool show_running_instance_open_bracket(std::u16string_view command_line, std::u16string_view program_name);

    /// Lets other starts go on. Harmless when none is held up.
    static void show_running_instance_close_bracket();

    explicit AppHost(std::u16string_view program_name);
    virtual ~AppHost();

    const std::u16string& program_name() const { return program_name_; }
    platform::MessageQueue& get_queue() { return queue_; }
    CActiveScheduler& get_scheduler() { return scheduler_; }

protected:
    /// Another start has handed over its command line.
    virtual void on_second_start(std::u16string_view /*command_line*/) {}

private:
    std::u16string program_name_;
    platform::MessageQueue queue_;
    CActiveScheduler scheduler_{queue_};
    platform::Descriptor socket_;
    std::optional<platform::InstanceServer> server_;
};

} // namespace kivrel
