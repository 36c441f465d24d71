/*
 * Gives the contact tests a `Document` with its store, message queue and listener, all on a
 * scratch device. A write makes the store post a notice; `deliver` dispatches it through the
 * window's callback back into the store, the document updates its lists, and `Recorder` collects
 * the resulting hints. Tests compare these hints in order, so helpers that are mere preparation
 * throw theirs away. `restart` rebuilds everything but the queue and the files, as a new run of
 * the program would.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <utility>

#include "contacts/model/document.h"
#include "platform/system/clock.h"
#include "support/gui.h"
#include "support/scratch_home.h"

namespace kivrel::contacts {

// GoogleTest finds this by its name and uses it to print hints that do not match.
inline void PrintTo(const DocumentHint& hint, std::ostream* out) {
    *out << "{change " << static_cast<int>(hint.change) << ", index " << hint.index << ", oid " << hint.oid << "}";
}

using Hints = std::vector<DocumentHint>;

// The oid is 0 until the store adds the record and fills it in.
inline ContactRecord person(std::u16string first, std::u16string last = {}, std::u16string company = {},
                            std::vector<ContactField> fields = {}) {
    return {0, std::move(first), std::move(last), std::move(company), {}, std::move(fields)};
}

inline std::vector<int> oids(const EntryList& entries) {
    std::vector<int> result;
    for (const ContactEntry* entry : entries) result.push_back(entry->record.oid);
    return result;
}

/// A loaded Document on a scratch device. The store's notices wait in the queue until `deliver`.
class DocumentFixture : public testing::Test {
protected:
    DocumentFixture() {
        test::start_gui();
        queue_.emplace();
        // Must be there before the first `Document`. Key 2 stands for a, b and c, key 3 for d, e,
        // f and é.
        test::write_file(home_.program_folder() / "keyboard.txt", test::utf16_file(u"2=abc\n3=defé\n"));
        restart();
    }

    /// Ends the program's run and starts another. Returns the hints of its load.
    Hints restart() {
        // The recorder goes before the document and returns after it, yet before `load`, so that
        // the hints of the load are caught. The window's callback looks up the store when a
        // message comes, so the window may be made while there is no document.
        recorder_.reset();
        document_.reset();
        window_.emplace(*queue_, [this](const platform::Message& message) { store().on_window_message(message); });
        document_.emplace();
        recorder_.emplace();
        store().attach_window(*window_);
        document_->load();
        return hints();
    }

    Document& document() { return *document_; }
    ContactManager& store() { return document_->store(); }

    /// The hints since the last time that they were asked for.
    Hints hints() { return std::exchange(recorder_->hints, {}); }

    Hints deliver() {
        queue_->dispatch_pending();
        return hints();
    }

    // Goes past the queue, as a notice from outside would arrive. Notices already waiting stay
    // there.
    Hints send(platform::ItemNotice notice, int oid) {
        store().on_window_message({static_cast<std::uint32_t>(notice), static_cast<std::uint32_t>(oid)});
        return hints();
    }

    // Works on its own copy, so the caller learns the new oid from the result alone. The hints of
    // the addition are dropped.
    int add(ContactRecord record) {
        EXPECT_TRUE(store().add_contact(record));
        deliver();
        return record.oid;
    }

    test::ScratchHome home_;
    platform::ManualClock clock_; ///< While it stands, one dispatch empties the queue.

private:
    struct Recorder : DocumentListener {
        void on_document_refresh(const DocumentHint& hint) override { hints.push_back(hint); }

        Hints hints;
    };

    // Declared in the order of their making, so that the recorder is destroyed first and the queue
    // last.
    std::optional<platform::MessageQueue> queue_;
    std::optional<platform::MessagePort> window_;
    std::optional<Document> document_;
    std::optional<Recorder> recorder_;
};

} // namespace kivrel::contacts
