/*
 * Shows the names, photo and favourite star at the top of the card. Binding copies the card's
 * content into the elements and picks the buttons for the mode. Photo and name edits are passed to
 * the card's listener, whereas the star goes straight to the document.
 */
#include "contacts/screens/card/contact_head.h"

#include "contacts/model/document.h"
#include "engine/widgets/widget_binding.h"

namespace kivrel::contacts {
namespace {

constexpr int kHollowStarFrame = 0;
constexpr int kStarFrame = 1;

} // namespace

ContactHead::ContactHead(const Properties& bundle, const CardContent& card, CardRowListener& listener)
    : bundle_(bundle), card_(card), listener_(listener) {
    load_node(*this, bundle, u"ContactHead");
    set_selectable(false);
    first_name_ = &bind_element<TextElement>(*this, u"firstname");
    last_name_ = &bind_element<TextElement>(*this, u"lastname");
    company_ = &bind_element<TextElement>(*this, u"company");
    favorite_ = &bind_button<MultiElement>(*this, u"favorite", this);
    choose_photo_ = &bind_button(*this, u"button_choose_photo", this);
    edit_header_ = &bind_button(*this, u"edit_header", this);
    photo_ = &bind_element<ImageElement>(*this, u"photo");
    // Saved before the first bind can put a photo in its place, as it is needed again when a
    // contact has none.
    placeholder_ = photo_->picture();
    // A skin may do without this element; the pointer is then null, and bind skips it.
    placeholder_figure_ = try_bind_element<Element>(*this, u"no_photo");
}

void ContactHead::bind(ListElement& /*list*/, Binding binding) {
    const ContactRecord& record = card_.entry.record;
    first_name_->set_text(record.first_name);
    last_name_->set_text(record.last_name);
    company_->set_text(record.company);
    favorite_->set_current(card_.entry.is_favorite ? kStarFrame : kHollowStarFrame);

    const bool has_photo = record.picture.has_image();
    photo_->set_picture(has_photo ? record.picture : placeholder_);
    if (placeholder_figure_) placeholder_figure_->set_visible(!has_photo);
    choose_photo_->set_text(bundle_.lookup(has_photo ? u"EditPhoto" : u"AddPhoto"));

    const bool editing = card_.mode == CardMode::Edit;
    // The star can be switched only in view mode, while the two edit buttons take over in edit
    // mode.
    show_if(!editing, *favorite_, binding);
    show_if(editing, *edit_header_, binding);
    show_if(editing, *choose_photo_, binding);
}

void ContactHead::on_click(ButtonElement& button, const ButtonEvent& /*event*/) {
    if (&button == choose_photo_) {
        listener_.on_choose_photo();
    } else {
        // Only the edit button is left, since the star reports through on_state_changed.
        listener_.on_edit_header();
    }
}

void ContactHead::on_state_changed(MultiElement& /*favorite*/, ChangedBy changed_by) {
    // bind sets the star as well; taking that for a click would turn merely showing a contact into
    // a change of its favourites.
    if (changed_by != ChangedBy::User) return;
    Document& document = *Document::get_instance();
    const int oid = card_.entry.record.oid;
    // This is still the state before the click, because the card updates its flag only on the
    // document's hint. So true means the user has just switched the star off.
    if (card_.entry.is_favorite) {
        document.remove_favorite(oid);
    } else {
        document.add_favorite(oid);
    }
}

} // namespace kivrel::contacts
