#pragma once

#include <array>

#include "engine/scene/element_kinds.h"

namespace kivrel {

/// Keeps the kinds that skins may name registered for as long as it lives, and removes them in reverse order.
class StandardKinds {
public:
    /// Throws `NodeAlreadyRegistered`, and leaves none of its own behind, when a kind is known already.
    StandardKinds();

private:
    static constexpr std::size_t kCount = 14;

    std::array<KindRegistration, kCount> kinds_;
};

} // namespace kivrel
