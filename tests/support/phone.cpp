/*
 * Runs the program in a scratch home and reports what its top screen shows. A start goes from
 * launch() through the splash to a settled screen; sights() then walks the element tree afresh,
 * and texts() condenses the result into one string.
 */
#include "support/phone.h"

#include <stdexcept>

#include "engine/widgets/list_element.h"
#include "engine/widgets/rich_text_element.h"
#include "engine/widgets/text_element.h"
#include "platform/system/encoding.h"

namespace kivrel::test {
namespace {

using namespace std::chrono;

std::optional<std::u16string> text_of(const Element& element) {
    if (const auto* rich = dynamic_cast<const RichTextElement*>(&element)) return rich->text();
    const auto* plain = dynamic_cast<const TextElement*>(&element);
    if (!plain) return std::nullopt;
    // A single code unit from U+E000 to U+F8FF, the private use area, is an icon. It gives an
    // empty text, not none, so look_at() still lists it but goes no deeper.
    const bool is_icon = plain->text().size() == 1 && plain->text()[0] >= 0xE000 && plain->text()[0] < 0xF900;
    return is_icon ? u"" : plain->text();
}

// A hidden element hides all below it, and one with a text is listed without its children.
// Children share their parent's origin; only list rows shift it. In a row at (0, 60), a 40 by 20
// element at (10, 5) has its centre at (30, 75).
void look_at(const Element& element, Point origin, std::vector<Sight>& sights) {
    if (!element.visible()) return;
    const auto text = text_of(element);
    const Point centre = origin + element.position() + Point{element.width() / 2, element.height() / 2};
    sights.push_back({platform::to_utf8(element.id()), platform::to_utf8(text.value_or(u"")), centre, &element});
    if (text) return;

    const auto* list = dynamic_cast<const ListElement*>(&element);
    for (int index = 0; list && index < list->item_count(); ++index) {
        if (const ListItem* row = list->find_row(index)) {
            look_at(*row, origin + *list->get_item_position(index), sights);
        }
    }
    for (const auto& child : element.children()) look_at(*child, origin, sights);
}

} // namespace

Phone::Phone(const std::string& screen) : clock(sys_days(2024y / March / 5) + 12h) {
    home.set_variable("TZ", "UTC");
    home.set_variable("QUILLBOOK_SCREEN", screen);
}

// The former run is ended first, so that the check for a running instance does not find it.
void Phone::launch(std::u16string_view command_line) {
    stop();
    if (AppHost::show_running_instance_open_bracket(command_line, u"Quillbook")) {
        throw std::logic_error("already running");
    }
    program.emplace(command_line);
}

void Phone::start(std::u16string_view command_line) {
    launch(command_line);
    finish_starting();
}

void Phone::finish_starting() {
    const auto handed_over = [] { return !dynamic_cast<contacts::Splash*>(Application::instance()->top_screen()); };
    if (!driver.run_until(handed_over)) throw std::runtime_error("the splash stays");
    driver.settle();
}

// The clock moves even when no program exists, and launch() calls this too, so a first run begins
// at 12:00:01.
void Phone::stop() {
    clock.advance(1s); // the loader may still be waiting for its turn
    program.reset();
}

std::vector<Sight> Phone::sights() const {
    std::vector<Sight> sights;
    if (const Element* top = Application::instance()->top_screen()) look_at(*top, {}, sights);
    return sights;
}

// Bars on both sides let a search for "|Berg Anna|" match only a whole text. With no text in view
// the result is "|".
std::string Phone::texts() const {
    std::string texts = "|";
    for (const Sight& sight : sights()) texts += sight.text.empty() ? "" : sight.text + "|";
    return texts;
}

} // namespace kivrel::test
