// The bubbles: the sign extension, the update's switch and DB, the window
// bounds, the push decay into idle and the sway program, the ambient
// spawner (frames, free elements, position and kind), the free-element
// search, the bursts at a sprite (point, flip, kinds and drift words, full
// table), and 64 frames of the whole system with a fixed random word.
#include "tests/80/level_flow_fixture.h"
#include "wram/level_flow.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

#include <string>
#include <utility>

namespace {

using namespace level_flow;
using namespace wram;

// WRAM offsets of the bubble arrays (bank $7F).
constexpr uint32_t kTile = BubbleTile - 0x7E0000, kX = BubbleX - 0x7E0000, kY = BubbleY - 0x7E0000,
                   kDrift = BubbleDrift - 0x7E0000, kRise = BubbleRise - 0x7E0000;
constexpr uint16_t kCamX = 0x0400, kCamY = 0x0100;

class BubblesTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        wram_word(sprite_slots::CameraX, kCamX);
        wram_word(sprite_slots::CameraY, kCamY);
        wram_word(BubbleTileBase, 0x3C40);
        // The sway program: index 0 step +5; index 3 step +2, count 1; index 5
        // step -3, count 0 (the end marker).
        rom(0xB885F5, {0x05, 0x00, 0x00, 0x02, 0x01, 0xFD, 0x00});
        callee(lbl::CODE_BFFA4D, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->a = random_; });
    }
    void bubble(uint16_t x_offset, uint16_t qx, uint16_t qy, uint16_t drift, uint16_t rise = 0) {
        wram_word(0x7E0000 + kTile + x_offset, 0x3C41);
        wram_word(0x7E0000 + kX + x_offset, qx);
        wram_word(0x7E0000 + kY + x_offset, qy);
        wram_word(0x7E0000 + kDrift + x_offset, drift);
        wram_word(0x7E0000 + kRise + x_offset, rise);
    }
    Outcome element(uint16_t x_offset, const Outcome* previous = nullptr) {
        Entry e = previous ? routine_test::continuing(*previous) : near_entry();
        e.jsl = false;
        e.db = 0xB8;
        e.x = x_offset;
        return run(lbl::CODE_B88545, e);
    }
    uint16_t random_ = 0;
};

TEST_F(BubblesTest, SignExtension) {
    const struct {
        uint16_t in, out;
    } cases[] = {{0x1280, 0xFF80}, {0x127F, 0x007F}, {0xFF00, 0x0000}};
    for (const auto& c : cases) {
        Entry e = near_entry();
        e.a = c.in;
        e.flags = 0x41; // C and V kept
        Outcome o = run(lbl::CODE_B88685, e);
        EXPECT_EQ(o.cpu.a, c.out);
        EXPECT_EQ(o.cpu.flag_z, c.out == 0);
        EXPECT_EQ(o.cpu.flag_n, (c.out & 0x8000) != 0);
        EXPECT_TRUE(o.cpu.flag_c);
        EXPECT_TRUE(o.cpu.flag_v);
    }
}

TEST_F(BubblesTest, UpdateRunsOnlyWhileSwitchedOn) {
    bubble(0, (kCamX + 10) * 4, (kCamY + 50) * 4, 0, 8);
    wram_word(BubbleTileBase, 0);
    Entry e = far_entry();
    e.db = 0x7E;
    Outcome off = run(lbl::CODE_B8852C, e);
    EXPECT_EQ(seen_names(), Names{});
    EXPECT_EQ(off.cpu.db, 0x7E);
    EXPECT_EQ(word(off, kY), (kCamY + 50) * 4);
    wram_word(BubbleTileBase, 0x3C40);
    wram_word(FrameCounter, 1);
    Outcome on = run(lbl::CODE_B8852C, e);
    EXPECT_EQ(on.cpu.db, 0xB8);
    EXPECT_EQ(on.cpu.x, 0x24);
    EXPECT_EQ(word(on, kY), (kCamY + 50) * 4 - 8);
}

TEST_F(BubblesTest, WindowBounds) {
    const struct {
        const char* what;
        int px, py;
        bool kept;
    } cases[] = {
        {"screen y -16", kCamX, kCamY - 16, true},       {"screen y -17", kCamX, kCamY - 17, false},
        {"camera x - 32", kCamX - 32, kCamY, true},      {"camera x - 33", kCamX - 33, kCamY, false},
        {"camera x + 287", kCamX + 287, kCamY, true},    {"camera x + 288", kCamX + 288, kCamY, false},
        {"y wrapped below 0", kCamX, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bubble(6, static_cast<uint16_t>(c.px * 4), static_cast<uint16_t>(c.py * 4), 0);
        if (std::string(c.what) == "y wrapped below 0") wram_word(0x7E0000 + kY + 6, 0xFFF0);
        Outcome o = element(6);
        EXPECT_EQ(word(o, kTile + 6), c.kept ? 0x3C41 : 0);
        EXPECT_EQ(o.cpu.x, 6);
    }
}

TEST_F(BubblesTest, PushDecaysIntoIdle) {
    for (const auto& start : {std::pair<uint16_t, int>{0x80F0, -136}, {0x8010, 136}}) {
        SCOPED_TRACE(start.first);
        const uint16_t x0 = (kCamX + 100) * 4;
        bubble(2, x0, (kCamY + 100) * 4 + 3, start.first); // y never a multiple of 8 pixels: stays idle
        Outcome o = element(2);
        for (int frame = 2; frame <= 16; ++frame) o = element(2, &o);
        EXPECT_EQ(word(o, kX + 2), static_cast<uint16_t>(x0 + start.second));
        EXPECT_EQ(word(o, kDrift + 2), start.first == 0x80F0 ? 0x8100 : 0x8000);
        o = element(2, &o);
        EXPECT_EQ(word(o, kDrift + 2), 0);
        EXPECT_EQ(word(o, kX + 2), static_cast<uint16_t>(x0 + start.second));
    }
    // $FFFF: one quarter pixel left and idle on the same frame.
    bubble(2, 0x1100, (kCamY + 100) * 4 + 3, 0xFFFF);
    Outcome o = element(2);
    EXPECT_EQ(word(o, kX + 2), 0x10FF);
    EXPECT_EQ(word(o, kDrift + 2), 0);
}

TEST_F(BubblesTest, IdleThenSwayProgram) {
    // Idle at a screen y that is a multiple of 8: the program starts, nothing moves.
    const uint16_t x0 = (kCamX + 100) * 4;
    bubble(4, x0, (kCamY + 64) * 4, 0);
    Outcome o = element(4);
    EXPECT_EQ(word(o, kDrift + 4), 0x0100);
    EXPECT_EQ(word(o, kX + 4), x0);
    // Then index 3 (+2, count 1) on two frames, index 5 (end: count 0 -> index 0,
    // the byte at $B8:85F5 = +5) on one, then index 2 (-3 ... count 0 again).
    const struct {
        uint16_t drift;
        int dx;
    } frames[] = {{0x0301, 2}, {0x0300, 2}, {0x0000, 5}}; // the end marker leaves (index 0, count 0)
    int x = x0;
    for (const auto& f : frames) {
        o = element(4, &o);
        x += f.dx;
        EXPECT_EQ(word(o, kX + 4), static_cast<uint16_t>(x));
        EXPECT_EQ(word(o, kDrift + 4), f.drift);
    }
}

TEST_F(BubblesTest, SpawnerFramesPositionsAndKinds) {
    const struct {
        const char* what;
        uint16_t frame, random;
        bool all_live, spawns;
        uint16_t x_px, kind;
    } cases[] = {
        {"frame 1: none", 1, 0x0000, false, false, 0, 0},
        {"elements 8-17 live: none", 4, 0x0000, true, false, 0, 0},
        {"r & $1FF = 0: camera x - 32", 4, 0x0200, false, true, kCamX - 32, 2},
        {"r & $1FF = $1FF: camera x + 351", 8, 0x05FF, false, true, kCamX + 351, 5},
        {"kind 6: from the frame counter", 0x0C, 0x0600, false, true, kCamX - 32, 3},
        {"kind 7: from the frame counter", 0x04, 0x0700, false, true, kCamX + 160, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        random_ = c.random;
        wram_word(FrameCounter, c.frame);
        for (uint16_t x = 0x10; x < 0x24; x += 2) wram_word(0x7E0000 + kTile + x, c.all_live ? 1 : 0);
        wram_word(0x7E0000 + kTile + 0x12, c.all_live ? 1 : 0);
        Entry e = near_entry();
        e.db = 0xB8;
        Outcome o = run(lbl::CODE_B88692, e);
        EXPECT_EQ(seen_names(), c.spawns ? Names{"CODE_BFFA4D"} : Names{});
        if (!c.spawns) continue;
        EXPECT_EQ(word(o, kTile + 0x10), 0x3C40 + c.kind);
        EXPECT_EQ(word(o, kRise + 0x10), 6 + c.kind);
        EXPECT_EQ(word(o, kDrift + 0x10), 0);
        EXPECT_EQ(word(o, kX + 0x10), static_cast<uint16_t>(c.x_px * 4));
        EXPECT_EQ(word(o, kY + 0x10), static_cast<uint16_t>((kCamY + 0xF0) * 4));
        EXPECT_EQ(word(o, kTile + 0x0E), 0); // elements 0-7 never used
    }
}

TEST_F(BubblesTest, FreeElementSearch) {
    const struct {
        uint16_t start, free, x;
        bool found;
    } cases[] = {{0, 0, 0, true}, {0, 0x0A, 0x0A, true}, {0x22, 0x20, 0x24, false}, {0x10, 0xFF, 0x24, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.free);
        for (uint16_t x = 0; x < 0x24; x += 2) wram_word(0x7E0000 + kTile + x, x == c.free ? 0 : 1);
        Entry e = near_entry();
        e.x = c.start;
        e.y = 0x7777;
        Outcome o = run(lbl::CODE_B886FA, e);
        EXPECT_EQ(o.cpu.x, c.x);
        EXPECT_EQ(o.cpu.flag_z, c.found);
        EXPECT_EQ(o.cpu.y, 0x7777);
    }
}

TEST_F(BubblesTest, BurstsAtASprite) {
    const struct {
        const char* what;
        uint16_t packed, attr, sprite_x, sprite_y;
        uint16_t px, py; // the point in pixels
        uint16_t drifts[3];
    } cases[] = {
        {"$DE04 unflipped", 0xDE04, 0x0000, 100, 40, 104, 0x0200 - 40 - 34, {0x8010, 0x800E, 0x800C}},
        {"$DE04 flipped", 0xDE04, 0x4000, 100, 40, 88, 0x0200 - 40 - 34, {0x80F0, 0x80F2, 0x80F4}},
        {"$EE12 unflipped", 0xEE12, 0x0000, 100, 40, 118, 0x0200 - 40 - 18, {0x8010, 0x800E, 0x800C}},
        {"$EE12 flipped", 0xEE12, 0x4000, 100, 40, 74, 0x0200 - 40 - 18, {0x80F0, 0x80F2, 0x80F4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(CurrentSpriteSlot, 6);
        wram_word(SpriteAttributes + 6, c.attr);
        wram_word(SpriteXPos + 6, c.sprite_x);
        wram_word(SpriteYPos + 6, c.sprite_y);
        wram_word(sprite_slots::YReference, 0x0200);
        wram_word(0x7E0000 + kTile + 0, 1); // element 0 in use
        Entry e = far_entry();
        e.tail_jump = true;
        e.y = c.packed;
        e.db = 0xB8;
        Outcome o = run(lbl::CODE_B88600, e);
        EXPECT_EQ(word(o, 0x4E), static_cast<uint16_t>(c.px * 4));
        EXPECT_EQ(word(o, 0x4C), static_cast<uint16_t>(c.py * 4));
        const uint16_t kinds[3] = {5, 3, 2};
        for (int n = 0; n < 3; ++n) {
            const uint16_t x = static_cast<uint16_t>(2 + 2 * n);
            EXPECT_EQ(word(o, kTile + x), 0x3C40 + kinds[n]) << n;
            EXPECT_EQ(word(o, kRise + x), kinds[n] + 6) << n;
            EXPECT_EQ(word(o, kDrift + x), c.drifts[n]) << n;
            EXPECT_EQ(word(o, kX + x), static_cast<uint16_t>(c.px * 4)) << n;
            EXPECT_EQ(word(o, kY + x), static_cast<uint16_t>(c.py * 4)) << n;
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // One free element: only the kind-5 bubble; none free: nothing placed.
    for (int free_count : {1, 0}) {
        SCOPED_TRACE(free_count);
        for (uint16_t x = 0; x < 0x24; x += 2) wram_word(0x7E0000 + kTile + x, 1);
        if (free_count) wram_word(0x7E0000 + kTile + 0x1C, 0);
        Entry e = far_entry();
        e.tail_jump = true;
        e.y = 0xDE04;
        e.db = 0xB8;
        Outcome o = run(lbl::CODE_B88600, e);
        for (uint16_t x = 0; x < 0x24; x += 2)
            EXPECT_EQ(word(o, kTile + x), x == 0x1C && free_count ? 0x3C45 : 1) << x;
    }
}

TEST_F(BubblesTest, SixtyFourFrames) {
    // A fixed random word: x = camera x + (3 x $0E) / 4 - 32 = camera x - 22, kind 2.
    random_ = 0x020E;
    Entry e = far_entry();
    e.db = 0x80;
    Outcome o = run(lbl::CODE_B8852C, e);
    int spawned = 0;
    for (int frame = 0; frame < 64; ++frame) {
        Entry next = routine_test::continuing(o);
        next.jsl = true;
        next.db = 0x80;
        o.wram[FrameCounter] = static_cast<uint8_t>(frame);
        Outcome n = run(lbl::CODE_B8852C, next);
        spawned += static_cast<int>(seen_.size());
        o = n;
    }
    // Spawns on frames 0, 4, ..., 60 while elements 8-17 have room; a kind-2
    // bubble rises 8 quarter pixels (2 pixels) per frame from 240 pixels below
    // the camera: it leaves the window (screen y below -16) after 128 frames, so
    // none is freed within 64 frames and all ten elements 8-17 fill up.
    EXPECT_EQ(spawned, 9); // after the first frame's
    for (uint16_t x = 0x10; x < 0x24; x += 2) {
        EXPECT_EQ(word(o, kTile + x), 0x3C42) << x;
        EXPECT_EQ(word(o, kRise + x), 8) << x;
    }
    for (uint16_t x = 0; x < 0x10; x += 2) EXPECT_EQ(word(o, kTile + x), 0) << x;
}

TEST_F(BubblesTest, YieldPolicies) {
    bubble(0, (kCamX + 10) * 4, (kCamY + 50) * 4, 0x80F0, 8);
    wram_word(FrameCounter, 4);
    Entry b = far_entry();
    b.y = 0xDE04;
    b.db = 0xB8;
    expect_every_yield_resumes(lbl::CODE_B88600, b);
    // The element update through each of its paths: push, idle start, sway
    // count, next sway step and the end marker's restart, and a freed bubble.
    const struct {
        uint16_t qx, qy, drift;
    } elements[] = {{(kCamX + 10) * 4, (kCamY + 50) * 4, 0x80F0},
                    {(kCamX + 10) * 4, (kCamY + 48) * 4, 0x0000},
                    {(kCamX + 10) * 4, (kCamY + 50) * 4, 0x0302},
                    {(kCamX + 10) * 4, (kCamY + 50) * 4, 0x0100},
                    {(kCamX + 10) * 4, (kCamY + 50) * 4, 0x0300},
                    {(kCamX - 40) * 4, (kCamY + 50) * 4, 0x0000}};
    for (const auto& c : elements) {
        bubble(0, c.qx, c.qy, c.drift, 0);
        Entry e = near_entry();
        e.jsl = false;
        e.db = 0xB8;
        e.x = 0;
        expect_every_yield_resumes(lbl::CODE_B88545, e);
    }
    bubble(0, (kCamX + 10) * 4, (kCamY + 50) * 4, 0x80F0, 8);
    expect_every_yield_resumes(lbl::CODE_B8852C, far_entry());
}

} // namespace
