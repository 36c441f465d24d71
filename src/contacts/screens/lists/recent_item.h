#pragma once

#include <span>
#include <vector>

#include "contacts/model/recent_calls.h"

namespace kivrel::contacts {

/// A row of the recent calls: all the calls of one day, one number and one kind.
struct RecentItem {
    int recent_index = 0; ///< The newest of them, which the row describes.
    int count = 1;
};

bool share_a_row(const CallLogEntry& a, const CallLogEntry& b);

/// The rows for calls that are given oldest first, with the newest row first.
std::vector<RecentItem> merge_calls(std::span<const RecentCall> calls);

} // namespace kivrel::contacts
