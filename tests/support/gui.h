#pragma once

namespace kivrel::test {

/// Connects the test program to the `offscreen` window system, for the rest of its life. Later calls do nothing.
void start_gui();

} // namespace kivrel::test
