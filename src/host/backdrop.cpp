/*
 * Copies the snapshot to the target and darkens it by a level that `darken` and `brighten` move
 * one step at a time.
 */
#include "host/backdrop.h"

namespace kivrel {
namespace {

constexpr Color kBackground{0, 0, 0};

} // namespace

void Backdrop::draw(RenderSurface& target) const {
    if (snapshot_.size() != target.size()) fill_background(target);
    snapshot_.blit(target, {}, CopyOp());
    shade(target);
}

void Backdrop::shade(RenderSurface& target) const {
    if (dim_level_ != kBright) target.fill({}, target.size(), DarkenOp(dim_level_));
}

bool Backdrop::darken() {
    // Testing for equality is enough because the steps fit exactly: from 256 to 128 there are
    // eight of 16, and the ninth call gives false.
    if (dim_level_ == kDark) return false;
    dim_level_ -= kStep;
    return true;
}

bool Backdrop::brighten() {
    if (dim_level_ == kBright) return false;
    dim_level_ += kStep;
    return true;
}

void fill_background(RenderSurface& target) {
    fill_rect(target, {}, target.size(), kBackground);
}

} // namespace kivrel
