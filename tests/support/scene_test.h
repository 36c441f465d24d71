#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "engine/scene/binding.h"
#include "engine/scene/panel.h"
#include "engine/scene/properties.h"
#include "engine/widgets/standard_kinds.h"
#include "support/gui.h"
#include "support/recording_stage.h"
#include "support/scratch_home.h"
#include "support/test_skin.h"

namespace kivrel::test {

/// A screen compiled from a few lines of skin, with the means to lay it out, touch it and look at it.
class SceneTest : public testing::Test {
protected:
    static void SetUpTestSuite() { start_gui(); }

    /// Makes `children` the content of `root` and lays it out. They may use the font "body" and what `shared` declares.
    void build(std::string_view children, Point size = {100, 100}, std::string_view shared = {}) {
        load_test_skin(skin, R"(<font name="body" face="Inter" size="9"/>)" + std::string(shared) +
                                 R"(<node name="Root">)" + std::string(children) + "</node>");
        reload();
        resize(size);
    }

    void reload() { load_node(root, skin, u"Root"); }

    void resize(Point size) {
        stage.size = size;
        lay_out();
    }

    void lay_out() { stage.fit_to_client_area(root); }

    /// Leaves the element's listener alone, as binding would not.
    template <class Kind = Element>
    Kind& find(std::u16string_view id) {
        auto* found = dynamic_cast<Kind*>(root.find_child(id));
        if (found == nullptr) throw NodeNotFound(root.id(), id);
        return *found;
    }

    bool press(Point at) { return root.on_pointer({.x = at.x, .y = at.y, .down = true}); }
    bool release(Point at) { return root.on_pointer({.x = at.x, .y = at.y}); }
    void move(Point to) { root.on_pointer_move({.x = to.x, .y = to.y}); }

    void tap(Point at) {
        press(at);
        release(at);
    }

    /// As the application does: lays out, and draws over black only if the root says that something has changed.
    void render() {
        lay_out();
        if (root.needs_repaint()) {
            screen.recreate(root.size());
            fill_rect(screen, {}, root.size(), Color{});
            root.draw(screen, {});
        }
    }

    Pixel pixel(Point at) {
        render();
        return screen.target()->row(at.y)[at.x];
    }

    ScratchHome home;
    StandardKinds kinds;
    RecordingStage stage;
    Properties skin;
    Panel root;
    RenderSurface screen;
};

inline Rect box_of(const Element& element) {
    return Rect::at(element.position(), element.size());
}

} // namespace kivrel::test
