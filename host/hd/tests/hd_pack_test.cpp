// Texture files, the preload list, the material table and the fixed plates,
// on packs written to temporary folders.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "hd_common.h"
#include "hd_index.h"
#include "hd_pack.h"
#include "hd_world.h"
#include "hd_test_pack.h"

using namespace hdtest;

namespace {

// Points the pack setting at a fresh temporary folder for each test. TearDown resets the module
// while the folder still exists, since members are destroyed after it.
class HdPackTest : public ::testing::Test {
protected:
    TempDir dir;
    void SetUp() override { reset_pass({{"QVR1_HD_SCENE_PACK", dir.path.c_str()}}); }
    void TearDown() override { reset_pass(); }
};

TEST_F(HdPackTest, ValidPackLoadsWithCountAndResidentBytes) {
    const auto keys = sorted_keys(3);
    write_pack(dir.path, keys, 8, 4);
    ASSERT_TRUE(hd_preload_load());
    EXPECT_EQ(3u, hd_pack()->material_count);
    // Each native pixel becomes 4 x 4 HD pixels of 4 bytes, hence 64. One texture takes 8 * 4 * 64
    // = 2048 bytes and three take 6144.
    EXPECT_EQ(3u * 8 * 4 * 64, hd_pack()->resident_bytes);
    EXPECT_EQ(3u, hd_pack()->material_file_reads);
    for (const auto& k : keys) {
        const HdMaterial* m = hd_material_find(k.c_str());
        ASSERT_NE(nullptr, m);
        EXPECT_STREQ(k.c_str(), m->key);
        EXPECT_EQ(8, m->native_width);
        EXPECT_EQ(4, m->native_height);
    }
    const HdMaterial* first = hd_material_find(keys[0].c_str());
    // The pixels count up from a start value, so checking the first and the last of the 32 x 16
    // shows that the whole texture was read in place.
    EXPECT_EQ(0x11000000u, first->hd_pixels[0]);
    EXPECT_EQ(0x11000000u + 32 * 16 - 1, first->hd_pixels[32 * 16 - 1]);
    EXPECT_EQ(nullptr, hd_material_find(key_n(99).c_str()));
}

// Each case breaks one rule of the list. A refused list must leave the material table empty, even
// when some of its lines are good.
TEST_F(HdPackTest, BadPreloadListsAreRefusedWhole) {
    const auto keys = sorted_keys(3);
    std::string upper = keys[1];
    for (char& c : upper)
        if (c >= 'a' && c <= 'f') {
            // Turns the first letter of the middle key into upper case, 32 below the lower-case
            // letter in ASCII.
            c = (char)(c - 32);
            break;
        }
    const std::string good = preload_text(keys);
    std::vector<std::string> absent = {keys[0], key_n(77)};
    // Sorted, so that the order is right and the missing texture file is the one thing wrong with
    // this list.
    std::sort(absent.begin(), absent.end());
    std::string crlf = "QVHPv001 3\r\n";
    for (const auto& k : keys) crlf += k + "\r\n";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"CRLF line ends", crlf},
        {"header with an extra word", "QVHPv001 3 x\n" + keys[0] + "\n" + keys[1] + "\n" + keys[2] + "\n"},
        {"count 0", "QVHPv001 0\n"},
        {"count 65537", "QVHPv001 65537\n" + keys[0] + "\n"},
        {"equal keys", "QVHPv001 3\n" + keys[0] + "\n" + keys[0] + "\n" + keys[2] + "\n"},
        {"descending keys", "QVHPv001 2\n" + keys[1] + "\n" + keys[0] + "\n"},
        {"upper-case key", "QVHPv001 3\n" + keys[0] + "\n" + upper + "\n" + keys[2] + "\n"},
        {"empty trailing line", good + "\n"},
        {"fewer lines than the count", "QVHPv001 4\n" + keys[0] + "\n" + keys[1] + "\n" + keys[2] + "\n"},
        {"no final line feed", good.substr(0, good.size() - 1)},
        {"missing texture", preload_text(absent)},
        {"empty file", ""},
    };
    // The textures are written once and stay valid. The loop replaces just the list, so a refusal
    // comes from its text or from the key that has no file.
    write_pack(dir.path, keys, 4, 4);
    for (const auto& c : cases) {
        write_file(dir.path + "/preload.txt", c.text);
        EXPECT_FALSE(hd_preload_load()) << c.name;
        EXPECT_EQ(0u, hd_pack()->material_count) << c.name;
        EXPECT_EQ(0u, hd_pack()->resident_bytes) << c.name;
        EXPECT_EQ(nullptr, hd_material_find(keys[0].c_str())) << c.name;
    }
    // Blanks after the count are allowed.
    std::string spaced = "QVHPv001 3   \n";
    for (const auto& k : keys) spaced += k + "\n";
    write_file(dir.path + "/preload.txt", spaced);
    EXPECT_TRUE(hd_preload_load());
    EXPECT_EQ(3u, hd_pack()->material_count);
}

// Tests the header parser by itself: no keys follow, so a count of 65536 can be accepted here
// without a list of that length.
TEST_F(HdPackTest, HeaderCountLimits) {
    const struct {
        const char* line;
        bool ok;
        uint32_t count;
    } cases[] = {
        {"QVHPv001 65536\n", true, 65536}, {"QVHPv001 1\n", true, 1},        {"QVHPv001 65537\n", false, 0},
        {"QVHPv001 0\n", false, 0},         {"QVHPv001 2 3\n", false, 0},     {"QVHPv001 7 \t \n", true, 7},
        {"QVHPv002 1\n", false, 0},         {"QVHPv001\n", false, 0},         {"QVHPv001 -1\n", false, 0},
    };
    for (const auto& c : cases) {
        uint32_t count = 0;
        size_t used = 0;
        const auto* data = reinterpret_cast<const uint8_t*>(c.line);
        EXPECT_EQ(c.ok, hd_list_header_parse(data, std::strlen(c.line), 128, "QVHPv001", &count, &used)) << c.line;
        if (c.ok) {
            EXPECT_EQ(c.count, count) << c.line;
            // The length reported as used includes the line feed and blanks before it, so the
            // first key starts right at that offset.
            EXPECT_EQ(std::strlen(c.line), used) << c.line;
        }
    }
}

TEST_F(HdPackTest, TextureSizeLimits) {
    const struct {
        // HD sizes, four times the native ones. Both sides must be non-zero multiples of 4, up to
        // 1368 x 896 (342 x 224 native). 1372 and 900 are each one step too large.
        int w, h;
        // Bytes added to or taken from the end of the file: the length must match the size in the
        // header exactly.
        int extra;
        bool ok;
    } cases[] = {
        {1368, 896, 0, true}, {1372, 4, 0, false}, {6, 4, 0, false},   {4, 900, 0, false}, {0, 4, 0, false},
        {4, 4, 1, false},     {4, 4, -1, false},   {64, 128, 0, true},
    };
    for (const auto& c : cases) {
        Bytes b = texture_bytes(c.w, c.h, 1);
        if (c.extra > 0) b.push_back(0);
        if (c.extra < 0) b.pop_back();
        const std::string path = dir.path + "/t.qvhd";
        write_file(path, b);
        int32_t w = -1, h = -1;
        // Expected sizes of 0 accept any valid size. The pixels returned belong to the caller, who
        // releases them with std::free.
        uint32_t* px = hd_texture_read(path, 0, 0, &w, &h);
        EXPECT_EQ(c.ok, px != nullptr) << c.w << "x" << c.h << " extra " << c.extra;
        if (px) {
            EXPECT_EQ(c.w / 4, w);
            EXPECT_EQ(c.h / 4, h);
        }
        std::free(px);
    }
    write_file(dir.path + "/t.qvhd", texture_bytes(64, 128, 1));
    // The file is 16 x 32 native, so an expected width of 32 must refuse it. Null is allowed for
    // the two size results.
    EXPECT_EQ(nullptr, hd_texture_read(dir.path + "/t.qvhd", 32, 32, nullptr, nullptr));
    uint32_t* px = hd_texture_read(dir.path + "/t.qvhd", 16, 32, nullptr, nullptr);
    EXPECT_NE(nullptr, px);
    std::free(px);
    px = hd_texture_read(dir.path + "/t.qvhd", 0, 32, nullptr, nullptr); // 0 skips the width test
    EXPECT_NE(nullptr, px);
    std::free(px);
    Bytes wrong = texture_bytes(4, 4, 1);
    // Changes one byte of the file's opening tag and leaves the length right, so the tag alone
    // causes the refusal.
    wrong[7] = '2';
    write_file(dir.path + "/t.qvhd", wrong);
    EXPECT_EQ(nullptr, hd_texture_read(dir.path + "/t.qvhd", 0, 0, nullptr, nullptr));
    EXPECT_EQ(nullptr, hd_texture_read(dir.path + "/absent.qvhd", 0, 0, nullptr, nullptr));
}

TEST_F(HdPackTest, PlatesMustBeExactlyOneWideHdFrame) {
    // One byte short and one byte long: both must be refused, with neither padding nor cutting.
    write_file(dir.path + "/fixed-hoard-wide.bgra", Bytes(kHdPlateBytes - 1, 7));
    write_file(dir.path + "/fixed-treehouse-wide.bgra", Bytes(kHdPlateBytes + 1, 7));
    hd_plates_load();
    EXPECT_EQ(nullptr, hd_pack()->plate_hoard);
    EXPECT_EQ(nullptr, hd_pack()->plate_treehouse);
    Bytes plate(kHdPlateBytes, 0);
    plate[0] = 1, plate[1] = 2, plate[2] = 3, plate[3] = 4;
    write_file(dir.path + "/fixed-treehouse-wide.bgra", plate);
    hd_plates_load();
    // The hoard file still has the wrong length. Plates load independently, so it must not stop
    // the treehouse plate.
    EXPECT_EQ(nullptr, hd_pack()->plate_hoard);
    ASSERT_NE(nullptr, hd_pack()->plate_treehouse);
    // The bytes are in the order blue, green, red, alpha and are read as a little-endian word, so
    // 1, 2, 3, 4 become 0x04030201.
    EXPECT_EQ(0x04030201u, hd_pack()->plate_treehouse[0]);
}

TEST_F(HdPackTest, LongPackPathLoadsItsOwnFiles) {
    std::string deep = dir.path;
    // Adds one folder at a time, since create_directory makes a single level. Each name has 200
    // characters, short enough for a file name, while the full path grows past 2048.
    while (deep.size() <= 2100) {
        deep += "/" + std::string(200, 'd');
        std::filesystem::create_directory(deep);
    }
    ASSERT_GT(deep.size(), 2048u);
    // SetUp chose the short folder, so the module is reset with the deep one before anything is
    // loaded.
    reset_pass({{"QVR1_HD_SCENE_PACK", deep.c_str()}});
    write_pack(deep, sorted_keys(2), 4, 4);
    EXPECT_TRUE(hd_preload_load());
    EXPECT_EQ(2u, hd_pack()->material_count);
}

// A named pipe under any pack file's name is refused at once, as a broken
// file is, and never blocks the frame loop (a block would hang this test).
TEST_F(HdPackTest, NamedPipesInThePackAreRefusedAtOnce) {
    const auto keys = sorted_keys(2);
    // A list with one entry that names a texture of this pack. It is needed by the
    // object-bases.bin case.
    const std::string silhouettes = index_text("QVHOs001", {{key_n(7), keys[0]}});
    const struct {
        const char* name;  // the pipe; "texture" is the second key's texture
        bool (*load)();
    } cases[] = {
        {"preload.txt", [] { return hd_preload_load(); }},
        {"texture", [] { return hd_preload_load(); }},
        {"background-centers.txt", [] { return hd_centers_load(); }},
        {"object-silhouettes.txt", [] { return hd_silhouettes_load(); }},
        {"object-bases.bin", [] { return hd_silhouettes_load(); }},
        {"connected-world.bin", [] { return hd_world_load_main(); }},
        {"fixed-hoard-wide.bgra", [] { return hd_plate_read("fixed-hoard-wide.bgra") != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts again from an empty folder, so that the pipe of the case before is gone and the
        // other files of the pack are regular ones.
        std::filesystem::remove_all(dir.path);
        std::filesystem::create_directory(dir.path);
        reset_pass({{"QVR1_HD_SCENE_PACK", dir.path.c_str()}});
        write_pack(dir.path, keys, 4, 4);
        // The bases are read along with the silhouette list, so a valid list has to be there for
        // the load to get as far as the pipe.
        if (std::string(c.name) == "object-bases.bin") write_file(dir.path + "/object-silhouettes.txt", silhouettes);
        const bool in_preload = std::string(c.name) == "preload.txt" || std::string(c.name) == "texture";
        if (!in_preload) {
            // The other loaders run on top of a good preload, which leaves the pipe as the reason
            // for the refusal.
            ASSERT_TRUE(hd_preload_load());
        }
        const std::string file = dir.path + "/" + (in_preload && c.name[0] == 't' ? keys[1] + ".qvhd" : c.name);
        // mkfifo fails when the name exists, so the regular file written by write_pack is removed
        // first.
        std::filesystem::remove(file);
        ASSERT_EQ(0, mkfifo(file.c_str(), 0644));
        EXPECT_FALSE(c.load());
    }
}

// The preload ends, as any failure does, when its textures reach the
// resident budget, and says so.
TEST_F(HdPackTest, PreloadStopsAtItsResidentBudget) {
    write_pack(dir.path, sorted_keys(3), 8, 4);
    // The default budget must leave room for this small pack of 6144 bytes.
    EXPECT_GT(hd_preload_budget(), 3u * 8 * 4 * 64);
    // One byte above the total, so the same pack still loads. The next budget, 4096, is the size
    // of two textures, and the load must fail before all three are held.
    hd_preload_set_budget(3u * 8 * 4 * 64 + 1);
    EXPECT_TRUE(hd_preload_load());
    hd_preload_set_budget(2u * 8 * 4 * 64);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(hd_preload_load());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("memory budget of 4096 bytes (the budget set by the program)"), std::string::npos) << err;
    // 0 brings back the default budget. Without it, the small one would stay in force for later
    // tests in the same process.
    hd_preload_set_budget(0);
    EXPECT_STREQ(hd_preload_budget_source(), "half of physical memory");
    // The failed load has also dropped the materials of the successful load before it.
    EXPECT_EQ(0u, hd_pack()->material_count);
    EXPECT_EQ(nullptr, hd_pack()->materials);
}

TEST_F(HdPackTest, NoPackFolderNoLoad) {
    // Resets without a pack setting, undoing the one made by SetUp, so both loads have no folder
    // to read from and must fail plainly.
    reset_pass();
    EXPECT_FALSE(hd_preload_load());
    EXPECT_EQ(nullptr, hd_plate_read("fixed-hoard-wide.bgra"));
}

} // namespace
