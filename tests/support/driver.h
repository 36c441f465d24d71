#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/memory_surface.h"
#include "engine/scene/element.h"
#include "engine/scene/input.h"
#include "platform/system/clock.h"
#include "support/dialog.h"

class QObject;

namespace kivrel::test {

/// The user of whichever Application exists. Input goes to its window as the window system's own events, and is handled
/// before the call returns; time passes, and frames are drawn, only in the calls that say so.
class Driver {
public:
    static constexpr platform::Milliseconds kFrame{10};

    /// Starts the offscreen window system.
    explicit Driver(platform::ManualClock& clock);
    ~Driver();

    /// @name Time
    /// @{
    /// Steps the clock and takes one turn of the loop. False once the loop has ended.
    bool frame(platform::Milliseconds step = kFrame);
    void run_for(platform::Milliseconds duration);

    /// Runs frames until a few in a row have drawn nothing. False when that takes more than a minute of the clock.
    bool settle();

    /// Runs frames, leaving other threads and processes real time between them. False when it never comes true.
    bool run_until(const std::function<bool()>& condition);
    /// @}

    /// @name The pen
    /// @{
    void press(Point point);
    void move(Point point);
    void release(Point point);

    /// A press, a frame and a release.
    void tap(Point point);
    void tap(const Element& element);

    /// Presses, moves by a step each frame, and releases while still moving.
    void drag(Point from, Point to, platform::Milliseconds duration);

    /// Positive notches are up.
    void wheel(int notches);
    /// @}

    /// @name Keys
    /// They go to the text box while that is open. Letters, digits and the space also type their character.
    /// @{
    void key_down(KeyCode key);
    void key_repeat(KeyCode key);
    void key_up(KeyCode key);
    void key(KeyCode key);

    /// A key stroke for each character.
    void type(std::u16string_view text);

    /// All at once, as an input method does.
    void compose(std::u16string_view text);

    /// What the text box holds; none while it is closed.
    std::optional<std::u16string> text_box() const;
    /// @}

    /// @name The window
    /// @{
    void resize(Point size);
    void activate();
    void close();
    bool is_minimized() const;

    /// What the window was last made to show, with the text box. Nothing is painted for the occasion.
    MemorySurface grab() const;
    void save_screenshot(const std::filesystem::path& png) const;
    /// @}

    /// @name Modal dialogs
    /// One blocks the call that opens it, so its answer is given beforehand. A dialog that has no answer, or is still
    /// up after it, is cancelled. An answer may run frames.
    /// @{
    void on_next_dialog(std::function<void(Dialog&)> answer) { answers_.push_back(std::move(answer)); }

    /// The `Dialog::text` of each that has come up.
    const std::vector<std::u16string>& dialogs_seen() const { return dialogs_seen_; }
    /// @}

private:
    void answer(QDialog& dialog);

    platform::ManualClock& clock_;
    std::unique_ptr<QObject> dialog_watch_;
    std::deque<std::function<void(Dialog&)>> answers_;
    std::vector<std::u16string> dialogs_seen_;
};

} // namespace kivrel::test
