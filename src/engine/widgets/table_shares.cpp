/*
 * Divides a length among cells in up to three rounds: by minimum, evenly up to the preferred
 * sizes, then by ratio. Each round adds to `share`, so the shares must be 0 at the start.
 */
#include "engine/widgets/table_shares.h"

#include <algorithm>
#include <cstdint>

namespace kivrel {
namespace {

template <class Weight>
std::int64_t total(std::span<const TableCell> cells, Weight weight) {
    std::int64_t sum = 0;
    for (const TableCell& cell : cells) sum += weight(cell);
    return sum;
}

/// Adds `amount` to the shares in proportion to the weights, unless these are all 0.
template <class Weight>
void give(std::span<TableCell> cells, std::int64_t amount, Weight weight) {
    const std::int64_t all = total(cells, weight);
    if (all == 0) return;
    std::int64_t served = 0;
    for (TableCell& cell : cells) {
        // Each cell gets the difference between two rounded running totals, so the parts add up to
        // `amount` exactly: 10 over three equal weights gives 3, 3 and 4.
        const std::int64_t before = served * amount / all;
        served += weight(cell);
        cell.share += static_cast<int>(served * amount / all - before);
    }
}

int minimum(const TableCell& cell) {
    return cell.wanted.minimum;
}

int preferred(const TableCell& cell) {
    return cell.wanted.preferred;
}

// A negative ratio counts as 0.
int ratio(const TableCell& cell) {
    return std::max(cell.ratio, 0);
}

int wants_more(const TableCell& cell) {
    return cell.share < cell.wanted.preferred ? 1 : 0;
}

/// Cuts the shares back to the preferred sizes and returns what that frees.
std::int64_t take_surplus(std::span<TableCell> cells) {
    std::int64_t surplus = 0;
    for (TableCell& cell : cells) {
        const int excess = std::max(cell.share - cell.wanted.preferred, 0);
        cell.share -= excess;
        surplus += excess;
    }
    return surplus;
}

} // namespace

void share_out(std::span<TableCell> cells, int available) {
    const std::int64_t minimums = total(cells, minimum);
    const std::int64_t wished = total(cells, preferred);
    give(cells, std::min<std::int64_t>(available, minimums), minimum);
    // Each turn gives `rest` evenly to the cells still short, then collects what went past their
    // preferred sizes for the next turn. With minimums of 0, preferred sizes of 10 and 50 and 40
    // available, both get 20, the first returns 10, and the second ends at 30. If the minimums do
    // not fit, `rest` starts at or below 0 and the loop is skipped.
    for (auto rest = std::min<std::int64_t>(available, wished) - minimums; rest > 0; rest = take_surplus(cells)) {
        give(cells, rest, wants_more);
    }
    // If all ratios are 0, this rest stays unused.
    give(cells, std::max<std::int64_t>(available - wished, 0), ratio);
}

} // namespace kivrel
