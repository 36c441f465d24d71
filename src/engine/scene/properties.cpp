/*
 * Answers lookups in the loaded skin and has subscribers rebuild after a change. A lookup takes
 * two steps: `find_node` gives a record, then a getter searches that record's table of the
 * matching type. Fonts, strings and images are held there as indices into the lists of `skin_`.
 * Replacing the skin and announcing it are separate calls, so `send_reload_skin` belongs after a
 * successful load or adoption.
 */
#include "engine/scene/properties.h"

#include <algorithm>

#include "engine/scene/properties_impl.h"
#include "engine/scene/skin_subscriber.h"
#include "utility/log.h"
#include "utility/stopwatch.h"

namespace kivrel {
namespace {

// With a shift of 2, (10, 6) becomes (40, 24).
Point scaled(Point point, int shift) {
    return {point.x << shift, point.y << shift};
}

} // namespace

bool Properties::load_skin(std::u16string_view path, const ScreenInfo& screen) {
    get_log() << "Properties::load_skin 1\n";
    auto skin = PropertiesImpl::load(path, screen);
    get_log() << "Properties::load_skin 2\n";
    if (!skin) return false;
    get_log() << "Properties::load_skin 3\n";
    // Only a complete skin gets here. The old one is freed unless another bundle still shares it.
    skin_ = std::move(skin);
    return true;
}

void Properties::adopt_skin(const Properties& other) {
    // Shares one immutable skin and loads nothing. If `other` has none, this bundle ends up
    // without one too.
    skin_ = other.skin_;
}

void Properties::send_reload_skin() {
    Stopwatch stopwatch;
    // Rebuilding one subscriber may destroy another.
    for (SkinSubscriber* subscriber : std::vector(subscribers_)) {
        // The loop walks a copy, so the live list decides who is still alive: a destroyed
        // subscriber has erased itself there, and its pointer is compared but not followed. One
        // added meanwhile is missing from the copy and waits for the next round.
        if (std::ranges::find(subscribers_, subscriber) != subscribers_.end()) subscriber->reload_skin(*this);
    }
    get_log() << "PropertiesImpl::send_reload_skin the rest time=" << stopwatch.lap() << "\n";
}

std::u16string_view Properties::skin_path() const {
    return skin_ ? skin_->path : std::u16string_view();
}

int Properties::scale_shift() const {
    return skin_ ? skin_->scale_shift : 0;
}

const ElementRecord* Properties::find_node(std::u16string_view id) const {
    return skin_ ? skin_->file.find_node(id) : nullptr;
}

int Properties::get_int(const ElementRecord& record, std::u16string_view name, int fallback) {
    const int* value = record.integers.find(name);
    return value != nullptr ? *value : fallback;
}

Color Properties::get_color(const ElementRecord& record, std::u16string_view name, Color fallback) {
    const Color* color = record.colors.find(name);
    return color != nullptr ? *color : fallback;
}

Point Properties::get_point(const ElementRecord& record, std::u16string_view name, Point fallback) const {
    const Point* point = record.points.find(name);
    // `skin_` is not tested for null, because a record that has the attribute comes from a loaded
    // skin.
    return point != nullptr ? scaled(*point, skin_->scale_shift) : fallback;
}

Font Properties::get_font(const ElementRecord& record, std::u16string_view name, const Font& fallback) const {
    const std::size_t* index = record.fonts.find(name);
    // No range check is needed: the parser checked the index against the descriptions, and `fonts`
    // has one entry for each, in the same order.
    return index != nullptr ? skin_->fonts[*index] : fallback;
}

Picture Properties::get_picture(const ElementRecord& record, std::u16string_view name, const Picture& fallback) const {
    const PictureRegion* region = record.pictures.find(name);
    if (region == nullptr) return fallback;
    const int shift = skin_->scale_shift;
    // The corners are scaled but the image is shared as loaded, so the shift travels along in the
    // bands.
    const Bands bands{scaled(region->source_start, shift), scaled(region->inner_start, shift),
                      scaled(region->inner_end, shift), scaled(region->source_end, shift), shift};
    return {bands, skin_->images[region->image]};
}

std::u16string_view Properties::get_string(const ElementRecord& record, std::u16string_view name,
                                           std::u16string_view fallback) const {
    const std::size_t* index = record.strings.find(name);
    return index != nullptr ? skin_->file.strings()[*index] : fallback;
}

} // namespace kivrel
