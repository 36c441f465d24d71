/*
 * Brings a picture from a file into a box of fixed size. `choose_picture` gets a path from the
 * user, `read_photo_file` loads the bytes and proves that they decode, and `decode_photo` scales
 * them to the size that `fit_photo` works out and has `frame` cut them to the box. Failures come
 * back as empty values, so a caller can stop at any stage.
 */
#include "contacts/model/photo.h"

#include <algorithm>

#include "engine/render/memory_surface.h"
#include "host/application.h"
#include "platform/phone/address_book.h"
#include "platform/system/encoding.h"
#include "platform/system/failure.h"
#include "platform/ui/imaging.h"
#include "platform/ui/picture_chooser.h"
#include "utility/dynamic_library.h"
#include "utility/file.h"
#include "utility/log.h"

namespace kivrel::contacts {
namespace {

// Limits the scaled photo before it is cut, since the whole of it is decoded.
constexpr double kMaxFittedPixels = 4'000'000;

/// Any size does to find out whether a picture decodes.
constexpr platform::ImageSize kTrialSize{16, 16};

// Copies the part of the photo that lies in the box. `place` may reach beyond it: with left at
// -25, the box's first column shows the photo's column 25. Where the photo does not reach, the
// pixels get `kColorKey`.
Picture frame(const std::vector<Pixel>& photo, const Rect& place, Point box) {
    MemorySurface surface(box);
    for (int y = 0; y < box.y; ++y) {
        for (int x = 0; x < box.x; ++x) {
            // The opacity bit also keeps a magenta pixel of the photo from being a hole.
            surface.row(y)[x] = place.contains({x, y})
                                    ? photo[(y - place.top) * place.width() + (x - place.left)] | kOpacityBit
                                    : kColorKey;
        }
    }
    return Picture::from_surface(std::move(surface));
}

// Returns `nullopt`, so that a caller can report and give up in one statement.
std::nullopt_t refuse_photo(std::u16string_view path, std::string_view why) {
    platform::report_failure("cannot use the photo", platform::to_utf8(path), why);
    return std::nullopt;
}

// The system's dialog is shown on the GDI display. The path is held until the end because the
// direct display must be restored whether or not a file was chosen.
std::u16string run_chooser(platform::ChooseFileFunction& choose_file) {
    Application& application = *Application::instance();
    application.use_gdi_display(Taskbar::Shown);
    const std::optional<std::u16string> path = choose_file({u"Select Exhibit Photo or Video", u"All Files (*.*)"});
    if (path) {
        get_log() << "GetOpenFileNameEx() = " << *path << "\n";
    } else {
        get_log() << "GetOpenFileNameEx() return false \n";
    }
    application.use_direct_display(application.get_screen_info().orientation);
    return path.value_or(u"");
}

} // namespace

std::optional<Rect> fit_photo(Point photo, Point box) {
    // 20 by 10 in a box of 100 by 100 lands at (40, 45). A photo with just one side as long as the
    // box is scaled instead.
    if (photo.x < box.x && photo.y < box.y) return Rect::at({(box.x - photo.x) / 2, (box.y - photo.y) / 2}, photo);

    const bool is_wide = photo.x > photo.y;
    // For a box of 100 by 100, a photo of 300 by 200 becomes 150 by 100 with left at -25, and one
    // of 200 by 300 becomes 100 by 150 with its top at 0.
    const double width = is_wide ? box.y * (static_cast<double>(photo.x) / photo.y) : box.x;
    const double height = is_wide ? box.y : box.x * (static_cast<double>(photo.y) / photo.x);
    // Checked before the casts, while the sizes are still doubles that cannot overflow an int. A
    // photo of 10000 by 1 in a box of 100 by 100 would need 1000000 by 100 pixels and is refused.
    if (width * height > kMaxFittedPixels) return std::nullopt;
    const Point size{static_cast<int>(width), static_cast<int>(height)};
    return Rect::at({(box.x - size.x) / 2, 0}, size);
}

Picture decode_photo(std::string_view bytes, Point box) {
    const std::optional<platform::ImageSize> size = platform::image_size(bytes);
    if (!size) return {};
    const std::optional<Rect> place = fit_photo({size->width, size->height}, box);
    if (!place || place->empty()) return {};
    // Decoded straight to the scaled size, so `frame` has only to cut.
    const auto pixels = platform::decode_image(bytes, {place->width(), place->height()});
    return pixels ? frame(*pixels, *place, box) : Picture();
}

std::optional<std::string> read_photo_file(std::u16string_view path) {
    File file(path, File::Mode::Read);
    if (!file.is_open()) return refuse_photo(path, "it cannot be opened");
    const auto size = static_cast<std::size_t>(file.size());
    // Comes before the buffer is allocated, so that an oversized file costs no memory.
    if (size > platform::AddressBook::kMaxPictureBytes) return refuse_photo(path, "it is too large");
    std::string bytes(size, '\0');
    if (file.read(bytes.data(), size) != size) return refuse_photo(path, "it cannot be read");
    if (!platform::decode_image(bytes, kTrialSize)) return refuse_photo(path, "it is no picture that can be shown");
    return bytes;
}

// A missing library, a missing function and a cancelled dialog all give the empty text; only the
// log tells them apart.
std::u16string choose_picture() {
    get_log() << "choose_picture() - 1\n";
    // Stays in scope until `run_chooser` has returned, since the function that it runs lives in
    // this library.
    const DynamicLibrary shell(platform::kShellLibrary);
    if (!shell.is_loaded()) {
        get_log() << "choose_picture() - aygshell.dll invalid \n";
        return {};
    }
    auto* choose_file = shell.find<platform::ChooseFileFunction>(platform::kChooseFileName);
    if (choose_file == nullptr) {
        get_log() << "choose_picture() - GetOpenFileNameEx() not found \n";
        return {};
    }
    get_log() << "choose_picture() - GetOpenFileNameEx() found \n";
    return run_chooser(*choose_file);
}

} // namespace kivrel::contacts
