/*
 * Passes each call on to the input method of the Qt application, which must exist by then.
 */
#include "platform/ui/screen_keyboard.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace kivrel::platform {

bool is_screen_keyboard_up() {
    return QGuiApplication::inputMethod()->isVisible();
}

void raise_screen_keyboard() {
    QGuiApplication::inputMethod()->show();
}

void lower_screen_keyboard() {
    QGuiApplication::inputMethod()->hide();
}

} // namespace kivrel::platform
