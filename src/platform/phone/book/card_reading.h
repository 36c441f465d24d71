#pragma once

#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/phone/book/card_folder.h"
#include "platform/phone/book/identity.h"
#include "platform/phone/vcard/card.h"

namespace kivrel::platform {

/// What one file of the folder holds.
struct CardReading {
    std::error_code error;
    vcard::Defect defect = vcard::Defect::None;
    /// Tells whether two readings were of the same bytes.
    std::size_t content = 0;
    Identity identity;
    std::vector<PropertyValue> values;

    bool is_card() const { return !error && defect == vcard::Defect::None; }
    bool is_absent() const { return error == std::errc::no_such_file_or_directory; }
    std::string problem() const { return error ? error.message() : std::string(describe(defect)); }
};

std::size_t content_hash(std::string_view text);

CardReading read_card(std::string_view name, std::string_view text);

/// A reading for each name. Many files are shared out among the processor's cores.
std::vector<CardReading> read_cards(const CardFolder& folder, std::span<const std::string> names);

} // namespace kivrel::platform
