// The wave line table and grey ramp of the wave level's frame side: the
// activity test, the start delay, the ramp steps through the PPU
// multiplier, the wave samples, the top entry and the propagation into the
// other buffer. Expectations come from a model of the routine's steps.
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/raster_effects.h"
#include "wram/shared.h"
#include "wram/tilemap_stream.h"
#include "wram/vblank_hud.h"

#include "snes/system/console.h"
#include "snes/system/dma.h"

#include <array>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;

// Models one frame of CODE_80B4CA and compares the outcome of the real routine with it. A
// WaveState is placed in WRAM, the routine runs, step_model advances the same state and
// expect_state compares the words, the count bytes and the I/O list. The model and the ROM must
// hold the same 64-byte wave table, which place_table copies from the fixture. The two line
// buffers swap roles with the frame's parity, and the last test follows a value through them
// together with the VBlank routine CODE_80B490.
constexpr uint32_t kWaveTable = 0x808BA8;
constexpr uint32_t kBufA = 0x7F0200, kBufB = 0x7F0320;

struct Sample {
    unsigned index;
    bool flipped;
};
// Folds the phase into a quarter-wave index: bit 6 mirrors it back into 0-63 and bit 7 asks for
// the flipped half. Frame 17 shifted by 2 is 68; its bit 6 is set, so the index is 68 ^ 127 = 59.
// A shift of 2 repeats after 64 frames, a shift of 1 after 128.
Sample sample(uint16_t frame, int shifts) {
    const uint16_t p = static_cast<uint16_t>(frame << shifts);
    unsigned i = p & 0x7F;
    if (i & 0x40) i ^= 0x7F;
    return {i, (p & 0x80) != 0};
}

// The state the routine reads and writes.
struct WaveState {
    // The initial values only make the struct well defined; state() overwrites these scalars and
    // both tables before a test uses them. delay, target and level live in the fade words of WRAM.
    uint16_t delay = 0, target = 0, level = 0, camera_x = 0, camera_y = 0, last_camera_y = 0, step_y = 0,
             last_base = 0, frame = 0;
    std::array<uint16_t, 57 * 2> a{}, b{}; // horizontal, vertical word per entry
    std::array<uint16_t, 16> row{};
    // Set when the routine loads the multiplicand, which it does on each active frame without a
    // delay, even if the ramp does not move.
    bool multiplicand = false;
    // The bytes sent to the multiplier in the order of ramp words 1-15; empty when the level does
    // not change.
    std::vector<uint8_t> multipliers;
};

// Adds a fast and a slow sample, scales the sum by 1.5 / 64, adds the frame and halves the result.
// With the fixture's table at frame 16 the samples are 324 and 231, their sum 555, T = 832 >> 6 =
// 13 and W = (13 + 16) >> 1 = 14. fast_out hands back the fast sample, which the routine leaves at
// $6E.
uint16_t wave_w(const std::array<uint8_t, 64>& table, uint16_t frame, uint16_t* fast_out = nullptr) {
    auto value = [&](int shifts) {
        const Sample s = sample(frame, shifts);
        uint16_t v = static_cast<uint16_t>(table[s.index] + 0x80);
        // Only the low byte is inverted. A table byte of 128 or more has already carried into bit
        // 8, and that bit survives the flip.
        if (s.flipped) v ^= 0xFF;
        return v;
    };
    const uint16_t fast = value(2), slow = value(1);
    if (fast_out) *fast_out = fast;
    const uint16_t s = static_cast<uint16_t>(fast + slow);
    const uint16_t t = static_cast<uint16_t>(((s >> 1) + s) & 0xFFFF) >> 6;
    return static_cast<uint16_t>(static_cast<uint16_t>(t + frame) >> 1);
}

void step_model(WaveState& st, const std::array<uint8_t, 64>& table) {
    // With both level and target at 0 the effect is off: the delay is rearmed to 56 frames and the
    // buffers, ramp and camera words stay as they were.
    if ((st.level | st.target) == 0) {
        st.delay = 0x38;
        return;
    }
    // A running delay holds back only the camera step and the ramp. The wave below still runs,
    // with the vertical step left from before. The frame that counts from 1 to 0 does not yet
    // ramp.
    if (st.delay != 0) {
        --st.delay;
    } else {
        st.step_y = static_cast<uint16_t>(st.camera_y - st.last_camera_y);
        st.last_camera_y = st.camera_y;
        st.multiplicand = true;
        if ((st.frame & 0x1F) == 0 && st.target != st.level) {
            // The level moves one step towards the target on frames divisible by 32, so a ramp
            // from 0 to 31 takes 31 such frames.
            st.level = static_cast<uint16_t>(st.target > st.level ? st.level + 1 : st.level - 1);
            const uint16_t step = static_cast<uint16_t>(st.level << 3);
            uint16_t acc = 0;
            for (int k = 1; k <= 15; ++k) {
                acc = static_cast<uint16_t>(acc + step);
                // After k additions this is floor(k * level / 32). Level 31 at k = 15 gives 3720
                // >> 8 = 14, and 14 * $0421 = $39CE. $0421 is one unit in each 5-bit colour field,
                // so the products are greys. Word 0 of the row is left out.
                const uint8_t n = (acc >> 8) & 0x1F;
                st.multipliers.push_back(n);
                st.row[k] = static_cast<uint16_t>(0x0421 * n);
            }
        }
    }
    const uint16_t w = wave_w(table, st.frame);
    // Odd frames refresh the top of buffer A and fill B from it; even frames do the reverse.
    auto& cur = (st.frame & 1) ? st.a : st.b;
    auto& next = (st.frame & 1) ? st.b : st.a;
    cur[1] = static_cast<uint16_t>(w + st.camera_y);
    const uint16_t dv = static_cast<uint16_t>((st.frame & 1) + st.step_y);
    const uint16_t base = static_cast<uint16_t>((st.camera_x >> 2) + st.camera_x);
    cur[0] = static_cast<uint16_t>(base + w);
    // Must be taken before last_base is replaced, or the camera's movement would drop out. With
    // the values of state() the base goes from $0138 to $0140, so dh is 8 on an even frame and 9
    // on an odd one.
    const uint16_t dh = static_cast<uint16_t>((st.frame & 1) + base - st.last_base);
    st.last_base = base;
    // Entry 0 of cur has to be set by now, because it feeds entry 1 of next. Entry 0 of next is
    // not touched; the following frame, with the roles swapped, rewrites it.
    for (int n = 0; n <= 55; ++n) {
        next[2 * (n + 1)] = static_cast<uint16_t>(cur[2 * n] + dh);
        next[2 * (n + 1) + 1] = static_cast<uint16_t>(cur[2 * n + 1] + dv);
    }
}

class WaveLineTableTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_80B4CA);
        // Gives 64 distinct bytes from 7 to 196, so a wrong index shows up, and some of them pass
        // 255 once $80 is added.
        for (int i = 0; i < 64; ++i) table[i] = static_cast<uint8_t>(i * 3 + 7);
        place_table();
        // The level set-up's count bytes: 4 for entries 0-55, buffer A's end.
        for (int n = 0; n < 56; ++n) {
            wram_byte(kBufA + 5 * n, 0x04);
            wram_byte(kBufB + 5 * n, 0x04);
        }
        wram_byte(kBufA + 5 * 56, 0x00);
        wram_byte(kBufB + 5 * 56, 0x5A); // written by nobody
    }
    // Has to be called again whenever table changes, since the routine reads the ROM bytes and the
    // model reads the array.
    void place_table() {
        for (int i = 0; i < 64; ++i) rom(kWaveTable + i, {table[i]});
    }
    // A state with distinct table words, placed in the fixture.
    WaveState state(uint16_t delay, uint16_t target, uint16_t level, uint16_t frame) {
        WaveState st;
        st.delay = delay;
        st.target = target;
        st.level = level;
        st.frame = frame;
        // These give a horizontal base of $0140 against a last base of $0138, and a vertical
        // camera step of 8 that differs from the old step of 3, so reusing the stale step is
        // visible.
        st.camera_x = 0x0100;
        st.camera_y = 0x0230;
        st.last_camera_y = 0x0228;
        st.step_y = 0x0003;
        st.last_base = 0x0138;
        for (int n = 0; n < 57; ++n) {
            st.a[2 * n] = static_cast<uint16_t>(0x1000 + 7 * n);
            st.a[2 * n + 1] = static_cast<uint16_t>(0x2000 + 11 * n);
            st.b[2 * n] = static_cast<uint16_t>(0x3000 + 13 * n);
            st.b[2 * n + 1] = static_cast<uint16_t>(0x4000 + 17 * n);
        }
        for (int k = 0; k < 16; ++k) st.row[k] = static_cast<uint16_t>(0x1111 * (k & 7));
        return st;
    }
    // Each entry is 5 bytes: a count, then the horizontal word at +1 and the vertical word at +3.
    // The count bytes are left to SetUp.
    void place(const WaveState& st) {
        wram_word(wram::FadeState, st.delay);
        wram_word(wram::FadeRequestedPosition, st.target);
        wram_word(wram::FadeCurrentPosition, st.level);
        wram_word(wram::CameraX, st.camera_x);
        wram_word(wram::CameraY, st.camera_y);
        wram_word(wram::WaveLastCameraY, st.last_camera_y);
        wram_word(wram::WaveCameraStepY, st.step_y);
        wram_word(wram::WaveLastBaseX, st.last_base);
        wram_word(wram::FrameCounter, st.frame);
        for (int n = 0; n < 57; ++n) {
            wram_word(kBufA + 5 * n + 1, st.a[2 * n]);
            wram_word(kBufA + 5 * n + 3, st.a[2 * n + 1]);
            wram_word(kBufB + 5 * n + 1, st.b[2 * n]);
            wram_word(kBufB + 5 * n + 3, st.b[2 * n + 1]);
        }
        for (int k = 0; k < 16; ++k) wram_word(wram::ColourBuffer + 2 * k, st.row[k]);
    }
    void expect_state(const Outcome& o, const WaveState& st) {
        EXPECT_EQ(word(o, wram::FadeState), st.delay);
        EXPECT_EQ(word(o, wram::FadeCurrentPosition), st.level);
        EXPECT_EQ(word(o, wram::WaveLastCameraY), st.last_camera_y);
        EXPECT_EQ(word(o, wram::WaveCameraStepY), st.step_y);
        EXPECT_EQ(word(o, wram::WaveLastBaseX), st.last_base);
        for (int n = 0; n < 57; ++n) {
            ASSERT_EQ(word(o, kBufA + 5 * n + 1), st.a[2 * n]) << "A h " << n;
            ASSERT_EQ(word(o, kBufA + 5 * n + 3), st.a[2 * n + 1]) << "A v " << n;
            ASSERT_EQ(word(o, kBufB + 5 * n + 1), st.b[2 * n]) << "B h " << n;
            ASSERT_EQ(word(o, kBufB + 5 * n + 3), st.b[2 * n + 1]) << "B v " << n;
        }
        for (int n = 0; n < 56; ++n) {
            ASSERT_EQ(o.wram[kBufA - 0x7E0000 + 5 * n], 4) << n;
            ASSERT_EQ(o.wram[kBufB - 0x7E0000 + 5 * n], 4) << n;
        }
        EXPECT_EQ(o.wram[kBufB - 0x7E0000 + 5 * 56], 0x5A) << "$7F:0438 is written by nobody";
        for (int k = 0; k < 16; ++k) EXPECT_EQ(word(o, wram::ColourBuffer + 2 * k), st.row[k]) << k;
        std::vector<IoWrite> io;
        // The multiplicand $0421 goes to the same register twice, low byte first. It comes before
        // the multipliers, and the full comparison also proves that inactive or delayed frames
        // write no register.
        if (st.multiplicand) io = {{0x211B, 0x21}, {0x211B, 0x04}};
        for (uint8_t n : st.multipliers) io.push_back({0x211C, n});
        EXPECT_EQ(o.io, io);
    }
    std::array<uint8_t, 64> table{};
};

TEST_F(WaveLineTableTest, ActivityDelayAndRampCases) {
    struct Case {
        const char* what;
        uint16_t delay, target, level, frame;
    } cases[] = {
        {"off", 0x0005, 0, 0, 0x0040},
        {"off at frame 1", 0x0000, 0, 0, 0x0001},
        {"the last frame of the delay", 0x0001, 31, 0, 0x0040},
        {"delay 56", 0x0038, 31, 0, 0x0061},
        {"level at the target", 0x0000, 7, 7, 0x0040},
        {"a step up from 0", 0x0000, 31, 0, 0x0000},
        {"a step up to 31", 0x0000, 31, 30, 0x0020},
        {"a step up to 32", 0x0000, 40, 31, 0x0060},
        {"a step down to 4", 0x0000, 0, 5, 0x0080},
        {"a step down to 0", 0x0000, 0, 1, 0xFFE0},
        {"not a multiple of 32", 0x0000, 31, 3, 0x0021},
        {"an odd frame", 0x0000, 20, 3, 0x0133},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaveState st = state(c.delay, c.target, c.level, c.frame);
        place(st);
        Entry entry;
        entry.db = 0x80;
        Outcome o = run_differential(lbl::CODE_80B4CA, entry);
        // The model steps only after the state has been placed and the routine has run, so both
        // start from the same values.
        step_model(st, table);
        expect_state(o, st);
        EXPECT_EQ(o.cpu.db, 0x80);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        if ((c.target | c.level) == 0) {
            EXPECT_EQ(o.cpu.a, 0x0038);
        } else {
            // $FFFB is -5, one 5-byte entry below offset 0. X holds the offset of the current
            // buffer from buffer A: 0 on odd frames, $0120 on even ones.
            EXPECT_EQ(o.cpu.a, 0xFFFB);
            EXPECT_EQ(o.cpu.y, 0xFFFB);
            EXPECT_EQ(o.cpu.x, (c.frame & 1) ? 0x0000 : 0x0120);
            EXPECT_TRUE(o.cpu.flag_n);
            EXPECT_FALSE(o.cpu.flag_c);
        }
    }
}

TEST_F(WaveLineTableTest, DocumentedRamps) {
    // Literal results of floor(k * level / 32) * $0421. Level 31 gives 7 units in word 8, $1CE7;
    // level 32 is the first to give word 1 a whole unit; level 4 gives one unit in both words 8
    // and 15.
    struct Case {
        uint16_t target, level_before, level_after;
        uint16_t word1, word8, word15;
    } cases[] = {{31, 0, 1, 0, 0, 0},       {31, 30, 31, 0, 0x1CE7, 0x39CE}, {40, 31, 32, 0x0421, 0x2108, 0x3DEF},
                 {0, 5, 4, 0, 0x0421, 0x0421}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level_before);
        WaveState st = state(0, c.target, c.level_before, 0x0100);
        place(st);
        Outcome o = run_differential(lbl::CODE_80B4CA, Entry{});
        EXPECT_EQ(word(o, wram::FadeCurrentPosition), c.level_after);
        EXPECT_EQ(word(o, wram::ColourBuffer + 2), c.word1);
        EXPECT_EQ(word(o, wram::ColourBuffer + 16), c.word8);
        EXPECT_EQ(word(o, wram::ColourBuffer + 30), c.word15);
        EXPECT_EQ(word(o, wram::ColourBuffer), 0) << "word 0 is never written";
    }
}

TEST_F(WaveLineTableTest, WaveSamplesAndTheOffset) {
    struct Case {
        uint16_t frame;
        Sample fast, slow;
    } cases[] = {{0, {0, false}, {0, false}},  {16, {63, false}, {32, false}}, {17, {59, false}, {34, false}},
                 {32, {0, true}, {63, false}}, {48, {63, true}, {31, false}},  {64, {0, false}, {0, true}},
                 {96, {0, true}, {63, true}},  {128, {0, false}, {0, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const Sample f = sample(c.frame, 2), s = sample(c.frame, 1);
        EXPECT_EQ(f.index, c.fast.index);
        EXPECT_EQ(f.flipped, c.fast.flipped);
        EXPECT_EQ(s.index, c.slow.index);
        EXPECT_EQ(s.flipped, c.slow.flipped);
        // Level and target are equal, so the effect is active without a ramp step, and only the
        // wave depends on the frame.
        place(state(0, 1, 1, c.frame));
        Outcome o = run_differential(lbl::CODE_80B4CA, Entry{});
        uint16_t fast = 0;
        EXPECT_EQ(word(o, 0x50), wave_w(table, c.frame, &fast));
        EXPECT_EQ(word(o, 0x6E), fast);
    }
    // S = $0100 (both bytes 0, neither flipped): T = 6 and W = 3 at frame 0.
    table.fill(0);
    place_table();
    EXPECT_EQ(wave_w(table, 0), 3);
    place(state(0, 1, 1, 0));
    EXPECT_EQ(word(run_differential(lbl::CODE_80B4CA, Entry{}), 0x50), 3);
    // At $FFFF both samples are flipped (S = $FE, T = 5) and T + $FFFF wraps
    // before the shift: W = 2.
    place(state(0, 1, 1, 0xFFFF));
    EXPECT_EQ(word(run_differential(lbl::CODE_80B4CA, Entry{}), 0x50), 2);
}

TEST_F(WaveLineTableTest, TheCameraDeltaAndTheChangedBytes) {
    // Camera x from $0100 (base $0140) to $00FC (base $013B) on an even
    // frame: dp $4E = $FFFB.
    WaveState st = state(0, 1, 1, 0x0002);
    st.last_base = 0x0140;
    st.camera_x = 0x00FC;
    place(st);
    Outcome o = run_differential(lbl::CODE_80B4CA, Entry{});
    EXPECT_EQ(word(o, 0x4E), 0xFFFB);
    EXPECT_EQ(word(o, wram::WaveLastBaseX), 0x013B);
    // Which bytes change: odd frames buffer A's entry 0 and buffer B's
    // entries 1-56; even frames the other way round.
    for (uint16_t frame : {0x0003, 0x0004}) {
        SCOPED_TRACE(frame);
        WaveState s = state(0, 1, 1, frame);
        place(s);
        Outcome r = run_differential(lbl::CODE_80B4CA, Entry{});
        // Picks the buffer whose entry 0 is rewritten. Its entries 1-56 must be unchanged and the
        // other buffer must show the opposite pattern; copying within one buffer would fail here.
        const uint32_t top = (frame & 1) ? kBufA : kBufB, other = (frame & 1) ? kBufB : kBufA;
        const auto& before_top = (frame & 1) ? s.a : s.b;
        const auto& before_other = (frame & 1) ? s.b : s.a;
        EXPECT_NE(word(r, top + 1), before_top[0]);
        for (int n = 1; n < 57; ++n) ASSERT_EQ(word(r, top + 5 * n + 1), before_top[2 * n]) << n;
        EXPECT_EQ(word(r, other + 1), before_other[0]);
        EXPECT_EQ(word(r, other + 3), before_other[1]);
        for (int n = 1; n < 57; ++n) ASSERT_NE(word(r, other + 5 * n + 1), before_other[2 * n]) << n;
    }
}

TEST_F(WaveLineTableTest, YieldsAtEveryBlock) {
    // In order: off, delayed, a ramp down, a ramp up, and an odd frame with the level already at
    // its target.
    for (const WaveState& st : {state(9, 0, 0, 0), state(3, 5, 0, 1), state(0, 5, 9, 0x0040), state(0, 9, 5, 0x00C0),
                                state(0, 5, 5, 0x0023)}) {
        place(st);
        expect_every_yield_resumes(lbl::CODE_80B4CA, Entry{});
    }
}

TEST_F(WaveLineTableTest, ATopValueTravelsDownOneBandAFrame) {
    // The wave level over two frames: the VBlank copy swaps channel 1, the
    // frame side writes the top entry of the shown parity's buffer and
    // propagates into the other. The camera stands still, so a value moves
    // by the 0/1 drift alone.
    rom_listing(lbl::CODE_80B490);
    WaveState st = state(0, 1, 1, 0x0001);
    st.camera_y = st.last_camera_y = 0x0228;
    st.step_y = 0;
    // Equal old and new bases cancel the horizontal camera delta, leaving only the parity drift in
    // dh.
    st.last_base = static_cast<uint16_t>((st.camera_x >> 2) + st.camera_x);
    place(st);
    Outcome v1 = run_differential(lbl::CODE_80B490, Entry{});
    EXPECT_EQ(console->dma->channels[1].a1_address, 0x0200);
    Outcome f1 = run_translated(lbl::CODE_80B4CA, routine_test::continuing(v1));
    const uint16_t top_h = word(f1, kBufA + 1), top_v = word(f1, kBufA + 3);
    EXPECT_EQ(word(f1, kBufB + 5 + 1), static_cast<uint16_t>(top_h + 1)) << "band 1 of the next buffer";
    EXPECT_EQ(word(f1, kBufB + 5 + 3), static_cast<uint16_t>(top_v + 1));
    // Only the low byte needs changing because the counter was placed as 1. The even frame makes
    // the VBlank routine show buffer B, which the odd frame has just filled.
    f1.wram[wram::FrameCounter] = 0x02;
    Outcome v2 = run_translated(lbl::CODE_80B490, routine_test::continuing(f1));
    EXPECT_EQ(console->dma->channels[1].a1_address, 0x0320) << "the buffer filled in the frame before";
    Outcome f2 = run_translated(lbl::CODE_80B4CA, routine_test::continuing(v2));
    EXPECT_EQ(word(f2, kBufA + 10 + 1), static_cast<uint16_t>(top_h + 1)) << "band 2, even frames add no drift";
    EXPECT_EQ(word(f2, kBufA + 10 + 3), static_cast<uint16_t>(top_v + 1));
}

} // namespace
