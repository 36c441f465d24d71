#include "contacts/screens/failed_change.h"

#include "contacts/model/document.h"
#include "contacts/screens/lists/row_texts.h"
#include "host/application.h"

namespace kivrel::contacts {
namespace {

using platform::WriteFailure;

std::u16string_view heading_key(ContactChange change) {
    switch (change) {
    case ContactChange::Create: return u"ContactNotCreated";
    case ContactChange::Edit: return u"ContactNotChanged";
    case ContactChange::Delete: return u"ContactNotDeleted";
    }
    return {};
}

std::u16string_view reason_key(WriteFailure failure) {
    switch (failure) {
    case WriteFailure::Gone: return u"WhyGone";
    case WriteFailure::Rewritten: return u"WhyRewritten";
    case WriteFailure::Unfit: return u"WhyUnfit";
    case WriteFailure::NoRoom: return u"WhyNoRoom";
    case WriteFailure::ReadOnly: return u"WhyReadOnly";
    case WriteFailure::NoFolder: return u"WhyNoFolder";
    case WriteFailure::Trash: return u"WhyTrash";
    case WriteFailure::UnfitPicture: return u"WhyUnfitPicture";
    case WriteFailure::Other: break;
    }
    return u"WhyOther";
}

std::u16string name_of(int oid) {
    const Document& document = *Document::get_instance();
    const ContactEntry* entry = document.find_entry(oid);
    return entry ? listed_name(*entry, document.sorting()) : std::u16string();
}

} // namespace

void tell_if_failed(std::optional<WriteFailure> failure, ContactChange change, int oid, const Properties& texts) {
    if (!failure) return;
    std::u16string text = texts.lookup(heading_key(change));
    if (const std::u16string name = change == ContactChange::Create ? u"" : name_of(oid); !name.empty()) {
        text += u": " + name;
    }
    text += u"\n" + texts.lookup(reason_key(*failure));
    Application::instance()->show_message(text, texts.lookup(u"OK"));
}

} // namespace kivrel::contacts
