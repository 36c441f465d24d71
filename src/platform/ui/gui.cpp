#include "platform/ui/gui.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <QApplication>

namespace kivrel::platform {
namespace {

/// Qt answers a missing display with a page of advice and an abort.
void exit_on_fatal_message(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*text*/) {
    if (type == QtFatalMsg) {
        std::fputs("quillbook: cannot open a display; check DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

/// In looking for a font that can show a script, Qt complains of each one that cannot: hundreds of lines for one name.
void print_unless_font_chatter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains(u"OpenType support missing")) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

} // namespace

/// Qt keeps referring to its arguments. It is given none of the real ones: those are the program's command line.
struct Gui::Impl {
    std::string name = "quillbook";
    int argument_count = 1;
    std::array<char*, 2> arguments{name.data(), nullptr};
    std::optional<QApplication> application;
};

Gui::Gui() : impl_(std::make_unique<Impl>()) {
    qInstallMessageHandler(exit_on_fatal_message);
    impl_->application.emplace(impl_->argument_count, impl_->arguments.data());
    qInstallMessageHandler(print_unless_font_chatter);

    QGuiApplication::setDesktopFileName(QString::fromStdString(impl_->name));
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

Gui::~Gui() = default;

} // namespace kivrel::platform
