/*
 * Turns rolls of the dice into pen, wheel, key and text input, and answers dialogs. The pen's
 * place and the held keys outlast a move, so that other moves can come between a press and its
 * release. Taps, presses and drags start at a target from aim(), which favours controls in view.
 * Each move notes itself before it hands the input to the driver.
 */
#include <algorithm>

#include "monkey.h"
#include "platform/system/encoding.h"

namespace kivrel::test {
namespace {

std::string text_of(Point point) {
    return std::to_string(point.x) + "," + std::to_string(point.y);
}

std::string text_of(KeyCode key) {
    return platform::to_utf8(key_code_name(key).value_or(u"?"));
}

/// How much the monkey wants to tap it. It prefers what leads deeper to what leads back, or out of the program.
int appeal(const Sight& sight) {
    // A weight of 1 keeps these possible but rare beside the usual 10; with 0, aim() never picks
    // an element for its own sake.
    if (sight.id == "Exit" || sight.id == "Minimize" || sight.id == "standart") return 1;
    if (sight.element->parent() && sight.element->parent()->id() == u"edit_mode") return 20;
    const bool is_control = dynamic_cast<const ButtonElement*>(sight.element) ||
                            dynamic_cast<const Editable*>(sight.element) || sight.id == "ContactsListRuler";
    const auto* row = dynamic_cast<const ListItem*>(sight.element);
    // The condition before the question mark is the whole of the or, so a control and a selectable
    // row both weigh 10.
    return is_control || (row && row->selectable()) ? 10 : 0;
}

} // namespace

void Monkey::tap() {
    // There is one pen, so while it is down a tap can only lift it.
    if (pen_) return press_or_release();
    const Point point = aim();
    note("taps " + text_of(point));
    driver.press(point);
    // Most taps go down and up with no frame between them; one in four gives the program time to
    // react to the press.
    if (dice_.one_in(4)) driver.frame();
    driver.release(point);
}

void Monkey::press_or_release() {
    // Reads and clears pen_ in one step. What was there decides whether this is a release or a new
    // press, which come_to_rest() relies on to lift the pen.
    if (const auto point = std::exchange(pen_, std::nullopt)) {
        note("releases at " + text_of(*point));
        driver.release(*point);
    } else {
        const Point target = pen_.emplace(aim());
        note("presses " + text_of(target));
        driver.press(target);
    }
}

void Monkey::move_pen() {
    if (!pen_) press_or_release();
    if (!pen_) return;
    pen_ = dice_.one_in(2) ? anywhere() : *pen_ + Point{dice_.between(-9, 9), dice_.between(-9, 9)};
    note("moves to " + text_of(*pen_));
    driver.move(*pen_);
}

void Monkey::drag() {
    if (pen_) return move_pen();
    const Point from = aim();
    const Point to = anywhere();
    note("drags from " + text_of(from) + " to " + text_of(to));
    driver.drag(from, to, Driver::kFrame * dice_.between(1, 4));
}

void Monkey::turn_wheel() {
    const int notches = dice_.between(-6, 6);
    note("turns the wheel by " + std::to_string(notches));
    driver.wheel(notches);
}

void Monkey::hit_key() {
    const KeyCode key = some_key();
    note("hits " + text_of(key));
    driver.key(key);
    // Hitting a key ends with its release, so it no longer counts as held even if it was before.
    held_keys_.erase(key);
}

void Monkey::hold_or_release_key() {
    // Prefers a key already held, so that holds tend to end instead of piling up.
    const KeyCode key = held_keys_.empty() || dice_.one_in(4) ? some_key() : *held_keys_.begin();
    // The insertion fails for a key already held; that one then repeats or is let go.
    if (held_keys_.insert(key).second) {
        note("holds " + text_of(key));
        driver.key_down(key);
    } else if (dice_.one_in(2)) {
        note("still holds " + text_of(key));
        driver.key_repeat(key);
    } else {
        note("lets go of " + text_of(key));
        held_keys_.erase(key);
        driver.key_up(key);
    }
}

// Without the text box, it is usually cut to one UTF-16 unit, which for an emoji is half a
// surrogate pair.
void Monkey::type() {
    // Outside the text box, more than a character or two would leave the list of contacts empty most of the time.
    const std::u16string text =
        dice_.text().substr(0, driver.text_box() || dice_.one_in(20) ? std::u16string::npos : 1);
    note("types '" + platform::to_utf8(text) + "'");
    if (dice_.one_in(2)) {
        driver.type(text);
    } else {
        driver.compose(text);
    }
}

Point Monkey::aim() {
    const Rect window = Rect::at({}, Application::instance()->client_size());
    Point target = anywhere();
    if (dice_.one_in(10)) return target;
    int total = 0;
    for (const Sight& sight : sights()) {
        const int weight = window.contains(sight.centre) ? appeal(sight) : 0;
        // Draws by weight in one pass: each candidate replaces the earlier choice with a chance of
        // its weight in the total so far. Weights 10, 20 and 10 win their draws with 10/10, 20/30
        // and 10/40, and so end up chosen in 1/4, 1/2 and 1/4 of cases. The test for zero comes
        // first because below(0) would divide by zero.
        if (weight > 0 && dice_.below(total += weight) < weight) target = sight.centre;
    }
    return target;
}

Point Monkey::anywhere() {
    constexpr int kBeyond = 10;
    const Point size = Application::instance()->client_size();
    // Reaches past all four edges. The braces fix the order of the two draws, x before y.
    return {dice_.between(-kBeyond, size.x + kBeyond), dice_.between(-kBeyond, size.y + kBeyond)};
}

KeyCode Monkey::some_key() {
    using enum KeyCode;
    constexpr KeyCode kTelling[] = {Up,  Down,      Down,     Left,      Right,     Enter,   Enter,
                                    Esc, Backspace, SoftLeft, SoftRight, SoftRight, CallMake};
    // One key in five is any code up to VolumeDown, even one without a name, which the trail shows
    // as "?".
    return dice_.one_in(5) ? static_cast<KeyCode>(dice_.below(static_cast<int>(VolumeDown) + 1)) : dice_.pick(kTelling);
}

void Monkey::answer(Dialog& dialog) {
    // A handler serves one dialog, so the next is set before anything here can bring up another.
    driver.on_next_dialog([this](Dialog& next) { answer(next); });
    note("meets the dialog " + platform::to_utf8(dialog.title()));
    for (int count = dice_.below(4); count > 0; --count) {
        disturb();
        driver.frame(platform::Milliseconds(dice_.below(100)));
    }
    if (dice_.one_in(4)) return;
    if (dialog.asks_for_file()) return dialog.choose_file(others_.some_file());
    const int fields = std::ssize(dialog.fields());
    // Without fields the count must be 0, as below(0) would divide by zero. A field may be filled
    // more than once.
    for (int count = fields > 0 ? dice_.below(4) : 0; count > 0; --count) {
        const int field = dice_.below(fields);
        dialog.fill(field, dice_.one_in(4) ? u"" : dice_.text());
    }
    dialog.accept();
}

} // namespace kivrel::test
