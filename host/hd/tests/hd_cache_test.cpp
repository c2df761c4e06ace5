// The HD scene texture cache: keys, hits, eviction, alias lookups, reads
// and the export files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hd_cache.h"
#include "hd_common.h"
#include "hd_index.h"
#include "hd_pack.h"
#include "hd_test_pack.h"

using namespace hdtest;

namespace {

// Fills and queries the texture cache through its acquire calls and checks the entry returned, the
// shared counters and the files left in temporary folders. An acquire looks up a key, made from
// the pixels or from separate key data, and on a miss adds an entry and tries to find HD pixels
// for it in the pack. Settings take effect through reset_pass, so a test calls it before the loads
// and acquires that depend on them. The helper below makes opaque images whose colours follow from
// the seed, so different seeds give different keys.
std::vector<uint32_t> image(int w, int h, uint32_t seed) {
    std::vector<uint32_t> px((size_t)w * h);
    for (size_t i = 0; i < px.size(); ++i) px[i] = 0xFF000000u | (seed * 7919u + (uint32_t)i);
    return px;
}

// Resets the pass before and after each test, because the cache, the pack and their counters are
// global. The three folders are new for each test and serve as the pack, the export target and the
// target for missing textures.
class HdCacheTest : public ::testing::Test {
protected:
    TempDir dir, out, missing;
    void SetUp() override { reset_pass(); }
    void TearDown() override { reset_pass(); }
};

TEST_F(HdCacheTest, SamePixelsTwiceGiveOneEntryAndOneExport) {
    reset_pass({{"QVR1_HD_SCENE_EXPORT", out.path.c_str()}});
    const auto px = image(4, 2, 1);
    HdCacheEntry* a = hd_cache_acquire_pixels(px.data(), 4, 2, "object");
    ASSERT_NE(nullptr, a);
    // Saved by value: the second acquire returns the same entry and updates its last use in place.
    const uint64_t first_use = a->last_use;
    HdCacheEntry* b = hd_cache_acquire_pixels(px.data(), 4, 2, "object");
    EXPECT_EQ(a, b);
    EXPECT_GT(b->last_use, first_use);
    EXPECT_EQ(1u, hd_cache()->count);
    EXPECT_EQ(2u, file_count(out.path)); // one PAM, one sidecar
    // Without separate key data the key is that of the raw pixel bytes, here 8 pixels * 4 = 32
    // bytes.
    EXPECT_EQ(key_of(px.data(), px.size() * 4), std::string(a->key));
    EXPECT_EQ(nullptr, a->hd_pixels);
}

TEST_F(HdCacheTest, SizeClashCountsAFailure) {
    const auto px = image(4, 4, 2);
    ASSERT_NE(nullptr, hd_cache_acquire(px.data(), 4, 4, "object", "same", 4));
    // The key comes from the 4 bytes of key data, so both calls look up the same entry, and 2 x 8
    // has the same 16 pixels as 4 x 4. The differing width and height are what make the call fail,
    // and the first entry stays.
    EXPECT_EQ(nullptr, hd_cache_acquire(px.data(), 2, 8, "object", "same", 4));
    EXPECT_EQ(1u, hd_cache()->failures);
    EXPECT_EQ(1u, hd_cache()->count);
}

TEST_F(HdCacheTest, FullCacheEvictsTheOldestNotUsedThisFrame) {
    const uint32_t px[1] = {0xFF123456};
    // The pixel is the same each time; the index i as key data gives each entry its own key. The
    // entries fill in index order, which the checks on entries 7, 9 and 10 below rely on.
    for (uint32_t i = 0; i < kHdCacheCapacity; ++i) ASSERT_NE(nullptr, hd_cache_acquire(px, 1, 1, "object", &i, 4));
    EXPECT_EQ(kHdCacheCapacity, hd_cache()->count);
    // All used this frame: a new image fails and nothing changes.
    const uint32_t fresh = 100000;
    EXPECT_EQ(nullptr, hd_cache_acquire(px, 1, 1, "object", &fresh, 4));
    EXPECT_EQ(1u, hd_cache()->failures);
    EXPECT_EQ(0u, hd_cache()->evictions);

    // Without this the marks from the filling loop would still protect all entries, and the next
    // acquire would fail as the last one did.
    hd_cache_clear_frame_marks();
    // Entries 7 and 9 share the smallest last use; the lower index goes first.
    HdCache* c = hd_cache();
    c->entries[7].last_use = 0;
    c->entries[9].last_use = 0;
    // Entry 3 gets the same smallest last use as 7 and 9 and has a lower index than both, so its
    // mark alone keeps it from being chosen.
    c->entries[3].used_this_frame = 1;
    c->entries[3].last_use = 0; // used this frame: not a candidate
    // A shared HD image must survive the eviction.
    static uint32_t shared_hd[16] = {};
    // This is static storage, so an eviction that tried to free it would corrupt the heap. The
    // shared flag tells the cache to drop the pointer without freeing.
    c->entries[7].hd_pixels = shared_hd;
    c->entries[7].hd_shared = 1;
    // Copied as a string, because the acquire below overwrites the key inside this entry.
    const std::string evicted = c->entries[7].key;
    HdCacheEntry* e = hd_cache_acquire(px, 1, 1, "object", &fresh, 4);
    ASSERT_EQ(&c->entries[7], e);
    EXPECT_EQ(1u, c->evictions);
    EXPECT_NE(evicted, std::string(e->key));
    // The evicted key is gone and the other keys are still found.
    const uint32_t seven = 7, nine = 9, ten = 10;
    const uint64_t before = c->evictions;
    // Entry 9 is still found by its key after the removal of entry 7, and being acquired it is now
    // marked as used this frame.
    EXPECT_EQ(&c->entries[9], hd_cache_acquire(px, 1, 1, "object", &nine, 4));
    EXPECT_EQ(&c->entries[10], hd_cache_acquire(px, 1, 1, "object", &ten, 4));
    EXPECT_EQ(before, c->evictions);
    // Key 7 was evicted, so it has to come in as a new image at the cost of another entry. Slot 7
    // now holds the fresh image, used this frame, so a different slot is taken.
    HdCacheEntry* back = hd_cache_acquire(px, 1, 1, "object", &seven, 4);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(before + 1, c->evictions);
    EXPECT_NE(&c->entries[7], back);
}

TEST_F(HdCacheTest, AliasLookupsFollowTheKind) {
    // A 32x32 material reached through the centre index, and one reached
    // through the silhouette index.
    auto keys = sorted_keys(2);
    write_pack(dir.path, keys, 32, 32);
    reset_pass({{"QVR1_HD_SCENE_PACK", dir.path.c_str()},
                {"QVR1_HD_SCENE_PRELOAD", "1"},
                {"QVR1_HD_EXACT_CENTERS", "1"},
                {"QVR1_HD_MISSING_EXPORT", missing.path.c_str()}});
    ASSERT_TRUE(hd_preload_load());
    const auto tile = image(32, 32, 3);
    char skey[65];
    hd_silhouette_key(tile.data(), 32, 32, skey);
    // Maps the key of the tile's 4096 bytes (32 * 32 * 4) to the first material, while the next
    // line maps its silhouette to the second. One tile can therefore show which index was used.
    write_file(dir.path + "/background-centers.txt", index_text("QVHCv001", {{key_of(tile.data(), 4096), keys[0]}}));
    write_file(dir.path + "/object-silhouettes.txt", index_text("QVHOs001", {{skey, keys[1]}}));
    ASSERT_TRUE(hd_centers_load());
    ASSERT_TRUE(hd_silhouettes_load());

    // The key data gives the entry a key of its own that is not a material key, so a direct lookup
    // finds nothing and the alias has to supply the pixels.
    HdCacheEntry* bg = hd_cache_acquire(tile.data(), 32, 32, "background", "ctx-a", 5);
    ASSERT_NE(nullptr, bg);
    // Equal pointers show that the entry borrows the preloaded pixels instead of copying them,
    // which is why the shared flag is set.
    EXPECT_EQ(hd_material_find(keys[0].c_str())->hd_pixels, bg->hd_pixels);
    EXPECT_EQ(1, bg->hd_shared);
    EXPECT_EQ(0, bg->material_index);
    // Same pixels, other kind: the object gets the second material. The centre counter stays at 1
    // below, so the object did not go through the centre index.
    HdCacheEntry* ob = hd_cache_acquire(tile.data(), 32, 32, "object", "ctx-b", 5);
    ASSERT_NE(nullptr, ob);
    EXPECT_EQ(hd_material_find(keys[1].c_str())->hd_pixels, ob->hd_pixels);
    EXPECT_EQ(1u, hd_pack()->center_alias_hits);
    EXPECT_EQ(1u, hd_pack()->object_silhouette_hits);
    EXPECT_EQ(0u, file_count(missing.path));
    // Another opaque background tile has the same silhouette but no centre
    // entry: backgrounds never use the silhouette index.
    const auto other = image(32, 32, 4);
    HdCacheEntry* bg2 = hd_cache_acquire(other.data(), 32, 32, "background", "ctx-c", 5);
    ASSERT_NE(nullptr, bg2);
    EXPECT_EQ(nullptr, bg2->hd_pixels);
    EXPECT_EQ(1u, hd_pack()->object_silhouette_hits);
    EXPECT_EQ(2u, file_count(missing.path)); // image and sidecar, no context for 5 bytes of key data
    EXPECT_EQ(2u, hd_pack()->material_file_reads); // the preload's only
}

TEST_F(HdCacheTest, DirectKeyMaterialOfAnotherSizeCountsAsMissing) {
    const auto px = image(8, 8, 4);
    const std::string key = key_of(px.data(), px.size() * 4);
    // The material is stored under the image's own key but for a native size of 4 x 4, so the key
    // matches and the 8 x 8 size does not.
    write_pack(dir.path, {key}, 4, 4);
    reset_pass({{"QVR1_HD_SCENE_PACK", dir.path.c_str()},
                {"QVR1_HD_SCENE_PRELOAD", "1"},
                {"QVR1_HD_MISSING_EXPORT", missing.path.c_str()}});
    ASSERT_TRUE(hd_preload_load());
    HdCacheEntry* e = hd_cache_acquire_pixels(px.data(), 8, 8, "object");
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(nullptr, e->hd_pixels);
    EXPECT_TRUE(file_exists(missing.path + "/" + key + ".pam"));
}

TEST_F(HdCacheTest, FailedPreloadSendsEveryImageToTheMissingFolder) {
    // An empty preload list makes the load fail. The texture written below has the right key and
    // size (2 * 4 = 8), yet it is not read: after a failed preload there is no fallback to single
    // files.
    write_file(dir.path + "/preload.txt", std::string("QVHPv001 0\n"));
    const auto px = image(2, 2, 5);
    const std::string key = key_of(px.data(), 16);
    write_file(dir.path + "/" + key + ".qvhd", texture_bytes(8, 8, 1));
    reset_pass({{"QVR1_HD_SCENE_PACK", dir.path.c_str()},
                {"QVR1_HD_SCENE_PRELOAD", "1"},
                {"QVR1_HD_MISSING_EXPORT", missing.path.c_str()}});
    EXPECT_FALSE(hd_preload_load());
    HdCacheEntry* e = hd_cache_acquire_pixels(px.data(), 2, 2, "object");
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(nullptr, e->hd_pixels);
    EXPECT_EQ(0u, hd_pack()->material_file_reads);
    EXPECT_TRUE(file_exists(missing.path + "/" + key + ".pam"));
    EXPECT_TRUE(file_exists(missing.path + "/" + key + ".json"));
}

TEST_F(HdCacheTest, PackReadWithoutPreloadOwnsItsPixels) {
    const auto px = image(2, 2, 6);
    const std::string key = key_of(px.data(), 16);
    write_file(dir.path + "/" + key + ".qvhd", texture_bytes(8, 8, 0xAB000000));
    reset_pass({{"QVR1_HD_SCENE_PACK", dir.path.c_str()}});
    HdCacheEntry* e = hd_cache_acquire_pixels(px.data(), 2, 2, "object");
    ASSERT_NE(nullptr, e);
    ASSERT_NE(nullptr, e->hd_pixels);
    // Read from its own file and not from the preload, so the entry owns the pixels and the shared
    // flag is clear.
    EXPECT_EQ(0, e->hd_shared);
    // The 2 x 2 image has 8 x 8 = 64 HD pixels, and the test texture counts up from its seed, so
    // the last one is the seed plus 63.
    EXPECT_EQ(0xAB000000u + 63, e->hd_pixels[63]);
    EXPECT_EQ(1u, hd_pack()->material_file_reads);
    // A texture of another size is no match.
    const auto px2 = image(4, 2, 7);
    // A 4 x 2 image needs a 16 x 8 texture; the file found under its key is 8 x 8 and is rejected.
    write_file(dir.path + "/" + key_of(px2.data(), 32) + ".qvhd", texture_bytes(8, 8, 1));
    EXPECT_EQ(nullptr, hd_cache_acquire_pixels(px2.data(), 4, 2, "object")->hd_pixels);
}

TEST_F(HdCacheTest, ContextImageOnlyForFullBackgroundKeyData) {
    reset_pass({{"QVR1_HD_MISSING_EXPORT", missing.path.c_str()}});
    const auto tile = image(32, 32, 8);
    const auto context = image(48, 48, 9);
    // The key data is the 48 x 48 context image itself, 48 * 48 * 4 = 9216 bytes, which is the
    // length that gets a context file written.
    HdCacheEntry* a = hd_cache_acquire(tile.data(), 32, 32, "background", context.data(), 9216);
    ASSERT_NE(nullptr, a);
    EXPECT_TRUE(file_exists(missing.path + "/" + a->key + "-context.pam"));
    std::vector<uint8_t> canonical(4104, 3);
    HdCacheEntry* b = hd_cache_acquire(tile.data(), 32, 32, "background", canonical.data(), canonical.size());
    ASSERT_NE(nullptr, b);
    EXPECT_FALSE(file_exists(missing.path + "/" + b->key + "-context.pam"));
    EXPECT_TRUE(file_exists(missing.path + "/" + b->key + ".pam"));
    // Three files for the first entry (image, sidecar, context) and two for the second. The tile
    // is the same, but the key data differs, so the names do not collide.
    EXPECT_EQ(5u, file_count(missing.path));
}

TEST_F(HdCacheTest, ExportsAreByteExact) {
    reset_pass({{"QVR1_HD_SCENE_EXPORT", out.path.c_str()}, {"QVR1_HD_MISSING_EXPORT", missing.path.c_str()}});
    const uint32_t px[2] = {0x80112233, 0x00445566}; // 2 x 1
    HdCacheEntry* e = hd_cache_acquire_pixels(px, 2, 1, "object");
    ASSERT_NE(nullptr, e);
    const std::string key = e->key;
    const std::string header = "P7\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    Bytes pam(header.begin(), header.end());
    // Each pixel goes from 0xAARRGGBB to the bytes R, G, B, A: 0x80112233 becomes 11 22 33 80. The
    // second pixel keeps its colour although its alpha is zero.
    for (uint8_t b : {0x11, 0x22, 0x33, 0x80, 0x44, 0x55, 0x66, 0x00}) pam.push_back(b);
    EXPECT_EQ(pam, read_file(out.path + "/" + key + ".pam"));
    EXPECT_EQ(pam, read_file(missing.path + "/" + key + ".pam"));
    // The two sidecars differ in field order: the export puts kind last, the missing folder puts
    // it before width.
    const std::string ej = "{\"key\":\"" + key + "\",\"width\":2,\"height\":1,\"kind\":\"object\"}\n";
    const std::string mj = "{\"key\":\"" + key + "\",\"kind\":\"object\",\"width\":2,\"height\":1}\n";
    EXPECT_EQ(Bytes(ej.begin(), ej.end()), read_file(out.path + "/" + key + ".json"));
    EXPECT_EQ(Bytes(mj.begin(), mj.end()), read_file(missing.path + "/" + key + ".json"));
}

TEST_F(HdCacheTest, TouchStampsFromOne) {
    // Touching null must do nothing: it neither crashes nor uses up a stamp, since the first real
    // touch below still gets 1.
    hd_cache_touch(nullptr);
    HdCacheEntry e{};
    hd_cache_touch(&e);
    EXPECT_EQ(1u, e.last_use);
    EXPECT_EQ(1, e.used_this_frame);
    hd_cache_touch(&e);
    EXPECT_EQ(2u, e.last_use);
}

} // namespace
