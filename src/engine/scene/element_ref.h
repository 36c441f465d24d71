#pragma once

#include <memory>

#include "engine/scene/element.h"

namespace kivrel {

/// Points at an element that may go away, and is null from the moment it is discarded or destroyed.
template <class T = Element>
class ElementRef {
public:
    ElementRef() = default;

    ElementRef(T* element) : element_(element) { // NOLINT(google-explicit-constructor): it stands in for a pointer
        if (element != nullptr) life_ = static_cast<const Element*>(element)->life();
    }

    T* get() const { return life_.expired() ? nullptr : element_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* element_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace kivrel
