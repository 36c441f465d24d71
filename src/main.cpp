/*
 * Joins the arguments after the program's name with single spaces, as `WinMain` takes one command
 * line, and returns its result.
 */
#include <string>

#include "contacts/screens/start/program.h"
#include "platform/system/encoding.h"
#include "platform/system/heap.h"

int main(int count, char** arguments) {
    kivrel::platform::grow_heap_in_large_steps();
    std::string command_line;
    for (int i = 1; i < count; ++i) command_line.append(i > 1 ? " " : "").append(arguments[i]);
    return kivrel::contacts::WinMain(kivrel::platform::from_utf8(command_line));
}
