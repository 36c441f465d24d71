#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/geometry.h"
#include "engine/render/picture.h"
#include "engine/scene/element_record.h"
#include "engine/scene/screen_info.h"
#include "utility/key_value_file.h"

namespace kivrel {

class SkinSubscriber;
struct PropertiesImpl;

/// The resource bundle that the screens share: the language texts (the base class) and one compiled skin.
/// It has no lock: one thread uses it at a time.
class Properties : public KeyValueFile {
public:
    Properties() = default;
    Properties(const Properties&) = delete;
    Properties& operator=(const Properties&) = delete;

    /// Replaces the skin with the file at `path`, scaled for the screen's dpi. When the file or one of its pictures
    /// does not load, the log says why, the result is false and the skin stays. Subscribers are not told.
    bool load_skin(std::u16string_view path, const ScreenInfo& screen);

    /// Takes on the skin of `other`, with its path, so that a candidate can be tried out in a bundle of its own first.
    /// `other` keeps it too. The texts stay, and subscribers are not told.
    void adopt_skin(const Properties& other);

    /// Has every subscriber rebuild itself, in subscription order. Subscribers may come and go meanwhile.
    void send_reload_skin();

    /// The path that the skin was loaded from; empty without a skin.
    std::u16string_view skin_path() const;

    /// Skin units become pixels by this left shift: 0, 1 from 192 dpi, 2 from 384 dpi.
    int scale_shift() const;

    /// The record of the node named `id`, or null. It is valid until the skin is replaced.
    const ElementRecord* find_node(std::u16string_view id) const;

    /// The getters take a record of this bundle's skin and give `fallback`, unscaled, when it has no attribute of that
    /// name and type. None allocates. Points and pictures are scaled to pixels, integers are not.
    /// @{
    static int get_int(const ElementRecord& record, std::u16string_view name, int fallback = 0);
    static Color get_color(const ElementRecord& record, std::u16string_view name, Color fallback);
    Point get_point(const ElementRecord& record, std::u16string_view name, Point fallback = {}) const;
    Font get_font(const ElementRecord& record, std::u16string_view name, const Font& fallback = {}) const;
    Picture get_picture(const ElementRecord& record, std::u16string_view name, const Picture& fallback = {}) const;
    /// Not translated (see `lookup`); valid until the skin is replaced.
    std::u16string_view get_string(const ElementRecord& record, std::u16string_view name,
                                   std::u16string_view fallback = {}) const;
    /// @}

private:
    friend class SkinSubscriber;

    std::shared_ptr<const PropertiesImpl> skin_;
    std::vector<SkinSubscriber*> subscribers_;
};

} // namespace kivrel
