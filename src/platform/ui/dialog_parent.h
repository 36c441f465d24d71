#pragma once

class QWidget;

namespace kivrel::platform {

/// The object name by which the main window is known.
inline constexpr const char* kMainWidgetName = "screen";

/// For the layer's own dialogs: the main window's widget, or none while there is no window. UI thread only.
///
/// While a modal `QDialog` with this parent is up, messages, timers and frames go on, and the end of the message loop
/// rejects the dialog.
QWidget* dialog_parent();

} // namespace kivrel::platform
