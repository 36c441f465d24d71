#pragma once

#include <memory>
#include <span>

#include "engine/render/pixel.h"

namespace kivrel {

/// Scaled walks step through their source in 1/1024 pixel.
inline constexpr int kScaleBits = 10;

/// A rule that writes source pixels onto destination pixels, a row at a time. The four walks differ only in which
/// source pixel each destination pixel takes. `src_row` is the start of row `src_y` of the source.
class PixelOp {
public:
    virtual ~PixelOp() = default;

    /// `dst[i]` takes `src_row[src_x + i]`.
    virtual void copy_span(std::span<Pixel> dst, const Pixel* src_row, int src_x, int src_y) const = 0;

    /// `dst[i]` takes `src_row[(pos + i * step) >> kScaleBits]`.
    virtual void copy_span_scaled(std::span<Pixel> dst, const Pixel* src_row, int pos, int step, int src_y) const = 0;

    /// `dst[i]` takes `src_row[(start + i) >> shift]`.
    virtual void copy_span_zoomed(std::span<Pixel> dst, const Pixel* src_row, int start, int shift,
                                  int src_y) const = 0;

    /// As the zoomed walk, but the position goes back to `wrap_to` whenever it reaches `wrap_at`.
    /// Both `start` and `wrap_to` must lie below `wrap_at`.
    virtual void copy_span_tiled(std::span<Pixel> dst, const Pixel* src_row, int start, int shift, int wrap_to,
                                 int wrap_at, int src_y) const = 0;

    virtual std::unique_ptr<PixelOp> clone() const = 0;
};

/// Makes the four walks and `clone` from one rule. `Op::with_rule(reach, walk)` calls `walk` with the function
/// `(source pixel, destination pixel, source x) -> pixel` for a walk along source row `reach.y` that stays left of
/// `reach.x`, so whatever an operation has to decide is decided outside the loop. The walks are in pixel_walks.h.
template <class Op>
class RuleOp : public PixelOp {
public:
    void copy_span(std::span<Pixel> dst, const Pixel* src_row, int src_x, int src_y) const final;
    void copy_span_scaled(std::span<Pixel> dst, const Pixel* src_row, int pos, int step, int src_y) const final;
    void copy_span_zoomed(std::span<Pixel> dst, const Pixel* src_row, int start, int shift, int src_y) const final;
    void copy_span_tiled(std::span<Pixel> dst, const Pixel* src_row, int start, int shift, int wrap_to, int wrap_at,
                         int src_y) const final;
    std::unique_ptr<PixelOp> clone() const final;

private:
    const Op& op() const { return static_cast<const Op&>(*this); }
};

/// Takes every source pixel as it is, the colour key too.
class CopyOp final : public RuleOp<CopyOp> {
    friend RuleOp;
    template <class Walk>
    static void with_rule(Point reach, Walk walk);
};

/// Skips the colour key and copies opaque pixels. A translucent pixel carries its own share of the colour, and gets
/// `level` / 256 of the destination added, rounded down to quarters: level 0 is a plain keyed copy, and from 256
/// translucent pixels are skipped too.
class AlphaLevelOp final : public RuleOp<AlphaLevelOp> {
public:
    explicit AlphaLevelOp(int level);

private:
    friend RuleOp;
    template <class Walk>
    void with_rule(Point reach, Walk walk) const;

    int quarters_;
};

/// Takes the source pixels that differ from the destination, and marks them opaque.
class MarkChangedOp final : public RuleOp<MarkChangedOp> {
public:
    static constexpr Pixel rule(Pixel s, Pixel d) { return s == d ? d : static_cast<Pixel>(s | kOpacityBit); }

private:
    friend RuleOp;
    template <class Walk>
    static void with_rule(Point reach, Walk walk);
};

extern template class RuleOp<CopyOp>;
extern template class RuleOp<AlphaLevelOp>;
extern template class RuleOp<MarkChangedOp>;

} // namespace kivrel
