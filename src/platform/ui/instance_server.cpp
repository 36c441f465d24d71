/*
 * Accepts local connections and reads one text from each, driven by socket notifiers on the event
 * loop. The listener's notifier adds peers, and each peer's own notifier collects bytes until the
 * header and the announced length are there. A finished peer is answered with one byte and
 * removed, and then its text goes through the message queue to the handler. A broken peer is
 * removed without an answer.
 */
#include "platform/ui/instance_server.h"

#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <list>
#include <optional>
#include <string>
#include <utility>

#include <QSocketNotifier>

#include "platform/ui/instance_socket.h"

namespace kivrel::platform {
namespace {

/// Beyond this many unfinished connections, the oldest makes room.
constexpr std::size_t kMaxPeers = 32;

class Peer {
public:
    enum class State { Talking, Finished, Broken };

    explicit Peer(Descriptor connection) : connection_(std::move(connection)) {}

    QSocketNotifier& notifier() { return notifier_; }

    State read() {
        std::array<char, 4096> block{};
        const ssize_t count = recv(connection_.get(), block.data(), block.size(), 0);
        // The socket does not block, so a wake-up with nothing to read ends here and the peer
        // stays.
        if (count < 0 && errno == EAGAIN) return State::Talking;
        // Zero means that the other side closed before its text was whole, as a complete one is
        // recognised by its length.
        if (count <= 0) return State::Broken;
        bytes_.append(block.data(), static_cast<std::size_t>(count));
        return state();
    }

    std::u16string accept_text() const {
        const char answer = 1;
        send(connection_.get(), &answer, sizeof answer, MSG_NOSIGNAL);
        // Needs a peer that is Finished: with less than a header in `bytes_` the subtraction would
        // wrap around.
        std::u16string text((bytes_.size() - sizeof(TextHeader)) / sizeof(char16_t), u'\0');
        std::memcpy(text.data(), bytes_.data() + sizeof(TextHeader), text.size() * sizeof(char16_t));
        return text;
    }

private:
    State state() const {
        // Copied out, as the bytes in the string need not be aligned for a header.
        TextHeader header;
        if (bytes_.size() < sizeof header) return State::Talking;
        std::memcpy(&header, bytes_.data(), sizeof header);
        const std::size_t received = bytes_.size() - sizeof header;
        if (header.kind != TextHeader::kCommandLine || header.byte_count > TextHeader::kMaxByteCount ||
            received > header.byte_count) {
            return State::Broken;
        }
        return received == header.byte_count ? State::Finished : State::Talking;
    }

    // Must come before the notifier, which is built from it and has to be destroyed first.
    Descriptor connection_;
    QSocketNotifier notifier_{connection_.get(), QSocketNotifier::Read};
    std::string bytes_;
};

} // namespace

class InstanceServer::Impl {
public:
    Impl(MessageQueue& queue, const Descriptor& listener, Handler handler)
        : queue_(queue), handler_(std::move(handler)), listener_(listener.get(), QSocketNotifier::Read) {
        QObject::connect(&listener_, &QSocketNotifier::activated, [this] { accept_peer(); });
    }

private:
    void accept_peer() {
        const auto listener = static_cast<int>(listener_.socket());
        Descriptor connection(accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!connection || !is_same_user(connection)) return;
        if (peers_.size() == kMaxPeers) peers_.pop_front();
        // A list, because the notifier's slot keeps this iterator, which stays valid while other
        // peers come and go.
        const auto peer = peers_.emplace(peers_.end(), std::move(connection));
        QObject::connect(&peer->notifier(), &QSocketNotifier::activated, [this, peer] { read_from(peer); });
    }

    void read_from(std::list<Peer>::iterator peer) {
        const Peer::State state = peer->read();
        if (state == Peer::State::Talking) return;
        std::optional<std::u16string> text;
        if (state == Peer::State::Finished) text = peer->accept_text();
        // Done before the handler runs, so the peer is gone even if the handler takes long. `text`
        // is a copy; `peer` is invalid from here on.
        peers_.erase(peer);
        if (text) queue_.deliver([&] { handler_(*text); });
    }

    MessageQueue& queue_;
    Handler handler_;
    QSocketNotifier listener_;
    std::list<Peer> peers_;
};

InstanceServer::InstanceServer(MessageQueue& queue, const Descriptor& listener, Handler handler)
    : impl_(std::make_unique<Impl>(queue, listener, std::move(handler))) {}

InstanceServer::~InstanceServer() = default;

} // namespace kivrel::platform
