// The HD scene's frame flow: the guard and eligibility, the mid-frame colour
// window rule, the world choice and position, the native snapshot and
// backdrop gradient, the once-per-frame output and the preload report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "hd_common.h"
#include "hd_layer.h"
#include "hd_pack.h"
#include "hd_pass.h"
#include "hd_scene.h"
#include "hd_test_pack.h"
#include "hd_world.h"
#include "snes/ppu/ppu.h"

using namespace hdtest;

namespace {

// Stores v low byte first, the order in which the 16-bit WRAM words are set up for these tests.
// Nothing checks the range, so at + 1 must lie inside the vector.
void put16(std::vector<uint8_t>& wram, uint32_t at, uint16_t v) {
    wram[at] = (uint8_t)v;
    wram[at + 1] = (uint8_t)(v >> 8);
}

// One set of the WRAM words that decide eligibility, in the order set_words stores them. bank is
// declared 16 bits wide, but its low byte alone reaches WRAM.
struct Words {
    uint16_t entrance, level, mode, bank, map, metatiles, lower, upper;
};
constexpr Words kCave = {6, 9, 1, 0xDA, 0, 0xBF00, 0x6900, 0x6C00};
// Matched without its entrance: the eligibility test swaps in entrance 40 and the scene stays
// eligible, while level and mode must remain 0.
constexpr Words kSignature = {0, 0, 0, 0xD9, 0, 0xA3C0, 0, 0x1400};
constexpr Words kHoard = {71, 45, 1, 218, 0, 0xBF00, 0xB000, 0xB000};
constexpr Words kTreehouse = {92, 64, 13, 227, 0, 0x0200, 0, 0};
// Eligible through entrance 22 alone. The other words match none of the sets above, so changing
// the entrance to 23 is enough to lose eligibility.
constexpr Words kPlain = {22, 3, 2, 0x11, 0x1234, 0x5555, 0x10, 0x20};

// Puts a whole set in place and leaves the rest of WRAM as it was, so a test can call it again to
// undo a change to one of these words. The bank is a single byte at 0x00D5, directly behind the
// map word at 0x00D3.
void set_words(std::vector<uint8_t>& wram, const Words& w) {
    put16(wram, 0x003E, w.entrance);
    put16(wram, 0x0030, w.level);
    put16(wram, 0x0032, w.mode);
    wram[0x00D5] = (uint8_t)w.bank;
    put16(wram, 0x00D3, w.map);
    put16(wram, 0x1B11, w.metatiles);
    put16(wram, 0x1B23, w.lower);
    put16(wram, 0x1B25, w.upper);
}

// Drives the HD scene from registers and WRAM set by hand. SetUp leaves a state that the scene
// accepts: mode 1, full brightness and an eligible entrance. A test then changes something and
// either calls begin() to look at the decisions made at frame start, or run_frame() to go through
// capture, lines and frame end. The frame buffer is shared by the PPU output, the native snapshot
// and the output calls, which compare against its pixels.
class HdSceneFlowTest : public ::testing::Test {
protected:
    // Settings are read once and kept, so reset_pass has to install the switches before anything
    // asks for them. The PPU must exist before use_width, which hands it the output buffer.
    void SetUp() override {
        reset_pass({{"QVR1_HD_SCENE", "1"}, {"QVR1_HD_SPRITES", "1"}});
        ppu = ppu_create();
        wram.assign(0x20000, 0);
        set_words(wram, kPlain);
        use_width(256);
        ppu->bgmode = 1;
        ppu->inidisp = 15;
        ppu->tm = 0x17;
    }
    // The closing reset_pass takes no settings, so the switches of one test do not reach the next.
    void TearDown() override {
        ppu_free(ppu);
        reset_pass();
    }
    // assign may move the buffer, so the PPU gets the new pointer and pitch at once; a resize
    // without that would leave it writing to freed memory. The pitch is in bytes, four to a pixel.
    void use_width(int w) {
        width = w;
        frame.assign((size_t)w * 224, 0);
        // Opaque, scattered colours make a shifted or swapped pixel visible. Pixel 0 is 0xFF000000
        // and pixel 1 is 0xFF9E3779, from 0x9E3779B1 shifted right by 8.
        for (size_t i = 0; i < frame.size(); ++i) frame[i] = 0xFF000000u | (uint32_t)(i * 2654435761u >> 8);
        ppu_set_output(ppu, frame.data(), (uint32_t)w * 4, kPpuOutWholeLine);
    }
    // One whole frame through the entry points, without running the PPU: the
    // output keeps the pixels the test put there. before_line runs ahead of
    // each line's capture.
    void run_frame(const std::function<void(int)>& before_line = nullptr) {
        hd_sprite_capture(ppu, wram.data(), 0);
        for (int line = 0; line <= 224; ++line) {
            if (before_line) before_line(line);
            hd_sprite_render_line(ppu, line);
        }
        hd_frame_end(ppu);
    }
    // Runs the frame start alone. The result is true even when the guard turns the frame down, so
    // tests read hd_scene()->active for the decision; it is false when both the scene and its
    // export are off.
    bool begin() { return hd_scene_begin_frame(ppu, wram.data(), 0); }

    PpuState* ppu = nullptr;
    std::vector<uint8_t> wram;
    std::vector<uint32_t> frame;
    int width = 256;
};

TEST_F(HdSceneFlowTest, GuardRejectsWhatTheSceneCannotReproduce) {
    const struct {
        const char* name;
        std::function<void(PpuState*)> change;
        bool supported;
    } cases[] = {
        {"plain mode 1", [](PpuState*) {}, true},
        {"brightness 0", [](PpuState* p) { p->inidisp = 0; }, false},
        {"forced blank", [](PpuState* p) { p->inidisp = 0x8F; }, false},
        {"mosaic", [](PpuState* p) { p->mosaic = 0x11; }, false},
        {"mode 0", [](PpuState* p) { p->bgmode = 0; }, false},
        {"16 x 16 BG2 tiles", [](PpuState* p) { p->bgmode = 0x21; }, false},
        {"main-screen window mask", [](PpuState* p) { p->tmw = 0x01; }, false},
        {"sub-screen addition", [](PpuState* p) { p->cgwsel = 0x02; }, false},
        {"clip to black", [](PpuState* p) { p->cgwsel = 0x40; }, false},
        {"fixed-colour math", [](PpuState* p) { p->cgadsub = 0x41; }, true},
        {"math confined by the window", [](PpuState* p) { p->cgadsub = 0x41, p->cgwsel = 0x10; }, false},
        {"prevent-math region without math", [](PpuState* p) { p->cgwsel = 0x10; }, true},
    };
    for (const auto& c : cases) {
        // One PPU serves all cases, so the registers they touch go back to accepted values first.
        // Otherwise a rejected case would make the following ones fail too.
        ppu->bgmode = 1, ppu->inidisp = 15, ppu->mosaic = 0, ppu->tmw = 0, ppu->cgwsel = 0, ppu->cgadsub = 0;
        c.change(ppu);
        EXPECT_TRUE(begin()) << c.name;
        EXPECT_EQ(c.supported, hd_scene()->active) << c.name;
    }
    // The registers still hold the last case, which is supported, so the width alone turns this
    // frame down. The output test shows that 342 is accepted.
    use_width(343);
    EXPECT_TRUE(begin());
    EXPECT_FALSE(hd_scene()->active);
}

TEST_F(HdSceneFlowTest, EligibilityTakesEveryWordOfItsTest) {
    EXPECT_TRUE(hd_scene_eligible(wram.data())); // entrance 22
    put16(wram, 0x003E, 23);
    EXPECT_FALSE(hd_scene_eligible(wram.data()));
    for (const Words& w : {kCave, kSignature, kHoard, kTreehouse}) {
        set_words(wram, w);
        EXPECT_TRUE(hd_scene_eligible(wram.data())) << w.entrance;
        EXPECT_EQ(w.entrance == 6, hd_is_cave_scene(wram.data()));
        const uint32_t words[] = {0x0030, 0x0032, 0x00D5, 0x00D3, 0x1B11, 0x1B23, 0x1B25};
        for (uint32_t at : words) {
            set_words(wram, w);
            // Flipping bit 0 puts one word off by one, such as level 9 becoming 8. set_words has
            // just restored the others, so the failure belongs to this word. The entrance is left
            // out of the list because the signature does not depend on it.
            wram[at] ^= 0x01;
            EXPECT_FALSE(hd_scene_eligible(wram.data())) << w.entrance << " word " << at;
        }
    }
    // The connected signature ignores the entrance but needs level and mode 0.
    set_words(wram, kSignature);
    put16(wram, 0x003E, 40);
    EXPECT_TRUE(hd_scene_eligible(wram.data()));
    put16(wram, 0x0030, 1);
    EXPECT_FALSE(hd_scene_eligible(wram.data()));
    // The signature test by itself does not look at the level: it still holds with level 1, where
    // eligibility has already failed.
    EXPECT_TRUE(hd_connected_signature(wram.data()));
}

TEST_F(HdSceneFlowTest, ColourWindowTests) {
    const struct {
        uint8_t cgwsel, wobjsel, wh[4], cgadsub;
        bool blocks;
        uint8_t effective;
    } cases[] = {
        {0x10, 0x00, {0, 0, 0, 0}, 0x21, true, 0},       // no window enabled
        {0x10, 0x20, {10, 5, 0, 0}, 0x21, true, 0},      // window 1 enabled and empty
        {0x10, 0x20, {5, 10, 0, 0}, 0x21, false, 0x21},  // window 1 encloses columns
        {0x10, 0x80, {0, 0, 7, 7}, 0x21, false, 0x21},   // window 2, one column
        {0x10, 0x30, {10, 5, 0, 0}, 0x21, true, 0x21},   // empty but inverted
        {0x20, 0x00, {0, 0, 0, 0}, 0x21, false, 0x21},   // math prevented inside
        {0x00, 0x00, {0, 0, 0, 0}, 0x21, false, 0x21},
    };
    for (const auto& c : cases) {
        ppu->cgwsel = c.cgwsel;
        // The selection byte sits in bits 16 to 23 of window_sel. In the cases, 0x20 enables
        // window 1, 0x10 inverts it and 0x80 enables window 2.
        ppu->window_sel = (uint32_t)c.wobjsel << 16;
        // The four positions are left and right of window 1, then left and right of window 2, both
        // ends included. So 5 to 10 covers six columns, 7 to 7 covers one, and 10 to 5 is empty.
        std::memcpy(ppu->window_pos, c.wh, 4);
        ppu->cgadsub = c.cgadsub;
        // Two separate answers are compared, because they can disagree: the empty but inverted
        // window reports that it blocks math, yet the effective math stays 0x21.
        EXPECT_EQ(c.blocks, hd_color_window_blocks_math(ppu)) << int(c.cgwsel) << "/" << int(c.wobjsel);
        EXPECT_EQ(c.effective, hd_effective_color_math(ppu)) << int(c.cgwsel) << "/" << int(c.wobjsel);
    }
    // In the cave a window that blocks math lets the frame through.
    set_words(wram, kCave);
    // The same registers as the first case of the table. In the plain world a blocking window like
    // this makes the guard refuse the frame.
    ppu->cgwsel = 0x10, ppu->window_sel = 0, ppu->cgadsub = 0x21;
    begin();
    EXPECT_TRUE(hd_scene()->active);
}

TEST_F(HdSceneFlowTest, ColourWindowConfiningMathMidFrameAbandonsTheScene) {
    auto confine_at_100 = [this](int line) {
        // The frame starts with accepted registers, so the frame-start guard passes and the change
        // can be noticed only while lines are captured. Columns 0 to 50 are enclosed by window 1,
        // which confines the math to them rather than switching it off.
        if (line == 100) {
            ppu->cgadsub = 0x21;
            ppu->cgwsel = 0x10;
            ppu->window_sel = 0x20u << 16;
            ppu->window_pos[0] = 0, ppu->window_pos[1] = 50;
        }
    };
    run_frame(confine_at_100);
    EXPECT_FALSE(hd_scene()->active);
    // An abandoned scene yields no picture, although the frame offered here is unchanged.
    EXPECT_EQ(nullptr, hd_scene_output_frame(frame.data(), width, 224));

    // The treehouse with its plate keeps going.
    set_words(wram, kTreehouse);
    // Zeroed pixels are enough, since the test depends on the plate being present and not on what
    // it shows.
    hd_pack()->plate_treehouse = static_cast<uint32_t*>(std::calloc(kHdPlateBytes, 1));
    ppu->cgadsub = 0, ppu->cgwsel = 0, ppu->window_sel = 0;
    run_frame(confine_at_100);
    EXPECT_TRUE(hd_scene()->active);
    EXPECT_EQ(2, hd_scene()->fixed_plate_kind);
}

TEST_F(HdSceneFlowTest, WithTheSceneOffButAnExportFolderThePassRunsUnseen) {
    TempDir dir;
    // QVR1_HD_SCENE is missing on purpose: the export folder alone keeps the capture running. The
    // sprite switch is on so that hd_output_frame has an enlarged frame to make.
    reset_pass({{"QVR1_HD_SCENE_EXPORT", dir.path.c_str()}, {"QVR1_HD_SPRITES", "1"}});
    run_frame();
    EXPECT_TRUE(hd_scene()->active);
    EXPECT_TRUE(hd_scene()->captured);
    EXPECT_EQ(nullptr, hd_scene_output_frame(frame.data(), width, 224));
    int32_t scale = 0;
    hd_output_frame(frame.data(), width, 224, &scale);
    // A count of zero shows that the enlarged frame came from plain repetition and that the scene
    // did no rendering for it.
    EXPECT_EQ(0u, hd_scene_bands_rendered());

    reset_pass();
    EXPECT_FALSE(begin());
    EXPECT_FALSE(hd_scene()->active);
}

TEST_F(HdSceneFlowTest, WorldChangeClearsTheLayerHashes) {
    set_words(wram, kCave);
    begin();
    EXPECT_EQ(kHdCaveOriginX, hd_scene()->world_origin_x);
    // The baseline is taken after the first frame start, which may build atlases for reasons
    // unrelated to a world change.
    uint64_t rebuilds = hd_layer_rebuilds();
    begin(); // same picture, same world: no atlas rebuilt
    EXPECT_EQ(rebuilds, hd_layer_rebuilds());
    set_words(wram, kPlain);
    begin();
    // The picture data is the same, so these three rebuilds come from the new world alone. Going
    // back to the cave costs three more, which shows that the earlier world's layers are not kept.
    EXPECT_EQ(rebuilds + 3, hd_layer_rebuilds());
    EXPECT_EQ(0, hd_scene()->world_origin_x);
    begin();
    EXPECT_EQ(rebuilds + 3, hd_layer_rebuilds());
    set_words(wram, kCave);
    begin();
    EXPECT_EQ(rebuilds + 6, hd_layer_rebuilds());
}

TEST_F(HdSceneFlowTest, SceneWorldPositionUnwrapsTheScrollNearTheCamera) {
    // The scroll registers hold the position modulo the map size, and the multiple nearest the
    // camera is chosen. In the third case the map is 512 wide: 800 & 511 is 288, and 288 + 512 =
    // 800 lies nearest to 1000. A period of 256 would give 1056 instead. The view offset of -43
    // then moves x to 757 and leaves y alone.
    const struct {
        uint16_t camera_x, camera_y, hofs, vofs;
        uint8_t bg1sc;
        int32_t view_offset, x, y;
    } cases[] = {
        {1000, 300, 1000 & 255, 300 & 255, 0, 0, 1000, 300},
        {1000, 300, (1000 + 20) & 255, (300 - 10) & 255, 0, 0, 1020, 290},
        {1000, 300, (1000 - 200) & 511, (300 + 200) & 511, 3, -43, 800 - 43, 500},
        {0, 0, 0xFFF0, 0, 0, 0, -16, 0},
    };
    for (const auto& c : cases) {
        put16(wram, 0x088B, c.camera_x);
        put16(wram, 0x0895, c.camera_y);
        ppu->hofs[0] = c.hofs, ppu->vofs[0] = c.vofs, ppu->bgsc[0] = c.bg1sc;
        // Called directly because begin() fixes the view offset at 0.
        hd_scene_begin_frame(ppu, wram.data(), c.view_offset);
        EXPECT_EQ(c.x, hd_scene()->scene_world_x) << c.camera_x << "," << c.hofs;
        EXPECT_EQ(c.y, hd_scene()->scene_world_y) << c.camera_y << "," << c.vofs;
    }
}

// Takes the red byte of an ARGB colour. The gradient test varies red alone, so one channel is
// enough to follow the filter.
uint32_t red(uint32_t c) { return (c >> 16) & 0xFF; }

TEST_F(HdSceneFlowTest, LineCaptureSnapshotAndBackdropGradient) {
    ppu->hofs[1] = 7;
    run_frame([this](int line) {
        // Red is the low five bits of a palette colour, so it climbs from 0 to 31 and then drops
        // back to 0. That drop gives the smoothing a hard edge to work on.
        ppu->mem.cgram[0] = (uint16_t)(line & 31); // red channel steps per line
        ppu->hofs[0] = (uint16_t)(line * 3);
        ppu->fixed_colour = 0x8123;
    });
    const HdSceneFrame* f = hd_scene();
    ASSERT_TRUE(f->captured);
    EXPECT_EQ(0, std::memcmp(f->native, frame.data(), frame.size() * 4));
    EXPECT_EQ(30, f->lines[9].hofs[0]);
    EXPECT_EQ(7, f->lines[9].hofs[1]);
    EXPECT_EQ(0x0123, f->lines[9].coldata);
    EXPECT_EQ(0x17, f->lines[9].tm);
    EXPECT_EQ(hd_color_from_bgr555(10), f->lines[9].backdrop);
    EXPECT_EQ(hd_color_from_bgr555(10), f->lines[9].cgram[0]);

    auto widened = [](int c) { return (uint32_t)((c << 3) | (c >> 2)); };
    // Five rows weighted 1, 2, 3, 2, 1, with the outer rows repeated past either end and the ninth
    // part rounded to nearest. For row 0 the widened reds are 8, 16 and 24: 8 * 6 + 16 * 2 + 24 =
    // 104, and (104 + 4) / 9 = 12.
    auto expect_smoothed = [&](int i) {
        uint32_t sum = 0;
        for (int k = -2; k <= 2; ++k) {
            const int at = std::min(std::max(i + k, 0), 223);
            sum += widened((at + 1) & 31) * (uint32_t)(3 - std::abs(k));
        }
        return (sum + 4) / 9;
    };
    // Rows 0, 1 and 223 reach past an end of the picture, while 30 and 31 have the drop from 31 to
    // 0 within their five rows.
    for (int i : {0, 1, 30, 31, 223}) EXPECT_EQ(expect_smoothed(i), red(f->smoothed_backdrop[i])) << i;
    // Four output rows share a line and are placed by their centres. Row 0 falls at 0.5 / 4 - 0.5
    // = -0.375 and row 895 at 223.375, both beyond the outer lines, so they take those lines
    // unmixed.
    EXPECT_EQ(f->smoothed_backdrop[0], f->gradient[0]);
    EXPECT_EQ(f->smoothed_backdrop[223], f->gradient[895]);
    // Row 10: a = 544, lines 2 and 3 mixed 224 : 32.
    const uint32_t mixed = (red(f->smoothed_backdrop[2]) * 224 + red(f->smoothed_backdrop[3]) * 32 + 128) >> 8;
    EXPECT_EQ(mixed, red(f->gradient[10]));
    EXPECT_EQ(0xFFu, f->gradient[10] >> 24);
}

TEST_F(HdSceneFlowTest, OutputIsRenderedOncePerSceneFrameAndOnlyForTheSnapshot) {
    use_width(342);
    run_frame();
    int32_t scale = 0;
    const uint32_t* hd = hd_output_frame(frame.data(), width, 224, &scale);
    EXPECT_EQ(4, scale);
    EXPECT_EQ(16u, hd_scene_bands_rendered());
    // Asking again returns the same buffer, and the band count stays at 16, so the finished
    // picture is reused.
    EXPECT_EQ(hd, hd_scene_output_frame(frame.data(), width, 224));
    EXPECT_EQ(16u, hd_scene_bands_rendered());
    // The sample points sit on block edges: 0 and 3 share the first source pixel, 4 starts the
    // second, and 895 and 1367 are the last row and column of 896 by 1368.
    for (int y : {0, 3, 4, 895})
        for (int x : {0, 3, 4, 1367}) EXPECT_EQ(frame[(y / 4) * width + x / 4], hd[y * width * 4 + x]) << x << "," << y;

    std::vector<uint32_t> other = frame;
    // One changed bit in one pixel is enough for a refusal, as is a different width or height with
    // the right pixels.
    other[5000] ^= 1;
    EXPECT_EQ(nullptr, hd_scene_output_frame(other.data(), width, 224));
    EXPECT_EQ(nullptr, hd_scene_output_frame(frame.data(), 256, 224));
    EXPECT_EQ(nullptr, hd_scene_output_frame(frame.data(), width, 223));

    // The pixels are the same as before, yet the count rises from 16 to 32: a render belongs to
    // its frame and is not looked up by content.
    run_frame();
    hd_scene_output_frame(frame.data(), width, 224);
    EXPECT_EQ(32u, hd_scene_bands_rendered());
}

TEST_F(HdSceneFlowTest, PreloadReportOnce) {
    TempDir dir;
    write_pack(dir.path, sorted_keys(3), 8, 8);
    reset_pass({{"QVR1_HD_SCENE", "1"},
                {"QVR1_HD_SCENE_PRELOAD", "1"},
                {"QVR1_HD_SCENE_PACK", dir.path.c_str()},
                {"QVR1_HD_EXACT_CENTERS", "1"},
                {"QVR1_HD_CONNECTED_WORLD", "1"}});
    ::testing::internal::CaptureStderr();
    begin();
    begin();
    const std::string good = ::testing::internal::GetCapturedStderr();
    // The byte count is read from the loaded pack, so the expected text follows the size of the
    // generated materials.
    const unsigned long long bytes = hd_pack()->resident_bytes;
    // Comparing the whole of stderr after two frame starts also proves that the report is printed
    // once. The pack holds materials alone, so each further part reports itself unavailable
    // without stopping the preload.
    EXPECT_EQ("[hd-scene] preloaded 3 materials (" + std::to_string(bytes) +
                  " bytes); gameplay texture reads disabled\n"
                  "[hd-scene] exact center index unavailable (0 entries)\n"
                  "[hd-scene] object silhouette index unavailable (0 entries)\n"
                  "[hd-scene] fixed plates hoard=unavailable treehouse=unavailable\n"
                  "[hd-scene] connected world unavailable\n"
                  "[hd-scene] cave world unavailable\n",
              good);

    TempDir empty;
    reset_pass({{"QVR1_HD_SCENE", "1"}, {"QVR1_HD_SCENE_PRELOAD", "1"}, {"QVR1_HD_SCENE_PACK", empty.path.c_str()}});
    ::testing::internal::CaptureStderr();
    begin();
    begin();
    // With no materials to load, this single message takes the place of the whole report, again
    // once for two frame starts.
    EXPECT_EQ("[hd-scene] preload failed; using original pixels without gameplay texture reads\n",
              ::testing::internal::GetCapturedStderr());
    EXPECT_TRUE(hd_scene()->active); // the scene still runs
}

} // namespace
