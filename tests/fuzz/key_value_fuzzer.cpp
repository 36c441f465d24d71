/*
 * Parses arbitrary bytes as a key-value file, runs the number parsers on its values and aborts if
 * an entry does not survive being written and parsed again.
 */
#include <cstdint>
#include <cstdlib>

#include "support/scratch_home.h"
#include "utility/key_value_file.h"
#include "utility/numbers.h"
#include "utility/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kivrel;
    // One home serves all runs of the process; only the input file is rewritten.
    static const test::ScratchHome home;
    test::write_file(home.home() / "input", {reinterpret_cast<const char*>(data), size});

    const KeyValueFile file(u"input");
    for (const auto& [key, value] : file.table()) {
        to_int(value);
        to_double(value);
        KeyValueFile written_back;
        written_back.parse_text(concat(key, u'=', value));
        if (written_back.table() != KeyValueFile::Table{{key, value}}) std::abort();
    }
    return 0;
}
