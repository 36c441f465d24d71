#include "platform/ui/text_shaper.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QTextLayout>

#include "platform/ui/qt_font.h"

namespace kivrel::platform {
namespace {

QString on_one_line(std::u16string_view text) {
    QString line = to_qt(text);
    // The mark that pasted text has in place of a picture would be laid out with a negative width.
    const auto is_no_text = [](QChar unit) {
        return unit < u' ' || unit == QChar::LineSeparator || unit == QChar::ParagraphSeparator ||
               unit == QChar::ObjectReplacementCharacter;
    };
    std::replace_if(line.begin(), line.end(), is_no_text, u' ');
    return line;
}

QTextLine lay_out(QTextLayout& layout) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    // A leading blank parts this text from the one on its left, so it must stay there in right-to-left scripts too.
    option.setTextDirection(layout.text().startsWith(u' ') ? Qt::LeftToRight : Qt::LayoutDirectionAuto);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

double width_of(const QList<QGlyphRun>& runs) {
    QRectF bounds;
    for (const QGlyphRun& run : runs) bounds |= run.boundingRect();
    return bounds.width();
}

std::vector<int> extents_of(const QTextLayout& layout, const QTextLine& line, const QList<QGlyphRun>& runs, int width) {
    // Cursor positions are much the cheaper measure, but they jump about where the writing direction changes.
    const bool left_to_right = std::ranges::none_of(runs, &QGlyphRun::isRightToLeft);
    const int length = line.textLength();
    std::vector<int> extents;
    extents.reserve(static_cast<std::size_t>(length));
    double extent = 0;
    for (int start = 0; start < length;) {
        const int end = layout.nextCursorPosition(start);
        const double reach =
            left_to_right ? line.cursorToX(end) : extent + width_of(line.glyphRuns(start, end - start));
        extent = std::max(extent, reach); // A mark without a letter to sit on can measure less than nothing.
        const int pixels = end == length ? width : std::min(static_cast<int>(std::ceil(extent)), width);
        extents.resize(static_cast<std::size_t>(end), pixels);
        start = end;
    }
    return extents;
}

PlacedGlyph underline(const QFont& font, int ascent, int width) {
    const QFontMetrics metrics(font);
    Glyph bar{.width = Glyph::padded(width), .height = std::max(metrics.lineWidth(), 1)};
    for (int y = 0; y < bar.height; ++y) {
        bar.coverage.insert(bar.coverage.end(), width, UINT8_MAX);
        bar.coverage.insert(bar.coverage.end(), bar.width - width, 0);
    }
    const int y = ascent + std::min(metrics.underlinePos(), metrics.descent() - bar.height);
    return {std::make_shared<const Glyph>(std::move(bar)), 0, y};
}

} // namespace

ShapedLine shape_line(const FontRequest& request, int ascent, std::u16string_view text, GlyphCache& glyphs) {
    ShapedLine shaped;
    if (text.empty()) return shaped;
    QTextLayout layout(on_one_line(text), to_qt(request));
    const QTextLine line = lay_out(layout);
    shaped.width = std::max(static_cast<int>(std::ceil(line.horizontalAdvance())), 0);
    const QList<QGlyphRun> runs = line.glyphRuns();
    shaped.extents = extents_of(layout, line, runs, shaped.width);
    shaped.glyphs.reserve(text.size());
    for (const QGlyphRun& run : runs) glyphs.place(run, {0, ascent - line.ascent()}, shaped.glyphs);
    if (request.underline) shaped.glyphs.push_back(underline(layout.font(), ascent, shaped.width));
    return shaped;
}

} // namespace kivrel::platform
