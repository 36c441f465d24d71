/*
 * Builds a `TextStyle` from a skin record; fonts and alignment names are read through the skin,
 * numbers and colours from the record alone.
 */
#include "engine/widgets/text_style.h"

#include "engine/scene/properties.h"

namespace kivrel {
namespace {

// Names are matched exactly, in capitals; any other name centres the text.
HAlign parse_halign(std::u16string_view name) {
    if (name == u"LEFT") return HAlign::Left;
    if (name == u"RIGHT") return HAlign::Right;
    return name == u"JUSTIFY" ? HAlign::Justify : HAlign::Center;
}

VAlign parse_valign(std::u16string_view name) {
    if (name == u"TOP") return VAlign::Top;
    return name == u"BOTTOM" ? VAlign::Bottom : VAlign::Center;
}

} // namespace

// Any number but 0 switches a flag on. The initialisers must keep the order in which `TextStyle`
// declares its fields.
TextStyle TextStyle::load(const Properties& skin, const ElementRecord& record) {
    return {
        .font = skin.get_font(record, u"font"),
        .color = Properties::get_color(record, u"color", Color{}),
        .halign = parse_halign(skin.get_string(record, u"halign")),
        .valign = parse_valign(skin.get_string(record, u"valign")),
        .grow = Properties::get_int(record, u"grow") != 0,
        .wrap = Properties::get_int(record, u"wrap") != 0,
        .ellipsis = Properties::get_int(record, u"ellipsis") != 0,
    };
}

} // namespace kivrel
