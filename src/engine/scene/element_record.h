#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/render/geometry.h"

namespace kivrel {

/// The attributes of one type in a record.
template <class Value>
class AttributeTable {
public:
    void add(std::u16string_view name, const Value& value) { attributes_.push_back({name, value}); }

    bool empty() const { return attributes_.empty(); }

    const Value* find(std::u16string_view name) const {
        // A table holds a handful of names, which mostly differ in length: a scan beats a binary search.
        for (const Attribute& attribute : attributes_) {
            if (attribute.name == name) return &attribute.value;
        }
        return nullptr;
    }

private:
    struct Attribute {
        std::u16string_view name;
        Value value;
    };

    std::vector<Attribute> attributes_;
};

/// A region of one of the skin's images, in image pixels, with the inner band that repeats to fill.
struct PictureRegion {
    Point source_start;
    Point inner_start;
    Point inner_end;
    Point source_end;
    std::size_t image = 0;
};

/// What a skin says about one element. Its values are read through the getters of `Properties`, which scale and
/// resolve them. It lives as long as its skin stays in a bundle, so elements copy what they need.
struct ElementRecord {
    AttributeTable<int> integers;
    AttributeTable<std::size_t> fonts;
    AttributeTable<Point> points;
    AttributeTable<std::size_t> strings;
    AttributeTable<PictureRegion> pictures;
    AttributeTable<Color> colors;
    std::vector<const ElementRecord*> children; ///< In order; never null.
};

} // namespace kivrel
