// The band pool: every index run exactly once, runs one after another, and
// the HD scene on it: the pooled HD frame, band statistics and scene-trace
// line equal the bands rendered in turn on the calling thread, which in turn
// equal the compositor pixel by pixel; the layers decoded on the pool equal
// the layers built one after another.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "hd_band_pool.h"
#include "hd_compose.h"
#include "hd_diag.h"
#include "hd_layer.h"
#include "hd_objects.h"
#include "hd_pack.h"
#include "hd_pass.h"
#include "hd_scene.h"
#include "hd_test_pack.h"
#include "snes/ppu/ppu.h"

using namespace hdtest;

namespace {

// Drives the band pool with counting callbacks, then uses it through the HD scene and the layer
// decoder, comparing pooled results with the same work done in turn. The scene tests share a
// fixture that draws one frame with the PPU, alters four pixels and ends the frame, so layers and
// objects are ready when a test body starts. The output buffer, band statistics and layer images
// sit behind global accessors and are overwritten by the next render or build, so a test copies
// the pooled result before starting the serial one. The compositor, called for one pixel at a
// time, is the reference for both.
TEST(HdBandPoolTest, EveryIndexRunsOnceInEveryRun) {
    std::atomic<int32_t> seen[300];
    for (int round = 0; round < 50; ++round) {
        // Run lengths jump about between 1 and 300: round 1 gives 37 + 1 = 38, round 8 gives 297
        // and round 9 gives 333 % 300 + 1 = 34. A short run after a long one shows up indexes left
        // over from the run before.
        const int32_t count = round == 0 ? 1 : (round * 37) % 300 + 1;
        for (auto& s : seen) s.store(0);
        hd_band_pool_run([](void* ctx, int32_t i) { static_cast<std::atomic<int32_t>*>(ctx)[i].fetch_add(1); }, seen,
                         count);
        // Reads all 300 counters, not just the first count, so an index past the end fails as well
        // as one skipped or run twice.
        for (int32_t i = 0; i < 300; ++i) ASSERT_EQ(i < count ? 1 : 0, seen[i].load()) << round << " " << i;
    }
    hd_band_pool_run(nullptr, nullptr, 5);  // nothing to run
    hd_band_pool_stop();
    EXPECT_EQ(0, hd_band_pool_workers());
    // Plain integers are enough here: each index touches its own slot, and the slots are read
    // after the run has returned. One call leaves i in slot i, a second would leave 2 * i.
    int32_t plain[16] = {};
    hd_band_pool_run([](void* ctx, int32_t i) { static_cast<int32_t*>(ctx)[i] += i; }, plain, 16);
    for (int32_t i = 0; i < 16; ++i) EXPECT_EQ(i, plain[i]);
    hd_band_pool_stop();
}

// Compares field by field, so padding bytes in the struct cannot make equal statistics differ.
bool same_stats(const HdBandStats& a, const HdBandStats& b) {
    return a.mismatches == b.mismatches && a.hits == b.hits && a.misses == b.misses && a.min_x == b.min_x &&
           a.max_x == b.max_x && a.min_y == b.min_y && a.max_y == b.max_y;
}

// A busy mode-1 frame drawn by the PPU: three layers over random tiles and
// 128 random sprites, 342 pixels wide, with a few output pixels changed
// before the snapshot so that some bands find mismatches.
class HdPooledSceneTest : public ::testing::Test {
protected:
    // The order matters: the trace path is set before reset_pass takes its pointer, the sprites
    // are captured before the first line is drawn, and the frame ends after the pixels have been
    // altered.
    void SetUp() override {
        trace = dir.path + "/trace.jsonl";
        reset_pass({{"QVR1_HD_SCENE", "1"}, {"QVR1_HD_SPRITES", "1"}, {"QVR1_HD_SCENE_TRACE", trace.c_str()}});
        ppu = ppu_create();
        wram.assign(0x20000, 0);
        wram[0x003E] = 22;
        frame.assign(342 * 224, 0);
        uint32_t s = 99;
        // A xorshift generator with a fixed seed, so the frame is the same on each run. The seed
        // must not be zero, because the sequence would then stay at zero.
        auto next = [&s] { return s ^= s << 13, s ^= s >> 17, s ^= s << 5; };
        for (auto& w : ppu->mem.vram) w = (uint16_t)next();
        for (auto& c : ppu->mem.cgram) c = (uint16_t)(next() & 0x7FFF);
        // The mask 0xFC3F clears bits 6 to 9 of the tile number, which leaves tiles 0 to 63 with
        // random palette, priority and flip bits.
        for (uint32_t m : {0x1000u, 0x1400u, 0x1800u})
            for (uint32_t i = 0; i < 1024; ++i) ppu->mem.vram[m + i] = (uint16_t)(next() & 0xFC3F);
        ppu->bgmode = 1, ppu->inidisp = 15, ppu->tm = 0x17, ppu->obsel = 2;
        // The map bases are bgsc >> 2 in steps of 0x400 words: 0x11 gives 0x1000, 0x16 gives
        // 0x1400 and 0x18 gives 0x1800, matching the maps filled above. The low two bits are the
        // map size. The nibbles of 0x0322 put the characters of BG1 and BG2 at 0x2000 and those of
        // BG3 at 0x3000.
        ppu->bgsc[0] = 0x11, ppu->bgsc[1] = 0x16, ppu->bgsc[2] = 0x18, ppu->tile_bases = 0x0322;
        // Writes the position word of each sprite, x in the low byte and y from 0 to 223 in the
        // high byte. The tile and attribute words keep what ppu_create left there.
        for (int i = 0; i < 128; ++i) ppu->mem.oam[i * 2] = (uint16_t)((next() % 256) | (next() % 224) << 8);
        ppu_set_output(ppu, frame.data(), 342 * 4, kPpuOutWholeLine);
        hd_sprite_capture(ppu, wram.data(), 0);
        for (int line = 0; line <= 224; ++line) {
            ppu_run_line(ppu, line);
            hd_sprite_render_line(ppu, line);
        }
        // Flips low bits in all three colour channels at (17, 0), (5, 40), (300, 100) and (341,
        // 223), the last being the final pixel of the frame. The composed colour can no longer
        // match there, so the output has to fall back to the native pixel.
        for (int i : {17, 40 * 342 + 5, 100 * 342 + 300, 223 * 342 + 341}) frame[i] ^= 0x00010203u;
        hd_frame_end(ppu);
    }
    void TearDown() override {
        ppu_free(ppu);
        reset_pass();
    }
    TempDir dir;
    std::string trace;
    PpuState* ppu = nullptr;
    std::vector<uint8_t> wram;
    std::vector<uint32_t> frame;
};

TEST_F(HdPooledSceneTest, PooledFrameStatisticsAndTraceEqualTheSerialBands) {
    ASSERT_GT(hd_objects()->count, 0u);
    int32_t scale = 0;
    const uint32_t* hd = hd_output_frame(frame.data(), 342, 224, &scale);
    ASSERT_EQ(4, scale);
    ASSERT_NE(hd, frame.data());
    const size_t n = (size_t)342 * 4 * 896;
    const std::vector<uint32_t> pooled(hd, hd + n);
    // The serial render below writes to the same statistics and the same output buffer, so both
    // are copied first.
    HdBandStats pooled_stats[kHdSceneBands];
    std::memcpy(pooled_stats, hd_scene_band_stats(), sizeof pooled_stats);
    uint32_t mismatches = 0, misses = 0;
    for (const HdBandStats& b : pooled_stats) mismatches += b.mismatches, misses += b.misses;
    EXPECT_GE(mismatches, 4u);
    EXPECT_GT(misses, 0u);

    // Clears the buffer so that a band the serial render skipped cannot pass on pixels left from
    // the pooled one.
    std::memset(const_cast<uint32_t*>(hd), 0, n * 4);
    hd_scene_render_bands(false);
    EXPECT_EQ(0, std::memcmp(pooled.data(), hd, n * 4));
    for (int32_t b = 0; b < kHdSceneBands; ++b) EXPECT_TRUE(same_stats(pooled_stats[b], hd_scene_band_stats()[b])) << b;
    hd_scene_write_trace(hd_scene_band_stats());
    const Bytes t = read_file(trace);
    const std::string text(t.begin(), t.end());
    const size_t end = text.find('\n');
    ASSERT_NE(std::string::npos, end);
    // The pooled render wrote the first line and the call above the second. Comparing the first
    // line with all the remaining text also fails if a third line was written.
    EXPECT_EQ(text.substr(0, end + 1), text.substr(end + 1)) << text;

    // The band renderer against the compositor itself, pixel by pixel.
    const HdSceneFrame* f = hd_scene();
    HdBandStats sum{};
    hd_band_stats_reset(&sum);
    for (int32_t y = 0; y < 224; ++y)
        for (int32_t x = 0; x < 342; ++x) {
            const uint32_t native = f->native[y * 342 + x];
            // Composes the pixel without HD textures and compares colour without the top byte. The
            // null counters keep this probe out of the hit and miss totals.
            const bool match = ((hd_scene_compose_pixel(x, y, 0, 0, 0, nullptr, nullptr) ^ native) & 0xFFFFFF) == 0;
            sum.mismatches += match ? 0 : 1;
            for (int32_t sy = 0; sy < 4; ++sy)
                for (int32_t sx = 0; sx < 4; ++sx) {
                    // A matching pixel is composed again for each of its 16 sub-pixels, which is
                    // where hits and misses are counted. A mismatch repeats the native pixel over
                    // the whole 4 x 4 block.
                    const uint32_t want = match ? hd_scene_compose_pixel(x, y, sx, sy, 1, &sum.hits, &sum.misses) : native;
                    // 1368 is the HD row length, 342 * 4. For x = 2, y = 1, sx = 3, sy = 2 the
                    // index is 6 * 1368 + 11 = 8219.
                    ASSERT_EQ(want, pooled[(size_t)(4 * y + sy) * 1368 + 4 * x + sx]) << x << "," << y;
                }
        }
    EXPECT_EQ(mismatches, sum.mismatches);
    EXPECT_EQ(misses, sum.misses);
}

// HD textures on some layer cells and on every object (some with an object
// base, some half transparent), in the plain, the mirrored-margin, the hoard
// and the treehouse plate settings: the pooled and the serial bands equal
// the compositor pixel by pixel, and count the same hits and misses.
TEST_F(HdPooledSceneTest, BandsWithHdTexturesMarginsAndPlatesEqualTheCompositor) {
    // Entries point into the inner vectors. Growing the outer vector moves those vectors but not
    // their heap buffers, so the pointers handed out earlier stay valid.
    std::vector<std::vector<uint32_t>> owned;
    std::vector<HdCacheEntry*> given;
    auto give_hd = [&](HdCacheEntry* e, uint32_t seed, bool base) {
        // Several cells or objects can share one cache entry. The first call fills it and later
        // ones leave it alone, so it enters the restore list once.
        if (!e || e->hd_pixels) return;
        owned.emplace_back((size_t)16 * e->native_width * e->native_height);
        for (size_t i = 0; i < owned.back().size(); ++i)
            owned.back()[i] = (i % 7 == 0 ? 0x80000000u : 0xFF000000u) | (uint32_t)((i + seed) * 2654435761u >> 8);
        e->hd_pixels = owned.back().data();
        // Marks the pixels as not owned by the entry, so an eviction during the test does not free
        // the vector's memory.
        e->hd_shared = 1;
        if (base) {
            owned.emplace_back((size_t)e->native_width * e->native_height, 0xFF102030u);
            e->object_base = owned.back().data();
        }
        given.push_back(e);
    };
    for (int32_t l = 0; l < 3; ++l)
        for (int32_t c = 0; c < kHdLayerCells * kHdLayerCells; c += 3) give_hd(hd_layer(l)->primary[c], c, false);
    for (uint32_t i = 0; i < hd_objects()->count; ++i) give_hd(hd_objects()->objects[i].entry, i, i % 2 == 0);
    std::vector<uint32_t> plate((size_t)1368 * 896);
    for (size_t i = 0; i < plate.size(); ++i) plate[i] = (i % 5 == 0 ? 0u : 0xFF000000u) | (uint32_t)(i * 40503u);
    HdPack* pack = hd_pack();
    pack->plate_hoard = plate.data();
    pack->plate_treehouse = plate.data();
    // The buffers are the test's: hand them back before the cache or the
    // pack would free them, whatever way the test ends.
    struct Restore {
        std::function<void()> undo;
        // Runs on a failed ASSERT too, since that returns from the body. Being declared after the
        // vectors, this object is destroyed before them, so no entry is left pointing at freed
        // pixels.
        ~Restore() { undo(); }
    } restore{[&] {
        pack->plate_hoard = nullptr;
        pack->plate_treehouse = nullptr;
        for (HdCacheEntry* e : given) {
            e->hd_pixels = nullptr;
            e->object_base = nullptr;
            e->hd_shared = 0;
        }
    }};

    HdSceneFrame* f = hd_scene();
    struct Case {
        const char* name;
        bool mirror;
        uint8_t plate_kind;
    };
    for (const Case& c : {Case{"plain", false, 0}, Case{"mirrored margins", true, 0}, Case{"hoard plate", true, 1},
                          Case{"treehouse plate", false, 2}}) {
        f->mirror_margins = c.mirror;
        f->fixed_plate_kind = c.plate_kind;
        int32_t scale = 0;
        hd_output_frame(frame.data(), 342, 224, &scale);  // the output buffer exists
        const size_t n = (size_t)1368 * 896;
        hd_scene_render_bands(true);
        const uint32_t* hd = hd_scene_output_frame(frame.data(), 342, 224);
        ASSERT_NE(nullptr, hd);
        const std::vector<uint32_t> pooled(hd, hd + n);
        uint32_t hits = 0, misses = 0;
        // Each band keeps its own counts. Their sum does not depend on which thread ran which
        // band, so it can be compared with the compositor's totals.
        for (int32_t b = 0; b < kHdSceneBands; ++b) hits += hd_scene_band_stats()[b].hits;
        for (int32_t b = 0; b < kHdSceneBands; ++b) misses += hd_scene_band_stats()[b].misses;
        hd_scene_render_bands(false);
        EXPECT_EQ(0, std::memcmp(pooled.data(), hd, n * 4)) << c.name;

        uint32_t want_hits = 0, want_misses = 0;
        // Stops after the first 4 x 4 block that differs, to avoid a flood of failures. The wanted
        // counts are then incomplete, so the two count checks below may fail along with it.
        bool same = true;
        for (int32_t y = 0; y < 224 && same; ++y)
            for (int32_t x = 0; x < 342 && same; ++x) {
                const uint32_t native = f->native[y * 342 + x];
                const bool match =
                    ((hd_scene_compose_pixel(x, y, 0, 0, 0, nullptr, nullptr) ^ native) & 0xFFFFFF) == 0;
                for (int32_t sy = 0; sy < 4; ++sy)
                    for (int32_t sx = 0; sx < 4; ++sx) {
                        const uint32_t want =
                            match ? hd_scene_compose_pixel(x, y, sx, sy, 1, &want_hits, &want_misses) : native;
                        if (want != pooled[(size_t)(4 * y + sy) * 1368 + 4 * x + sx]) {
                            ADD_FAILURE() << c.name << ": " << x << "," << y << " sub " << sx << "," << sy;
                            same = false;
                        }
                    }
            }
        EXPECT_EQ(want_hits, hits) << c.name;
        EXPECT_EQ(want_misses, misses) << c.name;
        if (c.plate_kind == 0) {
            EXPECT_GT(hits, 0u) << c.name;
        }
    }
}

TEST_F(HdPooledSceneTest, LayersDecodedOnThePoolEqualTheLayersOneAfterAnother) {
    hd_layers_build(ppu);
    std::vector<std::vector<uint8_t>> pooled;
    for (int32_t l = 0; l < 3; ++l) {
        const HdLayerImage* img = hd_layer(l);
        // Copies the raw bytes of the whole image struct, because the serial build below writes
        // into the same object.
        pooled.emplace_back(reinterpret_cast<const uint8_t*>(img), reinterpret_cast<const uint8_t*>(img + 1));
    }
    const uint64_t rebuilds = hd_layer_rebuilds();
    hd_layers_build(ppu);  // unchanged: no atlas rebuilt
    EXPECT_EQ(rebuilds, hd_layer_rebuilds());
    for (int32_t l = 0; l < 3; ++l) {
        HdLayerImage* img = hd_layer(l);
        // Wipes the decoded colours and hashes, so the comparison passes only if the serial build
        // really produces them again.
        std::memset(img->color, 0, sizeof img->color);
        std::memset(img->hash, 0, sizeof img->hash);
        hd_layer_build(ppu, l);
        EXPECT_EQ(0, std::memcmp(pooled[l].data(), img, sizeof *img)) << l;
    }
}

// A pooled build keeps a layer whose inputs are all unchanged; after a change
// to any of them the layers equal those decoded afresh one after another.
TEST_F(HdPooledSceneTest, LayersKeptFromTheLastBuildFollowEveryInputChange) {
    // One input change and its label for failure messages. Changes are not undone, so each row
    // works on the state left by the rows above it.
    struct Change {
        const char* name;
        std::function<void(PpuState*)> apply;
    };
    const Change changes[] = {
        {"nothing", [](PpuState*) {}},
        {"a character word", [](PpuState* p) { p->mem.vram[0x2000 + 37] ^= 0x0101; }},
        {"a tilemap word", [](PpuState* p) { p->mem.vram[0x1400 + 9] ^= 0x0007; }},
        {"a tilemap word of BG1 alone", [](PpuState* p) { p->mem.vram[0x1000 + 700] ^= 0x0003; }},
        {"a word of BG3's characters", [](PpuState* p) { p->mem.vram[0x3000 + 8 * 5 + 3] ^= 0x8001; }},
        {"a word no layer reads", [](PpuState* p) { p->mem.vram[0x7F00] ^= 0xFFFF; }},
        {"a colour", [](PpuState* p) { p->mem.cgram[33] ^= 0x0421; }},
        {"a layer's map size", [](PpuState* p) { p->bgsc[1] ^= 0x01; }},
        {"the character bases", [](PpuState* p) { p->tile_bases ^= 0x0010; }},
        {"the BG3 priority bit", [](PpuState* p) { p->bgmode ^= 0x08; }},
    };
    for (const Change& c : changes) {
        // Builds once before the change, so that the second build has a current image to keep or
        // to replace. Without this a layer could be decoded again for an earlier reason and hide a
        // missed input.
        hd_layers_build(ppu);
        c.apply(ppu);
        hd_layers_build(ppu);
        for (int32_t l = 0; l < 3; ++l) {
            HdLayerImage* img = hd_layer(l);
            // Taken before the wipe below: these bytes are what the pooled build kept or decoded,
            // and the fresh decode must reproduce them.
            const std::vector<uint8_t> pooled(reinterpret_cast<const uint8_t*>(img),
                                              reinterpret_cast<const uint8_t*>(img + 1));
            std::memset(img->color, 0, sizeof img->color);
            std::memset(img->index, 0, sizeof img->index);
            std::memset(img->hash, 0, sizeof img->hash);
            hd_layer_build(ppu, l);
            EXPECT_EQ(0, std::memcmp(pooled.data(), img, sizeof *img)) << c.name << ", layer " << l;
        }
    }
}

} // namespace
