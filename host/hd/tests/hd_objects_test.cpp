// Sprite object extraction: grouping, visibility, OAM x and size, the size
// limit, priority rotation and the rank order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "hd_common.h"
#include "hd_objects.h"
#include "hd_scene.h"
#include "hd_pack.h"
#include "hd_test_pack.h"
#include "hd_world.h"
#include "snes/ppu/ppu.h"

using namespace hdtest;

namespace {

// Starts each test with 128 hidden sprites over fully opaque tile data. A test shows the sprites
// it needs through sprite() and regroups them with extract(), so each object it sees comes from
// its own sprites.
class HdObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_pass();
        ppu = ppu_create();
        // The low byte of each word is plane 0 or 2 and the high byte plane 1 or 3. Planes 0 and 2
        // are set, giving 1 + 4 = 5.
        for (auto& w : ppu->mem.vram) w = 0x00FF; // every sprite pixel opaque, colour index 5
        for (int i = 0; i < 256; ++i) ppu->mem.cgram[i] = (uint16_t)(i * 97 & 0x7FFF);
        // Small sprites stay hidden here up to a height of 32, since 224 + 32 does not pass 256
        // and so does not wrap to the top.
        for (int s = 0; s < 128; ++s) ppu->mem.oam[s * 2] = 0xE000; // y 224: hidden
        hd_scene()->frame_width = 256;
    }
    void TearDown() override {
        ppu_free(ppu);
        reset_pass();
    }
    // Writes one sprite into both OAM tables. Position, tile and attributes go into two words,
    // while x bit 8 and the size bit go into a two-bit field of the high table, four sprites to a
    // byte. Sprite 15 uses bits 6 and 7 of byte 3.
    void sprite(int s, int x, int y, uint16_t attr, bool large = false) {
        ppu->mem.oam[s * 2] = (uint16_t)((x & 0xFF) | (y & 0xFF) << 8);
        ppu->mem.oam[s * 2 + 1] = attr;
        uint8_t& hi = ppu->mem.oam_high[s >> 2];
        const int shift = (s & 3) * 2;
        // Clears the old field first, so a test can move or resize a sprite it has already placed.
        hi = (uint8_t)((hi & ~(3 << shift)) | ((x >> 8) & 1) << shift | (large ? 2 : 0) << shift);
    }
    uint32_t extract() {
        hd_objects_extract(ppu);
        return hd_objects()->count;
    }
    PpuState* ppu = nullptr;
};

// Palette number in bits 9 to 11, priority in bits 12 and 13.
constexpr uint16_t kPal1Pri2 = 1 << 9 | 2 << 12;

TEST_F(HdObjectsTest, GroupingTable) {
    const struct {
        const char* name;
        // Offset of the second sprite from the first, which is at (100, 50). Sprites are 8 pixels
        // wide, so 4 overlaps, 8 touches and 9 leaves a gap of one pixel.
        int x2, y2;
        // 0x31C3 is tile 0x1C3 with palette 0 and priority 3. The hoard rows join it to a palette
        // 2 sprite, against the usual rule that palettes must agree. Each later hoard row takes
        // away one condition: plate kind 1, a real overlap, or the tile number.
        uint16_t attr1, attr2;
        uint8_t plate;
        uint32_t objects;
    } cases[] = {
        {"touching", 8, 0, kPal1Pri2, kPal1Pri2, 0, 1},
        {"touching below", 0, 8, kPal1Pri2, kPal1Pri2, 0, 1},
        {"one-pixel gap", 9, 0, kPal1Pri2, kPal1Pri2, 0, 2},
        {"palettes 1 and 2 overlapping", 4, 0, kPal1Pri2, 2 << 9 | 2 << 12, 0, 2},
        {"priorities 2 and 3", 4, 0, kPal1Pri2, 1 << 9 | 3 << 12, 0, 2},
        {"hoard rule", 4, 0, 0x31C3, 2 << 9 | 3 << 12, 1, 1},
        {"hoard rule needs the hoard", 4, 0, 0x31C3, 2 << 9 | 3 << 12, 0, 2},
        {"hoard rule needs overlap", 8, 0, 0x31C3, 2 << 9 | 3 << 12, 1, 2},
        {"hoard rule tile range", 4, 0, 0x31C7, 2 << 9 | 3 << 12, 1, 2},
    };
    for (const auto& c : cases) {
        // SetUp creates a new PPU and overwrites the pointer, so the old one is freed first.
        // TearDown frees the last.
        ppu_free(ppu);
        SetUp();
        // Set after SetUp, whose reset_pass runs before each case.
        hd_scene()->fixed_plate_kind = c.plate;
        sprite(0, 100, 50, c.attr1);
        sprite(1, 100 + c.x2, 50 + c.y2, c.attr2);
        EXPECT_EQ(c.objects, extract()) << c.name;
    }
}

TEST_F(HdObjectsTest, PositionsAndVisibility) {
    sprite(0, 10, 240, 0, true); // obsel 0: large is 16; y 240 + 16 > 256 becomes -16
    // The size change turns sprite 0 into 64 pixels: 240 + 64 passes 256, so y becomes 240 - 256 =
    // -16.
    ppu->obsel = 5 << 5;         // sizes 32 / 64
    ASSERT_EQ(1u, extract());
    const HdSceneObject& o = hd_objects()->objects[0];
    EXPECT_EQ(-16, o.y);
    EXPECT_EQ(64, o.width);
    EXPECT_EQ(10, o.x);

    // Frame x of a widened frame.
    hd_scene()->frame_width = 342;
    EXPECT_EQ(1u, extract());
    // Object x counts from the left edge of the frame, which lies (342 - 256) / 2 = 43 pixels left
    // of the console's screen.
    EXPECT_EQ(10 + 43, hd_objects()->objects[0].x);

    // OAM x has nine bits, and the right margin decides where it turns negative. With 43, values
    // below 256 + 43 = 299 stay positive, and 299 becomes 299 - 512 = -213. With no margin, 298 is
    // negative too.
    ppu->margin_right = 43;
    sprite(1, 298, 0, 0);
    sprite(2, 299, 0, 0);
    EXPECT_EQ(298, hd_oam_x(ppu, 1));
    EXPECT_EQ(-213, hd_oam_x(ppu, 2));
    ppu->margin_right = 0;
    EXPECT_EQ(298 - 512, hd_oam_x(ppu, 1));
    EXPECT_EQ(64, hd_oam_size(ppu, 0));
    EXPECT_EQ(32, hd_oam_size(ppu, 1));
}

TEST_F(HdObjectsTest, GroupsWiderThan128GiveNoObject) {
    ppu->obsel = 2 << 5; // sizes 8 / 64
    sprite(0, 0, 0, 0, true);
    sprite(1, 64, 0, 0, true);
    // The two sprites cover 0 to 63 and 64 to 127, so they touch and form one object of exactly
    // the largest width.
    ASSERT_EQ(1u, extract());
    EXPECT_EQ(128, hd_objects()->objects[0].width);
    sprite(1, 65, 0, 0, true);
    sprite(2, 64, 0, 0); // an 8-pixel bridge: 129 wide
    // The bridge touches both large sprites and makes one group from 0 to 128. The whole group is
    // dropped, not split or cut to size.
    EXPECT_EQ(0u, extract());
}

TEST_F(HdObjectsTest, PriorityRotationRanksAndDrawOrder) {
    // Bit 7 of oamaddh turns priority rotation on, and oamaddl / 2 names the first sprite: 0x20 /
    // 2 = 16. Ranks count up from there and wrap, so sprite 15 comes last with 127.
    ppu->oamaddl = 0x20;
    ppu->oamaddh = 0x80;
    EXPECT_EQ(16, hd_oam_first(ppu));
    EXPECT_EQ(0, hd_oam_rank(ppu, 16));
    EXPECT_EQ(127, hd_oam_rank(ppu, 15));
    sprite(15, 20, 20, 0x1000);
    sprite(16, 24, 20, 0x1000);
    ASSERT_EQ(1u, extract());
    // An object takes the best rank among its sprites, here 0 from sprite 16 and not 127 from
    // sprite 15.
    EXPECT_EQ(0, hd_objects()->objects[0].rank);
    EXPECT_EQ(6, hd_objects()->objects[0].depth);
    // Sprite palettes 0 to 3 take no part in colour math on this console. The attribute 0x0800
    // further down selects palette 4, which does.
    EXPECT_EQ(1, hd_objects()->objects[0].color_math_exempt);

    // Separate objects come out in ascending, distinct rank.
    for (int s = 0; s < 128; ++s) ppu->mem.oam[s * 2] = 0xE000;
    const int sprites[] = {3, 90, 16, 40, 17, 127};
    // Sprites stand 20 pixels apart, so none join. Priorities vary on purpose: the order must
    // follow rank alone, which gives sprites 16, 17, 40, 90, 127, 3.
    for (int i = 0; i < 6; ++i) sprite(sprites[i], 20 * i, 100, (uint16_t)(0x0800 | i % 4 << 12));
    ASSERT_EQ(6u, extract());
    for (uint32_t i = 1; i < 6; ++i) EXPECT_LT(hd_objects()->objects[i - 1].rank, hd_objects()->objects[i].rank);
    EXPECT_EQ(0, hd_objects()->objects[0].rank);
    EXPECT_EQ(0, hd_objects()->objects[0].color_math_exempt);
}

TEST_F(HdObjectsTest, TopSpriteColourIsTheRankZeroSprite) {
    ppu->oamaddl = 0x20;
    ppu->oamaddh = 0x80;
    // Sprites 15 and 16 overlap; sprite 16 (rank 0) uses tile 1 with colour
    // index 1 (plane 0 only), sprite 15 tile 0 with index 5.
    for (int k = 0; k < 8; ++k) {
        // Tile 1 starts at word 16. Clearing words 8 to 15 of the tile removes plane 2, which
        // takes the index from 5 to 1.
        ppu->mem.vram[16 + k] = 0x00FF;
        ppu->mem.vram[16 + k + 8] = 0x0000;
    }
    sprite(15, 20, 20, 0x1000 | 0);
    sprite(16, 24, 20, 0x1000 | 1);
    ASSERT_EQ(1u, extract());
    const HdSceneObject& o = hd_objects()->objects[0];
    ASSERT_NE(nullptr, o.entry);
    // x 20 to 27 joined with 24 to 31 is 12 pixels wide, so columns 4 to 7 are the overlap.
    EXPECT_EQ(12, o.width);
    const uint32_t* px = o.entry->native_pixels;
    // Sprite palettes start at entry 128 of the colour memory.
    EXPECT_EQ(hd_color_from_bgr555(ppu->mem.cgram[128 + 5]), px[0]);  // sprite 15 alone
    EXPECT_EQ(hd_color_from_bgr555(ppu->mem.cgram[128 + 1]), px[4]);  // overlap: sprite 16 on top
    EXPECT_EQ(hd_color_from_bgr555(ppu->mem.cgram[128 + 1]), px[11]); // sprite 16 alone
}


// Shows that a sprite without a texture under its own colours can borrow one found through the
// world's canonical palette, and that this depends on connected_active.
TEST_F(HdObjectsTest, CanonicalMaterialFallback) {
    TempDir dir;
    reset_pass({{"QVR1_HD_SCENE_PACK", dir.path.c_str()}});
    hd_scene()->frame_width = 256;
    // An 8 x 8 sprite of colour index 5, palette 0: canonical colour 0xFF0A0B0C.
    std::vector<uint32_t> palette(256, 0);
    palette[128 + 5] = 0xFF0A0B0Cu;
    const std::vector<uint32_t> canonical(64, 0xFF0A0B0Cu);
    // The key of an object is taken from its canonical pixels alone, 8 x 8 of 4 bytes, without the
    // tag that the layer cells put in front.
    const std::string canon = key_of(canonical.data(), canonical.size() * 4);
    std::vector<std::string> keys = {canon, key_n(3)};
    std::sort(keys.begin(), keys.end());
    write_file(dir.path + "/" + canon + ".qvhd", texture_bytes(32, 32, 0x55));   // 8 x 8 native
    write_file(dir.path + "/" + key_n(3) + ".qvhd", texture_bytes(128, 128, 1)); // a world cell
    write_file(dir.path + "/preload.txt", preload_text(keys));
    ASSERT_TRUE(hd_preload_load());
    const uint32_t cols[3] = {1, 1, 1}, rows[3] = {1, 1, 1};
    const Bytes world = world_bytes(cols, rows, palette, {{key_n(3), {}}, {key_n(3), {}}, {key_n(3), {}}});
    ASSERT_TRUE(hd_world_parse(world.data(), world.size(), hd_world_main()));
    HdSceneFrame* f = hd_scene();
    f->current_world = 0;
    f->canonical_palette = hd_world_main()->palette;
    sprite(0, 30, 40, 0);

    f->connected_active = false; // no matching: no fallback
    ASSERT_EQ(1u, extract());
    EXPECT_EQ(nullptr, hd_objects()->objects[0].entry->hd_pixels);

    // The same sprite is extracted again with matching on, so an entry that had no HD pixels a
    // moment ago must now gain them.
    f->connected_active = true;
    ASSERT_EQ(1u, extract());
    const HdCacheEntry* e = hd_objects()->objects[0].entry;
    ASSERT_NE(nullptr, e->hd_pixels);
    EXPECT_EQ(1, e->hd_shared);
    // The entry points at the material table's own pixels and holds no copy, which is what
    // hd_shared records.
    EXPECT_EQ(hd_material_find(canon.c_str())->hd_pixels, e->hd_pixels);
    ASSERT_NE(nullptr, e->object_base);
    EXPECT_EQ(0xFF0A0B0Cu, e->object_base[0]);
}

} // namespace
