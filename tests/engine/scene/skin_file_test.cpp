/*
 * Checks the reader of compiled skins against bytes placed by hand, so that an error shared by
 * compiler and reader cannot hide. One good skin is the base: it is read back value by value, then
 * damaged in one place per case, then mutated at random. A refused file must give a reason in the
 * log and leave the loaded skin as it was. The random test also draws with whatever loads, which
 * follows the offsets and indices that the reader let through.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/render/pixel_op.h"
#include "engine/scene/properties.h"
#include "support/gui.h"
#include "support/scratch_home.h"
#include "support/test_skin.h"

namespace kivrel {
namespace {

using testing::HasSubstr;

/// Little-endian bytes, each at an offset that the test states. No code of the compiler or the reader is used.
struct Bytes {
    // Grows the data if needed but never shrinks it, so the same call can build a skin or patch a
    // finished one. Bytes that no call has set hold 0xAA, which makes a reader that relies on
    // zeroed padding fail.
    Bytes& put(std::size_t offset, std::size_t width, std::initializer_list<int> numbers) {
        data.resize(std::max(data.size(), offset + width * numbers.size()), '\xAA');
        for (const int number : numbers) {
            for (std::size_t i = 0; i < width; ++i) data[offset++] = static_cast<char>(number >> (8 * i));
        }
        return *this;
    }
    Bytes& u8(std::size_t offset, std::initializer_list<int> numbers) { return put(offset, 1, numbers); }
    Bytes& u16(std::size_t offset, std::initializer_list<int> numbers) { return put(offset, 2, numbers); }
    Bytes& i32(std::size_t offset, std::initializer_list<int> numbers) { return put(offset, 4, numbers); }

    // Writes the texts one after another, each as 16-bit units with a closing zero. "dot" takes 8
    // bytes, so the text after it starts 8 further on.
    Bytes& texts(std::size_t offset, std::initializer_list<std::u16string_view> texts) {
        for (const std::u16string_view text : texts) {
            for (const char16_t unit : text) {
                u16(offset, {unit});
                offset += 2;
            }
            u16(offset, {0});
            offset += 2;
        }
        return *this;
    }

    std::string data;
};

// The smallest skin: a header of 92 bytes, with a root of -1 for no nodes, no counts, and a names
// section that starts at the very end.
Bytes empty_skin() {
    return Bytes().u16(0, {0x0421, 0x043A, 0x0438, 0x043D}).i32(72, {-1, 0, 0, 92, 0});
}

/// The node "Form", with an attribute of each type and the same child twice, and the bare node "Alpha".
Bytes skin_by_hand() {
    // A named node has 12 bytes in front of its record: two links of a search tree ordered by
    // name, and the offset of its name. "Alpha" sorts before "Form" and so hangs on the first
    // link.
    Bytes skin = empty_skin();
    skin.i32(72, {400, 1, 1, 200, 2}); // root, pictures, fonts, names section, strings
    skin.texts(100, {u"grow"}).texts(120, {u"grow_min"}).texts(140, {u"a"}).texts(150, {u"Form"});
    skin.texts(170, {u"Alpha"}).texts(200, {u"dot", u"9 1 0 0 Noto Sans", u"node", u"Привет"});
    skin.i32(400, {600, -1, 150});
    // A record starts with seven bounds, relative to itself, and the number of children, whose
    // offsets follow. Here 412 + 24 = 436 is where the integers start and 412 + 40 = 452 where the
    // fonts do; the seventh, 412 + 88 = 500, ends the colours.
    skin.u16(412, {24, 40, 48, 56, 60, 80, 88, 2}).i32(428, {700, 700});
    skin.u16(436, {100}).i32(440, {-7}).u16(444, {120}).i32(448, {100'000}); // integers
    skin.u16(452, {140}).i32(456, {0});                                      // font
    skin.u16(460, {140}).u16(464, {-3, 5});                                  // point
    skin.u16(468, {140, 1});                                                 // string
    // After the name come four points, (0,1), (1,2), (3,2) and (4,3), and then, at 490, the index
    // of the image.
    skin.u16(472, {140, 0, 1, 1, 2, 3, 2, 4, 3}).u8(490, {0, 9});            // picture
    skin.u16(492, {140}).u8(496, {10, 20, 30, 0});                           // colour
    skin.i32(600, {-1, -1, 170}).u16(612, {16, 16, 16, 16, 16, 16, 16, 0});
    skin.u16(700, {16, 16, 16, 16, 20, 20, 20, 0}).u16(716, {140, 0});
    return skin;
}

/// Hangs `levels` records below "Alpha", each of which holds the next twice, or only once.
Bytes with_chain(int levels, int children) {
    Bytes skin = skin_by_hand().u16(612, {20, 20, 20, 20, 20, 20, 20, 1}).i32(628, {800});
    for (int level = 1, at = 800; level <= levels; ++level, at += 24) {
        skin.u16(at, {24, 24, 24, 24, 24, 24, 24, level < levels ? children : 0}).i32(at + 16, {at + 24, at + 24});
    }
    return skin;
}

// Asks for "a" as a picture, font and string on the record and everything below it, including
// records that lack some of these.
void use_everything(const Properties& bundle, const ElementRecord& record, RenderSurface& surface) {
    bundle.get_picture(record, u"a").draw(surface, {}, surface.size(), CopyOp());
    const Font font = bundle.get_font(record, u"a");
    font.draw_text(surface, {}, bundle.get_string(record, u"a"), {}, surface.size(), HAlign::Left, VAlign::Top,
                   Overflow::Ellipsis);
    for (const ElementRecord* child : record.children) use_everything(bundle, *child, surface);
}

class SkinFileTest : public testing::Test {
protected:
    SkinFileTest() {
        test::start_gui();
        Bytes bmp;
        // A bitmap of 4 by 3 pixels at 16 bits each, with the pixels from byte 54. Writing the
        // last pixel alone stretches the file to its full 54 + 24 bytes.
        bmp.u8(0, {'B', 'M'}).i32(10, {54, 40, 4, 3}).u16(26, {1, 16}).u16(54 + 4 * 3 * 2 - 2, {0});
        test::write_file(home.program_folder() / "dot.bmp", bmp.data);
    }

    bool load(const Bytes& skin, int dpi = 96) {
        test::write_file(home.program_folder() / "hand.skin", skin.data);
        return bundle.load_skin(u"%app_path%/hand.skin", {.dpi = dpi});
    }

    test::ScratchHome home;
    Properties bundle;
};

TEST_F(SkinFileTest, ReadsBytesLaidOutByHand) {
    ASSERT_TRUE(load(skin_by_hand(), 192));
    EXPECT_NE(bundle.find_node(u"Alpha"), nullptr);
    // A name that is only the beginning of another must not match it.
    EXPECT_EQ(bundle.find_node(u"For"), nullptr);
    const ElementRecord* form = bundle.find_node(u"Form");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(bundle.get_int(*form, u"grow"), -7);
    EXPECT_EQ(bundle.get_int(*form, u"grow_min"), 100'000);
    EXPECT_EQ(bundle.get_font(*form, u"a").descriptor(),
              (FontDescriptor{.face = u"Noto Sans", .size = 9, .scale = 2, .bold = true}));
    EXPECT_EQ(bundle.get_point(*form, u"a"), (Point{-6, 10}));
    EXPECT_EQ(bundle.get_string(*form, u"a"), u"Привет");
    EXPECT_EQ(bundle.get_picture(*form, u"a").bands, (Bands{{0, 2}, {2, 4}, {6, 4}, {8, 6}, 1}));
    EXPECT_EQ(bundle.get_picture(*form, u"a").image->size(), (Point{4, 3}));
    // The fourth byte of the stored colour is 0, yet the colour reads back with an alpha of 255.
    EXPECT_EQ(bundle.get_color(*form, u"a", {0, 0, 0, 1}), (Color{10, 20, 30, 255}));
    ASSERT_EQ(form->children.size(), 2U);
    EXPECT_EQ(bundle.get_string(*form->children[1], u"a"), u"node");
}

TEST_F(SkinFileTest, ABareHeaderIsASkinWithoutNodes) {
    ASSERT_TRUE(load(empty_skin()));
    EXPECT_EQ(bundle.find_node(u"Form"), nullptr);
}

TEST_F(SkinFileTest, ADamagedFileIsRefusedWithAReasonAndTheSkinStays) {
    // Most cases change one field to the nearest bad value: string index 2 when there are two
    // strings, or a fourth point at x = 5 in an image 4 wide. The header cut to 91 bytes lacks
    // just one. An empty reason matches any log, so those cases check only the refusal and that
    // the skin stays.
    const std::pair<Bytes, const char*> cases[]{
        {skin_by_hand().u16(0, {0x0422}), ""},
        {Bytes{empty_skin().data.substr(0, 91)}, ""},
        {skin_by_hand().i32(72, {5000}), "past the end"},
        {skin_by_hand().i32(88, {0x7FFFFFFF}), "past the end"},
        {skin_by_hand().i32(428, {-2}), "negative"},
        {skin_by_hand().i32(80, {257}), "too many pictures or fonts"},
        {skin_by_hand().u16(414, {20}), "impossible bounds"},
        {skin_by_hand().u16(424, {4000}), "impossible bounds"},
        {skin_by_hand().u16(444, {100}), "attributes of a table are out of order"},
        {skin_by_hand().i32(456, {1}), "index is out of range"},
        {skin_by_hand().u16(470, {2}), "index is out of range"},
        {skin_by_hand().u8(490, {1}), "index is out of range"},
        {skin_by_hand().u16(478, {4}), "points of a picture are out of order"},
        {skin_by_hand().u16(486, {5}), "outside its image"},
        {skin_by_hand().texts(200, {u"dog"}), "picture failed to load {dog}"},
        {skin_by_hand().i32(604, {400}), "named nodes are out of order"},
        {skin_by_hand().i32(432, {412}), "contains itself"},
        {with_chain(64, 1), "nested too deeply"},
        {with_chain(40, 2), "too many elements"},
    };
    test::enable_log();
    // A chain of 63 still loads, which puts the limit exactly between it and the refused chain of
    // 64.
    ASSERT_TRUE(load(with_chain(63, 1)));
    const ElementRecord* form = bundle.find_node(u"Form");
    for (const auto& [skin, reason] : cases) {
        const std::size_t logged = test::read_log().size();
        EXPECT_FALSE(load(skin)) << reason;
        EXPECT_THAT(test::read_log().substr(logged), HasSubstr(reason));
        // The same address, not just the same name, shows that the old skin was left in place.
        EXPECT_EQ(bundle.find_node(u"Form"), form) << reason;
    }
}

TEST_F(SkinFileTest, WhateverLoadsAfterMutationIsSafeToUse) {
    // The fixed seed repeats the same mutations in every run.
    std::mt19937 random(20'240'607);
    RenderSurface surface(Point{12, 12});
    int loaded = 0;
    for (int round = 0; round < 2000; ++round) {
        Bytes skin = skin_by_hand();
        for (unsigned changes = 1 + random() % 4; changes > 0; --changes) {
            // Half of the new bytes are below 8, as such small values are more likely to pass for
            // an index or a count.
            skin.data[random() % skin.data.size()] = static_cast<char>(random() % 2 == 0 ? random() : random() % 8);
        }
        skin.data.resize(random() % 16 == 0 ? random() % skin.data.size() : skin.data.size());
        const ElementRecord* form = load(skin, 192) ? bundle.find_node(u"Form") : nullptr;
        if (form != nullptr) {
            use_everything(bundle, *form, surface);
            ++loaded;
        }
    }
    // With too few loads the drawing would hardly be tried, and with too many the mutations would
    // hardly do damage.
    EXPECT_THAT(loaded, testing::AllOf(testing::Gt(200), testing::Lt(1800)));
}

} // namespace
} // namespace kivrel
