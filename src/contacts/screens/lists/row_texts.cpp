#include "contacts/screens/lists/row_texts.h"

#include <algorithm>

#include "contacts/model/document.h"
#include "engine/widgets/alphabet_ruler.h"
#include "utility/text.h"

namespace kivrel::contacts {
namespace {

/// A name, and the length of its beginning that the filter matched.
struct Name {
    std::u16string_view text;
    int matched = 0;

    bool empty() const { return text.empty(); }
};

/// One line of a row, written name by name.
struct LineWriter {
    RichTextElement& line;
    NameStyle matched_style;
    NameStyle second_style;

    void start(Name name) const {
        line.set_text(name.matched > 0 ? u"" : name.text);
        if (name.matched > 0) append_matched(name);
    }

    void follow(Name name) const {
        if (name.matched == 0) return line.append_text(concat(u' ', name.text), second_style.font, second_style.color);
        line.append_default_text(u" ");
        append_matched(name);
    }

    void append_matched(Name name) const {
        const auto matched = whole_prefix(name.text, name.matched);
        line.append_text(matched, matched_style.font, matched_style.color);
        line.append_default_text(name.text.substr(matched.size()));
    }
};

void write_names(const LineWriter& writer, Name leading, Name second, Name last_resort) {
    if (leading.empty()) return writer.start(second.empty() ? last_resort : second);
    writer.start(leading);
    writer.follow(second);
}

std::u16string join_names(const std::u16string& leading, const std::u16string& second,
                          const std::u16string& last_resort) {
    if (leading.empty()) return second.empty() ? last_resort : second;
    return concat(leading, u' ', second);
}

/// What a row shows for a contact that has no name: its number or address, the first of the fields that its card
/// shows. A contact with nothing but a photo stays blank.
std::u16string_view first_field_value(const ContactRecord& record) {
    return record.fields.empty() ? std::u16string_view() : std::u16string_view(record.fields.front().value);
}

std::u16string_view first_character(const ContactEntry& entry, Sorting sorting) {
    return whole_prefix(leading_key(entry, sorting), 1);
}

/// Skips the entries that start with the same character as the first.
EntryList::const_iterator next_run(EntryList::const_iterator run, EntryList::const_iterator end, Sorting sorting) {
    const auto initial = first_character(**run, sorting);
    return std::partition_point(run + 1, end, [&](const ContactEntry* entry) {
        const std::u16string& key = leading_key(*entry, sorting);
        return initial.empty() ? key.empty() : key.starts_with(initial);
    });
}

} // namespace

void fill_contact_row(const ContactEntry& entry, RichTextElement& big, RichTextElement& small,
                      const ContactRowStyles& styles) {
    const Document& document = *Document::get_instance();
    const FilterMatch match = document.matches_filter(entry);
    const Name first{entry.record.first_name, match.first_len};
    const Name last{entry.record.last_name, match.last_len};
    const Name company{entry.record.company, match.company_len};
    const LineWriter upper{big, styles.filtered, styles.second};
    const LineWriter lower{small, {small.font(), styles.filtered.color}, {small.font(), small.color()}};

    if (first.empty() && last.empty() && company.empty()) {
        big.set_text(first_field_value(entry.record));
        small.set_text(u"");
    } else if (document.sorting() == Sorting::ByCompany && !company.empty()) {
        upper.start(company);
        lower.start(first);
        lower.follow(last);
    } else {
        const bool last_leads = document.sorting() == Sorting::ByLastName;
        write_names(upper, last_leads ? last : first, last_leads ? first : last, company);
        lower.start(company);
    }
}

std::u16string display_name(const ContactEntry& entry, Sorting sorting) {
    const ContactRecord& record = entry.record;
    if (sorting == Sorting::ByCompany && !record.company.empty()) return record.company;
    if (sorting == Sorting::ByLastName) return join_names(record.last_name, record.first_name, record.company);
    return join_names(record.first_name, record.last_name, record.company);
}

std::u16string listed_name(const ContactEntry& entry, Sorting sorting) {
    std::u16string name = display_name(entry, sorting);
    return name.empty() ? std::u16string(first_field_value(entry.record)) : name;
}

std::u16string initial_letter(const ContactEntry& entry, Sorting sorting) {
    return to_upper(first_character(entry, sorting));
}

std::vector<std::u16string> initial_letters(const EntryList& sorted, Sorting sorting) {
    std::vector<std::u16string> letters;
    for (auto run = sorted.begin(); run != sorted.end(); run = next_run(run, sorted.end(), sorting)) {
        AlphabetRuler::append_letter(letters, initial_letter(**run, sorting));
    }
    return letters;
}

std::optional<int> find_initial_letter(const EntryList& sorted, Sorting sorting, std::u16string_view letter) {
    for (auto run = sorted.begin(); run != sorted.end(); run = next_run(run, sorted.end(), sorting)) {
        if (initial_letter(**run, sorting) == letter) return run - sorted.begin();
    }
    return std::nullopt;
}

} // namespace kivrel::contacts
