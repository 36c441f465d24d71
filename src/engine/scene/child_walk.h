#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

#include "engine/scene/element.h"

namespace kivrel {

/// The children of an element, for a loop whose body may reach a listener. Whatever that listener does to the tree,
/// the loop meets each child of the beginning once, unless it has left by its turn, and none that came meanwhile.
class ChildWalk {
public:
    enum class Order { FirstToLast, LastToFirst };

    class Iterator {
    public:
        Iterator(const Element& parent, std::span<Element* const> rest) : parent_(&parent), rest_(rest) {}

        Element& operator*() const { return *rest_.front(); }
        bool operator==(std::default_sentinel_t /*end*/) const { return rest_.empty(); }

        Iterator& operator++() {
            do {
                rest_ = rest_.subspan(1);
            } while (!rest_.empty() && rest_.front()->parent() != parent_);
            return *this;
        }

    private:
        const Element* parent_;
        std::span<Element* const> rest_;
    };

    explicit ChildWalk(const Element& parent, Order order = Order::FirstToLast);

    Iterator begin() const { return {parent_, children_}; }
    static std::default_sentinel_t end() { return {}; }

private:
    /// Nearly all elements have fewer children, and are walked without an allocation.
    static constexpr std::size_t kFew = 8;

    DispatchScope scope_;
    const Element& parent_;
    std::array<Element*, kFew> few_{};
    std::vector<Element*> many_;
    std::span<Element*> children_;
};

} // namespace kivrel
