/*
 * Turns the ways of stepping through a source row into per-pixel loops. A walk is a function from
 * destination index to source column; it goes with its reach to the operation's `with_rule`, which
 * supplies the rule that `walk_span` applies to each pixel.
 */
#pragma once

// The walks of RuleOp. A file that defines an operation's rule includes this and instantiates RuleOp for it.

#include "engine/render/pixel_op.h"

namespace kivrel {

/// Applies `rule` along `dst`, where `dst[i]` takes the source pixel at `source_x(i)`.
template <class Rule, class SourceX>
void walk_span(std::span<Pixel> dst, const Pixel* src_row, Rule rule, SourceX source_x) {
    Pixel* const pixels = dst.data();
    const int count = static_cast<int>(dst.size());
    for (int i = 0; i < count; ++i) {
        const int x = source_x(i);
        pixels[i] = rule(src_row[x], pixels[i], x);
    }
}

/// The reach of a walk whose source positions ascend.
template <class SourceX>
Point reach_of(std::span<Pixel> dst, SourceX source_x, int src_y) {
    // One past the last column read: ten pixels from column 5 give 15.
    return {source_x(static_cast<int>(dst.size()) - 1) + 1, src_y};
}

template <class Op>
void RuleOp<Op>::copy_span(std::span<Pixel> dst, const Pixel* src_row, int src_x, int src_y) const {
    const auto source_x = [=](int i) { return src_x + i; };
    op().with_rule(reach_of(dst, source_x, src_y), [=](auto rule) { walk_span(dst, src_row, rule, source_x); });
}

template <class Op>
void RuleOp<Op>::copy_span_scaled(std::span<Pixel> dst, const Pixel* src_row, int pos, int step, int src_y) const {
    const auto source_x = [=](int i) { return (pos + i * step) >> kScaleBits; };
    op().with_rule(reach_of(dst, source_x, src_y), [=](auto rule) { walk_span(dst, src_row, rule, source_x); });
}

template <class Op>
void RuleOp<Op>::copy_span_zoomed(std::span<Pixel> dst, const Pixel* src_row, int start, int shift, int src_y) const {
    if (shift == 0) {
        copy_span(dst, src_row, start, src_y);
        return;
    }
    // With `start` 3 and `shift` 1 the columns run 1, 2, 2, 3, 3.
    const auto source_x = [=](int i) { return (start + i) >> shift; };
    op().with_rule(reach_of(dst, source_x, src_y), [=](auto rule) { walk_span(dst, src_row, rule, source_x); });
}

template <class Op>
void RuleOp<Op>::copy_span_tiled(std::span<Pixel> dst, const Pixel* src_row, int start, int shift, int wrap_to,
                                 int wrap_at, int src_y) const {
    // Counts for itself and ignores the index, so it must be called once per pixel in order and
    // cannot go through `reach_of`. With `start` 5, `wrap_at` 6 and `wrap_to` 2 the positions are
    // 5, 2, 3, 4, 5, 2.
    const auto source_x = [=, next = start](int) mutable {
        const int position = next;
        next = position + 1 == wrap_at ? wrap_to : position + 1;
        return position >> shift;
    };
    // A span that ends before the wrap needs no counter. One that wraps reports everything below
    // `wrap_at` as its reach.
    if (std::ssize(dst) <= wrap_at - start) {
        copy_span_zoomed(dst, src_row, start, shift, src_y);
    } else {
        op().with_rule({((wrap_at - 1) >> shift) + 1, src_y},
                       [=](auto rule) { walk_span(dst, src_row, rule, source_x); });
    }
}

template <class Op>
std::unique_ptr<PixelOp> RuleOp<Op>::clone() const {
    return std::make_unique<Op>(op());
}

} // namespace kivrel
