#include "contacts/screens/lists/recent_item.h"

#include <map>
#include <string_view>
#include <tuple>

namespace kivrel::contacts {
namespace {

using RowKey = std::tuple<DateTime, CallKind, std::u16string_view>;

RowKey row_key(const CallLogEntry& call) {
    return {call.start.with_time_of_day(0, 0, 0), call.kind, call.number};
}

} // namespace

bool share_a_row(const CallLogEntry& a, const CallLogEntry& b) {
    return a.number == b.number && row_key(a) == row_key(b); // the number settles nearly every case, and cheaply
}

std::vector<RecentItem> merge_calls(std::span<const RecentCall> calls) {
    std::vector<RecentItem> items;
    std::map<RowKey, std::size_t> rows;
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
        const auto [row, is_new] = rows.try_emplace(row_key(call->entry), items.size());
        if (is_new) {
            items.push_back({.recent_index = call->index});
        } else {
            ++items[row->second].count;
        }
    }
    return items;
}

} // namespace kivrel::contacts
