/*
 * Opens the picture chooser through the shell library's function, as a caller on the phone would,
 * with a simulated user picking a file. The user types a bare name, so the path that comes back
 * reveals the folder in which the dialog opened.
 */
#include "platform/ui/picture_chooser.h"

#include <gmock/gmock.h>

#include "platform/system/device_path.h"
#include "platform/system/library.h"
#include "support/driver.h"
#include "support/scratch_home.h"

namespace kivrel::platform {
namespace {

using testing::Contains;
using testing::Not;

class PictureChooserTest : public testing::Test {
protected:
    /// Types a bare file name into the chooser, which finds it in the folder that it opened in.
    std::optional<std::filesystem::path> choose(const std::string& name) {
        provide_picture_chooser();
        // The answer must be in place before the call below, which does not return until the
        // dialog is closed.
        user_.on_next_dialog([&](test::Dialog& dialog) {
            fields_ = dialog.fields();
            dialog.choose_file(name);
        });
        auto* choose_file = reinterpret_cast<ChooseFileFunction*>(Library(kShellLibrary).find(kChooseFileName));
        const std::optional<std::u16string> chosen = (*choose_file)({.title = u"Photo", .filter = u"All (*)"});
        // The function answers with a device path, which is turned back into a host path for
        // comparison.
        return chosen ? find_on_host(*chosen) : std::nullopt;
    }

    // Members are built in this order, and user_ needs a finished clock_.
    test::ScratchHome home_;
    ManualClock clock_;
    test::Driver user_{clock_};
    std::vector<std::u16string> fields_;
};

TEST_F(PictureChooserTest, OpensInThePicturesFolderOrAtHomeWhenThereIsNone) {
    test::write_file(home_.root() / "at home.png", "");
    EXPECT_EQ(choose("at home.png"), home_.root() / "at home.png");
    // The fields were copied while the dialog was open; it is gone by now.
    EXPECT_THAT(fields_, Not(Contains(u"Pictures"))) << "a missing folder is no file to open";

    test::write_file(home_.root() / "Pictures/in pictures.png", "");
    EXPECT_EQ(choose("in pictures.png"), home_.root() / "Pictures/in pictures.png");
}

} // namespace
} // namespace kivrel::platform
