#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <csignal>
#include <list>
#include <set>

#include "host_test.h"
#include "platform/ui/instance_socket.h"
#include "support/child_process.h"
#include "support/gui.h"
#include "support/wait.h"

namespace kivrel::test {
namespace {

using platform::Descriptor;
using platform::TextHeader;
using testing::ElementsAre;

constexpr std::u16string_view kProgram = u"Quillbook";

bool hands_over(std::u16string_view command_line) {
    return AppHost::show_running_instance_open_bracket(command_line, kProgram);
}

class SecondStartTest : public testing::Test {
protected:
    /// Goes on as the running copy, after the open bracket.
    void come_up() {
        start_gui();
        app_.emplace(kProgram);
        app_->turn();
    }

    void listen() {
        app_->set_listener(&witness_);
        app_->open_gate();
    }

    void start_again(std::u16string_view command_line) {
        const std::filesystem::path done = home_.root() / "done";
        const ChildProcess second([&] {
            EXPECT_TRUE(hands_over(command_line));
            write_file(done, "");
        });
        EXPECT_TRUE(turn_until([&] { return std::filesystem::remove(done); }));
        EXPECT_TRUE(second.passed());
        app_->turn();
    }

    bool turn_until(const std::function<bool()>& condition) {
        return eventually([&] { return app_->turn() && condition(); });
    }

    Events commands() const {
        Events events = witness_.events;
        std::erase_if(events, [](const std::string& event) { return !event.starts_with("command"); });
        return events;
    }

    std::filesystem::path socket_file() const { return home_.home() / "TannerClass_Quillbook.socket"; }

    Descriptor connect_and_send(const std::string& bytes) const {
        Descriptor peer(socket(AF_UNIX, SOCK_STREAM, 0));
        sockaddr_un address{.sun_family = AF_UNIX};
        socket_file().string().copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(connect(peer.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        send(peer.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        return peer;
    }

    static std::string bytes_of(TextHeader header) { return {reinterpret_cast<char*>(&header), sizeof header}; }

    ScratchHome home_;
    Witness witness_;
    std::optional<Application> app_;
};

TEST_F(SecondStartTest, CommandLinesFromBeforeTheHandOverAreKeptInOrder) {
    home_.set_variable("QUILLBOOK_HOME", home_.root() / std::string(150, 'x')); // too long for a socket's address
    ASSERT_FALSE(hands_over(u""));
    come_up();
    start_again(u"open:+7 Жук😀");
    start_again(u"");
    listen();
    start_again(u"recents");
    EXPECT_THAT(commands(), ElementsAre("command open:+7 Жук😀", "command ", "command recents"));
}

/// Has no window, since painting needs threads that a forked process may have lost.
struct WindowlessCopy : AppHost {
    WindowlessCopy() : AppHost(kProgram) {}
    void on_second_start(std::u16string_view command_line) override { heard.emplace(command_line); }

    std::set<std::u16string> heard;
};

TEST_F(SecondStartTest, OfTenCopiesStartedAtOnceOneRunsAndHearsTheOtherNine) {
    constexpr std::size_t kCopies = 10;
    std::list<ChildProcess> copies;
    for (std::size_t copy = 0; copy < kCopies; ++copy) {
        copies.emplace_back([&] {
            const std::u16string command_line(1, u'0' + copy);
            if (hands_over(command_line)) return;
            start_gui();
            WindowlessCopy running;
            running.heard.insert(command_line);
            AppHost::show_running_instance_close_bracket();
            EXPECT_TRUE(eventually([&] {
                running.get_queue().dispatch_pending();
                return running.heard.size() == kCopies;
            }));
        });
    }
    for (const ChildProcess& copy : copies) EXPECT_TRUE(copy.passed());
}

TEST_F(SecondStartTest, AKilledCopyBlocksNothing) {
    const ChildProcess killed([] {
        hands_over(u"");
        std::raise(SIGKILL);
    });
    EXPECT_FALSE(killed.passed());
    ASSERT_FALSE(hands_over(u""));
    come_up();
    listen();
    start_again(u"recents");
    EXPECT_THAT(commands(), ElementsAre("command recents"));
}

TEST_F(SecondStartTest, AStartThatMeetsACopyOnItsWayOutRunsItself) {
    const std::filesystem::path ready = home_.root() / "ready";
    const ChildProcess leaving([&] {
        const Descriptor listener = platform::listen_as_running_copy(u"TannerClass_Quillbook");
        write_file(ready, "");
        pollfd caller{.fd = listener.get(), .events = POLLIN};
        poll(&caller, 1, -1);
    });
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(ready); }));
    EXPECT_FALSE(hands_over(u"recents"));
    EXPECT_TRUE(leaving.passed());
    come_up();
}

TEST_F(SecondStartTest, BadPeersAreCutOffAndHoldNobodyUp) {
    ASSERT_FALSE(hands_over(u""));
    come_up();
    listen();
    std::vector<Descriptor> silent(100);
    for (Descriptor& peer : silent) peer = connect_and_send("");
    const Descriptor unfinished = connect_and_send(bytes_of({.byte_count = 100}) + "ab");
    connect_and_send(bytes_of({.byte_count = 100}) + "hangs up");

    for (const std::string& nonsense :
         {std::string("GET / HTTP/1.1\r\n\r\n"), bytes_of({.kind = 1, .byte_count = 2}) + "ab",
          bytes_of({.byte_count = 0xFFFFFFFF}), bytes_of({.byte_count = 2}) + "abcd"}) {
        const Descriptor peer = connect_and_send(nonsense);
        char answer = 0;
        EXPECT_TRUE(turn_until([&] { return recv(peer.get(), &answer, 1, MSG_DONTWAIT) == 0; }));
    }
    start_again(u"recents");
    EXPECT_THAT(commands(), ElementsAre("command recents"));
}

TEST_F(SecondStartTest, AnotherUserIsNotHeardEvenThroughOpenPermissions) {
    using std::filesystem::perms;
    ASSERT_FALSE(hands_over(u""));
    come_up();
    listen();
    EXPECT_EQ(std::filesystem::status(socket_file()).permissions(), perms::owner_read | perms::owner_write);
    if (geteuid() != 0) GTEST_SKIP() << "only root can be another user";

    for (const auto& path : {home_.root(), home_.home(), socket_file()}) std::filesystem::permissions(path, perms::all);
    const ChildProcess stranger([&] {
        constexpr uid_t kNobody = 65534;
        ASSERT_EQ(setuid(kNobody), 0);
        connect_and_send(bytes_of({.byte_count = 2}) + "ab");
    });
    EXPECT_TRUE(stranger.passed());
    start_again(u"recents");
    EXPECT_THAT(commands(), ElementsAre("command recents"));
}

} // namespace
} // namespace kivrel::test
