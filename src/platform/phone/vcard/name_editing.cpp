/*
 * Changes one part of N or ORG and keeps the lines that depend on it in step: N, FN and the
 * company can stand in for one another. NameEdit reads from the unchanged card and collects its
 * changes in a splice, which with_component() turns into the new text. Reads made after a write
 * therefore still see the old values, and the comparisons of before and after rely on that.
 */
#include "platform/phone/vcard/name_editing.h"

#include <algorithm>

#include "platform/phone/vcard/formatted_name.h"
#include "platform/phone/vcard/layout.h"
#include "platform/phone/vcard/line_text.h"
#include "platform/phone/vcard/line_writer.h"
#include "platform/phone/vcard/splice.h"

namespace kivrel::platform::vcard {
namespace {

/// One change of N or ORG, with what follows from it for the other and for FN.
class NameEdit {
public:
    explicit NameEdit(const Card& card) : card_(card), layout_(card), writer_(card), splice_(card) {}

    void set_name_part(std::size_t part, std::u16string_view text) {
        std::vector<std::string> parts = text_of(Tag::Name).escaped_components();
        // Fills up to the five parts of N, and keeps further ones if the line has them.
        parts.resize(std::max<std::size_t>(parts.size(), kNamePartCount));
        if (const std::u16string name = layout_.name_from_formatted_name(); !name.empty()) {
            // A name that was only in FN moves into N, or it would no longer be shown once N has a
            // part. With "FN:Mum" and the last name set to "Doe", N becomes "Doe;Mum;;;".
            parts[kGiven] = writer_.escape(name, Tag::Name);
        }
        parts[part] = writer_.escape(text, Tag::Name, parts[part]);
        const std::string value = joined(parts);
        write(Tag::Name, value);

        const SpokenName before = spoken_name(text_of(Tag::Name).escaped(), card_.version());
        const SpokenName after = spoken_name(value, card_.version());
        const std::u16string name = formatted_name_after(text_of(Tag::FormattedName).whole(), before, after, part);
        // With no name left, FN falls back to the company.
        set_formatted_name(name.empty() ? layout_.text(PropertyId::Company) : name);
    }

    void set_organization_part(std::size_t part, std::u16string_view text) {
        std::vector<std::string> parts = text_of(Tag::Organization).escaped_components();
        // Makes room for the parts before it: a department without a company gives ";Sales".
        parts.resize(std::max(parts.size(), part + 1));
        parts[part] = writer_.escape(text, Tag::Organization);
        while (!parts.empty() && parts.back().empty()) parts.pop_back();

        // A second ORG must not move up into the place of an emptied first one.
        if (parts.empty() && std::ranges::count(card_.lines(), Tag::Organization, &ContentLine::tag) == 1) {
            splice_.remove(*card_.find(Tag::Organization));
        } else {
            write(Tag::Organization, joined(parts));
        }
        // Runs after ORG is written, but the layout still knows the old company, which
        // follow_company() needs to tell a copy from a name.
        if (part == kCompany && text_of(Tag::Name).has_only_separators()) follow_company(text);
    }

    std::string result() const { return splice_.result(); }

private:
    /// Without an N, FN is either the contact's name or a copy of the company, and has to stay what it is.
    void follow_company(std::u16string_view company) {
        const std::u16string name = layout_.name_from_formatted_name();
        if (name.empty()) {
            set_formatted_name(company);
        } else if (name == company) {
            // FN would now look like a copy of the company, so the name is written into N as well.
            // An FN that differs from the new company needs no change.
            set_name_part(kGiven, name);
        }
    }

    void set_formatted_name(std::u16string_view name) {
        // A missing FN is not added, and one that already reads the same keeps its line untouched.
        if (!card_.find(Tag::FormattedName) || text_of(Tag::FormattedName).whole() == name) return;
        write(Tag::FormattedName, writer_.escape(name, Tag::FormattedName));
    }

    void write(Tag tag, std::string_view escaped) {
        if (const ContentLine* line = card_.find(tag)) {
            splice_.replace(*line, writer_.rewritten(*line, escaped));
        } else {
            splice_.append(writer_.new_line(tag, escaped));
        }
    }

    LineText text_of(Tag tag) const { return {card_.find(tag), card_.version()}; }

    static std::string joined(const std::vector<std::string>& parts) {
        std::string text;
        // Compares addresses rather than contents, so that empty parts still get their semicolons.
        for (const std::string& part : parts) text.append(&part == parts.data() ? "" : ";").append(part);
        return text;
    }

    const Card& card_;
    Layout layout_;
    LineWriter writer_;
    Splice splice_;
};

} // namespace

// Expects a property that is a component of N or ORG, as whatever is not in N is handled as a part
// of ORG.
std::string with_component(const Card& card, const PropertyValue& value) {
    const Mapping& mapping = mapping_of(value.id);
    NameEdit edit(card);
    if (mapping.tag == Tag::Name) {
        edit.set_name_part(mapping.component, value.text);
    } else {
        edit.set_organization_part(mapping.component, value.text);
    }
    return edit.result();
}

} // namespace kivrel::platform::vcard
