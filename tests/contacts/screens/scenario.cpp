/*
 * Carries out the steps of a screen test and lets the screen come to rest after them. A name is
 * looked up afresh among the sights of the moment, so a step acts on what is shown right then, and
 * rest() repaints the window to check the drawing. Cards and calls go straight into the files of
 * the scratch home, before the program starts or while it runs.
 */
#include "scenario.h"

#include <algorithm>
#include <future>

#include "platform/system/files.h"
#include "support/surfaces.h"

namespace kivrel::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

Scenario::Scenario() {
    put_card("anna", kAnna);
    put_card("mei", "N:Chen;Mei;;;\r\nORG:Atelier 9\r\nTEL;TYPE=WORK:020 7946 0111\r\nURL:example.org/mei\r\n");
    put_card("lukasz", "N:Nowak;Łukasz;;;\r\n");
}

Point Scenario::find(std::string_view name) const {
    const std::vector<Sight> all = sights();
    // Texts go before ids, so an id counts where no text reads the same. A miss throws, which ends
    // the test and tells what was on the screen.
    auto found = std::ranges::find(all, name, &Sight::text);
    if (found == all.end()) found = std::ranges::find(all, name, &Sight::id);
    if (found == all.end()) throw std::runtime_error("there is no " + std::string(name) + " in " + texts());
    return found->centre;
}

bool Scenario::has(std::string_view name) const {
    return std::ranges::any_of(sights(), [&](const Sight& sight) { return sight.text == name || sight.id == name; });
}

void Scenario::key(KeyCode key) {
    driver.key(key);
    rest();
}

void Scenario::type(std::u16string_view text) {
    driver.type(text);
    rest();
}

void Scenario::rest() {
    ASSERT_TRUE(driver.settle());
    if (driver.text_box()) return; // its caret blinks
    // This picture may have been built up by partial repaints, so it is compared with one drawn
    // after a redraw of the whole was requested.
    const std::string shown = bmp_of(driver.grab());
    Application::instance()->request_redraw();
    driver.frame();
    EXPECT_TRUE(shown == bmp_of(driver.grab())) << "a repaint was missed in " << texts();
}

testing::AssertionResult Scenario::comes(const std::string& text) {
    return wait_until_shown(text, true);
}

testing::AssertionResult Scenario::goes(const std::string& text) {
    return wait_until_shown(text, false);
}

testing::AssertionResult Scenario::wait_until_shown(const std::string& text, bool shown) {
    if (!driver.run_until([&] { return (texts().find(text) != std::string::npos) == shown; })) {
        return testing::AssertionFailure() << "the screen shows " << texts();
    }
    rest();
    return testing::AssertionSuccess();
}

void Scenario::start_again(const std::string& arguments) {
    // The command blocks until the second process ends, so it runs on its own thread while the
    // driver keeps this program going. The captured reference stays valid even if the ASSERT
    // returns early, because the destructor of a future from std::async waits for the thread.
    auto status = std::async(std::launch::async, [&] { return std::system(("'" PROGRAM "' " + arguments).c_str()); });
    ASSERT_TRUE(driver.run_until([&] { return status.wait_for(0s) == std::future_status::ready; }));
    EXPECT_EQ(status.get(), 0);
    driver.frame(); // which delivers the command, posted before it ended
}

void Scenario::put_card(const std::string& uid, const std::string& lines) const {
    fs::create_directories(home.contacts());
    platform::replace_file(card_file(uid), vcard(uid, lines));
}

std::string Scenario::new_card() const {
    std::vector<std::string> cards;
    for (const fs::path& file : fs::directory_iterator(home.contacts())) {
        if (file != card_file("anna") && file != card_file("mei") && file != card_file("lukasz")) {
            cards.push_back(read_file(file));
        }
    }
    // With no new card, or several, the result is a text such as "0 new cards", which a failed
    // match then prints.
    return cards.size() == 1 ? cards.front() : std::to_string(cards.size()) + " new cards";
}

void Scenario::add_call(const std::string& number, platform::CallDirection direction, std::chrono::minutes ago) const {
    const auto start = std::chrono::floor<std::chrono::seconds>(platform::utc_now() - ago);
    append_call(home.call_log(), {number, direction, start});
}

} // namespace kivrel::test
