/*
 * Finds the main window by its object name among the application's top-level widgets, without
 * keeping a pointer.
 */
#include "platform/ui/dialog_parent.h"

#include <QApplication>
#include <QWidget>

namespace kivrel::platform {

QWidget* dialog_parent() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(kMainWidgetName)) return widget;
    }
    return nullptr;
}

} // namespace kivrel::platform
