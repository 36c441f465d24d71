#include "engine/render/font_rep.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "utility/log.h"
#include "utility/stopwatch.h"

namespace kivrel {
namespace {

constexpr std::size_t kMaxFaceLength = 31;

const platform::TextFont* system_font() {
    static std::mutex mutex;
    static std::unique_ptr<platform::TextFont> font;
    const std::scoped_lock lock(mutex);
    if (!font) font = platform::TextFont::create(to_font_request({}));
    return font.get();
}

} // namespace

platform::FontRequest to_font_request(const FontDescriptor& descriptor) {
    return {descriptor.face.substr(0, kMaxFaceLength), std::max(descriptor.pixel_size(), 1), descriptor.bold,
            descriptor.italic, descriptor.underline};
}

FontRep::FontRep(FontDescriptor descriptor) : descriptor_(std::move(descriptor)) {
    if (descriptor_.size == 0) return;
    const Stopwatch stopwatch;
    font_ = platform::TextFont::create(to_font_request(descriptor_));
    OutputStream& log = get_log();
    if (!font_) log << "ERROR: FontRep::FontRep() Failed to create font\n";
    log << "Creating font: {" << descriptor_.face << "} elapsed=" << stopwatch.elapsed() << "\n";
    if (height() == 0) log << "GetTextMetrics failed: {" << descriptor_.face << "}\n";
}

Point FontRep::measure(std::u16string_view text) const {
    const platform::TextFont* used = font();
    return {used != nullptr ? used->width(text) : 0, height()};
}

std::vector<int> FontRep::extents(std::u16string_view text) const {
    const platform::TextFont* used = font();
    return used != nullptr ? used->extents(text) : std::vector<int>(text.size());
}

const platform::TextFont* FontRep::font() const {
    return font_ ? font_.get() : system_font();
}

} // namespace kivrel
