/*
 * Reads card files and condenses them into a content hash, an identity and property values.
 * `read_cards` hands out blocks of names through one atomic counter, and the readings come back in
 * the order of the names whichever thread made them. A read error or a defect ends up in its own
 * reading, so one bad file does not stop the rest.
 */
#include "platform/phone/book/card_reading.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "platform/phone/vcard/ascii.h"
#include "platform/phone/vcard/layout.h"
#include "platform/phone/vcard/line_text.h"

namespace kivrel::platform {
namespace {

constexpr std::size_t kFilesPerTurn = 64;
constexpr std::size_t kMaxReaders = 8;

} // namespace

std::size_t content_hash(std::string_view text) {
    return std::hash<std::string_view>()(text);
}

CardReading read_card(std::string_view name, std::string_view text) {
    const vcard::Card card(text);
    if (card.defect() != vcard::Defect::None) return {.defect = card.defect()};
    CardReading reading{.content = content_hash(text), .values = vcard::Layout(card).values()};
    const vcard::LineText uid(card.find(vcard::Tag::Uid), card.version());
    reading.identity = Identity::of(name, vcard::trimmed(uid.escaped()), reading.values);
    return reading;
}

std::vector<CardReading> read_cards(const CardFolder& folder, std::span<const std::string> names) {
    std::vector<CardReading> readings(names.size());
    std::atomic<std::size_t> next = 0;
    const auto read_turns = [&] {
        std::string text;
        // Claiming a block moves the counter on, so no two threads write the same element of
        // `readings` and no lock is needed.
        for (std::size_t first = 0; (first = next.fetch_add(kFilesPerTurn)) < names.size();) {
            for (std::size_t i = first; i < std::min(first + kFilesPerTurn, names.size()); ++i) {
                const std::error_code error = folder.read(names[i], text);
                readings[i] = error ? CardReading{.error = error} : read_card(names[i], text);
            }
        }
    };

    const std::size_t cores = std::thread::hardware_concurrency();
    std::vector<std::future<void>> helpers;
    // The calling thread reads too, hence the one added: 1000 names on 16 cores give min(16, 8,
    // 15) = 8 readers, of which 7 are helpers. Below 128 names, or when the number of cores is
    // unknown and given as 0, there are none.
    while (helpers.size() + 1 < std::min({cores, kMaxReaders, names.size() / kFilesPerTurn})) {
        helpers.push_back(std::async(read_turns));
    }
    read_turns();
    // The helpers use this function's locals by reference, so they have to finish before it
    // returns.
    for (std::future<void>& helper : helpers) helper.get();
    return readings;
}

} // namespace kivrel::platform
