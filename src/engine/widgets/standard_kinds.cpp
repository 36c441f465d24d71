/*
 * Ties each kind name a skin may use to a function that makes an element of that kind. The
 * constructor fills `kinds_` with one registration for each name, and these last as long as the
 * object.
 */
#include "engine/widgets/standard_kinds.h"

#include "engine/widgets/button_element.h"
#include "engine/widgets/clip_element.h"
#include "engine/widgets/color_element.h"
#include "engine/widgets/edit_element.h"
#include "engine/widgets/image_element.h"
#include "engine/widgets/label_edit_element.h"
#include "engine/widgets/list_element.h"
#include "engine/widgets/multi_element.h"
#include "engine/widgets/progress_element.h"
#include "engine/widgets/rich_text_element.h"
#include "engine/widgets/table_element.h"
#include "engine/widgets/text_element.h"

namespace kivrel {
namespace {

// The arguments are part of the template, so each instance is a plain function without parameters:
// `make<TableElement, Axis::Vertical>` builds a `TableElement(Axis::Vertical)`.
template <class Kind, auto... kArguments>
Owned<Element> make() {
    return std::make_unique<Kind>(kArguments...);
}

} // namespace

// Entries are built in order, so when one throws, the language destroys those before it. A new
// kind needs a higher `kCount` too, or the list does not compile.
StandardKinds::StandardKinds()
    : kinds_{{
          {u"node", make<Element>},
          {u"text", make<TextElement>},
          {u"color", make<ColorElement>},
          {u"image", make<ImageElement>},
          {u"edit", make<EditElement>},
          {u"htable", make<TableElement, Axis::Horizontal>},
          {u"vtable", make<TableElement, Axis::Vertical>},
          {u"button", make<ButtonElement>},
          {u"vlist", make<ListElement>},
          {u"multinode", make<MultiElement>},
          {u"progress", make<ProgressElement>},
          {u"label_edit", make<LabelEditElement>},
          {u"clip", make<ClipElement>},
          {u"richtext", make<RichTextElement>},
      }} {}

} // namespace kivrel
