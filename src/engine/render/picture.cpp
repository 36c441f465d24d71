#include "engine/render/picture.h"

#include <utility>

#include "engine/render/bmp.h"
#include "utility/file.h"
#include "utility/log.h"
#include "utility/text.h"

namespace kivrel {

Picture Picture::from_surface(MemorySurface surface) {
    const Point size = surface.size();
    return {{.inner_end = size, .source_end = size}, std::make_shared<const Image>(std::move(surface))};
}

Picture load_565(std::u16string_view name) {
    File file(concat(name, u".bmp"), File::Mode::Read);
    if (std::optional<MemorySurface> surface = read_bmp_565(file)) return Picture::from_surface(std::move(*surface));
    get_log() << "load_565 " << name << " is not 16bit bitmap\n";
    return {};
}

} // namespace kivrel
