/*
 * Holds the tables that tie contact properties to card lines, and the rules for reading them in
 * both directions. Writing goes from a property to its tag, types and component through
 * mapping_of(). Reading goes from a line to the property it asks for through claim_of(), while
 * successor() and alternatives() say where the line may go if that property is taken. Layout
 * combines these answers into one arrangement.
 */
#include "platform/phone/vcard/mapping.h"

#include "platform/phone/vcard/ascii.h"

namespace kivrel::platform::vcard {
namespace {

using enum PropertyId;

// Where rows share a tag, claim_of() takes the first, so an EMAIL line claims Email1. Business2Tel
// and Home2Tel have the types of their first numbers, and a line reaches them only when Layout
// moves it on.
constexpr auto kMappings = std::to_array<Mapping>({
    {FirstName, "FirstName", Tag::Name, {}, kGiven},
    {LastName, "LastName", Tag::Name, {}, kFamily},
    {Company, "Company", Tag::Organization, {}, kCompany},
    {Mobile, "Mobile", Tag::Telephone, "CELL"},
    {BusinessTel, "BusinessTel", Tag::Telephone, "WORK,VOICE"},
    {Business2Tel, "Business2Tel", Tag::Telephone, "WORK,VOICE"},
    {HomeTel, "HomeTel", Tag::Telephone, "HOME,VOICE"},
    {Home2Tel, "Home2Tel", Tag::Telephone, "HOME,VOICE"},
    {CarTel, "CarTel", Tag::Telephone, "CAR"},
    {RadioTel, "RadioTel", Tag::Telephone, "X-EVOLUTION-RADIO"},
    {CompanyMainTel, "CompanyMainTel", Tag::Telephone, "MAIN"},
    {AssistantTel, "AssistantTel", Tag::Telephone, "X-EVOLUTION-ASSISTANT"},
    {Email1, "Email1", Tag::Email},
    {Email2, "Email2", Tag::Email},
    {Email3, "Email3", Tag::Email},
    {WebPage, "WebPage", Tag::Url},
    {MiddleName, "MiddleName", Tag::Name, {}, kMiddle},
    {Suffix, "Suffix", Tag::Name, {}, kSuffix},
    {NickName, "NickName", Tag::Nickname},
    {Department, "Department", Tag::Organization, {}, kDepartment},
    {JobTitle, "JobTitle", Tag::Title},
    {AssistantName, "AssistantName", Tag::Assistant},
    {BusinessFax, "BusinessFax", Tag::Telephone, "WORK,FAX"},
    {HomeFax, "HomeFax", Tag::Telephone, "HOME,FAX"},
    {PagerNumber, "PagerNumber", Tag::Telephone, "PAGER"},
    {FileAs, "FileAs", Tag::FileAs},
});
// mapping_of() and Layout use a property's index as the row number, so a row out of order would
// give a property the data of another.
static_assert(std::ranges::equal(kMappings, kContactProperties, {}, &Mapping::id));

// A type word and the property it asks for. Several words may ask for the same property.
struct PhoneType {
    std::string_view word;
    PropertyId id;
};

/// Of several types on one line, the earliest here decides.
constexpr auto kPhoneTypes = std::to_array<PhoneType>({
    {"FAX", BusinessFax},
    {"PAGER", PagerNumber},
    {"CAR", CarTel},
    {"X-EVOLUTION-RADIO", RadioTel},
    {"X-EVOLUTION-ASSISTANT", AssistantTel},
    {"CELL", Mobile},
    {"MAIN", CompanyMainTel},
    {"X-EVOLUTION-COMPANY", CompanyMainTel},
    {"WORK", BusinessTel},
    {"HOME", HomeTel},
});

/// The kinds that people fill in themselves are the last to be lent to another number.
constexpr std::array kVoiceKinds{Home2Tel,     Business2Tel, CarTel,      RadioTel, CompanyMainTel,
                                 AssistantTel, HomeTel,      BusinessTel, Mobile};
constexpr std::array kEmailKinds{Email1, Email2, Email3};

// Searches only the entries before the best one so far, so a later word wins only if it stands
// earlier in the table. For "HOME,FAX", HOME gives HomeTel first, then FAX gives BusinessFax, and
// the remembered HOME turns that into HomeFax. A word that is not in the table, such as VOICE,
// leaves the result as it was.
Claim phone_claim(const ContentLine& line) {
    auto best = kPhoneTypes.end();
    bool is_home = false;
    for (std::string_view rest = line.parameters; !rest.empty();) {
        const Parameter parameter = Parameter::take(rest);
        for (std::string_view words = parameter.is_type() ? parameter.value : ""; !words.empty();) {
            const std::string_view word = unquoted(take_until(words, ','));
            best =
                std::find_if(kPhoneTypes.begin(), best, [&](const auto& type) { return same_word(type.word, word); });
            is_home = is_home || same_word(word, "HOME");
        }
    }
    if (best == kPhoneTypes.end()) return {.id = Mobile, .is_guess = true};
    return {best->id == BusinessFax && is_home ? HomeFax : best->id};
}

} // namespace

std::span<const Mapping> mappings() {
    return kMappings;
}

const Mapping& mapping_of(PropertyId id) {
    return kMappings[property_index(id)];
}

std::optional<Claim> claim_of(const ContentLine& line) {
    if (line.tag == Tag::Telephone) return phone_claim(line);
    const auto* mapping = std::ranges::find(kMappings, line.tag, &Mapping::tag);
    // N and ORG hold several properties at once, so they claim none; Layout places them by
    // component.
    if (mapping == kMappings.end() || mapping->is_component()) return std::nullopt;
    return Claim{mapping->id};
}

// The steps must not form a circle: Layout::place_by_type() follows them until a place is free or
// none is left.
std::optional<PropertyId> successor(PropertyId id) {
    switch (id) {
    case BusinessTel: return Business2Tel;
    case HomeTel: return Home2Tel;
    case Email1: return Email2;
    case Email2: return Email3;
    default: return std::nullopt;
    }
}

std::span<const PropertyId> alternatives(PropertyId id) {
    if (std::ranges::count(kVoiceKinds, id) > 0) return kVoiceKinds;
    if (std::ranges::count(kEmailKinds, id) > 0) return kEmailKinds;
    return {};
}

} // namespace kivrel::platform::vcard
