#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "support/phone.h"
#include "support/phone_data.h"

namespace kivrel::test {

using testing::HasSubstr;
using testing::Not;

/// Uses the program as a person would. After every step it waits for the screen to come to rest, and checks that the
/// window shows what a fresh drawing would.
class Scenario : public testing::Test, public Phone {
protected:
    /// Starts with Anna Berg, Mei Chen and Łukasz Nowak in the address book.
    Scenario();

    /// The point on the first text that reads `name`, or else on the first element with that id.
    Point find(std::string_view name) const;
    bool has(std::string_view name) const;

    /// Taps each in turn.
    template <typename... Names>
    void tap(Names... names) {
        ((driver.tap(find(names)), rest()), ...);
    }

    void key(KeyCode key);
    void type(std::u16string_view text);
    void rest();

    /// Waits for a change that comes from outside, or back from the store.
    [[nodiscard]] testing::AssertionResult comes(const std::string& text);
    [[nodiscard]] testing::AssertionResult goes(const std::string& text);

    /// Starts the built program once more, which hands its arguments over and ends, and has them delivered.
    void start_again(const std::string& arguments);

    std::filesystem::path card_file(const std::string& uid) const { return home.contacts() / (uid + ".vcf"); }
    std::string card(const std::string& uid) const { return read_file(card_file(uid)); }
    void put_card(const std::string& uid, const std::string& lines) const;

    /// The one card that the program has created.
    std::string new_card() const;

    /// Adds to the phone's history a call that started so long ago.
    void add_call(const std::string& number, platform::CallDirection direction, std::chrono::minutes ago) const;

    /// What the program opened next, after all that the test has already looked at.
    std::string next_opened() { return home.next_start(); }

private:
    testing::AssertionResult wait_until_shown(const std::string& text, bool shown);
};

inline const std::string kAnna =
    "N:Berg;Anna;;;\r\nFN:Anna Berg\r\nORG:Northwind\r\nBDAY:1990-04-01\r\n"
    "TEL;TYPE=CELL:+46705550123\r\nEMAIL:anna@example.org\r\n";

} // namespace kivrel::test
