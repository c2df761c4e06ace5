// Background-centre and object-silhouette indexes and the object bases.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "hd_common.h"
#include "hd_index.h"
#include "hd_pack.h"
#include "hd_test_pack.h"

using namespace hdtest;

namespace {

// Builds small packs in a temporary directory and checks the index files that map a hash of native
// pixels to a material. A test calls load first, because index lines name materials that must
// already be known, then writes an index file, runs its loader and looks pixels up. Results are
// read from the finders and from the counts and hit counters in hd_pack, which the tests share and
// reset_pass clears at both ends. A loader that refuses a file must leave its count at 0.
class HdIndexTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string m32, m16, wide, obj; // materials: 32x32, 32x16, 129x1, 3x2
    void SetUp() override { reset_pass(); }
    void TearDown() override { reset_pass(); }

    // A pack with four materials of different sizes.
    void load(bool centers) {
        // The centre index has its own switch; silhouettes load with it on or off.
        reset_pass({{"QVR1_HD_SCENE_PACK", dir.path.c_str()}, {"QVR1_HD_EXACT_CENTERS", centers ? "1" : "0"}});
        auto keys = sorted_keys(4);
        const int sizes[4][2] = {{32, 32}, {32, 16}, {129, 1}, {3, 2}};
        std::string text = "QVHPv001 4\n";
        for (int i = 0; i < 4; ++i) {
            // Texture files hold four texels per native pixel each way, so 32 x 16 is written as
            // 128 x 64.
            write_file(dir.path + "/" + keys[i] + ".qvhd", texture_bytes(sizes[i][0] * 4, sizes[i][1] * 4, 5));
            text += keys[i] + "\n";
        }
        write_file(dir.path + "/preload.txt", text);
        m32 = keys[0], m16 = keys[1], wide = keys[2], obj = keys[3];
        // A failed assertion here leaves load, not the test that called it.
        ASSERT_TRUE(hd_preload_load());
    }
};

TEST_F(HdIndexTest, CentreIndexLoadsAndFinds) {
    load(true);
    std::vector<uint32_t> tile(1024);
    for (int i = 0; i < 1024; ++i) tile[i] = 0xFF000000u | (uint32_t)i;
    // The key covers the raw bytes of a 32 x 32 tile, 1024 pixels of 4 bytes, so colours count as
    // well as shape.
    const std::string centre = key_of(tile.data(), 4096);
    write_file(dir.path + "/background-centers.txt", index_text("QVHCv001", {{centre, m32}}));
    ASSERT_TRUE(hd_centers_load());
    EXPECT_EQ(1u, hd_pack()->center_count);
    EXPECT_EQ(hd_material_find(m32.c_str()), hd_center_find(tile.data()));
    EXPECT_EQ(1u, hd_pack()->center_alias_hits);
    // One flipped bit gives another key: nothing is found and the hit counter stays at 1.
    tile[5] ^= 1;
    EXPECT_EQ(nullptr, hd_center_find(tile.data()));
    EXPECT_EQ(1u, hd_pack()->center_alias_hits);
}

TEST_F(HdIndexTest, BadIndexFilesAreRefusedWhole) {
    load(true);
    const std::string a = key_n(1000), b = key_n(1001);
    // Keys must rise through the file. Sorting the two keeps the size cases from failing for their
    // order instead.
    const std::string lo = a < b ? a : b, hi = a < b ? b : a;
    // In the two-entry size cases the first entry is good, so a count of 0 shows that it was
    // dropped too. A proper line is 64 + 1 + 64 characters and a newline, 130 bytes; cutting one
    // character gives the 129 case.
    const struct {
        const char* name;
        const char* file;
        std::string text;
    } cases[] = {
        {"centre material 32x16", "background-centers.txt", index_text("QVHCv001", {{lo, m32}, {hi, m16}})},
        {"silhouette material 129 wide", "object-silhouettes.txt", index_text("QVHOs001", {{lo, obj}, {hi, wide}})},
        {"129-character line", "background-centers.txt", "QVHCv001 1\n" + lo + " " + m32.substr(1) + "\n"},
        {"tab for the blank", "background-centers.txt", "QVHCv001 1\n" + lo + "\t" + m32 + "\n"},
        {"keys out of order", "object-silhouettes.txt", index_text("QVHOs001", {{hi, obj}, {lo, obj}})},
        {"missing material", "object-silhouettes.txt", index_text("QVHOs001", {{lo, key_n(5000)}})},
        {"trailing byte", "background-centers.txt", index_text("QVHCv001", {{lo, m32}}) + "x"},
        {"wrong magic", "object-silhouettes.txt", index_text("QVHCv001", {{lo, obj}})},
    };
    for (const auto& c : cases) {
        write_file(dir.path + "/" + c.file, c.text);
        const bool centres = std::strcmp(c.file, "background-centers.txt") == 0;
        EXPECT_FALSE(centres ? hd_centers_load() : hd_silhouettes_load()) << c.name;
        EXPECT_EQ(0u, centres ? hd_pack()->center_count : hd_pack()->silhouette_count) << c.name;
        std::remove((dir.path + "/" + c.file).c_str());
    }
}

TEST_F(HdIndexTest, CentreSwitchOffNeverOpensTheFile) {
    load(false);
    // A valid centre file is present, yet nothing is loaded.
    write_file(dir.path + "/background-centers.txt", index_text("QVHCv001", {{key_n(1), m32}}));
    // The file has a good key and a 32 x 32 material, so the switch alone causes the refusal.
    EXPECT_FALSE(hd_centers_load());
    EXPECT_EQ(0u, hd_pack()->center_count);
}

TEST_F(HdIndexTest, SilhouettesWithAndWithoutBases) {
    load(false);
    const uint32_t img[6] = {1, 0, 2, 0, 0, 3}; // 3 x 2
    char skey[65];
    hd_silhouette_key(img, 3, 2, skey);
    write_file(dir.path + "/object-silhouettes.txt", index_text("QVHOs001", {{skey, obj}}));
    ASSERT_TRUE(hd_silhouettes_load()); // no bases file
    EXPECT_EQ(1u, hd_pack()->silhouette_count);
    // Other colours at the same non-zero positions give the same key, unlike the centre index.
    const uint32_t recoloured[6] = {9, 0, 9, 0, 0, 9};
    EXPECT_EQ(hd_material_find(obj.c_str()), hd_silhouette_find(recoloured, 3, 2));
    EXPECT_EQ(1u, hd_pack()->object_silhouette_hits);

    write_file(dir.path + "/object-bases.bin", bases_bytes({{obj, 3, 2, 0xFF000010}}));
    ASSERT_TRUE(hd_silhouettes_load());
    const HdMaterial* m = hd_material_find(obj.c_str());
    ASSERT_NE(nullptr, m->object_base);
    // The base pixels count up from 0xFF000010, so the sixth and last of 3 x 2 is 0xFF000015.
    EXPECT_EQ(0xFF000015u, m->object_base[5]);

    // The wrong-size record, 2 x 3, has the same six pixels as the 3 x 2 material, so comparing
    // the pixel count would not catch it.
    const struct {
        const char* name;
        Bytes bytes;
    } bad[] = {
        {"count 0", bases_bytes({}, 0)},
        {"missing material", bases_bytes({{key_n(4242), 3, 2, 0}})},
        {"wrong size", bases_bytes({{obj, 2, 3, 0}})},
        {"trailing byte", [&] {
             Bytes b = bases_bytes({{obj, 3, 2, 0}});
             b.push_back(0);
             return b;
         }()},
        {"short record", [&] {
             Bytes b = bases_bytes({{obj, 3, 2, 0}});
             b.pop_back();
             return b;
         }()},
    };
    for (const auto& c : bad) {
        // A good file is loaded first in each round, so the checks after the bad one prove that
        // the old index and base were cleared, not just never set.
        write_file(dir.path + "/object-bases.bin", bases_bytes({{obj, 3, 2, 0xFF000010}}));
        ASSERT_TRUE(hd_silhouettes_load()) << c.name;
        write_file(dir.path + "/object-bases.bin", c.bytes);
        EXPECT_FALSE(hd_silhouettes_load()) << c.name;
        EXPECT_EQ(0u, hd_pack()->silhouette_count) << c.name;
        EXPECT_EQ(nullptr, hd_material_find(obj.c_str())->object_base) << c.name;
        EXPECT_EQ(nullptr, hd_silhouette_find(img, 3, 2)) << c.name;
    }
}

TEST_F(HdIndexTest, SilhouetteKeyBytes) {
    const uint32_t img[9] = {0xFF000001, 0, 0, 0, 0, 0, 0, 0, 0xFF000002};
    char key[65];
    hd_silhouette_key(img, 3, 3, key);
    // Two 16-bit sizes of 3, low byte first, then one bit per pixel from bit 0 up. Pixel 0 sets
    // bit 0 of the first mask byte, and pixel 8 sets bit 0 of the second.
    const uint8_t expected[6] = {0x03, 0x00, 0x03, 0x00, 0x01, 0x01};
    EXPECT_EQ(key_of(expected, 6), std::string(key));
}

TEST_F(HdIndexTest, SilhouetteFindRejectsSizesBeforeHashing) {
    load(false);
    const uint32_t img[6] = {1, 1, 1, 1, 1, 1};
    char skey[65];
    hd_silhouette_key(img, 3, 2, skey);
    write_file(dir.path + "/object-silhouettes.txt", index_text("QVHOs001", {{skey, obj}}));
    ASSERT_TRUE(hd_silhouettes_load());
    // The index holds a valid entry, so the null results below come from the sizes: width 0 and
    // width 129 are both out of range.
    std::vector<uint32_t> big(129 * 2, 1);
    EXPECT_EQ(nullptr, hd_silhouette_find(big.data(), 0, 2));
    EXPECT_EQ(nullptr, hd_silhouette_find(big.data(), 129, 2));
    EXPECT_EQ(nullptr, hd_silhouette_find(nullptr, 129, 1)); // never reads the pixels
    EXPECT_EQ(0u, hd_pack()->object_silhouette_hits);
}

} // namespace
