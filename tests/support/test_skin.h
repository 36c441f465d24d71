#pragma once

#include <string>
#include <string_view>

#include "engine/scene/properties.h"

/// Skins as fixtures. `source` is what stands between <skin> and </skin>; docs/skins.md has the whole syntax:
///
///     <font name="body" face="Inter" size="9" bold="1"/>
///     <picture name="dot" size="2,1" pixels="f800 07e0"/>         565 values in hex, row by row; one value fills all
///     <picture name="frame" size="4,4" pixels="ffff" inner="1,1 3,3"/>
///     <node name="Form" id="Form">                                a top-level element is a named node
///         <color color="#ff0000" anchor_x="MIN_SIDE" border_min="10,0" design_size="50,20" border_max="20,0"/>
///         <button id="ok" bind_key="Enter" right="4" width="40">  short for the anchor, borders and design size
///             <text id="#text" text="Done" font="body" color="#000000" halign="LEFT" grow="1"/>
///             <image id="#pressed" src="dot"/>
///         </button>
///     </node>
///
/// A tag is an element kind and its attributes are those that the kind reads. The compiler refuses what the engine
/// would not understand; an attribute with its type in front is stored unchecked: `string.type="no_such_kind"`,
/// `string.halign="right"`, `int.answer="42"`, and likewise `point.`, `color.`, `font.` and `picture.`.
///
/// Each function needs a live `ScratchHome`, and throws on a mistake in the source.
namespace kivrel::test {

/// Compiles `source` into "%app_path%/skins/bin/<name>.skin" in the scratch home and returns that path.
std::u16string compile_test_skin(std::string_view source, std::string_view name = "test");

/// Compiles `source` and loads it into `bundle`. Subscribers are not told.
void load_test_skin(Properties& bundle, std::string_view source, int dpi = 96);

/// Loads UTF-8 `key=value` lines as the texts of `bundle`.
void load_test_language(Properties& bundle, std::string_view lines);

} // namespace kivrel::test
