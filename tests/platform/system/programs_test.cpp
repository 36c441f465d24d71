/*
 * Starts programs as the phone would and checks which arguments arrive on the host. ScratchHome
 * records each start, and next_start returns it with every argument in brackets, so an argument
 * that was split would show as two pairs. Browser and messaging calls become a single address for
 * the desktop; other paths name a program or document in the home.
 */
#include "platform/system/programs.h"

#include <gtest/gtest.h>

#include "support/scratch_home.h"

namespace kivrel::platform {
namespace {

// Neither program is put into the home by these tests; start_program knows them by name and turns
// their parameters into an address.
constexpr const char16_t* kBrowser = u"iexplore.exe";
constexpr const char16_t* kMessaging = uR"(\Windows\Tmail.exe)";

TEST(Programs, TheDesktopGetsOneArgumentThatAContactCannotExtend) {
    const struct {
        const char16_t* program;
        const char16_t* parameters;
        const char* opened;
    } cases[] = {
        {kBrowser, u"example.org/a b", "[https://example.org/a%20b]"},
        {kBrowser, u"example.org:8080/x", "[https://example.org:8080/x]"},
        {kBrowser, u" HTTP://example.org?q=1 ", "[http://example.org?q=1]"},
        {kMessaging, u"mailto:a+b@example.org", "[mailto:a+b@example.org]"},
        {kMessaging, u"mailto:a@x.org,b@x.org?attach=/etc", "[mailto:a@x.org%2Cb@x.org%3Fattach%3D%2Fetc]"},
        {kMessaging, uR"(-service "SMS" -to "+1555;2?body=x" -body "")", "[sms:+1555%3B2%3Fbody%3Dx]"},
        {kMessaging, uR"(-service "SMS" -to "5" -body "a&b")", "[sms:5?body=a%26b]"},
    };
    test::ScratchHome home;
    for (const auto& [program, parameters, opened] : cases) {
        ASSERT_TRUE(start_program(program, parameters)) << opened;
        EXPECT_EQ(home.next_start(), opened);
    }
}

TEST(Programs, OnlyWebAddressesReachTheBrowser) {
    const test::ScratchHome home;
    for (const auto* address :
         {u"file:///etc/passwd", u"javascript:alert(1)", u"ssh://host", u"--help", u"", u"/etc"}) {
        EXPECT_FALSE(start_program(kBrowser, address));
    }
}

TEST(Programs, AProgramIsStartedItselfAndADocumentByTheDesktop) {
    test::ScratchHome home;
    home.add_program(home.home() / "Apps/Chat.exe");
    test::write_file(home.home() / "help.html", "");

    // The parameters arrive as one argument, spaces and all, and no shell expands $(id).
    EXPECT_TRUE(start_program(uR"(\apps\chat.exe)", u"open:1 --flag; $(id)"));
    EXPECT_EQ(home.next_start(), "[open:1 --flag; $(id)]");
    EXPECT_TRUE(start_program(uR"(\help.html)", u""));
    EXPECT_EQ(home.next_start(), "[" + (home.home() / "help.html").string() + "]");
    EXPECT_FALSE(start_program(uR"(\missing.html)", u""));
}

} // namespace
} // namespace kivrel::platform
