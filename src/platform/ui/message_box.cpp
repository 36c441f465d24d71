/*
 * Runs a one-button modal box, directly when the caller is on the UI thread and otherwise through
 * a queue of requests. An asking thread stores its request, posts an empty message to the port and
 * sleeps on a future. The UI thread then takes the oldest request, runs the box and wakes the
 * asker by destroying the request.
 */
#include "platform/ui/message_box.h"

#include <utility>

#include <QAbstractButton>
#include <QMessageBox>

#include "platform/system/qt_text.h"
#include "platform/ui/dialog_parent.h"

namespace kivrel::platform {
namespace {

void run_box(std::u16string_view caption, std::u16string_view text, std::u16string_view button) {
    QMessageBox box(QMessageBox::NoIcon, to_qt(caption), to_qt(text).trimmed(), QMessageBox::Ok, dialog_parent());
    box.button(QMessageBox::Ok)->setText(to_qt(button));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

MessageBox::MessageBox(MessageQueue& queue) : port_(queue, [this](const Message&) { serve_oldest_request(); }) {}

void MessageBox::show(std::u16string_view caption, std::u16string_view text, std::u16string_view button) {
    if (std::this_thread::get_id() == ui_thread_) return run_box(caption, text, button);

    std::unique_lock lock(mutex_);
    if (!serving_) return;
    requests_.push_back({std::u16string(caption), std::u16string(text), std::u16string(button)});
    const std::future<void> over = requests_.back().over.get_future();
    port_.post({});
    // The UI thread needs this mutex to fetch the request, so waiting with it held would block
    // both threads.
    lock.unlock();
    // Waits without `get`, which would throw the broken promise that serves as the signal here.
    over.wait();
}

void MessageBox::turn_threads_away() {
    const std::lock_guard lock(mutex_);
    serving_ = false;
    requests_.clear();
}

void MessageBox::serve_oldest_request() {
    std::unique_lock lock(mutex_);
    // Messages posted before `turn_threads_away` can still arrive after it has emptied the list.
    if (requests_.empty()) return;
    const Request request = std::move(requests_.front());
    requests_.pop_front();
    lock.unlock();
    run_box(request.caption, request.text, request.button);
}

} // namespace kivrel::platform
