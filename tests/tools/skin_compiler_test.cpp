/*
 * Compiles small skins and text files and checks the result, mostly by loading it back through
 * `Properties` as the engine would. Sources go through `load_test_skin`, and the files that they
 * refer to are put beside the source first, because references are resolved from there. The last
 * two tests call the compiler without loading, to check the messages of its errors and the exact
 * bytes of a language file.
 */
#include "skin_compiler/skin_compiler.h"

#include <gmock/gmock.h>

#include <QImage>

#include "support/scratch_home.h"
#include "support/test_skin.h"

namespace kivrel::skin_compiler {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SkinCompilerTest : public testing::Test {
protected:
    /// Beside the source that `load_test_skin` writes.
    std::filesystem::path beside_source(const char* name) const { return home.home() / "Temp" / name; }

    // The source must define a top-level element named N, the only one looked up. The reference
    // points to a record found in `bundle`, not to a copy.
    const ElementRecord& compile(std::string_view source) {
        test::load_test_skin(bundle, source);
        return *bundle.find_node(u"N");
    }

    std::vector<Pixel> first_row(const ElementRecord& image) const {
        const MemorySurface& surface = bundle.get_picture(image, u"src").image->surface();
        return {surface.row(0), surface.row(0) + surface.width()};
    }

    // Declared before `bundle`, so that the scratch home exists first and goes last.
    test::ScratchHome home;
    Properties bundle;
};

TEST_F(SkinCompilerTest, NamesResolveAcrossIncludes) {
    test::write_file(beside_source("parts/palette.xml"),
                     R"(<skin><colors ink="#102030"/><constants big="14"/></skin>)");
    // The path is relative to the including file: "palette.xml" here means `parts/palette.xml`,
    // not a file beside the main source.
    test::write_file(beside_source("parts/all.xml"), R"(<skin><include file="palette.xml"/></skin>)");
    const ElementRecord& text = compile(R"(
        <include file="parts/all.xml"/>
        <font name="title" face="Noto Sans" size="{big}" italic="1"/>
        <text name="N" font="title" color="ink" text="Größe {big}" int.answer="42"/>)");
    EXPECT_EQ(bundle.get_string(text, u"type"), u"text");
    // A constant in braces is replaced inside a longer text too, and here it arrives through two
    // levels of includes.
    EXPECT_EQ(bundle.get_string(text, u"text"), u"Größe 14");
    EXPECT_EQ(bundle.get_color(text, u"color", {}), (Color{0x10, 0x20, 0x30}));
    EXPECT_EQ(bundle.get_font(text, u"font").descriptor(),
              (FontDescriptor{.face = u"Noto Sans", .size = 14, .italic = true}));
    EXPECT_EQ(bundle.get_int(text, u"answer"), 42);
}

TEST_F(SkinCompilerTest, AFragmentTakesParametersAttributesAndChildren) {
    const ElementRecord& node = compile(R"(
        <fragment name="Key" digit="0" key="">
            <button id="button{digit}" bind_key="{key}" table_ratio="1"><node id="before"/><slot/><node/></button>
        </fragment>
        <node name="N"><Key/><Key digit="7" key="Enter" table_ratio="3"><node id="given"/></Key></node>)");
    const ElementRecord& plain = *node.children.at(0);
    const ElementRecord& seven = *node.children.at(1);
    EXPECT_EQ(bundle.get_string(plain, u"id"), u"button0");
    // The parameter's default is empty, and an attribute that ends up empty is left out of the
    // record, so the caller's fallback comes back.
    EXPECT_EQ(bundle.get_string(plain, u"bind_key", u"absent"), u"absent");
    // A slot without content leaves nothing behind: only the nodes before and after it remain.
    EXPECT_EQ(plain.children.size(), 2U);
    EXPECT_EQ(bundle.get_string(seven, u"id"), u"button7");
    EXPECT_EQ(bundle.get_string(seven, u"bind_key"), u"Enter");
    // `table_ratio` is no parameter of the fragment, so it goes to the button and replaces the 1
    // written there.
    EXPECT_EQ(bundle.get_int(seven, u"table_ratio"), 3);
    // The given child takes the slot's place, between the fragment's own two nodes.
    EXPECT_EQ(bundle.get_string(*seven.children.at(1), u"id"), u"given");
}

TEST_F(SkinCompilerTest, SidesAndSizesChooseTheAnchor) {
    // Two sides without a size leave the anchor unwritten, which reads as empty. One side with a
    // size anchors to that side, a size alone centres, and a written anchor wins over the derived
    // one.
    const std::pair<std::string, std::u16string_view> cases[]{
        {R"(left="1" right="2")", u""},
        {R"(left="1" width="9")", u"MIN_SIDE"},
        {R"(right="2" width="9")", u"MAX_SIDE"},
        {R"(width="9")", u"CENTER"},
        {R"(left="1" width="9" anchor_x="RATIO")", u"RATIO"},
    };
    for (const auto& [placement, anchor] : cases) {
        EXPECT_EQ(bundle.get_string(compile("<node name='N' " + placement + "/>"), u"anchor_x"), anchor) << placement;
    }
    // Each axis is worked out alone. Across, `left` fills only the minimum border. Down, `bottom`
    // goes to the maximum border and `height` to the design size, and what is not given stays 0.
    const ElementRecord& node = compile(R"(<node name="N" left="1" height="4" bottom="6"/>)");
    EXPECT_EQ(bundle.get_point(node, u"border_min"), (Point{1, 0}));
    EXPECT_EQ(bundle.get_point(node, u"design_size"), (Point{0, 4}));
    EXPECT_EQ(bundle.get_point(node, u"border_max"), (Point{0, 6}));
    EXPECT_EQ(bundle.get_string(node, u"anchor_y"), u"MAX_SIDE");
}

TEST_F(SkinCompilerTest, PicturesComeFromPngSvgOrWrittenPixels) {
    QImage png(4, 1, QImage::Format_ARGB32);
    int x = 0;
    for (const QRgb pixel : {0xFF000000U, 0x00FFFFFFU, 0x80FFFFFFU, 0x40FFFFFFU}) png.setPixel(x++, 0, pixel);
    // This also creates the folder, which `QImage::save` would not do for the PNG.
    test::write_file(beside_source("b.svg"),
                     R"(<svg width="2" height="1"><rect width="1" height="1" fill="{ink}"/></svg>)");
    ASSERT_TRUE(png.save(beside_source("a.png").c_str()));
    const ElementRecord& node = compile(R"(
        <colors ink="#ff0000"/>
        <picture name="a" file="a.png"/>
        <picture name="b" file="b.svg"/>
        <picture name="c" size="3,2" pixels="1 2 f81f 4 5 6" source="1,0 3,2" inner="1,1 2,2"/>
        <node name="N"><image src="a"/><image src="b"/><image src="c"/></node>)");
    // The pixels are opaque black, then white at alpha 0, 0x80 and 0x40. Full transparency becomes
    // the colour key, and partial transparency is blended towards black: half-transparent white
    // gives the grey 0x8410. Opaque black is expected as 0x0020, not as 0.
    EXPECT_THAT(first_row(*node.children.at(0)), ElementsAre(0x0020, kColorKey, 0x8410, 0x4A09));
    // `{ink}` inside the SVG takes the skin's colour. The rectangle covers only the left pixel, so
    // the right one stays transparent.
    EXPECT_THAT(first_row(*node.children.at(1)), ElementsAre(0xF820, kColorKey));
    EXPECT_THAT(first_row(*node.children.at(2)), ElementsAre(1, 2, 0xF81F));
    // The bands run from the source's top left through the inner corners to its bottom right. The
    // inner corners count from the whole picture, not from the source rectangle. The surface
    // itself keeps all three columns.
    EXPECT_EQ(bundle.get_picture(*node.children.at(2), u"src").bands, (Bands{{1, 0}, {1, 1}, {2, 2}, {3, 2}}));
}

TEST_F(SkinCompilerTest, AMistakeIsReportedWithItsFileAndLine) {
    // Some rows depend on files: `skin.xml` is the source being compiled, so including it is a
    // cycle and using it as a picture fails, while `lost.png` is never made. The value 40000
    // exceeds 32767, the largest signed 16-bit number.
    const std::pair<std::string, const char*> mistakes[]{
        {R"(<node name="N"><lable/></node>)", "<lable> is neither"},
        {R"(<color name="N" halign="LEFT"/>)", "no attribute 'halign'"},
        {R"(<text name="N" halign="left"/>)", "'left' is no value of halign"},
        {R"(<text name="N" font="body"/>)", "no font 'body'"},
        {R"(<text name="N" color="ink"/>)", "'ink' is not a colour"},
        {R"(<Key name="N" key="ENTER"/>)", "'ENTER' is not the name of a key"},
        {R"(<node name="N" left="40000"/>)", "16 bits"},
        {R"(<node name="N" left="1" border_min="1,1"/>)", "cannot be mixed"},
        {R"(<node name="N" id="{nobody}"/>)", "{nobody} is not defined"},
        {R"(<node name="N" id=")" + std::string(5000, 'x') + R"("/>)", "no room"},
        {R"(<node name="N"/><node name="N"/>)", "defined twice"},
        {R"(<node/>)", "needs the attribute 'name'"},
        {R"(<picture name="p" file="lost.png"/>)", "cannot read"},
        {R"(<picture name="p" file="skin.xml"/>)", "is not a picture"},
        {R"(<picture name="p" size="2,2" pixels="0" inner="0,0 3,2"/>)", "does not lie within"},
        {R"(<picture name="p" file="wide.png"/>)", "cannot have this size"},
        {R"(<include file="skin.xml"/>)", "contains itself"},
        {R"(<fragment name="Loop"><Loop/></fragment><Loop/>)", "Loop contains itself"},
        {R"(<node name="N"></text>)", "mismatch"},
    };
    // One pixel wider than 65535, the most that 16 bits can count. At one bit a pixel the row
    // still takes only 8 KB.
    QImage wider_than_the_format(65'536, 1, QImage::Format_Mono);
    wider_than_the_format.fill(0);
    // Makes the folder, as nothing has been compiled yet and `save` needs it to exist.
    test::write_file(beside_source("wide.png"), "");
    ASSERT_TRUE(wider_than_the_format.save(beside_source("wide.png").c_str()));
    for (const auto& [source, message] : mistakes) {
        const std::string skin = "<fragment name='Key' key=''><button bind_key='{key}'/></fragment>\n\n" + source;
        EXPECT_THAT([&] { test::compile_test_skin(skin); },
                    ThrowsMessage<CompileError>(AllOf(HasSubstr("skin.xml:3: "), HasSubstr(message))));
    }
    // All the sources share this output path, so one file here would mean that a failed
    // compilation had left something behind.
    EXPECT_FALSE(std::filesystem::exists(home.program_folder() / "skins/bin/test.skin"));
}

TEST_F(SkinCompilerTest, TextsBecomeUtf16WithoutTheirComments) {
    const auto compile_lines = [this](std::string_view lines) {
        test::write_file(beside_source("in.txt"), lines);
        compile_texts(beside_source("in.txt"), beside_source("out.lng"));
        return test::read_file(beside_source("out.lng"));
    };
    // The leading mark, the comment and the empty line go. Either line ending is accepted and
    // "\r\n" is written, also after a last line that had none. '#' starts no comment, and the
    // second '=' stays in the value.
    EXPECT_EQ(compile_lines("\xEF\xBB\xBF// note\n\nYes=Да\r\n#=a=b"), test::utf16_file(u"Yes=Да\r\n#=a=b\r\n"));
    for (const char* lines : {"a=1\nb = 2", "a=1\na=2", "a=1\nb=\xFF"}) {
        EXPECT_THAT([&] { compile_lines(lines); }, ThrowsMessage<CompileError>(HasSubstr("in.txt:2: ")));
    }
}

} // namespace
} // namespace kivrel::skin_compiler
