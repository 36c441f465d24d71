#include "contacts/screens/editing/select_field_form.h"

#include "contacts/screens/editing/select_field_form_element.h"
#include "engine/widgets/widget_binding.h"

namespace kivrel::contacts {
namespace {

constexpr auto kLastOfferedKind = ContactFieldKind::HomeFax;

} // namespace

SelectFieldForm::SelectFieldForm(Properties& bundle) : Screen(bundle), ContactFollower("SelectFieldForm") {
    reload_skin(bundle);
}

void SelectFieldForm::show(const ContactEntry* contact, FieldKindListener& listener, Offer offer) {
    contact_ = contact ? std::optional(*contact) : std::nullopt;
    listener_ = &listener;
    offer_ = offer;
    rows_ = offered_rows();
    list_->set_item_count(std::ssize(rows_));
    push();
}

void SelectFieldForm::close() {
    contact_.reset();
    pop();
}

bool SelectFieldForm::on_key(const KeyEvent& event) {
    if (event.key != KeyCode::Left) return Screen::on_key(event);
    cancel_->press_by_key(event.down);
    return true;
}

void SelectFieldForm::reload_skin(Properties& bundle) {
    load_node(*this, bundle, u"SelectFieldForm");
    cancel_ = &bind_button(*this, u"cancel", this);
    list_ = &bind_element<ListElement>(*this, u"List");
    list_->set_adapter(this);
    list_->set_item_count(std::ssize(rows_));
}

Owned<ListItem> SelectFieldForm::create_item(ListElement& /*list*/, int index) {
    const FieldRow row = rows_[index];
    if (row.type != FieldRow::Type::Field) return create_separator(bundle(), row.type);
    return std::make_unique<SelectFieldFormElement>(bundle(), row.kind, [this](int chosen) { on_item_chosen(chosen); });
}

std::optional<int> SelectFieldForm::followed_contact() const {
    return contact_ ? std::optional(contact_->record.oid) : std::nullopt;
}

void SelectFieldForm::on_contact_change(const ContactEntry& entry) {
    contact_ = entry;
    change_rows(rows_, offered_rows(), *list_);
}

bool SelectFieldForm::is_offered(ContactFieldKind kind) const {
    if (contact_ && contact_->record.find_field(kind)) return false;
    return offer_ == Offer::AllKinds || field_category(kind) == FieldCategory::Phone;
}

FieldRows SelectFieldForm::offered_rows() const {
    std::vector<ContactFieldKind> kinds;
    for (int number = 0; number <= static_cast<int>(kLastOfferedKind); ++number) {
        if (const auto kind = static_cast<ContactFieldKind>(number); is_offered(kind)) kinds.push_back(kind);
    }
    FieldRows rows = group_by_category(kinds);
    rows.push_back(kClosingSeparatorRow);
    return rows;
}

void SelectFieldForm::on_item_chosen(int row) {
    if (rows_[row].type != FieldRow::Type::Field) return;
    listener_->on_field_kind_chosen(contact_ ? &*contact_ : nullptr, rows_[row].kind);
    close();
}

} // namespace kivrel::contacts
