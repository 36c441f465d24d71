/*
 * Fills a contact store with random contacts and deletes them again. Each text that is generated
 * ends in a fixed mark, by which the deletion can tell such contacts from others unless it is
 * asked to take them all.
 */
#include "contacts/model/test_contacts.h"

#include <random>

#include "utility/log.h"

namespace kivrel::contacts {
namespace {

// The random part has only small letters, so the mark cannot arise in it by chance.
constexpr std::u16string_view kTestMark = u"##F";
constexpr int kRandomLetters = 10;

// Gives 13 characters: ten random letters, then the three of the mark. The distribution works on
// int because the standard does not allow it a character type.
std::u16string marked_text(std::mt19937& random) {
    std::uniform_int_distribution<int> letter(u'a', u'z');
    std::u16string text;
    for (int i = 0; i < kRandomLetters; ++i) text += static_cast<char16_t>(letter(random));
    return text.append(kTestMark);
}

ContactRecord test_contact(std::mt19937& random) {
    ContactRecord record;
    record.first_name = marked_text(random);
    record.last_name = marked_text(random);
    record.company = marked_text(random);
    // One field of each kind from 0 up to and including PagerNumber; a kind placed after that one
    // would get no field.
    for (int kind = 0; kind <= static_cast<int>(ContactFieldKind::PagerNumber); ++kind) {
        record.fields.push_back({static_cast<ContactFieldKind>(kind), marked_text(random)});
    }
    return record;
}

bool is_test_contact(const ContactRecord& record) {
    // Only the first name counts, and the mark may stand anywhere in it, so changing that name can
    // take a contact out of the test set.
    return record.first_name.find(kTestMark) != std::u16string::npos;
}

} // namespace

void add_test_contacts(ContactManager& store, int count) {
    std::mt19937 random(std::random_device{}());
    for (int i = 0; i < count; ++i) {
        ContactRecord record = test_contact(random);
        // The first failure ends the run; contacts added before it stay.
        if (!store.add_contact(record)) return;
    }
}

void erase_contacts(ContactManager& store, EraseScope scope) {
    OutputStream& log = get_log();
    log << "START DELETE\n";
    int index = 0;
    for (const ContactRecord& record : store.load_contacts()) {
        if (scope == EraseScope::AllContacts || is_test_contact(record)) std::ignore = store.delete_contact(record.oid);
        log << "Delete contact: " << index++ << "\n";
    }
    log << "END DELETE\n";
}

} // namespace kivrel::contacts
