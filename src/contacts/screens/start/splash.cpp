/*
 * Shows an animation on the UI thread while run, on the loader thread, builds the document and the
 * main form. update animates for as long as the loader runs, then calls hand_over, which puts the
 * main form on the stage and removes the splash. The two threads share main_form_ without a lock:
 * the UI side reads it only once the loader has ended, as told by is_running or join.
 */
#include "contacts/screens/start/splash.h"

#include "contacts/screens/program_name.h"
#include "contacts/screens/start/skin_check.h"
#include "contacts/screens/start/start_report.h"
#include "engine/scene/binding.h"

namespace kivrel::contacts {
namespace {

using namespace std::chrono_literals;

constexpr auto kLoaderDelay = 500ms;
constexpr double kFrameSeconds = 0.25;
constexpr double kFullSpeedSeconds = 0.5;
constexpr auto kRestPerFrame = 100ms;
constexpr auto kRestSlice = 2ms;

} // namespace

Splash::Splash(Properties& splash_bundle, Properties& bundle, std::u16string_view command_line)
    : Screen(splash_bundle), bundle_(bundle), command_line_(command_line) {
    // Binds frames_, which animate uses, before the screen goes on the stage.
    reload_skin(splash_bundle);
    Stage::current().push_screen(*this, Layer::Overlay, Animate::Yes);
    if (!start()) gluck(u"Splash::Splash()", u"The loader thread cannot be started");
}

Splash::~Splash() {
    Application& application = *Application::instance();
    application.quit(); // the loader may be waiting in a message box
    // The loader writes to members of this object, so it must have ended before they are
    // destroyed.
    join();
    // The listener and the sink belong to main_form_ and document_, which are destroyed right
    // after this body.
    application.set_listener(nullptr);
    application.set_contact_sink(nullptr);
}

bool Splash::loaded() {
    join();
    return main_form_ != nullptr;
}

void Splash::update(double dt) {
    Screen::update(dt);
    animate(dt);
    if (!is_running()) return hand_over();
    // For the first half second the UI thread does not rest, so the animation starts at full
    // speed.
    if (total_time_ > kFullSpeedSeconds) yield_to_loader();
}

void Splash::reload_skin(Properties& splash_bundle) {
    load_node(*this, splash_bundle, u"Splash");
    frames_ = &bind_element<MultiElement>(*this, u"frames");
}

void Splash::run() {
    // Holds the loader back until half a second after the splash was made, so the two do not
    // compete at first.
    platform::sleep_until(shown_at_ + kLoaderDelay);
    // Must exist before the skin is loaded, because check_skin needs a Document.
    document_ = std::make_unique<Document>();
    if (!load_skin_with_fallback(bundle_, kProgramName, /*root=*/u"", check_skin)) {
        return report_failed_start(bundle_.lookup(u"NoSkins"), bundle_.lookup(u"OK"));
    }
    log_mark(" start: run: 2");
    main_form_ = std::make_unique<MainForm>(bundle_, check_skin);
    log_mark(" start: run: 3");

    // What these two let in waits at the Application's gate until the hand-over.
    Application::instance()->set_listener(main_form_.get());
    Application::instance()->set_contact_sink(&document_->store());
    log_mark(" start: run: 4");
    document_->load();
    log_mark(" start: run: 5");
}

void Splash::animate(double dt) {
    total_time_ += dt;
    // Carries the remainder over: with 0.2 s left and a dt of 0.4 s, the picture advances twice
    // and 0.1 s remains.
    for (frame_time_ += dt; frame_time_ > kFrameSeconds; frame_time_ -= kFrameSeconds) {
        frames_->advance(ChangedBy::Program);
    }
}

void Splash::yield_to_loader() const {
    // Rests in short slices, so that the end of the loader is noticed within about 2 ms and not
    // after the full 100.
    for (auto rested = 0ms; rested < kRestPerFrame && is_running(); rested += kRestSlice) {
        platform::sleep_for(kRestSlice);
    }
}

void Splash::hand_over() {
    log_mark(" WinMain 10");
    if (main_form_) {
        // The form is shown before it gets the command line, and the gate opens last, so that what
        // waited there finds the form in place.
        main_form_->show();
        if (!command_line_.empty()) main_form_->on_command(command_line_);
    }
    pop();
    if (main_form_) {
        Application::instance()->open_gate();
    } else {
        Application::instance()->quit(); // the user has been told why
    }
}

} // namespace kivrel::contacts
