#include "utility/log.h"

#include <atomic>
#include <optional>

#include "platform/system/encoding.h"
#include "platform/system/failure.h"
#include "utility/critical_section.h"
#include "utility/paths.h"
#include "utility/registry.h"
#include "utility/text.h"
#include "utility/text_file.h"

namespace kivrel {
namespace {

/// The log file. It outlives every switch, so a thread that took it before the log went off writes to a closed file
/// rather than to a deleted one.
class LockedTextFileWriter final : public OutputStream {
public:
    /// Reading the switch under the lock keeps a stale answer from emptying the file that a fresh one has started.
    bool follow_switch() {
        const LockGuard guard(lock_);
        const bool enabled = reg_get_dword(uR"(HKEY_CURRENT_USER\Software\Brenmar)", u"Log").value_or(0) != 0;
        if (!enabled) file_.reset();
        if (enabled && !file_) file_.emplace(u"/Temp/" + expand_path(u"%app_name%.txt"), File::Mode::Create);
        return enabled_ = enabled;
    }

    bool is_enabled() const { return enabled_; }

    void write(std::u16string_view text) override {
        const LockGuard guard(lock_);
        if (file_) file_->write(text);
    }

    void flush() override {
        const LockGuard guard(lock_);
        if (file_) file_->flush();
    }

private:
    CriticalSection lock_;
    std::optional<TextFileWriter> file_;
    std::atomic<bool> enabled_ = false;
};

LockedTextFileWriter& log_file() {
    static LockedTextFileWriter file;
    return file;
}

} // namespace

OutputStream& get_log() {
    static NullOutputStream nowhere;
    if (log_file().follow_switch()) return log_file();
    return nowhere;
}

bool is_log_enabled() {
    return log_file().is_enabled();
}

void gluck(std::u16string_view where, std::u16string_view what) {
    const std::u16string line = concat(u"Gluck: ", what, u" @ ", where);
    (get_log() << line << "\n").flush();
    platform::fail(platform::to_utf8(line));
}

} // namespace kivrel
