#include "platform/phone/vcard/formatted_name.h"

#include <optional>

#include <QRegularExpression>

#include "platform/phone/vcard/line_text.h"
#include "platform/phone/vcard/line_writer.h"
#include "platform/system/qt_text.h"

namespace kivrel::platform::vcard {
namespace {

using NameOrder = std::array<NamePart, kNamePartCount>;

constexpr NameOrder kUsualOrder{kPrefix, kGiven, kMiddle, kFamily, kSuffix};
constexpr NameOrder kFamilyFirst{kFamily, kPrefix, kGiven, kMiddle, kSuffix};

std::u16string in_usual_order(const SpokenName& name) {
    std::u16string text;
    for (const NamePart part : kUsualOrder) {
        if (!name[part].empty()) text.append(text.empty() ? u"" : u" ").append(name[part]);
    }
    return text;
}

/// Finds the text where it is not the middle of a longer word, in the scripts that put blanks between names.
QRegularExpression as_word(std::u16string_view text) {
    const QString letter = R"([^\P{L}\p{Han}\p{Hangul}\p{Hiragana}\p{Katakana}])";
    return QRegularExpression("(?<!" + letter + ")" + QRegularExpression::escape(to_qt(text)) + "(?!" + letter + ")",
                              QRegularExpression::CaseInsensitiveOption);
}

bool is_same_word(std::u16string_view a, std::u16string_view b) {
    return to_qt(a).compare(to_qt(b), Qt::CaseInsensitive) == 0;
}

/// "Doe, John" names the family first; any other FN is taken to name the parts in the usual order.
const NameOrder& order_in(const QString& formatted, const SpokenName& name) {
    const QRegularExpression family_first(R"(^\s*)" + QRegularExpression::escape(to_qt(name[kFamily])) + R"(\s*,)",
                                          QRegularExpression::CaseInsensitiveOption);
    return !name[kFamily].empty() && family_first.match(formatted).hasMatch() ? kFamilyFirst : kUsualOrder;
}

/// Which of the `count` places where FN has the part's text is the part itself. Where other parts are the same
/// word ("Li, Li"), the order of FN tells them apart; nothing when FN has the word in more places than that.
std::optional<qsizetype> occurrence_of(std::size_t part, const QString& formatted, const SpokenName& name,
                                       qsizetype count) {
    if (count == 1) return 0;
    qsizetype sharing = 0;
    std::optional<qsizetype> place;
    for (const NamePart each : order_in(formatted, name)) {
        if (each == part) place = sharing;
        if (is_same_word(name[each], name[part])) ++sharing;
    }
    return sharing == count ? place : std::nullopt;
}

} // namespace

SpokenName spoken_name(std::string_view escaped, Version version) {
    std::string spaced(escaped);
    for (std::size_t i = 0; i + 1 < spaced.size(); i += spaced[i] == '\\' ? 2 : 1) {
        if (spaced[i] == ',' && spaced[i + 1] != ' ') spaced[i] = ' ';
    }
    const ContentLine line{.value = spaced};
    const LineText text(&line, version);
    SpokenName name;
    for (std::size_t part = 0; part < name.size(); ++part) name[part] = storable(text.component(part));
    return name;
}

std::u16string formatted_name_after(std::u16string_view formatted, const SpokenName& before, const SpokenName& after,
                                    std::size_t part) {
    const std::u16string former = in_usual_order(before);
    std::u16string usual = in_usual_order(after);
    if (formatted.empty() || formatted == former || former.empty() || usual.empty()) return usual;

    QString text = to_qt(formatted);
    const QRegularExpression word = as_word(before[part]);
    const qsizetype count = before[part].empty() ? 0 : text.count(word);
    if (count == 0) return std::u16string(formatted);
    const std::optional<qsizetype> occurrence = occurrence_of(part, text, before, count);
    if (!occurrence || after[part].empty()) return usual;
    QRegularExpressionMatchIterator matches = word.globalMatch(text);
    for (qsizetype skipped = 0; skipped < *occurrence; ++skipped) matches.next();
    const QRegularExpressionMatch match = matches.next();
    return from_qt(text.replace(match.capturedStart(), match.capturedLength(), to_qt(after[part])));
}

} // namespace kivrel::platform::vcard
