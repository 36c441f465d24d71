#pragma once

#include <chrono>

#include "platform/phone/address_book.h"
#include "platform/system/clock.h"

namespace kivrel::platform {

/// A program that rewrites a card in place leaves it cut short for a moment, and one that writes it while we do makes
/// us start again from theirs. Either is soon done: whatever needs the card tries this often, with a pause before each
/// retry, so that the UI waits for it less than a fifth of a second.
inline constexpr int kRewriteAttempts = 8;
inline constexpr std::chrono::milliseconds kRewritePause{25};

/// Repeats an attempt, which gives a `WriteResult`, while it fails for another program's write.
template <typename Attempt>
auto retry_while_rewritten(const Attempt& attempt) {
    auto result = attempt();
    for (int attempts = 1; attempts < kRewriteAttempts && result.failure() == WriteFailure::Rewritten; ++attempts) {
        sleep_for(kRewritePause);
        result = attempt();
    }
    return result;
}

} // namespace kivrel::platform
