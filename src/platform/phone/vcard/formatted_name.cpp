#include "platform/phone/vcard/formatted_name.h"

#include <QRegularExpression>

#include "platform/phone/vcard/line_text.h"
#include "platform/phone/vcard/line_writer.h"
#include "platform/system/qt_text.h"

namespace kivrel::platform::vcard {
namespace {

std::u16string in_usual_order(const SpokenName& name) {
    std::u16string text;
    for (const NamePart part : {kPrefix, kGiven, kMiddle, kFamily, kSuffix}) {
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
    if (count > 1 || after[part].empty()) return usual;
    const QRegularExpressionMatch match = word.match(text);
    return from_qt(text.replace(match.capturedStart(), match.capturedLength(), to_qt(after[part])));
}

} // namespace kivrel::platform::vcard
