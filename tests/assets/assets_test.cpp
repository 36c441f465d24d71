/*
 * Checks the installed data files against each other: two languages, the skin and the keyboard
 * table. Each test reads the shipped copies through `%app_path%`, which `ShippedAssets` provides
 * in a scratch home. A failure therefore points to the data as often as to the code that loads it.
 */
#include <gmock/gmock.h>

#include "engine/scene/properties.h"
#include "platform/system/encoding.h"
#include "support/gui.h"
#include "support/scratch_home.h"
#include "utility/file.h"
#include "utility/text.h"

namespace kivrel {
namespace {

// Keeps the order of the table, so two files compare equal when their keys match one by one. UTF-8
// makes a mismatch readable in the test's output.
std::vector<std::string> keys_of(const KeyValueFile& file) {
    std::vector<std::string> keys;
    for (const auto& entry : file.table()) keys.push_back(platform::to_utf8(entry.first));
    return keys;
}

/// The texts below `record` that are words, not a glyph or a key's sign, and that the language does not translate.
void collect_untranslated(const Properties& bundle, const ElementRecord& record, std::vector<std::string>& found) {
    // A text of one UTF-16 unit or none is passed over. The text itself is the key that is looked
    // up in the table.
    const std::u16string_view text = bundle.get_string(record, u"text");
    if (text.size() > 1 && !bundle.table().contains(text)) found.push_back(platform::to_utf8(text));
    for (const ElementRecord* child : record.children) collect_untranslated(bundle, *child, found);
}

class ShippedAssets : public testing::Test {
protected:
    test::ScratchHome home{test::InstalledData::Shipped};
};

TEST_F(ShippedAssets, BothLanguagesHaveTheSameKeysAndAHelpPage) {
    const KeyValueFile english(u"%app_path%/english.lng");
    const KeyValueFile russian(u"%app_path%/russian.lng");
    EXPECT_EQ(keys_of(english), keys_of(russian));
    // The link is a file name relative to the program's folder, and each language may name its own
    // page.
    for (const KeyValueFile* language : {&english, &russian}) {
        EXPECT_TRUE(File(concat(u"%app_path%/", language->lookup(u"Help_link")), File::Mode::Read).is_open());
    }
}

TEST_F(ShippedAssets, EveryWordOfTheSkinIsInTheLanguage) {
    test::start_gui();
    Properties bundle;
    ASSERT_TRUE(bundle.load(u"%app_path%/english.lng"));
    ASSERT_TRUE(bundle.load_skin(u"%app_path%/skins/bin/default.skin", {}));
    std::vector<std::string> untranslated;
    // The walk starts at these roots and goes down through their children. A form that is not
    // named here is not checked, and a name that the skin lacks has no record to dereference.
    for (const auto* name : {u"Main", u"ContactSelectorForm", u"ContactForm", u"ContactHead", u"ContactFieldElement",
                             u"ContactFieldButtons", u"EditContactHeaderForm", u"EditFieldForm", u"SelectFieldForm",
                             u"MenuElement4Buttons"}) {
        collect_untranslated(bundle, *bundle.find_node(name), untranslated);
    }
    EXPECT_THAT(untranslated, testing::IsEmpty());
}

// Looks up each typed character alone and expects the letter at the same place of the name in its
// entry. For "585" and "łuk", 5 must offer ł, 8 must offer u, and 5 again k. A name must be at
// least as long as what is typed.
TEST_F(ShippedAssets, ADigitOrAPlainLetterFindsAccentedAndCyrillicLetters) {
    const KeyValueFile keyboard(u"%app_path%/keyboard.txt");
    const std::pair<std::u16string_view, std::u16string_view> cases[]{
        {u"585", u"łuk"}, {u"luk", u"łuk"}, {u"767", u"sør"}, {u"36", u"3m"}, {u"5366", u"пётр"}, {u"пет", u"пёт"},
    };
    for (const auto& [typed, name] : cases) {
        for (std::size_t i = 0; i < typed.size(); ++i) {
            EXPECT_NE(keyboard.lookup(typed.substr(i, 1)).find(name[i]), std::u16string::npos)
                << platform::to_utf8(name) << " at " << i;
        }
    }
}

} // namespace
} // namespace kivrel
