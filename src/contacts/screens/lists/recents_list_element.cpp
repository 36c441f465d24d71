#include "contacts/screens/lists/recents_list_element.h"

#include "contacts/model/document.h"
#include "contacts/screens/lists/row_texts.h"
#include "engine/widgets/widget_binding.h"
#include "utility/numbers.h"

namespace kivrel::contacts {
namespace {

/// The contact's name, or the call's number for a stranger or for a contact without a name.
std::u16string caller(const RecentCall& call) {
    std::u16string name = call.contact ? display_name(*call.contact, Sorting::ByFirstName) : u"";
    return name.empty() ? call.entry.number : name;
}

std::u16string time_or_date(DateTime start) {
    const DateTime midnight = DateTime::now().with_time_of_day(0, 0, 0);
    return start < midnight ? start.date_text() : start.time_text();
}

} // namespace

RecentsListElement::RecentsListElement(const Properties& bundle, const std::vector<RecentItem>& items,
                                       IconClick on_icon_click)
    : bundle_(bundle), items_(items), on_icon_click_(std::move(on_icon_click)) {
    load_node(*this, bundle, u"RecentsListElement");
    name_ = &bind_element<TextElement>(*this, u"firstlast");
    count_ = &bind_element<TextElement>(*this, u"count");
    datetime_ = &bind_element<TextElement>(*this, u"datetime");
    duration_ = &bind_element<TextElement>(*this, u"duration");
    label_ = &bind_element<TextElement>(*this, u"phone");
    direction_ = &bind_button<MultiElement>(*this, u"direction", this);
}

void RecentsListElement::bind(ListElement& /*list*/, Binding /*binding*/) {
    const RecentItem& item = items_[index()];
    fill(Document::get_instance()->recents()[item.recent_index], item.count);
}

void RecentsListElement::fill(const RecentCall& call, int count) {
    direction_->set_current(static_cast<int>(call.entry.kind));
    count_->set_text(count > 1 ? u" (" + format_int(count) + u")" : u"");
    name_->set_text(caller(call));
    label_->set_text(call.contact ? bundle_.lookup(call.entry.label) : u"");
    datetime_->set_text(time_or_date(call.entry.start));
    duration_->set_text(format_duration(call.entry.duration));
}

} // namespace kivrel::contacts
