// Connected-world tables and tile matching, on tiny worlds.
#include <gtest/gtest.h>

#include <vector>

#include "hd_common.h"
#include "hd_pack.h"
#include "hd_test_pack.h"
#include "hd_world.h"

using namespace hdtest;

namespace {

// Gives each test a fresh folder with two loaded materials. At four HD pixels per native pixel,
// the 128 x 128 file of m32 is a 32 x 32 material and the 256 x 256 file of m64 is a 64 x 64 one.
// Only the first has the size of a world cell, which holds 1024 pixels.
class HdWorldTest : public ::testing::Test {
protected:
    // TearDown runs before the members are destroyed, so the pass is reset while the folder still
    // exists.
    TempDir dir;
    std::string m32, m64;
    void SetUp() override {
        // The pack folder has to be set before hd_preload_load runs at the end of this method.
        reset_pass({{"QVR1_HD_SCENE_PACK", dir.path.c_str()}});
        auto keys = sorted_keys(2);
        m32 = keys[0];
        m64 = keys[1];
        write_file(dir.path + "/" + m32 + ".qvhd", texture_bytes(128, 128, 1));
        write_file(dir.path + "/" + m64 + ".qvhd", texture_bytes(256, 256, 1));
        write_file(dir.path + "/preload.txt", preload_text(keys));
        // A fatal failure here keeps the test body from running on a pack that was not loaded.
        ASSERT_TRUE(hd_preload_load());
    }
    void TearDown() override { reset_pass(); }

    // The empty pixel list makes world_bytes store 1024 zeros for the cell.
    std::vector<WorldCell> cells(size_t n, const std::string& key) { return std::vector<WorldCell>(n, {key, {}}); }
};

// The cells share the materials' pixels: freeing the pack frees the worlds
// first, so no cell is left pointing at freed pixels.
TEST_F(HdWorldTest, FreeingThePackFreesTheWorldsFirst) {
    // Three layers of one cell each, hence the three cells in the file.
    const uint32_t cols[3] = {1, 1, 1}, rows[3] = {1, 1, 1};
    std::vector<uint32_t> palette(256, 0xFF010203);
    write_file(dir.path + "/connected-world.bin", world_bytes(cols, rows, palette, cells(3, m32)));
    ASSERT_TRUE(hd_world_load_main());
    ASSERT_NE(nullptr, hd_world_main()->layers[0].cells);
    hd_pack_free();
    for (const HdWorldLayer& layer : hd_world_main()->layers) {
        EXPECT_EQ(nullptr, layer.cells);
        EXPECT_EQ(0u, layer.columns * layer.rows);
    }
    EXPECT_EQ(0u, hd_pack()->material_count);
}

TEST_F(HdWorldTest, LoadsAndRefusesWhole) {
    // 2 x 1 + 1 x 1 + 1 x 1 = 4 cells, the count each well-formed file below must carry.
    const uint32_t cols[3] = {2, 1, 1}, rows[3] = {1, 1, 1};
    std::vector<uint32_t> palette(256, 0xFF010203);
    write_file(dir.path + "/connected-world.bin", world_bytes(cols, rows, palette, cells(4, m32)));
    ASSERT_TRUE(hd_world_load_main());
    const HdWorld* w = hd_world_main();
    EXPECT_EQ(2u, w->layers[0].columns);
    // Compares pointers, not contents: the cell must refer to the material's own pixels, and
    // hd_shared records that it does.
    EXPECT_EQ(hd_material_find(m32.c_str())->hd_pixels, w->layers[2].cells[0].hd_pixels);
    EXPECT_EQ(1, w->layers[2].cells[0].hd_shared);

    // The cases using these sizes carry matching cell counts, 2 + 1 + 0 = 3 and 169 + 1 + 1 = 171,
    // so the size itself is the only thing to refuse.
    const uint32_t zero_rows[3] = {1, 1, 0}, too_wide[3] = {169, 1, 1};
    Bytes long_file = world_bytes(cols, rows, palette, cells(4, m32));
    long_file.push_back(0);
    std::vector<WorldCell> big = cells(4, m32);
    // The last cell is the wrong one, after three usable cells, so the check for null cells also
    // covers a load that fails near its end.
    big[3].key = m64;
    std::string bad_key = m32;
    // G is not a hex digit, and the key keeps its length, so the rest of the file stays aligned.
    bad_key[10] = 'G';
    std::vector<WorldCell> invalid = cells(4, m32);
    invalid[0].key = bad_key;
    // Each case departs from a loadable file in one respect. The short file drops two bytes from
    // long_file, which already has one too many, and so ends one byte early.
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"layer 2 with 0 rows", world_bytes(cols, zero_rows, palette, cells(3, m32))},
        {"169 columns", world_bytes(too_wide, rows, palette, cells(171, m32))},
        {"64 x 64 material", world_bytes(cols, rows, palette, big)},
        {"one extra byte", long_file},
        {"one byte short", Bytes(long_file.begin(), long_file.end() - 2)},
        {"invalid key", world_bytes(cols, rows, palette, invalid)},
        {"missing material", world_bytes(cols, rows, palette, cells(4, key_n(999)))},
    };
    for (const auto& c : cases) {
        write_file(dir.path + "/connected-cave.bin", c.bytes);
        EXPECT_FALSE(hd_world_load("connected-cave.bin", hd_world_cave())) << c.name;
        // A refused file must leave no layer with cells, not even the layers whose data was good.
        for (const HdWorldLayer& l : hd_world_cave()->layers) EXPECT_EQ(nullptr, l.cells) << c.name;
    }
    EXPECT_FALSE(hd_world_load("absent.bin", hd_world_cave()));
}

// Adds a current cave world of 25 equal cells (4 x 3, 4 x 3 and 1 x 1) and a decoded cell that
// matches each of them in full. Tests then alter single pixels or the position asked for.
class HdWorldMatchTest : public HdWorldTest {
protected:
    std::vector<uint32_t> expected; // the world cell's stored pixels
    std::vector<uint32_t> cell;     // the decoded cell
    std::vector<uint16_t> index;
    void SetUp() override {
        // Must come first: it resets the pass and loads m32, which the cells of the world name.
        HdWorldTest::SetUp();
        std::vector<uint32_t> palette(256);
        // A grey ramp with full alpha: entry 5 is 0xFF050505. Even entry 0 is 0xFF000000, distinct
        // from the 0 that stands for transparent.
        for (int i = 0; i < 256; ++i) palette[i] = 0xFF000000u | (uint32_t)i * 0x010101u;
        expected.assign(1024, 0);
        cell.assign(1024, 0);
        index.assign(1024, 0);
        for (int i = 0; i < 1024; ++i) {
            if (i % 5 == 0) continue; // transparent pixels
            // The stored colour is chosen by the low byte alone, so a full match also shows that
            // the 0x300 above it does not affect the comparison.
            index[i] = (uint16_t)(0x300 | (i & 0xFF));
            expected[i] = palette[i & 0xFF];
            cell[i] = 0xFF00FF00u; // the live colour differs from the canonical one
        }
        const uint32_t cols[3] = {4, 4, 1}, rows[3] = {3, 3, 1};
        std::vector<WorldCell> cs(25, {m32, expected});
        write_file(dir.path + "/connected-cave.bin", world_bytes(cols, rows, palette, cs));
        ASSERT_TRUE(hd_world_load("connected-cave.bin", hd_world_cave()));
        HdWorldFrame* f = hd_world_frame();
        f->current = hd_world_cave();
        // Origin and scene position are equal, so the view starts exactly at the world's left
        // edge.
        f->origin_x = kHdCaveOriginX;
        f->active = true;
        f->frame_width = 256;
        f->scene_world_x = kHdCaveOriginX;
        f->scene_world_y = 0;
    }
};

TEST_F(HdWorldMatchTest, BlockMaskAndPixelRules) {
    // Starts at a value other than the expected one, so the check proves that the call wrote the
    // mask.
    uint16_t mask = 1;
    const HdCacheEntry* hit = hd_world_match(1, 1, 1, 256, 256, cell.data(), index.data(), &mask);
    // Column 1, row 1 of a 4-column layer is index 1 * 4 + 1 = 5.
    EXPECT_EQ(&hd_world_cave()->layers[1].cells[5], hit);
    EXPECT_EQ(0xFFFF, mask);
    // One pixel of the top-left block differs.
    cell[0] = 0xFF000001; // opaque where the world expects transparent
    // A partial match still returns the cell; only the mask tells which blocks agree. Bit 0 is the
    // top-left block, so 0xFFFF becomes 0xFFFE.
    EXPECT_NE(nullptr, hd_world_match(1, 1, 1, 256, 256, cell.data(), index.data(), &mask));
    EXPECT_EQ(0xFFFE, mask);
    // Each change is undone before the next, so that every mask shows the effect of one rule.
    cell[0] = 0;
    // A transparent decoded pixel matches only a stored 0.
    cell[1] = 0;
    hd_world_match(1, 1, 1, 256, 256, cell.data(), index.data(), &mask);
    EXPECT_EQ(0xFFFE, mask);
    cell[1] = 0xFF00FF00u;
    // The canonical colour of the index counts, not the live one.
    index[2] = (uint16_t)(index[2] + 1);
    // Index 0x302 became 0x303, which selects 0xFF030303 while the world stores 0xFF020202. The
    // live colour of the pixel did not change.
    hd_world_match(1, 1, 1, 256, 256, cell.data(), index.data(), &mask);
    EXPECT_EQ(0xFFFE, mask);
}

TEST_F(HdWorldMatchTest, InactiveAndOutOfRange) {
    uint16_t mask = 7;
    hd_world_frame()->active = false;
    // Null pixel pointers are allowed here because an inactive frame must be turned away before
    // any pixel is read. The mask is still cleared from 7 to 0.
    EXPECT_EQ(nullptr, hd_world_match(1, 0, 0, 256, 256, nullptr, nullptr, &mask));
    EXPECT_EQ(0, mask);
    hd_world_frame()->active = true;
    // Cell (3, 2) of a 4-column layer is index 11.
    EXPECT_EQ(&hd_world_cave()->layers[1].cells[11],
              hd_world_match(1, 3, 2, 256, 256, cell.data(), index.data(), &mask));
    // Column and row need their own range checks: (4, 0) would be index 4, which is a real cell,
    // the first of row 1.
    EXPECT_EQ(nullptr, hd_world_match(1, 4, 0, 256, 256, cell.data(), index.data(), &mask));
    EXPECT_EQ(nullptr, hd_world_match(1, 0, 3, 256, 256, cell.data(), index.data(), &mask));
    // Layer 0 takes world positions: left of the cave's origin gives null.
    EXPECT_NE(nullptr, hd_world_match(0, 0, 0, 256, 256, cell.data(), index.data(), &mask));
    hd_world_frame()->scene_world_x = kHdCaveOriginX - 64;
    EXPECT_EQ(nullptr, hd_world_match(0, 6, 0, 256, 256, cell.data(), index.data(), &mask));
    EXPECT_EQ(0, mask);
}

TEST_F(HdWorldMatchTest, ThreeColumnLayerIndexOutOfRange) {
    // The middle layer has 9 cells, so column 3, row 2 would be index 2 * 3 + 3 = 9, one past its
    // last cell. The file holds 1 + 9 + 1 = 11 cells in all.
    const uint32_t cols[3] = {1, 3, 1}, rows[3] = {1, 3, 1};
    std::vector<uint32_t> palette(256);
    std::vector<WorldCell> cs(11, {m32, expected});
    write_file(dir.path + "/w3.bin", world_bytes(cols, rows, palette, cs));
    ASSERT_TRUE(hd_world_load("w3.bin", hd_world_main()));
    // Replaces the cave world that SetUp made current.
    hd_world_frame()->current = hd_world_main();
    uint16_t mask = 0;
    EXPECT_EQ(nullptr, hd_world_match(1, 3, 2, 256, 256, cell.data(), index.data(), &mask));
}

} // namespace
