#pragma once

#include <string>

namespace kivrel::platform {

struct FontRequest {
    std::u16string face; ///< When it is not installed, the system chooses the nearest.
    int pixel_size = 1;  ///< The side of the em square; at least 1.
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

} // namespace kivrel::platform
