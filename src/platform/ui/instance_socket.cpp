/*
 * Lets a second start find the running copy through a socket file in the home folder and hand it a
 * text. The connecting side gets a connection from find_running_copy(), then passes it to
 * send_to_running_copy(), which sends header and text together and waits for a one-byte answer.
 * The running copy creates the socket file and listens on it. Both sides can compare the peer's
 * user with their own.
 */
#include "platform/ui/instance_socket.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/system/failure.h"
#include "platform/system/settings.h"

namespace kivrel::platform {
namespace {

// Bounds each blocking call on the connecting side, connect() included.
constexpr timeval kPatience{.tv_sec = 3, .tv_usec = 0};

std::filesystem::path socket_path(std::u16string_view name) {
    return (settings().home / name).concat(".socket");
}

/// An address holds only 107 bytes of path, so it reaches the socket through a descriptor of its folder.
class SocketAddress {
public:
    explicit SocketAddress(const std::filesystem::path& path)
        : folder_(open(path.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {
        // With descriptor 5 and the file "a.socket" this is "/proc/self/fd/5/a.socket", however
        // long the folder's path is.
        const std::string short_path =
            "/proc/self/fd/" + std::to_string(folder_.get()) + "/" + path.filename().string();
        address_.sun_family = AF_UNIX;
        short_path.copy(address_.sun_path, sizeof address_.sun_path - 1);
    }

    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address_); }

private:
    // Must stay open until connect() or bind() has used the address, since the path leads through
    // it.
    Descriptor folder_;
    sockaddr_un address_{};
};

bool send_text(const Descriptor& connection, std::u16string_view text) {
    const TextHeader header{.byte_count = static_cast<std::uint32_t>(text.size() * sizeof(char16_t))};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(text.data()), header.byte_count);
    return send(connection.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

bool was_taken_or_is_waiting(const Descriptor& connection) {
    char answer = 0;
    const ssize_t count = recv(connection.get(), &answer, sizeof answer, 0);
    // A timeout counts as success, because the text was sent whole and the copy may just be busy.
    // Zero means that it closed the connection without an answer.
    return count > 0 || (count < 0 && (errno == EAGAIN || errno == EINTR));
}

} // namespace

Descriptor find_running_copy(std::u16string_view name) {
    Descriptor connection(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    for (const int timeout : {SO_SNDTIMEO, SO_RCVTIMEO}) {
        setsockopt(connection.get(), SOL_SOCKET, timeout, &kPatience, sizeof kPatience);
    }
    if (connect(connection.get(), SocketAddress(socket_path(name)).get(), sizeof(sockaddr_un)) != 0) {
        // The copy's queue of connections stayed full until the timeout, so a copy exists. Other
        // errors count as none running.
        if (errno == EAGAIN) fail("the running copy does not answer");
        return {};
    }
    if (!is_same_user(connection)) fail("another user is running the program in " + settings().home.string());
    return connection;
}

bool send_to_running_copy(const Descriptor& connection, std::u16string_view text) {
    // Checked before send_text() narrows the size to 32 bits; the receiver breaks off beyond the
    // same limit.
    if (text.size() * sizeof(char16_t) > TextHeader::kMaxByteCount) fail("the command line is too long");
    return send_text(connection, text) && was_taken_or_is_waiting(connection);
}

Descriptor listen_as_running_copy(std::u16string_view name) {
    const std::filesystem::path path = socket_path(name);
    // A socket file outlives its process, and bind() fails on an existing name. A live copy's file
    // would go too, so look for a running copy first.
    unlink(path.c_str());
    Descriptor listener(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // Until listen() connections are refused, so the file's mode is set before anyone can get
    // through.
    if (bind(listener.get(), SocketAddress(path).get(), sizeof(sockaddr_un)) != 0 ||
        chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || listen(listener.get(), SOMAXCONN) != 0) {
        report_failure("cannot listen for a second start on", path, last_error());
        return {};
    }
    return listener;
}

bool is_same_user(const Descriptor& connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(connection.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

} // namespace kivrel::platform
