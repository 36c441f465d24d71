#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contacts/screens/start/program.h"
#include "support/driver.h"
#include "support/scratch_home.h"

namespace kivrel::test {

/// Something on the top screen that the user can see.
struct Sight {
    std::string id;
    std::string text; ///< Empty unless it is a text. Icons, which are glyphs, do not count.
    Point centre;
    const Element* element = nullptr; ///< Valid until the next frame or input.
};

/// The whole program with the shipped skins on a scratch device, at noon of a day in March.
class Phone {
public:
    explicit Phone(const std::string& screen = "240x320@96");
    ~Phone() { stop(); }

    /// Launches the program, which then shows its splash until time passes.
    void launch(std::u16string_view command_line = {});

    /// Launches it, ending a former run first, and waits until its main screen has come to rest.
    void start(std::u16string_view command_line = {});
    void finish_starting();
    void stop();

    /// In drawing order, the rows of lists included.
    std::vector<Sight> sights() const;

    /// The texts in view, between bars: "|Berg Anna|Northwind|".
    std::string texts() const;

    ScratchHome home{InstalledData::Shipped};
    platform::ManualClock clock;
    Driver driver{clock};
    std::optional<contacts::Program> program;
};

} // namespace kivrel::test
