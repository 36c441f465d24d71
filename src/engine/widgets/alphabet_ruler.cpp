/*
 * Fills a table with as many labels as there is room for, and turns a vertical position into a
 * letter by sharing the table's height evenly among all letters. load comes first; relayout does
 * nothing until button and table are bound. A vertical layout of the button changes the number of
 * labels, one of the table or of a label only refreshes texts. Labels and finger input both go
 * through hit, which keeps them in agreement.
 */
#include "engine/widgets/alphabet_ruler.h"

#include <algorithm>
#include <cstdint>

#include "engine/widgets/widget_binding.h"

namespace kivrel {

void AlphabetRuler::load(Element& root, const Properties& skin) {
    // These pointers belong to the table of an earlier load, so they go before anything is bound
    // anew.
    labels_.clear();
    table_ = nullptr;
    skin_ = &skin;
    button_ = &bind_button(root, u"ruler_button", this);
    try_bind_button(root, u"ruler_button2", this);
    auto& table = bind_element<TableElement>(root, u"ruler_table");
    table.set_event_listener(this);
    label_height_ = make_label()->measure(Axis::Vertical).preferred;
    // Set last: relayout and hit give up while it is null, so no layout event during the load can
    // use a label height that is not measured yet.
    table_ = &table;
}

void AlphabetRuler::set_letters(std::vector<std::u16string> letters) {
    letters_ = std::move(letters);
    relayout();
}

// Only the last entry is compared, so sorted input gives each letter once, while A, B, A keeps
// both A's.
void AlphabetRuler::append_letter(std::vector<std::u16string>& letters, std::u16string_view letter) {
    if (letters.empty() || letters.back() != letter) letters.emplace_back(letter);
}

Owned<TextElement> AlphabetRuler::make_label() const {
    auto label = std::make_unique<TextElement>();
    label->load(*skin_, require_node(*skin_, style_));
    return label;
}

std::size_t AlphabetRuler::labels_that_fit() const {
    const int room = button_->height() - table_->placement(Axis::Vertical).borders();
    // Keeps out a division by zero and a negative quotient, which would become a huge unsigned
    // count. A room of 280 and labels 25 high give 11 labels, or fewer if there are fewer letters.
    if (room < 1 || label_height_ < 1) return 0;
    return std::min<std::size_t>(letters_.size(), room / label_height_);
}

void AlphabetRuler::set_label_count(std::size_t count) {
    for (; labels_.size() > count; labels_.pop_back()) table_->remove_child(*labels_.back());
    while (labels_.size() < count) {
        Owned<TextElement> label = make_label();
        label->set_event_listener(this);
        // The raw pointer is noted before the move hands the label over to the table.
        labels_.push_back(label.get());
        table_->append_child(std::move(label));
        table_->set_ratio(*labels_.back(), 1);
    }
}

void AlphabetRuler::relayout() {
    if (!button_ || !table_) return;
    // The labels must exist before the texts are set, since hit finds nothing without them.
    set_label_count(labels_that_fit());
    show_letters();
    table_->layout(Axis::Horizontal);
}

/// A label's letter depends on where it lies in the table, so it is set again whenever either of them moves.
void AlphabetRuler::show_letters() const {
    for (TextElement* label : labels_) show_letter(*label);
}

namespace {

/// The pixel row at a label's centre; of the two middle rows of an even height, the upper one, so that a label
/// covering two letters shows the first of them.
int centre_row(const Element& label) {
    return label.y() + (label.height() - 1) / 2;
}

} // namespace

void AlphabetRuler::show_letter(TextElement& label) const {
    if (const std::optional<int> index = hit(centre_row(label))) label.set_text(letters_[*index]);
}

void AlphabetRuler::on_vertical_layout(Element& element) {
    if (&element == button_.get()) {
        relayout();
    } else if (&element == table_.get()) {
        show_letters();
    } else if (const auto label = std::ranges::find(labels_, &element); label != labels_.end()) {
        show_letter(**label);
    }
}

// A press by key or by code carries the button's centre, so it reports the letter there.
void AlphabetRuler::on_press_changed(ButtonElement& button, const ButtonEvent& event) {
    report(event.y, {.pressed = button.pressed(), .cancelled = event.cancelled});
}

// The button also calls this on pointer down, ahead of on_press_changed, so a touch that starts a
// press reports its letter twice.
void AlphabetRuler::on_drag(ButtonElement& /*button*/, DragEvent& event) {
    report(event.y, {.pressed = true});
}

/// The table's height spans all letters, whichever of them have labels.
std::optional<int> AlphabetRuler::hit(int y) const {
    if (!table_ || labels_.empty() || table_->height() <= 0) return std::nullopt;
    const std::int64_t count = std::ssize(letters_);
    // With 26 letters and a table 260 high at y 100, a finger at 153 gives 26 * 53 / 260 = 5, the
    // sixth letter. Beyond either end the outermost letter is taken.
    return static_cast<int>(std::clamp<std::int64_t>(count * (y - table_->y()) / table_->height(), 0, count - 1));
}

void AlphabetRuler::report(int y, RulerEvent event) {
    const std::optional<int> index = hit(y);
    if (!index) return;
    event.index = *index;
    event.letter = letters_[*index];
    listener_.on_ruler_letter(*this, event);
}

} // namespace kivrel
