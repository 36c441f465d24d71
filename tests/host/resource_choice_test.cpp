#include "host/resource_choice.h"

#include <gmock/gmock.h>

#include "engine/scene/skin_error.h"
#include "host/application.h"
#include "platform/system/encoding.h"
#include "support/gui.h"
#include "support/scratch_home.h"
#include "support/test_skin.h"
#include "utility/paths.h"
#include "utility/registry.h"

namespace kivrel {
namespace {

using testing::ElementsAre;

constexpr std::u16string_view kProgram = u"Quillbook";
constexpr std::u16string_view kKey = uR"(HKEY_CURRENT_USER\Software\Brenmar\Quillbook)";

void require_main(Properties& skin) {
    if (skin.find_node(u"Main") == nullptr) throw NodeNotFoundInSkin(u"Main");
}

class ResourceChoiceTest : public testing::Test {
protected:
    ResourceChoiceTest() {
        test::start_gui();
        application_.emplace(kProgram);
    }

    void add_file(const std::string& name) const { test::write_file(home_.program_folder() / name, "key=value"); }
    static void add_skin(std::string_view name) { test::compile_test_skin(R"(<node name="Main"/>)", name); }
    static void add_incomplete_skin(std::string_view name) { test::compile_test_skin(R"(<node name="Other"/>)", name); }

    std::u16string chosen_language() {
        return load_language_with_fallback(bundle_, kProgram) ? base_name(bundle_.path()) : u"none";
    }

    std::u16string chosen_skin() {
        return load_skin_with_fallback(bundle_, kProgram, {}, require_main) ? base_name(bundle_.skin_path()) : u"none";
    }

    /// Both handlers get every id, as in the main form.
    bool command(std::u16string_view id) {
        return handle_language_command(bundle_, kProgram, id, items_, u"Red") ||
               handle_skin_command(bundle_, kProgram, id, items_, u"Red", require_main);
    }

    /// Each row as id/text/style, with a star when it is checked.
    std::vector<std::string> menu(std::u16string_view id) {
        items_.clear();
        EXPECT_FALSE(command(id));
        std::vector<std::string> rows;
        for (const MenuItem& item : items_) {
            rows.push_back(platform::to_utf8(item.id + u"/" + item.text + u"/" + item.style) +
                           (item.checked ? "*" : ""));
        }
        return rows;
    }

    test::ScratchHome home_;
    std::optional<Application> application_;
    Properties bundle_;
    std::vector<MenuItem> items_;
};

TEST_F(ResourceChoiceTest, TheLanguageIsTheStoredOneTheSystemsEnglishOrAny) {
    home_.set_variable("LC_ALL", "ru_RU.UTF-8");
    reg_set_string(kKey, u"Language", u"welsh");
    EXPECT_EQ(chosen_language(), u"none");
    add_file("basque.lng");
    EXPECT_EQ(chosen_language(), u"basque");
    EXPECT_FALSE(has_several_languages());
    add_file("english.lng");
    EXPECT_EQ(chosen_language(), u"english");
    EXPECT_TRUE(has_several_languages());
    add_file("russian.lng");
    EXPECT_EQ(chosen_language(), u"RUSSIAN");
    EXPECT_THAT(menu(u"Language"), testing::Contains("Language#russian/russian/*"));
    EXPECT_TRUE(command(u"Language#russian")) << "the file, though it was loaded under another name";
    EXPECT_EQ(reg_get_string(kKey, u"Language"), u"russian");

    reg_set_string(kKey, u"Language", u"welsh");
    add_file("welsh.lng");
    EXPECT_EQ(chosen_language(), u"welsh");
}

TEST_F(ResourceChoiceTest, TheSkinIsTheStoredOneTheDefaultOrAnyThatIsCompleteButNeverTheSplash) {
    test::enable_log();
    reg_set_string(kKey, u"Skin", u"splash");
    add_skin("Splash");
    add_incomplete_skin("bare");
    EXPECT_FALSE(has_several_skins());
    add_file("skins/bin/broken.skin");
    EXPECT_TRUE(has_several_skins());
    EXPECT_EQ(chosen_skin(), u"none");
    EXPECT_EQ(bundle_.skin_path(), u"");
    EXPECT_THAT(test::read_log(), testing::ContainsRegex("bare.skin] is incomplete: [^\n]*Main"));

    add_skin("dark");
    EXPECT_EQ(chosen_skin(), u"dark");
    add_skin("default");
    EXPECT_EQ(chosen_skin(), u"default");
    reg_set_string(kKey, u"Skin", u"dark");
    EXPECT_EQ(chosen_skin(), u"dark");
    EXPECT_FALSE(load_skin_with_fallback(bundle_, kProgram, u"/Elsewhere", require_main));
}

TEST_F(ResourceChoiceTest, MenusListTheFilesByCodeUnitAndCheckTheCurrentOne) {
    for (const char* name : {"english", "Welsh", "sub/hidden"}) add_file(std::string(name) + ".lng");
    for (const char* name : {"default", "dark", "splash"}) add_skin(name);
    chosen_language();
    chosen_skin();
    EXPECT_THAT(menu(u"Language"), ElementsAre("Language#Welsh/Welsh/", "Language#english/english/*", "Cancel//Red"));
    EXPECT_THAT(menu(u"Skin"), ElementsAre("Skin#dark//", "Skin#default//*", "Cancel//Red"));
    EXPECT_THAT(menu(u"Skins"), ElementsAre());
}

TEST_F(ResourceChoiceTest, OnlyASwitchThatWorksChangesTheBundleAndIsStored) {
    add_file("welsh.lng");
    add_skin("dark");
    add_incomplete_skin("bare");
    EXPECT_TRUE(command(u"Language#welsh"));
    EXPECT_TRUE(command(u"Skin#dark"));

    for (const auto* id : {u"Language#welsh", u"Language#missing", u"Skin#dark", u"Skin#missing", u"Skin#bare"}) {
        EXPECT_FALSE(command(id));
    }
    EXPECT_EQ(bundle_.lookup(u"key"), u"value");
    EXPECT_NE(bundle_.find_node(u"Main"), nullptr);
    EXPECT_EQ(reg_get_string(kKey, u"Language"), u"welsh");
    EXPECT_EQ(reg_get_string(kKey, u"Skin"), u"dark");
}

TEST_F(ResourceChoiceTest, ANameCannotLeadOutOfItsFolder) {
    add_file("../outside.lng");
    add_skin("dark");
    std::filesystem::rename(home_.program_folder() / "skins/bin/dark.skin", home_.program_folder() / "skins/out.skin");
    reg_set_string(kKey, u"Language", u"../outside");
    reg_set_string(kKey, u"Skin", uR"(..\out)");
    EXPECT_EQ(chosen_language(), u"none");
    EXPECT_EQ(chosen_skin(), u"none");
    EXPECT_FALSE(command(u"Language#../outside"));
    EXPECT_FALSE(command(u"Skin#../out"));
}

} // namespace
} // namespace kivrel
