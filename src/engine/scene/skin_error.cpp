/*
 * Composes each error's message when it is constructed, and keeps the names apart as UTF-16 so
 * that a handler need not take them out of `what()`.
 */
#include "engine/scene/skin_error.h"

#include "platform/system/encoding.h"

namespace kivrel {
namespace {

std::u16string quoted(std::u16string_view name) {
    return u'"' + std::u16string(name) + u'"';
}

} // namespace

// The base class stores narrow text only, so the message is converted before it gets there.
SkinError::SkinError(std::u16string_view message) : std::runtime_error(platform::to_utf8(message)) {}

NodeNotFoundInSkin::NodeNotFoundInSkin(std::u16string_view node_id)
    : SkinError(u"the skin has no node " + quoted(node_id)), id(node_id) {}

// One message covers both a missing child and one of the wrong kind.
NodeNotFound::NodeNotFound(std::u16string_view parent, std::u16string_view child)
    : SkinError(u"the skin's " + quoted(parent) + u" has no child " + quoted(child) + u" of the right kind"),
      parent_id(parent),
      child_id(child) {}

NodeNotRegistered::NodeNotRegistered(std::u16string_view name)
    : SkinError(u"there is no element kind " + quoted(name)), kind(name) {}

NodeAlreadyRegistered::NodeAlreadyRegistered(std::u16string_view name)
    : SkinError(u"the element kind " + quoted(name) + u" is registered already"), kind(name) {}

} // namespace kivrel
