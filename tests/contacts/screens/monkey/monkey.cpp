/*
 * Runs the program through weighted random moves, letting some time pass after each, until enough
 * events are counted or the test fails. The moves draw from one Dice, which the other programs
 * share, so an added or reordered draw changes everything that follows for a seed. Checks first
 * let go of pen and keys and wait for the screen to settle. When a frame reports that the program
 * has ended, a new one is started with other settings, and the run continues.
 */
#include "monkey.h"

#include <cxxabi.h>
#include <gmock/gmock.h>

#include <cstring>
#include <future>

#include "invariants.h"
#include "platform/system/encoding.h"
#include "utility/log.h"
#include "utility/registry.h"

namespace kivrel::test {
namespace {

using namespace std::chrono_literals;
using platform::Milliseconds;

constexpr std::size_t kTrailLength = 40;
constexpr Milliseconds kLongestFrame = 100ms;

std::string top_screen_name() {
    const Element* top = Application::instance()->top_screen();
    if (!top) return "nothing";
    // The demangled name is allocated with malloc, so it has to be released with free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*top).name(), nullptr, nullptr, nullptr), std::free);
    // Keeps what follows the last colon: a::b::MainForm gives MainForm. The screen's type must
    // therefore lie in a namespace.
    return std::strrchr(name.get(), ':') + 1;
}

} // namespace

Monkey::Monkey(std::uint32_t seed) : dice_(seed) {
    // Set before start(), so that a dialog which comes up during the start already finds its
    // answer.
    driver.on_next_dialog([this](Dialog& dialog) { answer(dialog); });
    start();
}

void Monkey::run(long events) {
    static constexpr Move kMoves[] = {
        {4400, &Monkey::tap},  {600, &Monkey::press_or_release}, {300, &Monkey::move_pen},
        {400, &Monkey::drag},  {200, &Monkey::turn_wheel},       {1200, &Monkey::hit_key},
        {700, &Monkey::type},  {700, &Monkey::disturb},          {400, &Monkey::hold_or_release_key},
        {4, &Monkey::restart}, {400, &Monkey::check_screen},     {12, &Monkey::check_everything}};
    // Counts events, not moves: a check by itself notes none, while a restart or a dialog can add
    // several.
    while (events_ < events && !testing::Test::HasFailure()) {
        make_one_of(kMoves);
        pass_time();
    }
    if (!testing::Test::HasFailure()) check_everything();
}

std::string Monkey::trail() const {
    std::string text;
    for (const std::string& event : trail_) text += event + "\n";
    return text + top_screen_name() + " shows " + texts();
}

// Picks a move with a chance in proportion to its weight, by taking weights off the roll until it
// falls below zero. With weights 40, 12, 8, 6 and 4, a roll of 45 leaves 5 after the first and -7
// after the second, so the second is made.
void Monkey::make_one_of(std::span<const Move> moves) {
    int total = 0;
    for (const Move& move : moves) total += move.weight;
    int roll = dice_.below(total);
    const auto move = std::ranges::find_if(moves, [&](const Move& next) { return (roll -= next.weight) < 0; });
    (this->*move->make)();
}

// Input moves call this before they act, so the screen named is the one that the event met, and
// the trail already holds an event that goes wrong.
void Monkey::note(const std::string& event) {
    const std::string screen = top_screen_name();
    ++visits_[screen];
    trail_.push_back(std::to_string(++events_) + " " + screen + ": " + event);
    if (trail_.size() > kTrailLength) trail_.pop_front();
}

/// Often none, or too little for a transition to end. It also sees to it that the program runs and is in view.
void Monkey::pass_time() {
    // Repeated entries raise the odds: half of the steps drawn are the longest frame, and three
    // counts in eight let no frame pass.
    constexpr Milliseconds kSteps[] = {1ms, 30ms, kLongestFrame, kLongestFrame, kLongestFrame, 800ms};
    constexpr int kFrameCounts[] = {0, 0, 0, 1, 1, 1, 1, 3};
    if (driver.is_minimized() && dice_.one_in(3)) driver.activate();
    for (int frames = dice_.pick(kFrameCounts); frames > 0; --frames) {
        if (!driver.frame(dice_.pick(kSteps))) return start_afresh();
    }
}

void Monkey::disturb() {
    static constexpr Move kMoves[] = {{40, &Monkey::change_folder},
                                      {12, &Monkey::start_again},
                                      {8, &Monkey::resize},
                                      {6, &Monkey::end_call},
                                      {4, &Monkey::switch_log}};
    make_one_of(kMoves);
}

void Monkey::resize() {
    // Keeps the size in proportion to the resolution: at 192 dpi the scale is 2, and 230 to 255
    // becomes 460 to 510.
    const int scale = Application::instance()->get_screen_info().dpi / 96;
    const int most = dice_.one_in(10) ? 500 : 255; // small windows are drawn sooner
    const Point size{dice_.between(230, most) * scale, dice_.between(230, most) * scale};
    note("resizes to " + std::to_string(size.x) + "x" + std::to_string(size.y));
    driver.resize(size);
}

void Monkey::start_again() {
    if (!driver.frame()) return; // the program is ending, and would not answer
    const std::u16string command = some_command();
    note("starts again with '" + platform::to_utf8(command) + "'");
    // The call waits for the running program, which can answer only while this thread turns its
    // loop. Made from here directly, it would wait for itself.
    auto handed_over =
        std::async(std::launch::async, AppHost::show_running_instance_open_bracket, command, u"Quillbook");
    driver.run_until([&] { return handed_over.wait_for(0s) == std::future_status::ready; });
    EXPECT_TRUE(handed_over.get());
}

std::u16string Monkey::some_command() {
    constexpr const char16_t* kPlain[] = {u"", u"contacts", u"favorites", u"recents", u"open:", u"--what"};
    if (dice_.one_in(2)) return dice_.pick(kPlain);
    return u"open:" + (dice_.one_in(2) ? dice_.text() : platform::from_utf8(dice_.phone_number()));
}

void Monkey::change_folder() {
    // The empty text makes sure that there is something to pick when no value is in view; it
    // stands for no wish, and leads to a random card.
    std::vector<std::string> values{""};
    for (const Sight& sight : sights()) {
        const bool is_value = sight.id == "big" || sight.id == "firstname" || sight.id == "lastname" ||
                              dynamic_cast<const Editable*>(sight.element);
        if (is_value) values.push_back(sight.text);
    }
    note("another program " + others_.change_folder(dice_.pick(values)));
}

void Monkey::end_call() {
    note("comes back from a call");
    others_.add_call();
    driver.activate();
}

void Monkey::switch_log() {
    // Mostly off, because expect_fresh_picture() compares nothing while the log is on.
    const bool on = dice_.one_in(8);
    note(on ? "switches the log on" : "switches the log off");
    reg_set_dword(uR"(HKEY_CURRENT_USER\Software\Brenmar)", u"Log", on ? 1 : 0);
    // The program heeds the switch at its next log line, which may come at any time, even during a check. Take that
    // line now, and the frame time, which would rightly stay in view until the next drawing, follows at once.
    get_log();
    Application::instance()->request_redraw();
}

void Monkey::restart() {
    if (dice_.one_in(2)) {
        note("closes the window");
        driver.close();
        return start_afresh();
    }
    // Brings the Document and the folder into agreement first. Otherwise, a change still unnoticed
    // before the restart would look like a difference made by it.
    check_everything();
    const auto before = describe_contacts();
    note("restarts");
    start();
    EXPECT_THAT(describe_contacts(), testing::ContainerEq(before));
}

void Monkey::start_afresh() {
    constexpr const char* kScreens[] = {"240x320@96", "320x240@96", "480x640@192"};
    stop();
    // The new program has seen neither pen nor keys go down, so releasing them later would make no
    // sense to it.
    pen_.reset();
    held_keys_.clear();
    home.set_variable("QUILLBOOK_SCREEN", dice_.one_in(5) ? dice_.pick(kScreens) : "240x260@96");
    home.set_variable("QUILLBOOK_DEVICE", dice_.one_in(4) ? "smartphone" : "pocketpc");
    launch(some_command());
    // Up to three events reach the program between its launch and the end of its start.
    for (int count = dice_.below(4); count > 0; --count) dice_.one_in(2) ? disturb() : hit_key();
    finish_starting();
}

/// False when that does not happen, or ends the program.
bool Monkey::come_to_rest() {
    constexpr int kPatience = 600;
    if (pen_) press_or_release();
    // The set is emptied before the keys go up, and the loop walks over the old content.
    for (const KeyCode key : std::exchange(held_keys_, {})) driver.key_up(key);
    for (int frames = 0, quiet = 0; frames < kPatience; ++frames) {
        if (driver.is_minimized()) driver.activate();
        if (!driver.frame(kLongestFrame)) return false;
        // Two quiet frames in a row are needed; a frame that asks for another drawing starts the
        // count again. At 100 ms each, 600 frames give it a minute of program time.
        quiet = Application::instance()->needs_redraw(LastFrame::Include) ? 0 : quiet + 1;
        if (quiet == 2) return true;
    }
    ADD_FAILURE() << "the screen never comes to rest";
    return false;
}

void Monkey::check_screen() {
    if (!come_to_rest()) return;
    expect_sound_screen(*this);
    expect_fresh_picture(*this);
}

void Monkey::check_everything() {
    // The program may have ended on the way to rest, and the checks below need one that runs.
    if (!come_to_rest()) start_afresh();
    expect_way_back(*this);
    // Wrecked cards have to go before the folder is compared, since each file there must count as
    // a card. The screen is checked last, when the Document has caught up with the folder.
    others_.clear_up();
    expect_document_equals_folder(*this);
    check_screen();
}

} // namespace kivrel::test
