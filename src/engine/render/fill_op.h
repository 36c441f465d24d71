#pragma once

#include <span>

#include "engine/render/pixel.h"

namespace kivrel {

/// A rule that changes destination pixels in place, a row at a time.
class FillOp {
public:
    virtual ~FillOp() = default;
    virtual void fill_span(std::span<Pixel> pixels) const = 0;
};

class ColorFillOp final : public FillOp {
public:
    explicit ColorFillOp(Pixel color) : color_(color) {}
    void fill_span(std::span<Pixel> pixels) const override;

private:
    Pixel color_;
};

/// Scales every channel to `level` / 256, in sixteenths: 0 gives black and 256 changes nothing.
class DarkenOp final : public FillOp {
public:
    explicit DarkenOp(int level);
    void fill_span(std::span<Pixel> pixels) const override { darken_(pixels); }

private:
    void (*darken_)(std::span<Pixel>);
};

} // namespace kivrel
