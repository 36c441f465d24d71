#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/system/descriptor.h"
#include "platform/ui/message_queue.h"

namespace kivrel::platform {

/// Reads the texts that second starts send to the running copy, and hands each to the handler on the UI thread. It
/// never waits for a peer; one that is another user's, talks nonsense or announces too much is cut off.
class InstanceServer {
public:
    using Handler = std::function<void(std::u16string_view)>;

    /// `listener` is the result of `listen_as_running_copy`, and outlives the server.
    InstanceServer(MessageQueue& queue, const Descriptor& listener, Handler handler);
    ~InstanceServer();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace kivrel::platform
