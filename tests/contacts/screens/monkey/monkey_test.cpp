#include "monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace kivrel::test {
namespace {

long from_environment(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stol(value) : otherwise;
}

// For a long run, set MONKEY_SEED and MONKEY_EVENTS, and TMPDIR to a folder in memory.
TEST(Monkey, BreaksNothing) {
    Monkey monkey(from_environment("MONKEY_SEED", 1));
    EXPECT_NO_THROW(monkey.run(from_environment("MONKEY_EVENTS", 600)));
    if (HasFailure()) std::cout << monkey.trail() << "\n";
    for (const auto& [screen, events] : monkey.visits()) std::cout << screen << ": " << events << " events\n";
}

} // namespace
} // namespace kivrel::test
