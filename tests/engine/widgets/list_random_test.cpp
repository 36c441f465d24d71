/*
 * Runs a list through random changes of its model, input, screen sizes and frame times, and
 * compares it with the model. Each round mixes up to thirty such steps, with a light check after
 * every frame drawn; it then brings the list to rest and works out from the model alone which rows
 * must be visible and where. Clicks change the model and run frames too, so changes also nest
 * inside the list's own calls. The test parameter seeds the one generator behind all choices, so a
 * failing seed can be run again.
 */
#include <array>
#include <cmath>
#include <random>

#include "list_rig.h"

namespace kivrel::test {
namespace {

/// Does to a list whatever an owner and a user can, in any order, also from inside its clicks.
class ListRandomRun : public testing::TestWithParam<int> {
protected:
    // Both borders repeat the numbers in the tag given to rig_, and must change together with
    // them.
    static constexpr int kBorderMin = 10;
    static constexpr int kBorderMax = 20;

    ListRandomRun() {
        rig_.in_click = [this] {
            change_model();
            if (one_in(4)) rig_.reload();
            run_frames();
        };
    }

    int below(int limit) { return static_cast<int>(random_() % limit); }
    bool one_in(int chances) { return below(chances) == 0; }
    // Mostly 1 to 3, but one time in twelve anything from 0 to 1999.
    int burst() { return one_in(12) ? below(2000) : 1 + below(3); }

    /// Mostly in or near the view.
    int place(int limit) {
        if (rig_.shown.empty() || one_in(4)) return below(limit);
        // With row 5 at the top this gives 3 to 14. The clamp is needed because `shown` dates from
        // the last frame drawn and the model may have shrunk since.
        return std::clamp(rig_.shown.front().index - 2 + below(12), 0, limit - 1);
    }

    void vary(ListRig::Item& item) {
        // 0 takes no room at all, and 350 is more than the list's usual 320.
        constexpr std::array kHeights{0, 3, 17, 40, 40, 40, 90, 350};
        item.height = kHeights[below(kHeights.size())];
        item.selectable = !one_in(4);
    }

    void change_model() {
        const int choice = below(12);
        if (choice < 5) {
            for (int n = burst(); n > 0; --n) {
                // The reference points into the vector of items, so it must be used before the
                // next insertion or removal.
                ListRig::Item& item = rig_.insert(place(rig_.count() + 1));
                vary(item);
                item.gone = one_in(8);
            }
        } else if (choice < 9) {
            // One time in ten this leaves at most four items; with fewer than that the difference
            // may be negative and nothing is removed.
            for (int n = one_in(10) ? rig_.count() - below(5) : burst(); n > 0 && rig_.count() > 0; --n) {
                rig_.remove(place(rig_.count()));
            }
        } else if (choice == 9 && rig_.count() > 0) {
            const int index = place(rig_.count());
            vary(rig_.items[index]);
            rig_.list().refresh_item(index);
        } else if (one_in(3)) {
            rig_.reset();
        } else {
            // An index equal to the count, one past the last item, is among the targets on
            // purpose.
            rig_.list().scroll_to(one_in(3) ? rig_.count() : below(rig_.count() + 1));
        }
    }

    void give_input() {
        const int x = one_in(3) ? ListRig::kButtonX : 10;
        constexpr std::array kKeys{KeyCode::Up, KeyCode::Down, KeyCode::Down, KeyCode::Enter, KeyCode::Right};
        switch (below(8)) {
        case 0: rig_.press(below(320), x); break;
        // Reaches from -300 to 599, far beyond both ends of the list.
        case 1: rig_.move(below(900) - 300, x); break;
        case 2: rig_.release(below(320), x); break;
        case 3: rig_.tap(below(320), x); break;
        case 4: rig_.drag(below(320), below(320), 1 + below(10)); break;
        case 5: rig_.stroke(kKeys[below(kKeys.size())], 1 + below(4)); break;
        default: rig_.screen.on_key({kKeys[below(kKeys.size())], !one_in(4)});
        }
    }

    void change_screen() {
        // One height in eight is below 40 and may even be 0.
        if (one_in(2)) rig_.stage.size = {240 + below(2), one_in(8) ? below(40) : 100 + below(400)};
        rig_.screen.set_visible(!one_in(3));
    }

    void run_frames() {
        for (int n = below(6); n > 0; --n) {
            // The rig refills `shown` only when a frame is drawn, so after any other frame the
            // rows may lag behind the model.
            if (rig_.frame((1 + below(100)) / 1000.0)) expect_rows_hold_their_items();
        }
    }

    void expect_rows_hold_their_items() {
        ASSERT_EQ(rig_.list().item_count(), rig_.count());
        for (const ListRig::Shown& row : rig_.shown) {
            if (row.index == ListItem::kNoIndex) continue;
            ASSERT_EQ(row.id, rig_.items.at(row.index).id);
        }
        ASSERT_TRUE(std::isfinite(rig_.list().highlight_position().value_or(0)));
    }

    void come_to_rest() {
        // Undoes what the random steps may have left behind: a hidden screen, a tiny height, a
        // finger or a key still down.
        rig_.screen.set_visible(true);
        rig_.stage.size.y = std::max(rig_.stage.size.y, 100);
        rig_.release(0);
        rig_.screen.on_key({KeyCode::Down, false});
        for (int round = 0; round < 2; ++round) { // Rows without height fill their gaps unseen.
            rig_.settle(0.1);
            for (int i = 0; i < 10; ++i) rig_.frame(0.1);
        }
    }

    /// The picture is a run of the model's items at their own heights, which leaves no room that others could fill.
    void expect_model_shown() {
        expect_rows_hold_their_items();
        // One entry more than there are items, so tops[i + 1] is the bottom of item i: heights 40,
        // 17, 0 give 0, 40, 57, 57.
        std::vector<int> tops{0};
        for (const ListRig::Item& item : rig_.items) tops.push_back(tops.back() + item.height);
        // Where the top of item 0 would be, worked out from the first row shown: row 2 at y 10
        // gives 10 - 57 = -47.
        const int origin = rig_.shown.empty() ? kBorderMin : rig_.shown[0].top - tops.at(rig_.shown[0].index);
        const int height = rig_.list().height();
        ASSERT_LE(origin, kBorderMin);
        // With 800 pixels of items in 320 the origin may go down to 320 - 20 - 800 = -500. Items
        // that fit leave both limits at 10, so the list must rest exactly there.
        ASSERT_GE(origin, std::min(kBorderMin, height - kBorderMax - tops.back()));

        std::vector<int> expected;
        for (int i = 0; i < rig_.count(); ++i) {
            // Both comparisons are strict in effect, so items without height and items that merely
            // touch an edge are not expected.
            if (std::max(origin + tops[i], 0) < std::min(origin + tops[i + 1], height)) {
                expected.push_back(rig_.items[i].id);
            }
        }
        ASSERT_EQ(rig_.shown_ids(), expected);
        for (const ListRig::Shown& row : rig_.shown) ASSERT_EQ(row.top, origin + tops[row.index]);

        if (const std::optional<double> position = rig_.list().highlight_position()) {
            // At rest the highlight stands on a whole row.
            ASSERT_EQ(*position, std::floor(*position));
            ASSERT_TRUE(rig_.items.at(static_cast<int>(*position)).selectable);
        }
    }

    // Must be declared before rig_, whose initializer already draws from it.
    std::mt19937 random_{static_cast<unsigned>(GetParam())};
    ListRig rig_{below(60), std::string(R"(scroll_border_min="0,10" scroll_border_max="0,20" )") +
                                (one_in(3) ? R"(grow="1" anchor_y="RATIO" border_max="0,50")" : "")};
};

TEST_P(ListRandomRun, TheRowsShownAtRestAreTheModels) {
    // A failed ASSERT leaves only the helper it is in, so the loop has to ask for failures itself.
    for (int round = 0; round < 25 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        for (int n = 1 + below(30); n > 0; --n) {
            if (one_in(2)) {
                change_model();
            } else {
                give_input();
            }
            if (one_in(10)) change_screen();
            run_frames();
        }
        come_to_rest();
        expect_model_shown();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ListRandomRun, testing::Range(0, 8));

} // namespace
} // namespace kivrel::test
