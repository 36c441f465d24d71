// The whole program with its shipped skin, driven through its window. The targets: 1 ms for scroll_frame/100000 and at
// most 1.2 times scroll_frame/100, 4 ms for key_to_frame/10000, 50 ms for recents_build/10000.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <stdexcept>

#include <QBuffer>
#include <QImage>

#include "contacts/model/document.h"
#include "engine/widgets/list_element.h"
#include "support/phone.h"
#include "support/phone_data.h"

namespace kivrel::contacts {
namespace {

using namespace std::chrono_literals;

constexpr double kFrameSeconds = 1.0 / 60;

/// The program, started and at rest, on a phone with so many contacts and calls.
class RunningPhone : public test::Phone {
public:
    explicit RunningPhone(std::int64_t contacts, std::int64_t calls = 0, const std::string& screen = "480x640@192")
        : Phone(screen) {
        test::write_sample_calls(home.call_log(), calls, test::write_sample_contacts(home.contacts(), contacts));
        start();
        surface_.recreate(application().client_size());
    }

    static Application& application() { return *Application::instance(); }

    test::Sight find(std::string_view id) const {
        const std::vector<test::Sight> all = sights();
        const auto found = std::ranges::find(all, id, &test::Sight::id);
        if (found == all.end()) throw std::runtime_error("there is no " + std::string(id) + " in " + texts());
        return *found;
    }

    const ListElement& list(std::string_view id) const { return dynamic_cast<const ListElement&>(*find(id).element); }

    void click(Point point) {
        driver.press(point);
        driver.release(point);
    }

    /// A frame without the window system's part, which is to copy it to the display.
    void update_and_render() {
        application().update(kFrameSeconds);
        application().render(surface_);
    }

private:
    RenderSurface surface_;
};

/// Flings the contacts at the greatest speed, to and fro. A long list is gone through further before it turns, so its
/// rows are ones that have not been seen.
class Flinger {
public:
    static constexpr int kFramesPerFling = 15;

    explicit Flinger(RunningPhone& phone) : phone_(phone), list_(phone.list("ContactsList")) {}

    /// Nearer to an end than this, a fling would run into it.
    static constexpr int kMargin = 25;

    void fling() {
        if (top_row() > list_.item_count() - kMargin) direction_ = -1;
        if (top_row() < kMargin) direction_ = +1;
        const Point from{list_.width() / 2, list_.height() / 2};
        phone_.driver.drag(from, from - Point{0, direction_ * kStroke}, 60ms);
    }

    int top_row() {
        while (list_.find_row(top_row_ - 1)) --top_row_;
        while (!list_.find_row(top_row_)) top_row_ = (top_row_ + direction_ + list_.item_count()) % list_.item_count();
        return top_row_;
    }

private:
    static constexpr int kStroke = 200;

    RunningPhone& phone_;
    const ListElement& list_;
    int direction_ = +1;
    int top_row_ = 0;
};

/// Update and render of the main screen in the fastest part of a fling.
void scroll_frame(benchmark::State& state) {
    RunningPhone phone(state.range(0));
    Flinger flinger(phone);
    int new_rows = 0;
    while (state.KeepRunningBatch(Flinger::kFramesPerFling)) {
        state.PauseTiming();
        flinger.fling();
        const int first = flinger.top_row();
        state.ResumeTiming();
        for (int frame = 0; frame < Flinger::kFramesPerFling; ++frame) phone.update_and_render();
        if (flinger.top_row() == first) return state.SkipWithError("the list stood still");
        new_rows += std::abs(flinger.top_row() - first);
    }
    state.counters["new_rows"] = benchmark::Counter(new_rows, benchmark::Counter::kAvgIterations);
}
BENCHMARK(scroll_frame)->Arg(100)->Arg(100'000)->Iterations(6'000)->Unit(benchmark::kMicrosecond);

/// The same in a maximised window, and with the copying to that window.
void scroll_frame_shown_maximised(benchmark::State& state) {
    RunningPhone phone(1'000, 0, "1920x1080@192");
    Flinger flinger(phone);
    while (state.KeepRunningBatch(Flinger::kFramesPerFling)) {
        state.PauseTiming();
        flinger.fling();
        state.ResumeTiming();
        for (int frame = 0; frame < Flinger::kFramesPerFling; ++frame) phone.driver.frame();
    }
}
BENCHMARK(scroll_frame_shown_maximised)->Iterations(600)->Unit(benchmark::kMicrosecond);

/// From the window system's events for a tap on the dial pad to the narrowed list in the window. It types words of
/// three keys, each of which leaves a screenful of contacts, and takes them back.
void key_to_frame(benchmark::State& state) {
    RunningPhone phone(state.range(0));
    phone.driver.tap(phone.find("open_keyboard").centre);
    phone.driver.settle();
    std::map<char, Point> keys;
    for (char digit = '0'; digit <= '9'; ++digit) keys[digit] = phone.find(std::string("button") + digit).centre;

    constexpr std::string_view kStrokes = "237<<<465<<<526<<<668<<<767<<<826<<<945<<<";
    while (state.KeepRunningBatch(kStrokes.size())) {
        for (const char stroke : kStrokes) {
            const std::size_t listed = Document::get_instance()->filtered().size();
            stroke == '<' ? phone.driver.key(KeyCode::Backspace) : phone.click(keys[stroke]);
            phone.driver.frame();
            if (Document::get_instance()->filtered().size() == listed) return state.SkipWithError("a key did nothing");
        }
    }
}
BENCHMARK(key_to_frame)->Arg(10'000)->Iterations(840)->Unit(benchmark::kMillisecond);

/// Merging the calls into the rows of the recents tab, and making and rendering those that are in view.
void recents_build(benchmark::State& state) {
    RunningPhone phone(1'000, state.range(0));
    phone.click(phone.find("button_recents").centre);
    phone.driver.settle();
    const ListElement& list = phone.list("RecentsList");
    for (auto _ : state) {
        Document::get_instance()->listeners().notify_listeners({DocumentChange::LoadDone});
        phone.update_and_render();
    }
    state.counters["rows"] = list.item_count();
}
BENCHMARK(recents_build)->Arg(10'000)->Unit(benchmark::kMillisecond);

void sorting_to_frame(benchmark::State& state) {
    constexpr std::array kSortings{Sorting::ByFirstName, Sorting::ByCompany, Sorting::ByLastName};
    RunningPhone phone(state.range(0));
    while (state.KeepRunningBatch(kSortings.size())) {
        for (const Sorting sorting : kSortings) {
            Document::get_instance()->set_sorting(sorting);
            phone.driver.frame();
        }
    }
}
BENCHMARK(sorting_to_frame)->Arg(100'000)->Iterations(12)->Unit(benchmark::kMillisecond);

/// A tap on the last letter of the ruler.
void ruler_to_frame(benchmark::State& state) {
    RunningPhone phone(state.range(0));
    const test::Sight ruler = phone.find("ruler_table");
    const Point last_letter = ruler.centre + Point{0, ruler.element->height() / 2 - 2};
    for (auto _ : state) {
        phone.click(last_letter);
        phone.driver.frame();
    }
    if (phone.list("ContactsList").find_row(0)) state.SkipWithError("the list stood still");
}
BENCHMARK(ruler_to_frame)->Arg(100'000)->Iterations(100)->Unit(benchmark::kMillisecond);

/// Twelve megapixels, with enough grain to take four megabytes or so, as a camera's do.
std::string camera_photo() {
    constexpr int kQuality = 90;
    constexpr QRgb kGrain = 0x1F1F1F;
    QImage image(4'000, 3'000, QImage::Format_RGB32);
    std::minstd_rand random(1);
    std::generate_n(reinterpret_cast<QRgb*>(image.bits()), image.width() * image.height(),
                    [&] { return qRgb(96, 128, 160) | (random() & kGrain); });
    QBuffer file;
    image.save(&file, "JPEG", kQuality);
    return file.data().toStdString();
}

/// From the tap on a contact to the first frame of its card.
void photo_card_to_frame(benchmark::State& state) {
    RunningPhone phone(1);
    const std::string photo = camera_photo();
    if (!platform::AddressBook().set_picture(Document::get_instance()->sorted().front()->record.oid, photo)) {
        return state.SkipWithError("the photo could not be stored");
    }
    phone.start();
    const Point row = phone.find("big").centre;
    for (auto _ : state) {
        phone.click(row);
        phone.driver.frame();
        state.PauseTiming();
        phone.driver.settle();
        phone.click(phone.find("cancel").centre);
        phone.driver.settle();
        state.ResumeTiming();
    }
    state.counters["photo_bytes"] = static_cast<double>(photo.size());
}
BENCHMARK(photo_card_to_frame)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kivrel::contacts
