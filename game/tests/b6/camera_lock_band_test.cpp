// The camera lock at the current position and the vertical rope's hero
// band test: differential runs on the listed bytes with the documented
// cases, and forced yields at every block.
#include "routine_harness.h"
#include "wram/camera_zones.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::word;

class CameraLockTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_B6FC74);
    }
};

TEST_F(CameraLockTest, PinsBothBoundsAndStoresExactly1) {
    struct Case {
        uint16_t camera, flags;
    };
    for (const Case& c : {Case{0x0000, 0x8000}, Case{0xFFFF, 0x001A}, Case{0x1234, 0x0001}}) {
        SCOPED_TRACE(c.camera);
        wram_word(wram::sprite_slots::CameraX, c.camera);
        wram_word(wram::CameraLowerBoundX, 0x5555);
        wram_word(0x1B25, 0x6666);
        wram_word(wram::SpritePassFlags, c.flags);
        Entry e;
        e.jsl = true;
        e.x = 0x1111;
        e.y = 0x2222;
        e.flags = 0x01;
        Outcome o = run_differential(lbl::CODE_B6FC74, e);
        EXPECT_EQ(word(o, wram::CameraLowerBoundX), c.camera);
        EXPECT_EQ(word(o, 0x1B25), c.camera);
        EXPECT_EQ(word(o, wram::SpritePassFlags), 1);
        EXPECT_EQ(o.cpu.a, 1);
        EXPECT_EQ(o.cpu.x, 0x1111);
        EXPECT_EQ(o.cpu.y, 0x2222);
        EXPECT_NE(o.cpu.flag_c, 0);
        EXPECT_EQ(o.cpu.flag_z, 0);
        EXPECT_EQ(o.cpu.flag_n, 0);
        expect_every_yield_resumes(lbl::CODE_B6FC74, e);
        Entry again = routine_test::continuing(o);
        again.jsl = true;
        again.s = 0x01FF;
        Outcome twice = run_differential(lbl::CODE_B6FC74, again);
        EXPECT_EQ(twice.wram, o.wram);
    }
}

class RopeBandTest : public routine_test::RoutineTest {
protected:
    static constexpr uint16_t kRope = 0x40;
    static constexpr uint16_t kHero = 2;
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6FC84, lbl::CODE_B6FC9E});
        // Record 1: bands ($0100, $0200] and ($0300, $0400]; record 2: an
        // empty band and (0, $7000]; records 3 and 4 unused.
        const uint16_t table[] = {0x0100, 0x0200, 0x0300, 0x0400, 0x0500, 0x0500, 0x0000, 0x7000};
        for (int i = 0; i < 8; ++i) rom_word(0xB69365 + 2 * i, table[i]);
    }
    Outcome test(uint16_t record, uint16_t y, bool carry_in) {
        wram_word(0x14F9 + kRope, record);
        wram_word(wram::SpriteYPos + kHero, y);
        Entry e;
        e.jsl = true;
        e.x = kRope;
        e.y = kHero;
        e.db = 0x80;
        e.flags = carry_in ? 0x01 : 0x00;
        Outcome o = run_differential(lbl::CODE_B6FC84, e);
        expect_every_yield_resumes(lbl::CODE_B6FC84, e);
        return o;
    }
};

TEST_F(RopeBandTest, LowBoundOutsideHighBoundInside) {
    struct Case {
        uint16_t record, y;
        bool carry_in, inside;
        uint16_t x;
    };
    const Case cases[] = {
        {0, 0x0150, true, true, kRope},   // no bands: the caller's carry
        {0, 0x0150, false, false, kRope},
        {1, 0x0100, true, false, 4},      // a low bound is outside
        {1, 0x0101, false, true, 0},      // inside band 1: band 2 not examined
        {1, 0x0200, false, true, 0},      // a high bound is inside
        {1, 0x0201, true, false, 4},
        {1, 0x0400, false, true, 4},      // band 2
        {1, 0x0401, true, false, 4},
        {2, 0x0500, false, true, 12},     // the empty band holds nothing: inside (0, $7000]
        {2, 0x7001, true, false, 12},
        {2, 0x9000, false, false, 12},    // $9000 apart: outside by the sign
        {2, 0x6000, false, true, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record * 0x10000 + c.y);
        Outcome o = test(c.record, c.y, c.carry_in);
        EXPECT_EQ(o.cpu.flag_c != 0, c.inside);
        EXPECT_EQ(o.cpu.x, c.x);
        EXPECT_EQ(o.cpu.y, kHero);
    }
}

} // namespace
