#pragma once

#include <deque>
#include <map>
#include <set>
#include <span>
#include <string>

#include "dice.h"
#include "other_programs.h"
#include "support/phone.h"

namespace kivrel::test {

/// Uses the whole program at random, without waiting for anything, while other programs change its data. Now and then
/// it lets go, and checks the invariants.
///
/// A seed repeats its choices only until a notice from the folder, which takes real time, comes at another moment.
class Monkey : private Phone {
public:
    explicit Monkey(std::uint32_t seed);

    /// Stops early when the test has failed.
    void run(long events);

    /// The latest events, and what the screen shows after them.
    std::string trail() const;

    /// How many events each kind of screen has met.
    const std::map<std::string, long>& visits() const { return visits_; }

private:
    struct Move {
        int weight;
        void (Monkey::*make)();
    };

    void make_one_of(std::span<const Move> moves);
    void note(const std::string& event);
    void pass_time();

    void tap();
    void press_or_release();
    void move_pen();
    void drag();
    void turn_wheel();
    void hit_key();
    void hold_or_release_key();
    void type();
    Point aim();
    Point anywhere();
    KeyCode some_key();
    void answer(Dialog& dialog);

    void resize();
    void start_again();
    void change_folder();
    void end_call();
    void switch_log();
    void restart();
    void disturb();
    void start_afresh();
    std::u16string some_command();

    bool come_to_rest();
    void check_screen();
    void check_everything();

    Dice dice_;
    OtherPrograms others_{home, dice_};
    std::optional<Point> pen_;
    std::set<KeyCode> held_keys_;
    long events_ = 0;
    std::deque<std::string> trail_;
    std::map<std::string, long> visits_;
};

} // namespace kivrel::test
