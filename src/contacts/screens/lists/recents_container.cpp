#include "contacts/screens/lists/recents_container.h"

#include <algorithm>

#include "contacts/model/document.h"
#include "contacts/screens/lists/recents_list_element.h"
#include "engine/scene/binding.h"
#include "utility/log.h"

namespace kivrel::contacts {
namespace {

const std::vector<RecentCall>& recents() {
    return Document::get_instance()->recents();
}

} // namespace

void RecentsContainer::reload_skin(Element& parent) {
    node_ = &bind_element(parent, u"RecentsContainer");
    list_ = &bind_element<ListElement>(*node_, u"RecentsList");
    list_->set_adapter(this);
    reload_all();
}

const RecentCall& RecentsContainer::chosen_call() const {
    return recents()[chosen_recent_];
}

void RecentsContainer::on_document_refresh(const DocumentHint& hint) {
    if (is_log_enabled()) get_log() << "RecentsContainer::on_document_refresh()\n";
    if (hint.change == DocumentChange::RecentAdd) {
        get_log() << "RecentsContainer::on_document_refresh() - hint.is_recent_add\n";
        add_call(recents()[hint.index]);
    } else if (hint.change == DocumentChange::RecentChange) {
        refresh_call(hint.index);
    } else if (hint.change == DocumentChange::LoadDone) {
        get_log() << "RecentsContainer::on_document_refresh() - hint.is_load_done\n";
        reload_all();
    }
}

void RecentsContainer::on_item_click(ListElement& /*list*/, int index) {
    Document::call(recents()[items_[index].recent_index].entry.number);
}

Owned<ListItem> RecentsContainer::create_item(ListElement& /*list*/, int /*index*/) {
    return std::make_unique<RecentsListElement>(bundle_, items_, [this](int row) { show_call_menu(row); });
}

void RecentsContainer::reload_all() {
    items_ = merge_calls(recents());
    list_->set_item_count(std::ssize(items_));
}

void RecentsContainer::add_call(const RecentCall& call) {
    RecentItem added{.recent_index = call.index};
    const auto joined = std::ranges::find_if(
        items_, [&](const RecentItem& item) { return share_a_row(recents()[item.recent_index].entry, call.entry); });
    if (joined != items_.end()) {
        added.count += joined->count;
        if (joined == items_.begin()) {
            items_.front() = added;
            return list_->refresh_item(0);
        }
        const int row = joined - items_.begin();
        items_.erase(joined);
        list_->on_item_removed(row);
    }
    items_.insert(items_.begin(), added);
    list_->on_item_inserted(0);
}

void RecentsContainer::refresh_call(int recent_index) {
    const auto item = std::ranges::lower_bound(items_, recent_index, std::greater(), &RecentItem::recent_index);
    if (item != items_.end() && item->recent_index == recent_index) list_->refresh_item(item - items_.begin());
}

void RecentsContainer::show_call_menu(int row) {
    chosen_recent_ = items_[row].recent_index;
    menu_.show(chosen_call().contact ? u"RecentClickKnownContact" : u"RecentClickUnknownContact");
}

} // namespace kivrel::contacts
