/*
 * Keeps a surface's target, clip and owned pixels in step, and passes drawing on to the row
 * walkers, which apply the destination's clip. Pixels are gained only in `recreate` and given up
 * only in `release`, so the shared pixel count stays right; moves merely swap the members.
 * `ClipScope` saves the clip, narrows it and puts it back.
 */
#include "engine/render/render_surface.h"

#include <atomic>
#include <utility>

#include "engine/render/row_walkers.h"
#include "utility/log.h"

namespace kivrel {
namespace {

std::atomic<int> owned_pixels = 0;

int area_of(const MemorySurface& surface) {
    return surface.width() * surface.height();
}

} // namespace

RenderSurface::RenderSurface(MemorySurface& target) : clip_(target.bounds()), target_(&target) {}

RenderSurface::RenderSurface(MemorySurface& target, Point top_left, Point bottom_right) : target_(&target) {
    set_clip(top_left, bottom_right);
}

RenderSurface::RenderSurface(Point size) {
    recreate(size);
}

RenderSurface::RenderSurface(RenderSurface&& other) noexcept {
    swap(other);
}

RenderSurface& RenderSurface::operator=(RenderSurface&& other) noexcept {
    // The old contents end up in the temporary, whose destructor releases them. Moving a surface
    // onto itself gives it its own contents back.
    RenderSurface(std::move(other)).swap(*this);
    return *this;
}

RenderSurface::~RenderSurface() {
    release();
}

bool RenderSurface::recreate(Point size) {
    // A view owns nothing, so it compares as 0 x 0 here.
    if (size == (owned_ ? owned_->size() : Point{})) return false;
    // A `ClipScope` would later restore a clip that was cut to the old target.
    if (clip_depth_ != 0) gluck(u"RenderSurface::recreate", u"Clip is in effect, cannot resize");
    // Frees the old pixels before the new ones are allocated, so both never exist at once. An
    // invalid size leaves the surface empty and still returns true.
    release();
    if (MemorySurface::is_valid_size(size)) {
        owned_ = std::make_unique<MemorySurface>(size);
        owned_pixels += area_of(*owned_);
        target_ = owned_.get();
        clip_ = target_->bounds();
    }
    return true;
}

void RenderSurface::release() {
    if (owned_) owned_pixels -= area_of(*owned_);
    owned_.reset();
    target_ = nullptr;
    clip_ = {};
}

void RenderSurface::swap(RenderSurface& other) noexcept {
    std::swap(clip_, other.clip_);
    std::swap(clip_depth_, other.clip_depth_);
    std::swap(target_, other.target_);
    std::swap(owned_, other.owned_);
}

void RenderSurface::set_clip(Point top_left, Point bottom_right) {
    if (target_ == nullptr) return;
    const Rect clip = Rect{top_left.x, top_left.y, bottom_right.x, bottom_right.y}.intersected(target_->bounds());
    // An empty intersection becomes a box of no width and no height.
    clip_ = clip.empty() ? Rect::at(clip.top_left(), {}) : clip;
}

void RenderSurface::fill(Point pos, Point size, const FillOp& op) {
    if (target_ != nullptr) fill_rows(*target_, Rect::at(pos, size), clip_, op);
}

void RenderSurface::blit(RenderSurface& dst, Point pos, const PixelOp& op) const {
    if (target_ != nullptr && dst.target_ != nullptr) {
        blit_rows(*dst.target_, Rect::at(pos, size()), *target_, {}, dst.clip_, op);
    }
}

void RenderSurface::blit_scaled(RenderSurface& dst, Point pos, Point size, const PixelOp& op) const {
    if (target_ != nullptr && dst.target_ != nullptr) {
        blit_rows_scaled(*dst.target_, Rect::at(pos, size), *target_, target_->bounds(), dst.clip_, op);
    }
}

ClipScope::ClipScope(RenderSurface& surface, Point pos, Point size) : surface_(surface), saved_(surface.clip_) {
    // Starts from the current clip, so nested scopes can only narrow it: 0 to 100 with a box from
    // 50 to 150 leaves 50 to 100.
    const Rect narrowed = saved_.intersected(Rect::at(pos, size));
    ++surface_.clip_depth_;
    surface_.set_clip(narrowed.top_left(), narrowed.bottom_right());
}

ClipScope::~ClipScope() {
    // Scopes on one surface must end in reverse order, as each puts back the clip it found.
    surface_.clip_ = saved_;
    --surface_.clip_depth_;
}

void fill_rect(RenderSurface& dst, Point pos, Point size, Color color) {
    dst.fill(pos, size, ColorFillOp(to_565(color)));
}

int get_render_memory() {
    return owned_pixels;
}

} // namespace kivrel
