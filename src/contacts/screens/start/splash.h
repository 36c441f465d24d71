#pragma once

#include <memory>
#include <string>

#include "contacts/model/document.h"
#include "contacts/screens/main/main_form.h"
#include "platform/system/clock.h"
#include "utility/thread.h"

namespace kivrel::contacts {

/// The screen that shows while a loader thread builds the Document and the main form, both of which it then owns.
/// Until the hand-over the UI thread touches neither of them, nor the language bundle.
class Splash final : public Screen, private Thread {
public:
    /// Shows itself and starts the loader, which loads the main skin into `bundle`. Throws a `SkinError`.
    Splash(Properties& splash_bundle, Properties& bundle, std::u16string_view command_line);

    /// Waits for the loader.
    ~Splash() override;

    /// Waits for the loader, and tells whether it found a skin to build the main form from.
    bool loaded();

    void update(double dt) override;

private:
    void reload_skin(Properties& splash_bundle) override;
    void run() override;

    void animate(double dt);
    void yield_to_loader() const;
    void hand_over();

    Properties& bundle_;
    std::u16string command_line_;
    platform::Milliseconds shown_at_ = platform::uptime();
    MultiElement* frames_ = nullptr;
    double frame_time_ = 0;
    double total_time_ = 0;
    std::unique_ptr<Document> document_;
    std::unique_ptr<MainForm> main_form_;
};

} // namespace kivrel::contacts
