#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>

namespace kivrel::test {

/// The monkey's source of choices.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : random_(seed) {}

    int below(int limit) { return static_cast<int>(random_() % static_cast<std::uint32_t>(limit)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool one_in(int count) { return below(count) == 0; }

    template <typename Choices>
    auto pick(const Choices& choices) {
        return choices[below(static_cast<int>(std::size(choices)))];
    }

    /// Mostly a name, a number or an address; now and then one that is odd, or very long.
    std::u16string text();

    /// One of few enough that contacts and calls share them.
    std::string phone_number() { return "+1 202 555 01" + std::to_string(between(10, 39)); }

private:
    std::mt19937 random_;
};

} // namespace kivrel::test
