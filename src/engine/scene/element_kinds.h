#pragma once

#include <string>
#include <string_view>

#include "engine/scene/element.h"

namespace kivrel {

using ElementFactory = Owned<Element> (*)();

/// Throws `NodeAlreadyRegistered`, and keeps the first registration, when the kind is known.
/// Kinds are registered before a second thread starts, and removed after it has ended.
void register_element_kind(std::u16string_view kind, ElementFactory factory);
void unregister_element_kind(std::u16string_view kind);

/// A new element of the kind that a skin names in "type". Throws `NodeNotRegistered`.
Owned<Element> create_element(std::u16string_view kind);

/// Keeps a kind registered for as long as it lives.
class KindRegistration {
public:
    KindRegistration(std::u16string_view kind, ElementFactory factory) : kind_(kind) {
        register_element_kind(kind, factory);
    }
    ~KindRegistration() { unregister_element_kind(kind_); }
    KindRegistration(const KindRegistration&) = delete;
    KindRegistration& operator=(const KindRegistration&) = delete;

private:
    std::u16string kind_;
};

} // namespace kivrel
