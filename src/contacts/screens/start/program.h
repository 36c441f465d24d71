#pragma once

#include <optional>
#include <string_view>

#include "contacts/screens/start/splash.h"
#include "host/application.h"

namespace kivrel::contacts {

/// The whole program, from a command line to an exit code: hands over to a running copy, or becomes one.
int WinMain(std::u16string_view command_line);

/// Everything that a running copy owns, in the order in which it is built. Needs a `platform::Gui`.
class Program {
public:
    /// Opens the window and shows the splash, or says why it cannot.
    explicit Program(std::u16string_view command_line);

    /// Runs the loop to its end. The exit code is 1 when the start failed.
    int run();

private:
    bool show_splash(std::u16string_view command_line);

    Application application_;
    Properties language_bundle_;
    Properties splash_bundle_;
    std::optional<Splash> splash_;
};

} // namespace kivrel::contacts
