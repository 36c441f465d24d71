/*
 * Calls the static actions of `Document` and compares the arguments of the programs that they
 * start, as the scratch home records them. The texts come from contacts, so they may hold quotes,
 * options or separators, and the tests pin down that such a text stays one argument. The log and
 * the registry serve as further inputs and outputs.
 */
#include <gmock/gmock.h>

#include "contacts/model/document.h"
#include "host/application.h"
#include "support/gui.h"
#include "support/scratch_home.h"
#include "utility/registry.h"

namespace kivrel::contacts {
namespace {

class ActionsTest : public testing::Test {
protected:
    ActionsTest() {
        test::start_gui();
        // Built here rather than as a plain member, so that the GUI is up before it.
        application_.emplace(u"Quillbook");
    }

    /// The arguments of the next program that starts.
    std::string next_start() { return home_.next_start(); }

    test::ScratchHome home_;

private:
    std::optional<Application> application_;
    Document document_;
};

// Separators are percent-encoded, as * to %2A and ; to %3B, while a leading + and the @ of a mail
// address stay. Double quotes vanish, so the text `1" -body "hi,2` cannot close an argument and
// begin an option. A web address without a scheme gets https.
TEST_F(ActionsTest, AContactsTextIsOneRecipientAndNothingMore) {
    const std::tuple<void (*)(std::u16string_view), std::u16string_view, std::string_view> cases[] = {
        {Document::call, u"+15550100", "[tel:+15550100]"},
        {Document::call, u"*31#;x", "[tel:%2A31%23%3Bx]"},
        {Document::send_sms, u"5550100", "[sms:5550100]"},
        {Document::send_sms, uR"(1" -body "hi,2)", "[sms:1%20-body%20hi%2C2]"},
        {Document::send_email, u"anna@example.org", "[mailto:anna@example.org]"},
        {Document::send_email, u"a@b,c?attach=/d", "[mailto:a@b%2Cc%3Fattach%3D%2Fd]"},
        {Document::open_url, u"example.org/page", "[https://example.org/page]"},
    };
    for (const auto& [action, text, arguments] : cases) {
        action(text);
        EXPECT_EQ(next_start(), arguments);
    }
}

// The quotes inside the number are dropped before it is put between quotes, so -body from the
// number stays part of the value of -to.
TEST_F(ActionsTest, TheMessagingProgramIsToldTheStoreAndTheNumberEachInOnePairOfQuotes) {
    test::enable_log();
    Document::send_sms(uR"(1" -body "hi)");
    EXPECT_EQ(test::read_log(), "Store name: SMS\ncmd_line = -service \"SMS\" -to \"1 -body hi\" -body \"\"\n");
}

TEST_F(ActionsTest, AnEmptyNumberOrAForeignSchemeStartsNothing) {
    Document::call(u"");
    Document::open_url(u"file:///etc/passwd");
    // A start that must succeed marks the end: had one of the two calls before it started a
    // program, that one would come first in the list.
    Document::call(u"1");
    EXPECT_EQ(next_start(), "[tel:1]");
    EXPECT_THAT(home_.started_programs(), testing::ElementsAre("[tel:1]"));
}

TEST_F(ActionsTest, TheChatProgramTakesMessagesOnceItIsReallyInstalled) {
    // The registry entry alone names a folder without the program, so the message still goes out
    // as sms.
    reg_set_string(uR"(HKEY_LOCAL_MACHINE\Software\Apps\Brenmar Textrill)", u"InstallDir", uR"(\Program Files\Chat)");
    Document::send_sms(u"555");
    EXPECT_EQ(next_start(), "[sms:555]");

    home_.add_program(home_.home() / "Program Files/Chat/Textrill.exe");
    Document::send_sms(u"+1 555 --help");
    // The chat program gets the number as it was typed, spaces and dashes included, within one
    // argument.
    EXPECT_EQ(next_start(), "[open:+1 555 --help]");
}

} // namespace
} // namespace kivrel::contacts
