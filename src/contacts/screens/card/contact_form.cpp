/*
 * Runs the contact card: it takes a copy of an entry, shows it in view or edit mode, and turns
 * clicks on its rows into calls, messages, edit forms or writes to the store. Edits come back as
 * document hints, which replace the copy and refresh the list. A contact opened straight in edit
 * mode is remembered as just created, and is offered to the store for deletion when the card
 * leaves it.
 */
#include "contacts/screens/card/contact_form.h"

#include "contacts/model/document.h"
#include "contacts/screens/failed_change.h"
#include "engine/widgets/widget_binding.h"
#include "host/application.h"

namespace kivrel::contacts {
namespace {

constexpr int kPhotoSide = 82; // in skin units
constexpr int kViewFrame = 0;
constexpr int kEditFrame = 1;

ContactManager& store() {
    return Document::get_instance()->store();
}

void act_on(const ContactField& field) {
    switch (field.category()) {
    case FieldCategory::Phone: return Document::call(field.value);
    case FieldCategory::Mail: return Document::send_email(field.value);
    case FieldCategory::Web: return Document::open_url(field.value);
    case FieldCategory::Text: return;
    }
}

} // namespace

// The list and the menu keep references into card_, which is declared before them and so is built
// first and destroyed last.
ContactForm::ContactForm(Properties& bundle)
    : Screen(bundle),
      ContactFollower("ContactForm"),
      list_(bundle, card_, *this),
      select_field_form_(bundle),
      edit_field_form_(bundle),
      edit_header_form_(bundle),
      menu_(bundle, card_.entry.record) {
    reload_skin(bundle);
}

void ContactForm::set_contact(const ContactEntry& entry, CardMode mode) {
    // A command can take the card from under these two, which would then act on the new contact.
    menu_.close();
    select_field_form_.close();
    // Must come before take_entry, while record() is still the contact being left. Opening the
    // same contact again discards nothing.
    if (entry.record.oid != record().oid) discard_if_blank();

    take_entry(entry);
    card_.mode = mode;
    // Only opening in edit mode sets this. A user who switches an open card to edit mode does not
    // put an existing contact up for deletion.
    just_created_ = mode == CardMode::Edit;
    show_mode();
    list_.restart();
    push();
}

bool ContactForm::on_key(const KeyEvent& event) {
    if (event.key != KeyCode::Left) return Screen::on_key(event);
    // Both the press and the release of the key are passed on, so the button sees a whole click.
    cancel_->press_by_key(event.down);
    return true;
}

bool ContactForm::on_pointer(const PointerEvent& event) {
    // While a confirm button is out, a pen that goes down beside it only puts it away; the event
    // stops here, so nothing under the pen reacts.
    if (!editing() || !event.down || !misses_confirm_button({event.x, event.y})) return Screen::on_pointer(event);
    std::exchange(confirm_button_, nullptr)->set_visible(false);
    return true;
}

void ContactForm::reload_skin(Properties& bundle) {
    load_node(*this, bundle, u"ContactForm");
    cancel_ = &bind_button(*this, u"cancel", this);
    bind_button(*this, u"standart", this);
    padding_ = &bind_element(*this, u"padding");
    edit_mode_ = &bind_button<MultiElement>(*this, u"edit_mode", this);
    list_.reload_skin(*this);
    // The newly bound elements know nothing of the card's mode, so it is applied to them again.
    show_mode();
}

ContactForm::~ContactForm() {
    discard_if_blank();
}

void ContactForm::on_click(ButtonElement& button, const ButtonEvent& /*event*/) {
    if (&button == cancel_) {
        pop();
        return discard_if_blank();
    }
    Application::instance()->go_idle();
    // Copied first, since the card may have moved to another contact by the time a failure is
    // told.
    const int oid = record().oid;
    const ChangeResult edited = store().show_contact(oid, editing() ? ContactDialog::Edit : ContactDialog::View);
    tell_if_failed(edited.failure(), ContactChange::Edit, oid, bundle());
}

void ContactForm::on_state_changed(MultiElement& edit_mode, ChangedBy changed_by) {
    // show_mode sets the frame too; only the user's own switch may change the card's mode.
    if (changed_by != ChangedBy::User) return;
    card_.mode = edit_mode.current() == kViewFrame ? CardMode::View : CardMode::Edit;
    show_mode();
    list_.refresh();
}

void ContactForm::on_document_refresh(const DocumentHint& hint) {
    // The base goes first, as it may replace the whole entry. The favourite flag is then kept
    // current because the head reads it to choose between adding and removing.
    ContactFollower::on_document_refresh(hint);
    if (hint.is(DocumentChange::FavoriteAdd, record().oid)) card_.entry.is_favorite = true;
    if (hint.is(DocumentChange::FavoriteRemove, record().oid)) card_.entry.is_favorite = false;
}

void ContactForm::on_contact_change(const ContactEntry& entry) {
    take_entry(entry);
    list_.refresh();
}

void ContactForm::on_contact_remove() {
    menu_.close();
    pop();
}

void ContactForm::on_new_field() {
    // The answer arrives in on_field_kind_chosen, which uses the card's record of that moment and
    // not the entry passed here.
    select_field_form_.show(&card_.entry, *this, SelectFieldForm::Offer::AllKinds);
}

void ContactForm::on_row_action(int row) {
    const ContactField* field = list_.field_at(row);
    // The head, the separators and the buttons have no field, so a click on them ends here.
    if (!field) return;
    if (editing()) {
        edit_field_form_.open(record(), field->kind);
    } else {
        act_on(*field);
    }
}

void ContactForm::on_confirm_shown(ListItem& row, ButtonElement& confirm_button) {
    confirm_row_ = &row;
    confirm_button_ = &confirm_button;
}

void ContactForm::on_remove_field(ContactFieldKind kind) {
    // Forgotten before the write, so that the next pen down is not swallowed for a button that is
    // done with.
    confirm_button_ = nullptr;
    const int oid = record().oid;
    // An empty value is how the card asks for the field's removal.
    tell_if_failed(store().update_field(oid, {.kind = kind, .value = u""}).failure(), ContactChange::Edit, oid,
                   bundle());
}

void ContactForm::on_field_kind_chosen(const ContactEntry* /*contact*/, ContactFieldKind kind) {
    edit_field_form_.open(record(), kind);
}

void ContactForm::take_entry(const ContactEntry& entry) {
    // The side doubles with each step of the scale: 82 at shift 0, 164 at shift 1.
    const int side = kPhotoSide << bundle().scale_shift();
    card_.entry = entry;
    // Has to follow the copy, which overwrites the picture and also supplies the id that record()
    // gives here.
    card_.entry.record.picture = store().load_picture(record().oid, {side, side});
}

void ContactForm::discard_if_blank() {
    // The flag is cleared as it is read, so each opening leads to one attempt at most. At the
    // program's end the document may be gone already, and then there is no store to ask.
    if (!std::exchange(just_created_, false) || Document::get_instance() == nullptr) return;
    // The card may not have heard yet of what was just written, so the store decides. Left blank, the contact would
    // be a nameless row in the list, and on every device it syncs with; but whatever somebody gave it, be it only a
    // photo or a note from a sync, is theirs to keep. The user asked for none of this, so a failure is not shown.
    std::ignore = store().delete_if_blank(record().oid);
}

void ContactForm::show_mode() {
    edit_mode_->set_current(editing() ? kEditFrame : kViewFrame);
    cancel_->set_visible(!editing());
    padding_->set_visible(editing());
}

// The pen is made relative to the row before the test: with the row at (0, 200), a pen at (300,
// 230) is tested as (300, 30). With no button out, or its row no longer in the list, nothing
// counts as missed.
bool ContactForm::misses_confirm_button(Point pen) const {
    const auto row = confirm_button_ ? list_.position_of(*confirm_row_) : std::nullopt;
    return row && !confirm_button_->hit_test(pen - *row);
}

} // namespace kivrel::contacts
