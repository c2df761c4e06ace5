// The hero's terrain probes: the overhead probe (CODE_BFA51B) with the
// sideways push-out (CODE_BFA4E3) and the two routines that run them
// (CODE_BFA4DA, CODE_BFA4B7), and the standing hero's ledge test
// (CODE_BFAC00). The terrain queries and Player_SetAnimation answer as
// stubs.
#include <set>

#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint16_t kSlot = 0x0004; // the second hero
// The per-hero word arrays are indexed by 2 here, while the sprite arrays use slot 4 for the same
// hero.
constexpr uint16_t kIndex = 2;
// The height the terrain stub gives when it finds no surface. As a signed word it is -64, which is
// why the results for very large Y positions turn over at a fixed point.
constexpr uint16_t kNoSurface = 0xFFC0;

// Reads a little-endian word from live memory, for stubs that must look at the hero while the
// routine is still running; the harness's word() reads a finished Outcome instead.
uint16_t word(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }

// The terrain stub captures the fixture and reads blocked, surface and code at each call, so a
// test can change them between runs without installing the stub again.
class OverheadProbeTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFA4B7, lbl::CODE_BFA4DA, lbl::CODE_BFA4E3, lbl::CODE_BFA51B});
        // The terrain answers for the probe point (X position, Y position):
        // solid at the blocked X positions (the surface at the raised point
        // itself), elsewhere `surface` with surface code `code`.
        stub(lbl::Collision_GetSurfaceYAtPoint, StubReturn::kRtl, [this](RecompCpu* cpu) {
            // The position is read at call time, after the probe has raised Y by $20. A blocked X
            // answers with that raised Y, the lowest height that still counts as solid.
            const uint16_t x = word(cpu, wram::SpriteXPos + kSlot);
            const uint16_t y = word(cpu, wram::SpriteYPos + kSlot);
            cpu->a = blocked.count(x) ? y : surface;
            cpu->wram[wram::TerrainSurfaceAttr] = static_cast<uint8_t>(code);
            cpu->wram[wram::TerrainSurfaceAttr + 1] = 0;
            // X comes back as the slot, while Y and the data bank come back changed, so the tests
            // can see what the routine passes on to its caller.
            cpu->x = kSlot;
            cpu->y = 0x5A5A;
            cpu->db = 0x81;
        });
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, kIndex);
        wram_word(wram::SpriteCollisionFlags + kSlot, 0x0001);
        wram_word(wram::SpriteYSpeed + kSlot, 0x0000);
        wram_word(wram::SpriteXPos + kSlot, 0x0100);
        wram_word(wram::SpriteYPos + kSlot, 0x0080);
        // Both X speeds start nonzero so that a push-out, which clears them, can be told from a
        // run that leaves the hero alone.
        wram_word(wram::SpriteXSpeed + kSlot, 0x0180);
        wram_word(wram::SpriteXTargetSpeed + kSlot, 0x0200);
        wram_word(wram::SpriteState + kSlot, 0x0004);
        wram_word(wram::HeroInputWords + kIndex, 0);
        wram_word(wram::HeroLinkedSlot + kIndex, 0);
        // X and Y enter with junk: a routine that ends with X equal to the slot without calling
        // the query must have loaded it itself.
        entry.x = 0x0F0F;
        entry.y = 0x0E0E;
    }
    // X positions at which the terrain stub reports solid ground overhead, whatever surface holds.
    std::set<uint16_t> blocked;
    uint16_t surface = kNoSurface;
    uint16_t code = 0;
    Entry entry;
};

TEST_F(OverheadProbeTest, ProbeReportsSolidTerrain32PixelsUp) {
    struct Case {
        const char* what;
        uint16_t flags, y_speed, y, surface, code;
        // Whether the guards let the probe reach the terrain query at all.
        bool queried;
        uint8_t carry;
    };
    // The speed rows fit a test of bit 15 of speed minus 1: $0000 and $FFFF give $FFFF and $FFFE
    // and pass, while $0001 and $8000 give $0000 and $7FFF and stop. The surface rows fit the sign
    // of surface minus (Y + $20): $00A0 - $00A0 = 0 is solid, $009F - $00A0 is negative and clear.
    // With no surface, $FFC0 - $7FC0 = $8000 is clear and $FFC0 - $7FC1 = $7FFF is solid. Code bit
    // 6 overrides a solid result; $00BF sets the other seven bits and does not.
    const Case cases[] = {
        {"sprite top carried over", 0x1001, 0x0000, 0x0080, 0x00A0, 0, false, 0},
        {"in the air", 0x0000, 0x0000, 0x0080, 0x00A0, 0, false, 0},
        {"moving up", 0x0001, 0x0001, 0x0080, 0x00A0, 0, false, 0},
        {"Y speed $8000", 0x0001, 0x8000, 0x0080, 0x00A0, 0, false, 0},
        {"surface at Y + $20", 0x0101, 0x0000, 0x0080, 0x00A0, 0, true, 1},
        {"surface at Y + $20, falling", 0x0001, 0xFFFF, 0x0080, 0x00A0, 0, true, 1},
        {"surface at Y + $1F", 0x0001, 0x0000, 0x0080, 0x009F, 0, true, 0},
        {"surface above, code bit 6", 0x0001, 0x0000, 0x0080, 0x00C0, 0x0040, true, 0},
        {"surface above, other code bits", 0x0001, 0x0000, 0x0080, 0x00C0, 0x00BF, true, 1},
        {"no surface found, Y $7FA0", 0x0001, 0x0000, 0x7FA0, kNoSurface, 0, true, 0},
        {"no surface found, Y $7FA1", 0x0001, 0x0000, 0x7FA1, kNoSurface, 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::SpriteCollisionFlags + kSlot, c.flags);
        wram_word(wram::SpriteYSpeed + kSlot, c.y_speed);
        wram_word(wram::SpriteYPos + kSlot, c.y);
        surface = c.surface;
        code = c.code;
        Outcome o = run_differential(lbl::CODE_BFA51B, entry);
        EXPECT_EQ(o.cpu.flag_c, c.carry);
        EXPECT_EQ(o.calls.size(), c.queried ? 1u : 0u);
        EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), c.y); // put back
        EXPECT_EQ(o.cpu.x, kSlot);
        // The probe does not restore the data bank: after a query the caller gets the $81 the stub
        // left, otherwise the $80 it came in with.
        EXPECT_EQ(o.cpu.db, c.queried ? 0x81 : 0x80);
        if (c.queried) {
            EXPECT_EQ(o.calls[0].x, kSlot);
        }
    }
    // A Y position of $FFF0: the raised point is $0010.
    wram_word(wram::SpriteYPos + kSlot, 0xFFF0);
    // Records the Y the query sees. $FFF0 + $20 wraps to $0010, and an answer of $0010 makes the
    // difference 0, so the probe reports solid.
    uint16_t asked = 0;
    stub(lbl::Collision_GetSurfaceYAtPoint, StubReturn::kRtl,
         [&asked](RecompCpu* cpu) { asked = word(cpu, wram::SpriteYPos + kSlot); cpu->a = 0x0010; cpu->x = kSlot; });
    Outcome o = run_differential(lbl::CODE_BFA51B, entry);
    EXPECT_EQ(asked, 0x0010);
    EXPECT_EQ(o.cpu.flag_c, 1);
    EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), 0xFFF0);
}

TEST_F(OverheadProbeTest, ProbeCyclesAndYields) {
    // On the ground, not rising, solid above: $A51B, $A528, $A52E (the stub's
    // own cycles between), $A53D, $A542, $A549; the guards alone:
    wram_word(wram::SpriteYSpeed + kSlot, 0x0001);
    // Stopped by the speed guard: 35 units of 6 clocks, 210 in all.
    EXPECT_EQ(run_direct(CODE_BFA51B_M0X0, lbl::CODE_BFA51B, entry).clocks, (17u + 9 + 1 + 8) * 6);
    wram_word(wram::SpriteCollisionFlags + kSlot, 0x1001);
    // The speed is still $0001, yet the run costs 9 units less (26 x 6 = 156), so the flags are
    // tested first and the speed is not reached.
    EXPECT_EQ(run_direct(CODE_BFA51B_M0X0, lbl::CODE_BFA51B, entry).clocks, (17u + 1 + 8) * 6);
    wram_word(wram::SpriteCollisionFlags + kSlot, 0x0001);
    wram_word(wram::SpriteYSpeed + kSlot, 0x0000);
    // $0080 + $20 = $00A0 is solid, so the yield check covers the whole path through the query and
    // not just the guards.
    surface = 0x00A0;
    expect_every_yield_resumes(lbl::CODE_BFA51B, entry);
}

TEST_F(OverheadProbeTest, PushOutFindsTheNearestFreeXRightSideFirst) {
    struct Case {
        std::set<uint16_t> blocked;
        // n is the distance from the starting X at which the search ended, kept at $13E9; the
        // starting X itself is kept at $1375.
        uint16_t x, n;
        size_t probes;
    };
    // The search tries X + 1, X - 1, X + 2, X - 2 and so on, without asking about the starting X.
    // Ending on the right at distance n takes 2n - 1 probes and on the left 2n: $0103 is found by
    // probe 5 and $00FD by probe 6.
    const Case cases[] = {
        {{}, 0x0101, 1, 1},
        {{0x0101}, 0x00FF, 1, 2},
        {{0x0101, 0x00FF, 0x0102, 0x00FE}, 0x0103, 3, 5},
        {{0x0101, 0x00FF, 0x0102, 0x00FE, 0x0103}, 0x00FD, 3, 6},
    };
    // Height 0 lies below the raised point $00A0, so the difference is negative and the probe
    // reports clear.
    surface = 0x0000; // open space wherever not blocked
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ends at " << c.x);
        blocked = c.blocked;
        Outcome o = run_differential(lbl::CODE_BFA4E3, entry);
        EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), c.x);
        EXPECT_EQ(word(o, 0x1375), 0x0100);
        EXPECT_EQ(word(o, 0x13E9), c.n);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + kSlot), 0);
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + kSlot), 0);
        EXPECT_EQ(o.calls.size(), c.probes);
        // The loop ends on a probe that reports clear, so the carry comes back as 0 even though
        // the hero was moved.
        EXPECT_EQ(o.cpu.flag_c, 0);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.db, 0x81);
    }
    // Four blocked positions send the yield check through both sides and back round the loop
    // before it ends at $0103.
    blocked = {0x0101, 0x00FF, 0x0102, 0x00FE};
    expect_every_yield_resumes(lbl::CODE_BFA4E3, entry);
}

TEST_F(OverheadProbeTest, PushOutWithEveryPositionBlockedStopsAtItsDeadline) {
    // Answers with the raised Y at every X, so no probe reports clear and the search runs until
    // the deadline stops it. Attribute 0 keeps bit 6 from turning the answer into a clear one.
    stub(lbl::Collision_GetSurfaceYAtPoint, StubReturn::kRtl, [](RecompCpu* cpu) {
        cpu->a = word(cpu, wram::SpriteYPos + kSlot); // solid everywhere
        cpu->x = kSlot;
        cpu->wram[wram::TerrainSurfaceAttr] = 0;
    });
    // The addresses at which a run may be cut off: the blocks of the search loop and those of the
    // probe it calls. The exact one depends on the deadline, so the test accepts any of them.
    const std::set<uint32_t> loop = {0xBFA4F1, 0xBFA4FE, 0xBFA500, 0xBFA50D, 0xBFA50F, 0xBFA51B, 0xBFA528,
                                     0xBFA52E, 0xBFA53D, 0xBFA542, 0xBFA549, 0xBFA54F, 0xBFA553};
    for (uint64_t deadline : {20000u, 100000u}) {
        SCOPED_TRACE(testing::Message() << "deadline " << deadline);
        Outcome o = run_translated(lbl::CODE_BFA4E3, entry, deadline);
        EXPECT_TRUE(loop.count(o.stop_pc)) << std::hex << o.stop_pc;
        // The run must end in the middle of the search, not in a wait for an interrupt.
        EXPECT_FALSE(o.wai_stop);
        EXPECT_GT(word(o, 0x13E9), 10); // the search went on
    }
}

TEST_F(OverheadProbeTest, ProbeThenPushOutOrNewState) {
    // Solid overhead at the hero's own X only: the first probe reports solid, and a push-out then
    // succeeds at once at $0101.
    blocked = {0x0100};
    surface = 0x0000;
    struct Case {
        const char* what;
        uint16_t ride, linked;
        bool state;
    };
    // A nonzero word in either per-hero array selects the push-out and leaves the state at 4. With
    // both at zero the hero stays at $0100 and gets state $27 and animation $56.
    const Case cases[] = {
        {"free hero", 0, 0, true},
        {"riding", 0x0010, 0, false},
        {"holding", 0, 0x0012, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::HeroInputWords + kIndex, c.ride);
        wram_word(wram::HeroLinkedSlot + kIndex, c.linked);
        Outcome o = run_differential(lbl::CODE_BFA4B7, entry);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), c.state ? 0x0027 : 0x0004);
        EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), c.state ? 0x0100 : 0x0101);
        EXPECT_EQ(call_names(o).back(), c.state ? "Player_SetAnimation" : "Collision_GetSurfaceYAtPoint");
        if (c.state) {
            EXPECT_EQ(o.calls.back().a, 0x0056);
        }
    }
    // The words of the last case are still in memory, so this goes through the push-out branch.
    expect_every_yield_resumes(lbl::CODE_BFA4B7, entry);
    // CODE_BFA4DA pushes out after a solid probe without choosing a new state.
    Outcome o = run_differential(lbl::CODE_BFA4DA, entry);
    EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), 0x0101);
    EXPECT_EQ(word(o, wram::SpriteXSpeed + kSlot), 0);
    EXPECT_EQ(o.cpu.flag_c, 0);
    expect_every_yield_resumes(lbl::CODE_BFA4DA, entry);
    // Nothing above: neither routine changes the hero.
    blocked.clear();
    // One query and no more shows that the routine stopped after the first clear probe; the X
    // speed still at $0180 confirms that no push-out ran.
    for (const KitLabel* l : {&lbl::CODE_BFA4B7, &lbl::CODE_BFA4DA}) {
        o = run_differential(*l, entry);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), 0x0004);
        EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), 0x0100);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + kSlot), 0x0180);
        EXPECT_EQ(o.calls.size(), 1u);
    }
}

// The ledge test, called by JSL; CODE_818003 answers the surface height for
// the X position asked.
class LedgeTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BFAC00);
        stub(lbl::CODE_818003, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->a = surface;
            cpu->x = kSlot;
            cpu->y = 0x5A5A;
            cpu->db = 0x81;
        });
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::EntranceNumber, 0x0001);
        wram_word(wram::SpriteYSpeed + kSlot, 0x0000);
        wram_word(wram::SpriteXTargetSpeed + kSlot, 0x0000);
        wram_word(wram::SpriteXSpeed + kSlot, 0x0000);
        wram_word(wram::SpriteCollisionFlags + kSlot, 0x0101);
        wram_word(wram::SpriteAttributes + kSlot, 0x0000);
        wram_word(wram::SpriteXPos + kSlot, 0x0200);
        wram_word(wram::SpriteYPos + kSlot, 0x0100);
        // A marker the routine overwrites with the surface height; if it survives, the guards
        // stopped before the query.
        wram_word(wram::ScratchPosition, 0x7676);
        entry.jsl = true;
        entry.x = 0x0F0F;
    }
    uint16_t surface = 0x00D0;
    Entry entry;
};

TEST_F(LedgeTest, GuardsStopBeforeTheQuery) {
    struct Case {
        const char* what;
        uint16_t y_speed, target, flags;
        bool queried;
    };
    // Bits 0 and 8 of the flags must both be set, for ground contact in this frame and the last:
    // $0001 and $0100 alone are refused. Bits 4 and 12, a sprite top now or last frame, must both
    // be clear. The speed rows turn over as in the overhead probe, with $8000 refused like an
    // upward speed.
    const Case cases[] = {
        {"standing", 0x0000, 0x0000, 0x0101, true},     {"falling", 0xFFFF, 0x0000, 0x0101, true},
        {"moving up", 0x0001, 0x0000, 0x0101, false},   {"Y speed $8000", 0x8000, 0x0000, 0x0101, false},
        {"steered right", 0x0000, 0x0001, 0x0101, false}, {"steered left", 0x0000, 0xFFFF, 0x0101, false},
        {"just landed", 0x0000, 0x0000, 0x0001, false}, {"sprite top last frame", 0x0000, 0x0000, 0x1101, false},
        {"sprite top now", 0x0000, 0x0000, 0x0111, false}, {"left the ground", 0x0000, 0x0000, 0x0100, false},
    };
    wram_word(wram::SpriteXSpeed + kSlot, 0x0300); // not looked at
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::SpriteYSpeed + kSlot, c.y_speed);
        wram_word(wram::SpriteXTargetSpeed + kSlot, c.target);
        wram_word(wram::SpriteCollisionFlags + kSlot, c.flags);
        Outcome o = run_differential(lbl::CODE_BFAC00, entry);
        EXPECT_EQ(o.calls.size(), c.queried ? 1u : 0u);
        // A queried case also returns carry, because the default drop of 48 already counts as a
        // ledge.
        EXPECT_EQ(o.cpu.flag_c, c.queried ? 1 : 0);
        EXPECT_EQ(word(o, wram::ScratchPosition), c.queried ? 0x00D0 : 0x7676);
        EXPECT_EQ(o.cpu.x, kSlot);
    }
    wram_word(wram::SpriteYSpeed + kSlot, 0x0001);
    // The last case's flags $0100 are still in place, so both the speed and the flags call for a
    // stop; the early exit costs 22 x 6 = 132 clocks.
    EXPECT_EQ(run_direct(CODE_BFAC00_M0X0, lbl::CODE_BFAC00, entry).clocks, (13u + 1 + 8) * 6);
}

TEST_F(LedgeTest, ProbesAheadAndMeasuresTheDrop) {
    struct Case {
        const char* what;
        uint16_t attr, x, y, surface, probe;
        uint8_t carry;
    };
    // The probe point is 15 pixels ahead: X + $0F, or X - $0F when attribute bit 14 is set ($BFFF
    // has every other bit and still looks right). Both wrap: $0005 - $0F = $FFF6. Y minus surface
    // is compared with 48 as a signed word, so $2F and negative drops give no ledge. With no
    // surface, $7FBF - $FFC0 = $7FFF is a huge drop, while $7FC0 - $FFC0 = $8000 counts as
    // negative.
    const Case cases[] = {
        {"drop 48", 0x0000, 0x0200, 0x0100, 0x00D0, 0x020F, 1},
        {"drop 47", 0x4000, 0x0200, 0x0100, 0x00D1, 0x01F1, 0},
        {"level", 0x0000, 0x0200, 0x0100, 0x0100, 0x020F, 0},
        {"surface above", 0x0000, 0x0200, 0x0100, 0x0120, 0x020F, 0},
        {"flip at X 5 wraps", 0x4000, 0x0005, 0x0100, 0x0000, 0xFFF6, 1},
        {"no flip at X $FFF5 wraps", 0xBFFF, 0xFFF5, 0x0100, 0x0000, 0x0004, 1},
        {"no surface, Y $7FBF", 0x0000, 0x0200, 0x7FBF, 0xFFC0, 0x020F, 1},
        {"no surface, Y $7FC0", 0x0000, 0x0200, 0x7FC0, 0xFFC0, 0x020F, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::SpriteAttributes + kSlot, c.attr);
        wram_word(wram::SpriteXPos + kSlot, c.x);
        wram_word(wram::SpriteYPos + kSlot, c.y);
        surface = c.surface;
        Outcome o = run_differential(lbl::CODE_BFAC00, entry);
        ASSERT_EQ(o.calls.size(), 1u);
        // The query takes the X to ask about in A; the hero's stored X position is not moved for
        // it, unlike the Y in the overhead probe.
        EXPECT_EQ(o.calls[0].a, c.probe);
        EXPECT_EQ(o.calls[0].x, kSlot);
        EXPECT_EQ(o.cpu.flag_c, c.carry);
        EXPECT_EQ(word(o, wram::ScratchPosition), c.surface);
        EXPECT_EQ(o.cpu.db, 0x81);
    }
    // The whole way to a ledge, facing right: every block, the BVC taken.
    surface = 0x00D0;
    wram_word(wram::SpriteAttributes + kSlot, 0);
    wram_word(wram::SpriteXPos + kSlot, 0x0200);
    wram_word(wram::SpriteYPos + kSlot, 0x0100);
    expect_every_yield_resumes(lbl::CODE_BFAC00, entry);
    // Entrance $0068: no ledge, but the surface is kept.
    wram_word(wram::EntranceNumber, 0x0068);
    Outcome o = run_differential(lbl::CODE_BFAC00, entry);
    EXPECT_EQ(o.cpu.flag_c, 0);
    EXPECT_EQ(word(o, wram::ScratchPosition), 0x00D0);
}

} // namespace
