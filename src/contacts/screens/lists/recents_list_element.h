#pragma once

#include <functional>
#include <vector>

#include "contacts/screens/lists/recent_item.h"
#include "engine/scene/list_item.h"
#include "engine/scene/properties.h"
#include "engine/widgets/multi_element.h"
#include "engine/widgets/text_element.h"

namespace kivrel::contacts {

/// The row of a `RecentItem`.
class RecentsListElement : public ListItem, private ToggleListener {
public:
    /// Told the row's index when its direction icon is tapped.
    using IconClick = std::function<void(int)>;

    RecentsListElement(const Properties& bundle, const std::vector<RecentItem>& items, IconClick on_icon_click);

    void bind(ListElement& list, Binding binding) override;

private:
    void on_click(MultiElement& /*direction*/, const ButtonEvent& /*event*/) override { on_icon_click_(index()); }
    void on_state_changed(MultiElement& /*direction*/, ChangedBy /*changed_by*/) override {}

    void fill(const RecentCall& call, int count);

    const Properties& bundle_;
    const std::vector<RecentItem>& items_;
    IconClick on_icon_click_;
    TextElement* name_ = nullptr;
    TextElement* count_ = nullptr;
    TextElement* datetime_ = nullptr;
    TextElement* duration_ = nullptr;
    TextElement* label_ = nullptr;
    MultiElement* direction_ = nullptr;
};

} // namespace kivrel::contacts
