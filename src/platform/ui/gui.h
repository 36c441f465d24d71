#pragma once

#include <memory>

namespace kivrel::platform {

/// The connection to the window system. Windows, fonts and dialogs can be used only while one exists, and the thread
/// that made it is the UI thread. There is at most one in a process.
class Gui {
public:
    /// Without a display to open, ends the program with one line on standard error and exit code 1.
    Gui();
    ~Gui();

    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace kivrel::platform
