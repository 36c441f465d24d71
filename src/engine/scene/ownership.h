#pragma once

#include <memory>

namespace kivrel {

class Element;

/// The way elements go. A discarded element and all below it are cut off at once: their `ElementRef`s are null, they
/// hold no text box, call no listener and reach no parent. They are freed when the outermost `DispatchScope` ends, so
/// a listener may throw away the very element that is calling it.
struct Discard {
    Discard() = default;

    /// Lets the result of `std::make_unique` become an `Owned`.
    template <class T>
    Discard(std::default_delete<T> /*unused*/) {} // NOLINT(google-explicit-constructor)

    void operator()(Element* element) const;
};

/// Owns an element that calls may be running in when it is let go.
template <class T>
using Owned = std::unique_ptr<T, Discard>;

/// While one lives, no element that is discarded on this thread is freed. Every engine function that calls out and
/// then goes on opens one, so its callers need none. Scopes nest, as when a click opens a modal dialog.
class DispatchScope {
public:
    DispatchScope();
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};

} // namespace kivrel
