/*
 * Builds a complete skin or none. `load` reads the file, lets `SkinFile` parse it, then loads the
 * pictures and creates the fonts in the order in which the file names them, since records refer to
 * both by index. The path must be set before the pictures, which lie in its folder, and the scale
 * before the fonts. Damage found by the parser or by `load_images` arrives as `BadSkinFile`, which
 * `load` turns into a null result.
 */
#include "engine/scene/properties_impl.h"

#include <optional>

#include "engine/scene/skin_format.h"
#include "utility/file.h"
#include "utility/log.h"
#include "utility/paths.h"
#include "utility/stopwatch.h"

namespace kivrel {
namespace {

using namespace skin_format;

constexpr int kDoubleScaleDpi = 192;
constexpr int kQuadrupleScaleDpi = 384;

// The higher limit is tested first. 191 dpi gives 0, 192 and 383 give 1, and 384 gives 2; a dpi of
// 0 gives 0.
int scale_shift_for(int dpi) {
    return dpi >= kQuadrupleScaleDpi ? 2 : dpi >= kDoubleScaleDpi ? 1 : 0;
}

void log_row_sizes() {
    constexpr std::pair<const char*, std::size_t> kSizes[]{
        {"sizeof(Node*4)=", 4 * sizeof(Node)},           {"sizeof(IntegerNode*4)=", 4 * sizeof(IntegerNode)},
        {"sizeof(PointNode*4)=", 4 * sizeof(PointNode)}, {"sizeof(Node)=", sizeof(Node)},
        {"sizeof(IntegerNode)=", sizeof(IntegerNode)},   {"IntegerNode::Size=", sizeof(IntegerNode)},
        {"sizeof(PointNode)=", sizeof(PointNode)},       {"PointNode::Size=", sizeof(PointNode)},
        {"sizeof(ColorNode)=", sizeof(ColorNode)},       {"ColorNode::Size=", sizeof(ColorNode)},
        {"sizeof(StringNode)=", sizeof(StringNode)},     {"StringNode::Size=", sizeof(StringNode)},
        {"sizeof(PictureNode)=", sizeof(PictureNode)},   {"PictureNode::Size=", sizeof(PictureNode)},
    };
    OutputStream& log = get_log();
    for (const auto& [label, size] : kSizes) log << label << size << "\n";
}

/// Of a file that is too large, just enough to show that it is.
std::optional<std::vector<std::uint8_t>> read_bytes(std::u16string_view path) {
    File file(path, File::Mode::Read);
    // A 20 MiB file yields 8,388,609 bytes, one more than the limit, and the parser's size check
    // then refuses it.
    std::vector<std::uint8_t> bytes(std::min(static_cast<std::size_t>(file.size()), kMaxFileSize + 1));
    // A short read counts as a failure, so the parser does not see a file with a missing tail.
    if (file.read(bytes.data(), bytes.size()) < bytes.size()) {
        get_log() << "Error: skin [" << path << "] failed to load\n";
        return std::nullopt;
    }
    return bytes;
}

bool load_images(PropertiesImpl& skin) {
    Stopwatch stopwatch;
    const std::u16string folder = parent_directory(skin.path);
    for (const std::u16string& name : skin.file.picture_names()) {
        const Picture picture = load_565(join_path(folder, name));
        // A picture that does not load is logged here and ends the load with false, while one that
        // is too small counts as damage to the skin and throws.
        if (!picture.has_image()) {
            get_log() << "PropertiesImpl::PropertiesImpl picture failed to load {" << name << "}\n";
            return false;
        }
        // `images.size()` is the index of the picture in hand, which holds only because each pass
        // appends exactly one image, after this check. If the regions cut from it reach (64, 20),
        // the image must be at least 64 by 20.
        const Point needed = skin.file.needed_size(skin.images.size());
        if (needed.x > picture.size().x || needed.y > picture.size().y) {
            throw BadSkinFile("the points of a picture lie outside its image");
        }
        get_log() << "PropertiesImpl::PropertiesImpl picture load time=" << stopwatch.lap() << " {" << name << "}\n";
        skin.images.push_back(picture.image);
    }
    return true;
}

void create_fonts(PropertiesImpl& skin) {
    Stopwatch stopwatch;
    for (const std::u16string& description : skin.file.font_descriptions()) {
        // Shifts of 0, 1 and 2 give scales of 1, 2 and 4.
        FontDescriptor descriptor{.scale = 1 << skin.scale_shift};
        descriptor.parse(description);
        skin.fonts.emplace_back(descriptor);
    }
    get_log() << "PropertiesImpl::PropertiesImpl fonts create time=" << stopwatch.lap() << "\n";
}

} // namespace

std::shared_ptr<const PropertiesImpl> PropertiesImpl::load(std::u16string_view path, const ScreenInfo& screen) {
    log_row_sizes();
    const std::optional<std::vector<std::uint8_t>> bytes = read_bytes(path);
    // Testing the header first makes a foreign file a plain null instead of an exception.
    if (!bytes || !SkinFile::has_header(*bytes)) return nullptr;
    try {
        // The skin is filled in through this non-const pointer and handed out as const. The bytes
        // may go when `load` returns, because `SkinFile` keeps its own copies of the texts.
        const auto skin = std::make_shared<PropertiesImpl>(*bytes);
        skin->path = path;
        skin->scale_shift = scale_shift_for(screen.dpi);
        if (!load_images(*skin)) return nullptr;
        create_fonts(*skin);
        return skin;
    } catch (const BadSkinFile& fault) {
        get_log() << "Error: skin [" << path << "] is damaged: " << fault.what() << "\n";
        return nullptr;
    }
}

} // namespace kivrel
