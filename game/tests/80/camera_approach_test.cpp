// The horizontal camera approach: the look-ahead target, the second-order
// follower and its 8-pixel step limit, compared with the interpreter, with a
// model of the steps and with the blocks' cycle counts.
#include "tilemap_fixture.h"
#include "wram/tilemap_stream.h"

#include <cstdint>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

// Inputs of one step. The 32-bit values hold a fraction in the low byte, the pixel in the middle
// word and the sign extension on top, so 0x00018100 is pixel 0x181. The defaults describe a slot
// at rest, and old_t is a recognisable pattern because check() looks for it again at $4C/$4E.
struct Approach {
    uint16_t x = 0x0200, speed = 0, fraction = 0, offset = 0;
    uint32_t p = 0, v = 0, old_t = 0x12345678;
    uint16_t k1 = 3, k2 = 5;
};

struct Result {
    uint32_t t, p, v, step;
    uint64_t cycles;
};

// Shifts one bit at a time because a count can be 65,536, and a single C++ shift by 32 or more is
// undefined. That many passes leave 0 or -1, depending on the sign.
int32_t asr32(int32_t v, uint32_t n) {
    for (uint32_t i = 0; i < n; ++i) v >>= 1;
    return v;
}

// The approach as its steps describe it, with the blocks' base cycles.
Result model(const Approach& a) {
    Result r{};
    const int16_t n = static_cast<int16_t>(-a.speed);
    // The look-ahead is 128 pixels less 3/32 of the speed: speed $0300 gives 0x80 - 48 - 24 =
    // 0x38, so a slot at 0x0200 aims at 0x01C9.
    const uint16_t l = static_cast<uint16_t>((n >> 4) + (n >> 5) + 0x80);
    // The subtraction's carry goes into the addition of the offset, so the target is one pixel
    // higher whenever x is not below the look-ahead.
    const uint16_t whole = static_cast<uint16_t>(a.x - l + a.offset + (a.x >= l ? 1 : 0));
    const uint32_t sign = whole >= 0xE800 ? 0xFF : 0x00;
    r.t = sign << 24 | uint32_t(whole) << 8 | a.fraction >> 8;
    r.cycles = 114 + (sign ? 2 : 1) + 45 + 33;
    // A shift count of 0 runs 65,536 passes, here and for k2.
    const uint32_t k1 = a.k1 ? a.k1 : 65536;
    int32_t d = asr32(static_cast<int32_t>(r.t - a.p - a.v), k1);
    // Each pass but the last costs one cycle more, for the taken branch back to the loop's head.
    r.cycles += 16 * k1 + (k1 - 1) + 40;
    r.v = a.v + static_cast<uint32_t>(d);
    const uint32_t k2 = a.k2 ? a.k2 : 65536;
    const bool negative = r.v & 0x80000000u;
    // The magnitude is shifted, not the signed value, so small negative velocities round to a step
    // of 0; an arithmetic shift would stop at -1.
    uint32_t m = negative ? 0u - r.v : r.v;
    for (uint32_t i = 0; i < k2; ++i) m >>= 1;
    // The limit tests the low word alone, as a signed 16-bit difference, and leaves the high word
    // as it was. 0x12000 >> 5 = 0x0900 exceeds 0x0800 and becomes 8 pixels.
    const bool limit = static_cast<int16_t>(0x0800 - (m & 0xFFFF)) < 0;
    if (limit) m = (m & 0xFFFF0000u) | 0x0800;
    r.step = negative ? 0u - m : m;
    r.cycles += negative ? 29 + 13 * k2 + (k2 - 1) + 16 + (limit ? 4 : 1) + 27 : 1 + 5 + 13 * k2 + (k2 - 1) + 13 + (limit ? 4 : 1);
    r.p = a.p + r.step;
    r.cycles += 78;
    return r;
}

class CameraApproachTest : public tilemap_test::TilemapTest {
protected:
    void SetUp() override {
        TilemapTest::SetUp();
        place_listings({"CODE_809CD0"});
    }
    void wram32(uint16_t addr, uint32_t v) {
        wram_word(addr, static_cast<uint16_t>(v));
        wram_word(addr + 2, static_cast<uint16_t>(v >> 16));
    }
    static uint32_t word32(const Outcome& o, uint16_t addr) { return word(o, addr) | uint32_t(word(o, addr + 2)) << 16; }
    Entry arrange(const Approach& a) {
        const uint16_t slot = 0x0010;
        wram_word(0x0B19 + slot, a.x);
        wram_word(0x0DB9 + slot, a.fraction);
        wram_word(0x0E89 + slot, a.speed);
        wram_word(0x1A69, a.offset);
        wram32(0x1A5D, a.old_t);
        wram32(0x1A61, a.p);
        wram32(0x1A65, a.v);
        wram_word(0x1B17, a.k1);
        wram_word(0x1B19, a.k2);
        // Filled beforehand so that the comparison of the three position bytes from $088A cannot
        // pass on leftover values.
        wram_word(0x088B, 0x7777);
        Entry e;
        e.y = slot;
        e.db = 0x80;
        return e;
    }
    // Runs one state through the model and the routine and compares the memory results, then times
    // a direct run at six clocks per model cycle. It returns the outcome so that a test can also
    // check literal values that do not depend on the model.
    Outcome check(const Approach& a) {
        Entry e = arrange(a);
        const Result r = model(a);
        Outcome o = run_differential(lbl::CODE_809CD0, e);
        EXPECT_EQ(word32(o, 0x1A5D), r.t);
        EXPECT_EQ(word32(o, 0x1A65), r.v);
        EXPECT_EQ(word32(o, 0x1A61), r.p);
        // The stream direction is the step's whole pixels, rounded down: -0x0800 gives 0xFFF8, or
        // -8.
        EXPECT_EQ(word(o, wram::StreamDirectionX), static_cast<uint16_t>(r.step >> 8));
        EXPECT_EQ(word(o, 0x088A), static_cast<uint16_t>(r.p));
        EXPECT_EQ(o.wram[0x088C], static_cast<uint8_t>(r.p >> 16));
        EXPECT_EQ(word(o, 0x4C), static_cast<uint16_t>(a.old_t));
        EXPECT_EQ(word(o, 0x4E), static_cast<uint16_t>(a.old_t >> 16));
        EXPECT_EQ(o.cpu.y, e.y);
        EXPECT_EQ(run_direct(CODE_809CD0_M0X0, lbl::CODE_809CD0, e).clocks, r.cycles * 6);
        return o;
    }
};

TEST_F(CameraApproachTest, FixtureHoldsTheListing) {
    routine_test::expect_rom_holds_listings({"CODE_809CD0"}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(CameraApproachTest, TargetLeadsTheSlot) {
    struct Case {
        const char* what;
        uint16_t x, speed, fraction, offset;
        uint32_t target;
    };
    const Case cases[] = {
        {"at rest: the carry adds 1", 0x0200, 0x0000, 0x0000, 0, 0x00018100},
        {"at rest left of 128: no carry, negative", 0x0050, 0x0000, 0x0000, 0, 0xFFFFD000},
        {"speed $0300", 0x0200, 0x0300, 0x0000, 0, 0x0001C900},
        {"speed $FD00", 0x0200, 0xFD00, 0x0000, 0, 0x00013900},
        {"offset $0030 and a fraction", 0x0200, 0x0000, 0xAB00, 0x0030, 0x0001B1AB},
        {"$E7FF is positive", 0xE87E, 0x0000, 0x0000, 0, 0x00E7FF00},
        {"$E800 is negative", 0xE87F, 0x0000, 0x0000, 0, 0xFFE80000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Approach a;
        a.x = c.x;
        a.speed = c.speed;
        a.fraction = c.fraction;
        a.offset = c.offset;
        // With no distance and no velocity the follower stays still, so only the target varies
        // between the cases.
        a.p = c.target; // at the target already
        Outcome o = check(a);
        EXPECT_EQ(word32(o, 0x1A5D), c.target);
    }
}

TEST_F(CameraApproachTest, VelocityAndTheStepLimit) {
    struct Case {
        const char* what;
        uint32_t t_minus_p, v;
        uint16_t k1, k2;
        uint32_t v_after, step;
    };
    const Case cases[] = {
        {"at the target and at rest", 0, 0, 3, 5, 0, 0},
        {"1000 pixels away", 0x0003E800, 0, 3, 5, 0x00007D00, 0x000003E8},
        {"step limited to 8 pixels", 0x00024000, 0, 1, 5, 0x00012000, 0x00000800},
        {"step limited to -8 pixels", 0xFFFDC000, 0, 1, 5, 0xFFFEE000, 0xFFFFF800},
        {"a small negative velocity rounds to 0", 0xFFFFFFF0 * 2u, 0, 1, 5, 0xFFFFFFF0, 0},
        {"shift count 0 in k1", 0x00001234, 0, 0, 5, 0, 0},
        {"shift count 0 in k1, negative", 0xFFFF1234, 0, 0, 5, 0xFFFFFFFF, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Approach a;
        a.k1 = c.k1;
        a.k2 = c.k2;
        a.v = c.v;
        // The target does not depend on the position, so the model can supply it before p is set;
        // p then lies exactly the wanted distance behind it.
        a.p = model(a).t - c.t_minus_p;
        Outcome o = check(a);
        EXPECT_EQ(word32(o, 0x1A65), c.v_after);
        EXPECT_EQ(word32(o, 0x1A61) - a.p, c.step);
    }
}

TEST_F(CameraApproachTest, EveryYieldResumes) {
    Approach a;
    a.p = 0x00010000;
    // This velocity stays negative after the update (0xFFFF3020) and the one below stays positive
    // (0xF020), so the two runs resume through both sign paths of the step.
    a.v = 0xFFFF0000;
    expect_every_yield_resumes(lbl::CODE_809CD0, arrange(a));
    a.v = 0x00010000;
    expect_every_yield_resumes(lbl::CODE_809CD0, arrange(a));
}

} // namespace
