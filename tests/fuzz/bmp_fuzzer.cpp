#include <cstdint>
#include <cstdlib>

#include "engine/render/bmp.h"
#include "support/memory_stream.h"
#include "support/surfaces.h"

/// Whatever the reader accepts must also survive being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kivrel;
    test::MemoryReader input({reinterpret_cast<const char*>(data), size});
    if (const auto surface = read_bmp_565(input)) {
        const std::string written = test::bmp_of(*surface);
        test::MemoryReader again(written);
        if (read_bmp_565(again) != surface) {
            std::abort();
        }
    }
    return 0;
}
