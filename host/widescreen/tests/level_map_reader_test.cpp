// The level-map reader on a synthetic 4 MiB image: the address map and its
// refusals, map words, metatile tiles with flips, whole-level tile decode in
// both layouts, VRAM blank tests and the scroll unwrap.
#include "level_map.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr uint8_t kMapBank = 0xC1, kMetaBank = 0xC2;
// Definitions fill bank $C2 from its start, and the maps go to bank $C1, so writing one never
// disturbs the other.
constexpr uint16_t kMapBase = 0x1000, kMetaBase = 0x0000;

// Metatile m's tile (tx, ty) entry: $0100 m + 4 ty + tx (no flips).
uint16_t meta_entry(int m, int tx, int ty) { return (uint16_t)(0x100 * m + 4 * ty + tx); }

// Fixture with metatiles 0-31 defined and an empty map; each test puts in the map words it needs.
// An entry names its own origin: metatile 5, tile (1, 2) is 0x0509, so a wrong result shows which
// tile was read.
struct LevelMapReaderTest : ::testing::Test {
    std::vector<uint8_t> rom = std::vector<uint8_t>(4u << 20, 0);
    void SetUp() override {
        // A metatile is 4 x 4 words, 32 bytes, stored row by row.
        for (int m = 0; m < 32; ++m)
            for (int ty = 0; ty < 4; ++ty)
                for (int tx = 0; tx < 4; ++tx) put(kMetaBank, (uint16_t)(kMetaBase + 32 * m + 8 * ty + 2 * tx),
                                                   meta_entry(m, tx, ty));
        stream_set_rom(rom.data(), rom.size());
    }
    // The reader keeps a global binding to the image, which must not survive the fixture's vector.
    void TearDown() override { stream_set_rom(nullptr, 0); }
    void put(uint8_t bank, uint16_t address, uint16_t word) {
        // Valid for banks $C0 and up: $C1:1000 becomes 0x11000. A lower bank would give an index
        // far outside the image.
        const uint32_t offset = (uint32_t)(bank - 0xC0) * 65536u + address;
        rom[offset] = (uint8_t)word;
        rom[offset + 1] = (uint8_t)(word >> 8);
    }
};

TEST_F(LevelMapReaderTest, AddressMapAndItsRefusals) {
    struct Case {
        uint8_t bank;
        uint16_t address;
        bool ok;
        uint32_t offset;
    };
    // Banks $C0-$FF map whole, while $00-$3F and $80-$BF map only from $8000. In both cases the
    // offset is the low six bank bits times 65536 plus the address: $BF:FFFE is 0x3FFFFE. Address
    // $FFFF is refused because the word's second byte would lie in the next bank.
    const Case cases[] = {
        {0xC0, 0x0000, true, 0},          {0x80, 0x8000, true, 0x8000},   {0x00, 0x8000, true, 0x8000},
        {0xBF, 0xFFFE, true, 0x3FFFFE},   {0x3F, 0x9000, true, 0x3F9000}, {0xFF, 0xFFFE, true, 0x3FFFFE},
        {0xFF, 0xFFFF, false, 0},         {0x80, 0x7FFF, false, 0},       {0x00, 0x7FFF, false, 0},
        {0x40, 0x8000, false, 0},         {0x7E, 0x0000, false, 0},       {0x7F, 0xFFFF, false, 0},
    };
    for (const Case& c : cases) {
        // The marker shows that a refusal leaves the output as it was.
        uint32_t offset = 0xDEAD;
        EXPECT_EQ(stream_rom_offset(c.bank, c.address, &offset), c.ok) << int(c.bank) << ":" << c.address;
        EXPECT_EQ(offset, c.ok ? c.offset : 0xDEADu);
    }
    rom[0x3FFFFE] = 0x34;
    rom[0x3FFFFF] = 0x12;
    uint16_t w = 0;
    ASSERT_TRUE(stream_rom_read16(0xFF, 0xFFFE, &w));
    EXPECT_EQ(w, 0x1234);
    w = 0x5555;
    EXPECT_FALSE(stream_rom_read16(0xFF, 0xFFFF, &w));
    EXPECT_EQ(w, 0x5555);
    stream_set_rom(nullptr, 0);
    EXPECT_FALSE(stream_rom_read16(0xC0, 0, &w));
    // A small image: only what it holds.
    std::vector<uint8_t> small(0x8002, 0);
    stream_set_rom(small.data(), small.size());
    uint32_t offset;
    // The image is 0x8002 bytes, so the word at 0x8000 is the last that fits; one byte further,
    // its high byte would lie past the end.
    EXPECT_TRUE(stream_rom_offset(0x80, 0x8000, &offset));
    EXPECT_FALSE(stream_rom_offset(0x80, 0x8001, &offset));
}

TEST_F(LevelMapReaderTest, MapWordsAndMetatileTilesWithFlips) {
    // Row 3, column 5 is at $1000 + 384 + 10 = $118A.
    put(kMapBank, (uint16_t)(kMapBase + 128 * 3 + 2 * 5), 0x0007);
    uint16_t w = 0;
    ASSERT_TRUE(stream_map_word_at(kMapBank, kMapBase, 5, 3, &w));
    EXPECT_EQ(w, 7);
    w = 0x5555;
    // Column 64 must be refused, not computed: with 128-byte rows it would land on the first word
    // of the next row.
    EXPECT_FALSE(stream_map_word_at(kMapBank, kMapBase, 64, 0, &w));
    EXPECT_FALSE(stream_map_word_at(kMapBank, kMapBase, 0, 512, &w));
    EXPECT_FALSE(stream_map_word_at(kMapBank, 0xFFF0, 8, 0, &w));  // past $FFFE
    EXPECT_EQ(w, 0x5555);

    struct Case {
        uint16_t m;
        int tx, ty;
        uint16_t want;
    };
    // A flipped metatile mirrors the position inside it and also toggles the flip bit of the tile
    // found there. With 0x4000, position (0, 1) reads tile (3, 1), 0x0507, and returns 0x4507;
    // with 0xC000, (0, 0) reads (3, 3) and returns 0xC50F.
    const Case cases[] = {
        {5, 1, 2, meta_entry(5, 1, 2)},
        {5 | 0x4000, 0, 1, (uint16_t)(meta_entry(5, 3, 1) ^ 0x4000)},
        {5 | 0x8000, 2, 0, (uint16_t)(meta_entry(5, 2, 3) ^ 0x8000)},
        {5 | 0xC000, 0, 0, (uint16_t)(meta_entry(5, 3, 3) ^ 0xC000)},
        {9 | 0x2000, 3, 3, meta_entry(9, 3, 3)},  // bits 11-13 leave the 16-bit offset
        {0x0100, 1, 1, meta_entry(256, 1, 1)},    // bit 8 counts: metatile 256 at $2000
    };
    for (int ty = 0; ty < 4; ++ty)
        for (int tx = 0; tx < 4; ++tx) put(kMetaBank, (uint16_t)(kMetaBase + 32 * 256 + 8 * ty + 2 * tx),
                                           meta_entry(256, tx, ty));
    for (const Case& c : cases) {
        uint16_t e = 0;
        ASSERT_TRUE(stream_metatile_tile(kMetaBank, kMetaBase, c.m, c.tx, c.ty, &e)) << c.m;
        EXPECT_EQ(e, c.want) << std::hex << c.m << " " << c.tx << "," << c.ty;
    }
    uint16_t e = 0x5555;
    // Positions run from 0 to 3 in both directions; 4 is refused, as is an unmapped bank, and the
    // output keeps its value.
    EXPECT_FALSE(stream_metatile_tile(kMetaBank, kMetaBase, 5, 4, 0, &e));
    EXPECT_FALSE(stream_metatile_tile(kMetaBank, kMetaBase, 5, 0, 4, &e));
    EXPECT_FALSE(stream_metatile_tile(0x40, kMetaBase, 5, 0, 0, &e));
    EXPECT_EQ(e, 0x5555);
}

TEST_F(LevelMapReaderTest, LevelTilesInBothLayouts) {
    // Metatile (mx, my) = (mx + 2 my) % 32, a flip on odd columns.
    auto metatile = [](int mx, int my) { return (uint16_t)(((mx + 2 * my) % 32) | ((mx & 1) ? 0x4000 : 0)); };
    // Stores the same level twice, by rows of 64 words and by columns of 16 words, so both layouts
    // must give the same tiles. The copies occupy $1000-$17FF and $8000-$87FF and do not overlap.
    for (int mx = 0; mx < 64; ++mx)
        for (int my = 0; my < 16; ++my) {
            put(kMapBank, (uint16_t)(kMapBase + 2 * mx + 128 * my), metatile(mx, my));            // layout 2
            put(kMapBank, (uint16_t)(0x8000 + 32 * mx + 2 * my), metatile(mx, my));               // layout 1
        }
    struct Case {
        uint32_t x, y;
    };
    // Tile (5, 6) lies in metatile cell (1, 1), which holds metatile 3 flipped in x. Its inner
    // column 1 becomes 2, so entry 0x030A is expected as 0x430A. Tile (255, 63) is the last one of
    // the stored level.
    for (Case c : {Case{0, 0}, Case{5, 6}, Case{255, 63}, Case{130, 17}}) {
        const int mx = (int)c.x >> 2, my = (int)c.y >> 2;
        const uint16_t m = metatile(mx, my);
        const int tx = (m & 0x4000) ? 3 - (int)(c.x & 3) : (int)(c.x & 3);
        const uint16_t want = (uint16_t)(meta_entry(m & 0x1F, tx, (int)(c.y & 3)) ^ (m & 0xC000));
        uint16_t e = 0;
        ASSERT_TRUE(stream_map_tile_at(2, kMapBank, kMetaBank, kMapBase, kMetaBase, c.x, c.y, &e));
        EXPECT_EQ(e, want) << c.x << "," << c.y;
        e = 0;
        ASSERT_TRUE(stream_map_tile_at(1, kMapBank, kMetaBank, 0x8000, kMetaBase, c.x, c.y, &e));
        EXPECT_EQ(e, want) << "layout 1 " << c.x << "," << c.y;
    }
    uint16_t e = 0x5555;
    // Layout 0, a null output and a map bank in WRAM are each refused.
    EXPECT_FALSE(stream_map_tile_at(0, kMapBank, kMetaBank, kMapBase, kMetaBase, 0, 0, &e));
    EXPECT_FALSE(stream_map_tile_at(2, kMapBank, kMetaBank, kMapBase, kMetaBase, 0, 0, nullptr));
    EXPECT_FALSE(stream_map_tile_at(2, 0x7E, kMetaBank, kMapBase, kMetaBase, 0, 0, &e));
    EXPECT_EQ(e, 0x5555);
}

TEST_F(LevelMapReaderTest, VramBlankTests) {
    std::vector<uint16_t> vram(32768, 0);
    const uint16_t base = 0x4000;
    // Characters 1..15 have a pixel; 0 and 16 and up are blank.
    for (int c = 1; c < 16; ++c) vram[base + 16 * c + (c % 16)] = 1;
    // Characters 1-15 have their one set word at a different place within the 16, so a test that
    // looked at only part of a character would call some of them blank.
    EXPECT_FALSE(stream_vram_tile_nonblank(vram.data(), vram.size(), base, 0x0000));
    EXPECT_TRUE(stream_vram_tile_nonblank(vram.data(), vram.size(), base, 0xC003));  // flips ignored
    // Only the low ten bits choose the character; 0x0400 is a palette bit, so this is still
    // character 16.
    EXPECT_FALSE(stream_vram_tile_nonblank(vram.data(), vram.size(), base, 0x0400 | 16));
    // One word short of the full 32768 is refused, even though character 3 itself lies inside.
    EXPECT_FALSE(stream_vram_tile_nonblank(vram.data(), 32767, base, 3));
    EXPECT_FALSE(stream_vram_tile_nonblank(nullptr, 32768, base, 3));
    uint32_t index = 99;
    ASSERT_TRUE(stream_vram_find_blank_tile(vram.data(), vram.size(), base, &index));
    EXPECT_EQ(index, 0u);
    vram[base] = 7;
    // The search returns the lowest blank character. With 0 now in use and 1-15 holding pixels,
    // that is 16.
    ASSERT_TRUE(stream_vram_find_blank_tile(vram.data(), vram.size(), base, &index));
    EXPECT_EQ(index, 16u);
    std::vector<uint16_t> full(32768, 1);
    index = 99;
    EXPECT_FALSE(stream_vram_find_blank_tile(full.data(), full.size(), base, &index));
    EXPECT_EQ(index, 99u);

    // A metatile whose 16 tiles are metatile 0's entries 0..15: character 0
    // blank (made blank again), the others not.
    vram[base] = 0;
    put(kMapBank, kMapBase, 0x0000);
    bool blank = true, solid = true;
    ASSERT_TRUE(stream_metatile_blank_test(2, kMapBank, kMetaBank, kMapBase, kMetaBase, 0, 0, vram.data(),
                                           vram.size(), base, &blank, &solid));
    // Blank and solid are not opposites: blank needs all 16 tiles empty, solid needs none empty.
    // One empty tile among 16 makes both false.
    EXPECT_FALSE(blank);
    EXPECT_FALSE(solid);
    for (int c = 0; c < 16; ++c) vram[base + 16 * c] = 1;
    ASSERT_TRUE(stream_metatile_blank_test(2, kMapBank, kMetaBank, kMapBase, kMetaBase, 0, 0, vram.data(),
                                           vram.size(), base, &blank, &solid));
    EXPECT_TRUE(solid);
    put(kMapBank, (uint16_t)(kMapBase + 2), 0x0001);  // metatile 1: characters $100-$10F, all blank
    ASSERT_TRUE(stream_metatile_blank_test(2, kMapBank, kMetaBank, kMapBase, kMetaBase, 1, 0, vram.data(),
                                           vram.size(), base, &blank, &solid));
    EXPECT_TRUE(blank);
    EXPECT_FALSE(solid);
    EXPECT_FALSE(stream_metatile_blank_test(0, kMapBank, kMetaBank, kMapBase, kMetaBase, 0, 0, vram.data(),
                                            vram.size(), base, &blank, &solid));
}

TEST(LevelMapUnwrapTest, NearestPeriodOfTheReference) {
    struct Case {
        uint16_t value;
        uint32_t reference, want;
    };
    // Only the low ten bits count, so 0xFC05 acts as 5, and the multiple of 1024 nearest the
    // reference is added: 5 near 2000 becomes 2053, 53 away, not 1029. For 1000 near 100 the
    // closer position would be -24, but results do not go below zero, so it stays 1000.
    const Case cases[] = {{5, 2000, 2053}, {1000, 1030, 1000}, {1000, 100, 1000}, {20, 2040, 2068},
                          {0x3FF, 1024, 1023}, {512, 0, 512}, {0xFC05, 2000, 2053}};
    for (const Case& c : cases) EXPECT_EQ(stream_scroll_unwrap(c.value, c.reference), c.want) << c.value;
}

} // namespace
