// The collected-banana effect CODE_BFD862 and the banana counter addition
// CODE_BFD8DE with its far entry CODE_BFD8DA: differential runs against the
// interpreter on the listed bytes, the documented cases, and forced yields
// at every block (the effect's after the spawn with both words pushed).
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"
#include "wram/vblank_hud.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

// Loads the bytes of both entries and stubs nothing, so the near and the far form each run the
// real addition.
class BananaCounterTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFD8DE, lbl::CODE_BFD8DA});
    }
};

// The sum is taken modulo $10000 first and then compared unsigned with 999. So 5 + $FFFF wraps to
// 4 and is stored as 4, while 0 + $FFFF stays $FFFF and is cut to 999. Carry tells the two
// outcomes apart: set when the sum reached 999, clear with negative set when it stayed below. Zero
// stays clear even when the sum is exactly 999.
TEST_F(BananaCounterTest, AddsWithTheLimit999) {
    struct Case {
        uint16_t count, a, stored;
        bool c, n, z;
    };
    const Case cases[] = {
        {998, 1, 999, true, false, false},   {999, 1, 999, true, false, false},
        {500, 1, 501, false, true, false},   {1200, 1, 999, true, false, false},
        {5, 0xFFFF, 4, false, true, false},  {0, 0xFFFF, 999, true, false, false},
    };
    for (const Case& c : cases) {
        // The count sits in the upper half of the trace number and A in the lower, so a failing
        // row can be read back from it.
        SCOPED_TRACE(c.count * 0x10000 + c.a);
        wram_word(wram::BananaCount, c.count);
        Entry e;
        e.a = c.a;
        e.x = 0x1234;
        e.y = 0x5678;
        Outcome o = run_differential(lbl::CODE_BFD8DE, e);
        EXPECT_EQ(word(o, wram::BananaCount), c.stored);
        EXPECT_EQ(o.cpu.a, c.stored);
        EXPECT_EQ(o.cpu.flag_c != 0, c.c);
        EXPECT_EQ(o.cpu.flag_n != 0, c.n);
        EXPECT_EQ(o.cpu.flag_z != 0, c.z);
        EXPECT_EQ(o.cpu.x, 0x1234);
        EXPECT_EQ(o.cpu.y, 0x5678);
        expect_every_yield_resumes(lbl::CODE_BFD8DE, e);
        // The same entry is reused as a far call. The count expected is again c.stored, which
        // holds only because each run starts from the fixture's WRAM: 500 + 1 gives 501 here too,
        // not 502.
        e.jsl = true;
        Outcome far = run_differential(lbl::CODE_BFD8DA, e);
        EXPECT_EQ(word(far, wram::BananaCount), c.stored);
        EXPECT_EQ(far.cpu.flag_c != 0, c.c);
        EXPECT_EQ(far.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFD8DA, e);
    }
}

// Runs the effect together with the real counter addition and stubs only the spawn, so an empty
// call list means that no spawn was asked for.
class BananaEffectTest : public routine_test::RoutineTest {
protected:
    static constexpr uint16_t kItem = 0x10;
    static constexpr uint16_t kNew = 0x40;
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFD862, lbl::CODE_BFD8DE});
        wram_word(wram::sprite_slots::CameraX, 0x0200);
        wram_word(wram::sprite_slots::CameraY, 0x0100);
        wram_word(wram::sprite_slots::YReference, 0x0300);
        // The extra-slot spawn: slot $40 unless dp $90 says none is free.
        stub(lbl::CODE_B58037, StubReturn::kRtl, [](RecompCpu* cpu) {
            // Carry set reports failure. A is cleared on both outcomes, so whatever the effect
            // needs after the spawn must come from somewhere other than A.
            const bool none = kit_rd16(cpu, 0x7E0090) != 0;
            kit_wr16(cpu, 0x7E0000 + wram::SpawnedSpriteSlot, none ? 0 : kNew);
            cpu->x = none ? 0x0074 : kNew;
            cpu->a = 0;
            cpu->flag_c = none;
        });
    }
    // The item at screen column sx and row sy (before the limits).
    void item(int sx, int sy) {
        // Inverts the effect's own sums: column = X - camera X - 10, and row = Y reference - 11 -
        // camera Y - Y. Row 100 therefore places the item at Y $0191.
        wram_word(wram::SpriteXPos + kItem, static_cast<uint16_t>(0x0200 + 10 + sx));
        wram_word(wram::SpriteYPos + kItem, static_cast<uint16_t>(0x0300 - 11 - 0x0100 - sy));
    }
    static Entry from_caller() {
        Entry e;
        e.jsl = true;
        e.x = kItem;
        e.y = 0x7777;
        e.db = 0x7E;
        return e;
    }
};

// Each position word is the screen coordinate times 256 and each step is minus the coordinate
// times 16, so sixteen steps bring it to 0: row 100 gives $6400 and -$0640 = $F9C0. Columns are
// limited to 255 and rows to 240 before this. A negative column or row spawns nothing and adds 1
// to the counter directly.
TEST_F(BananaEffectTest, SpawnsAFlyingBananaOrCountsAtOnce) {
    struct Case {
        const char* name;
        int sx, sy;
        bool spawns;
        uint16_t x_word, x_step, y_word, y_step;
    };
    const Case cases[] = {
        {"column 0 (camera + 10)", 0, 100, true, 0x0000, 0x0000, 0x6400, 0xF9C0},
        {"camera + 9", -1, 100, false, 0, 0, 0, 0},
        {"column 256 limited", 256, 100, true, 0xFF00, 0xF010, 0x6400, 0xF9C0},
        {"column 255", 255, 0, true, 0xFF00, 0xF010, 0x0000, 0x0000},
        {"row 240 limited", 16, 300, true, 0x1000, 0xFF00, 0xF000, 0xF100},
        {"row 239", 16, 239, true, 0x1000, 0xFF00, 0xEF00, 0xF110},
        {"row -1 with a valid column", 16, -1, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        item(c.sx, c.sy);
        // A start of 10 separates the paths: a spawned banana leaves it at 10, the direct path
        // makes it 11.
        wram_word(wram::BananaCount, 10);
        Outcome o = run_differential(lbl::CODE_BFD862, from_caller());
        EXPECT_EQ(o.cpu.flag_c, 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        if (c.spawns) {
            EXPECT_EQ(word(o, wram::SpriteXPos + kNew), c.x_word);
            EXPECT_EQ(word(o, 0x1375 + kNew), c.x_step);
            EXPECT_EQ(word(o, wram::SpriteYPos + kNew), c.y_word);
            EXPECT_EQ(word(o, 0x13E9 + kNew), c.y_step);
            EXPECT_EQ(o.cpu.y, kNew);
            EXPECT_EQ(o.cpu.a, c.x_step);
            EXPECT_EQ(word(o, wram::BananaCount), 10);
        } else {
            EXPECT_TRUE(o.calls.empty());
            EXPECT_EQ(word(o, wram::BananaCount), 11);
            EXPECT_EQ(o.cpu.a, 11);
            EXPECT_EQ(o.cpu.x, kItem);
            EXPECT_EQ(o.cpu.y, 0x7777);
        }
        expect_every_yield_resumes(lbl::CODE_BFD862, from_caller());
    }
}

TEST_F(BananaEffectTest, NoFreeSlotWritesNothing) {
    item(100, 50);
    wram_word(0x90, 1);
    wram_word(wram::BananaCount, 999);
    Outcome o = run_differential(lbl::CODE_BFD862, from_caller());
    EXPECT_NE(o.cpu.flag_c, 0);
    // Column 100 as its pushed word. The stub left A at 0, so this value can only have come back
    // from the stack.
    EXPECT_EQ(o.cpu.a, 0x6400);
    EXPECT_EQ(o.cpu.y, 0x8795);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(word(o, wram::BananaCount), 999);
    EXPECT_EQ(word(o, wram::SpriteXPos + kNew), 0);
    // The yield after the spawn ($BF:D89E) resumes with both words still pushed.
    bool after_spawn = false;
    // Makes sure the stop between the pushes and the pulls really occurs, since the resume check
    // below covers only the yields that exist.
    for (const auto& p : yield_points(lbl::CODE_BFD862, from_caller())) after_spawn |= p.block == 0xBFD89E;
    EXPECT_TRUE(after_spawn);
    expect_every_yield_resumes(lbl::CODE_BFD862, from_caller());
    // The counter at 999 stays there on the direct path.
    item(-20, 50);
    // $90 still says that no slot is free, yet carry ends clear, because the direct path never
    // reaches the spawn.
    o = run_differential(lbl::CODE_BFD862, from_caller());
    EXPECT_EQ(word(o, wram::BananaCount), 999);
    EXPECT_EQ(o.cpu.flag_c, 0);
}

} // namespace
