#include "platform/ui/text_font.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <unordered_map>

#include <QFontMetricsF>
#include <QGuiApplication>

#include "platform/ui/qt_font.h"
#include "platform/ui/text_shaper.h"

namespace kivrel::platform {
namespace {

constexpr std::size_t kMaxLineBytes = 384 * 1024;
constexpr std::size_t kMaxGlyphBytes = 1024 * 1024;
constexpr std::u16string_view kEllipsis = u"\u2026";

/// Far enough from the largest int for layout to add to it.
constexpr std::int64_t kMaxWidth = 1 << 28;

/// Guards every cache and all work on fonts. Qt's font engines belong to the thread that loaded them and die with it,
/// so none is kept from one call to the next: the caches hold plain pixels.
std::mutex text_mutex;

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view text) const { return std::hash<std::u16string_view>()(text); }
};

FontMetrics metrics_of(const FontRequest& request) {
    const std::scoped_lock lock(text_mutex);
    const QFontMetricsF metrics(to_qt(request));
    return {qRound(metrics.ascent()), qRound(metrics.descent())};
}

std::size_t bytes_of(const ShapedLine& line) {
    constexpr std::size_t kOverhead = 256;
    return kOverhead + line.extents.size() * (sizeof(char16_t) + sizeof(int) + sizeof(PlacedGlyph));
}

/// The width of the first `units` of a text that goes on past its shaped start.
int estimated_extent(const ShapedLine& start, std::size_t units) {
    return static_cast<int>(
        std::min(start.width * static_cast<std::int64_t>(units) / std::ssize(start.extents), kMaxWidth));
}

} // namespace

struct TextFont::Cache {
    std::unordered_map<std::u16string, std::shared_ptr<const ShapedLine>, TextHash, std::equal_to<>> lines;
    std::size_t line_bytes = 0;
    GlyphCache glyphs;

    /// Starting afresh costs one screenful of shaping, which is less than keeping an order of use would.
    void make_room() {
        if (glyphs.bytes() > kMaxGlyphBytes) {
            *this = {};
        } else if (line_bytes > kMaxLineBytes) {
            lines.clear();
            line_bytes = 0;
        }
    }
};

std::unique_ptr<TextFont> TextFont::create(FontRequest request) {
    return qGuiApp != nullptr ? std::make_unique<TextFont>(std::move(request)) : nullptr;
}

TextFont::TextFont(FontRequest request)
    : request_(std::move(request)), metrics_(metrics_of(request_)), cache_(std::make_unique<Cache>()) {}

TextFont::~TextFont() = default;

int TextFont::width(std::u16string_view text) const {
    const auto line = shape(text);
    return text.size() > kMaxShapedUnits ? estimated_extent(*line, text.size()) : line->width;
}

std::vector<int> TextFont::extents(std::u16string_view text) const {
    const auto line = shape(text);
    std::vector<int> extents = line->extents;
    while (extents.size() < text.size()) extents.push_back(estimated_extent(*line, extents.size() + 1));
    return extents;
}

std::shared_ptr<const ShapedLine> TextFont::shape(std::u16string_view text) const {
    text = text.substr(0, kMaxShapedUnits);
    const std::scoped_lock lock(text_mutex);
    if (const auto found = cache_->lines.find(text); found != cache_->lines.end()) return found->second;
    cache_->make_room();
    auto line = std::make_shared<const ShapedLine>(shape_line(request_, metrics_.ascent, text, cache_->glyphs));
    cache_->line_bytes += bytes_of(*line);
    cache_->lines.emplace(text, line);
    return line;
}

std::shared_ptr<const ShapedLine> TextFont::shape_elided(std::u16string_view text, int max_width) const {
    auto whole = shape(text);
    if (whole->width <= max_width) return whole;
    // The units of one character share an extent, so a cut by width never falls inside a character.
    for (int room = max_width - width(kEllipsis);;) {
        auto kept = static_cast<std::size_t>(std::ranges::upper_bound(whole->extents, room) - whole->extents.begin());
        while (kept > 0 && text[kept - 1] == u' ') --kept;
        auto elided = shape(std::u16string(text.substr(0, kept)).append(kEllipsis));
        if (elided->width <= max_width || kept == 0) return elided;
        room = whole->extents[kept - 1] - 1; // the last letter took a wider form, or lost its kerning
    }
}

} // namespace kivrel::platform
