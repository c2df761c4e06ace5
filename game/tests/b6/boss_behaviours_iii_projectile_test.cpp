// The bouncing projectile of bank $B6: its sub-machine CODE_B6E6B6 with the
// watched-slot test, the flight and bounce CODE_B6E6DC and the fall after
// the bounce CODE_B6E75C. The spawn entries, the removal services, the
// velocity step (whole pixels of the speeds), the contact test, the
// animation tick and the sound entry are stubs.
#include "routine_harness.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using Names = std::vector<std::string>;

// A slot is a byte offset, and a per-slot word sits at its column's base plus that offset: the
// projectile's height is at $0BC1 + $0C = $0BCD, the controller's at $0BC1 + $20 = $0BE1. A wrong
// slot still gives a valid address, that of another sprite's word.
constexpr uint16_t kShot = 0x000C, kCtrl = 0x0020, kWatched = 0x0010;
constexpr uint16_t kX = 0x0B19, kY = 0x0BC1, kAttr = 0x0C69, kType = 0x0D45, kCtrlSlot = 0x0DED;
constexpr uint16_t kXSpeed = 0x0E89, kYSpeed = 0x0EF1, kXTarget = 0x0F25, kWatch = 0x1375, kDir = 0x14F9;
constexpr uint16_t kSub = 0x152D;

uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, 0x7E0000u + a); }
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) { kit_wr16(cpu, 0x7E0000u + a, v); }

class ProjectileTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6E6B6, lbl::CODE_B6E6DC, lbl::CODE_B6E75C});
        // Entry 0 of the jump table is the flight and entry 1 the fall after the bounce, both as
        // addresses within bank $B6.
        rom_word(0xB6E6D8, 0xE6DC);
        rom_word(0xB6E6DA, 0xE75C);
        stub(lbl::CODE_B5804C, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = 0; });
        // Freeing clears the type word of the current slot, so a type of 0 is what the tests read
        // as a removed sprite.
        stub(lbl::Sprite_Despawn, StubReturn::kRtl,
             [](RecompCpu* cpu) { wr(cpu, kType + rd(cpu, wram::CurrentSpriteSlot), 0); });
        stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts, [](RecompCpu* cpu) {
            const uint16_t s = rd(cpu, wram::CurrentSpriteSlot);
            // The signed high byte of the speed is the whole move, with no fraction kept: $FFE0
            // moves by -1 and $0050 by 0.
            wr(cpu, kX + s, static_cast<uint16_t>(rd(cpu, kX + s) + static_cast<int8_t>(rd(cpu, kXSpeed + s) >> 8)));
            wr(cpu, kY + s, static_cast<uint16_t>(rd(cpu, kY + s) + static_cast<int8_t>(rd(cpu, kYSpeed + s) >> 8)));
            cpu->x = s;
        });
        // Each bounce sprite records the projectile's attribute word it was created with.
        stub(lbl::CODE_B5801C, StubReturn::kRtl, [](RecompCpu* cpu) {
            // The word at $0100 counts the spawns and the attribute words are logged from $0102
            // on, so a test can see what held at the moment of each call and not just after the
            // run.
            const uint16_t n = rd(cpu, 0x0100);
            wr(cpu, 0x0102 + 2 * n, rd(cpu, kAttr + kShot));
            wr(cpu, 0x0100, static_cast<uint16_t>(n + 1));
            cpu->flag_c = 0;
            // The data bank comes back changed, so the routine has to cope with a bank other than
            // its own after each spawn.
            cpu->db = 0xB5;
        });
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        // Carry is set here, yet the call lists below go on to the animation, so this result does
        // not stop the flight.
        stub(lbl::CODE_BFC6EE, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = rd(cpu, wram::CurrentSpriteSlot); });
        stub(lbl::CODE_BDF421, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, kShot);
        wram_word(kType + kShot, 0x0070);
        wram_word(kCtrlSlot + kShot, kCtrl);
        // The watch goes over two links: the projectile's controller slot, then that controller's
        // $1375, which names the slot whose sub-state is tested. It starts at 3, so the projectile
        // flies unless a test sets 9.
        wram_word(kWatch + kCtrl, kWatched);
        wram_word(kSub + kWatched, 3);
        wram_word(kY + kCtrl, 0x0080);
        // Heights grow upward: $0200 is well above the controller's $0080, so one frame of falling
        // does not reach it.
        wram_word(kY + kShot, 0x0200);
        wram_word(kX + kShot, 0x0100);
        wram_word(kAttr + kShot, 0xF123);
    }
    static Entry state_entry(uint16_t sub) {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.y = kShot;
        e.a = e.x = static_cast<uint16_t>(2 * sub);
        return e;
    }
};

TEST_F(ProjectileTest, WatchedSlotInSubState9EndsTheProjectile) {
    for (uint16_t sub : {uint16_t{0}, uint16_t{1}}) {
        SCOPED_TRACE(sub);
        wram_word(kSub + kShot, sub);
        wram_word(kSub + kWatched, 9);
        wram_word(kYSpeed + kShot, 0x0100);
        Outcome o = run_differential(lbl::CODE_B6E6B6, state_entry(0));
        EXPECT_EQ(call_names(o), (Names{"CODE_B5804C", "Sprite_Despawn"}));
        ASSERT_GE(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].y, 0xF6BD);
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kShot); // the effect is made while it is current
        EXPECT_EQ(word(o, kType + kShot), 0);
        EXPECT_EQ(word(o, kY + kShot), 0x0200); // no move
        EXPECT_EQ(word(o, kYSpeed + kShot), 0x0100);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // 8 is the near miss: the same set-up then runs a normal frame, without spawn or removal.
    wram_word(kSub + kWatched, 8);
    wram_word(kSub + kShot, 1);
    Outcome o = run_differential(lbl::CODE_B6E6B6, state_entry(0));
    EXPECT_EQ(call_names(o),
              (Names{"Sprite_ApplyVelocity_Map", "CODE_BFC6EE", "Anim_Advance", "CODE_BDF421"}));
}

TEST_F(ProjectileTest, GravityPerSubState) {
    struct Case {
        // Gravity takes $70 from the speed in sub-state 0 and $40 in sub-state 1: $0050 becomes
        // $FFE0, and $F820 becomes $F7B0 or $F7E0. The cases around $F800 show that the speed is
        // not held at that value.
        uint16_t sub, speed, after;
    } const cases[] = {{0, 0x0050, 0xFFE0}, {0, 0xF870, 0xF800}, {0, 0xF880, 0xF810}, {0, 0xF820, 0xF7B0},
                       {0, 0x0070, 0x0000}, {1, 0xF820, 0xF7E0}, {1, 0x0000, 0xFFC0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        wram_word(kSub + kShot, c.sub);
        wram_word(kYSpeed + kShot, c.speed);
        Outcome o = run_differential(lbl::CODE_B6E6B6, state_entry(c.sub));
        EXPECT_EQ(word(o, kYSpeed + kShot), c.after);
        EXPECT_EQ(word(o, kSub + kShot), c.sub); // high above the controller: no bounce
        // The move uses the speed after gravity: $0050 becomes $FFE0, so the height drops to
        // $01FF, where the old speed would have left it at $0200.
        EXPECT_EQ(word(o, kY + kShot), static_cast<uint16_t>(0x0200 + static_cast<int8_t>(c.after >> 8)));
    }
}

TEST_F(ProjectileTest, BounceAndItsThreeScatters) {
    struct Case {
        // Bit 14 of the direction word picks the sign after the bounce: clear wants a negative
        // speed, set a positive one. A speed that already fits is left alone, and so is its
        // target, hence the $1234. Zero with the bit clear is negated to 0, and the target is
        // still written.
        uint16_t x_speed, dir, x_speed_after, target_after;
    } const cases[] = {{0x0300, 0x0000, 0xFD00, 0xFD00}, {0x0300, 0x4000, 0x0300, 0x1234},
                       {0xFD00, 0x4000, 0x0300, 0x0300}, {0x0000, 0x0000, 0x0000, 0x0000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x_speed);
        wram_word(kSub + kShot, 0);
        wram_word(kY + kShot, 0x0081); // one above; the move takes it 1 below
        wram_word(kYSpeed + kShot, 0x0050);
        wram_word(kXSpeed + kShot, c.x_speed);
        wram_word(kDir + kShot, c.dir);
        wram_word(kXTarget + kShot, 0x1234);
        Outcome o = run_differential(lbl::CODE_B6E6DC, state_entry(0));
        // Gravity turns $0050 into $FFE0, a move of -1 from $0081, which ends on the controller's
        // own height.
        EXPECT_EQ(word(o, kY + kShot), 0x0080);
        EXPECT_EQ(word(o, kYSpeed + kShot), 0x0500);
        EXPECT_EQ(word(o, kXSpeed + kShot), c.x_speed_after);
        EXPECT_EQ(word(o, kXTarget + kShot), c.target_after);
        EXPECT_EQ(word(o, kSub + kShot), 1);
        EXPECT_EQ(word(o, kAttr + kShot), 0xF123); // restored whole
        // The count is 3 in every case although the loop does not reset it, because a run starts
        // from the fixture's memory and not from the last outcome.
        EXPECT_EQ(word(o, 0x0100), 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(word(o, 0x0102 + 2 * i), 0x3123); // flips clear meanwhile
        // The move comes first, since the bounce is decided on the new height; contact test and
        // animation still run in the bounce frame.
        EXPECT_EQ(call_names(o), (Names{"Sprite_ApplyVelocity_Map", "CODE_B5801C", "CODE_B5801C", "CODE_B5801C",
                                        "Sound_QueueSFX_Far", "CODE_BFC6EE", "Anim_Advance", "CODE_BDF421"}));
        ASSERT_GE(o.calls.size(), 5u);
        EXPECT_EQ(o.calls[1].y, 0xFB0D);
        EXPECT_EQ(o.calls[2].y, 0xFB21);
        EXPECT_EQ(o.calls[3].y, 0xFB3D);
        EXPECT_EQ(o.calls[4].a, 0x0008);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    expect_every_yield_resumes(lbl::CODE_B6E6DC, state_entry(0));
}

TEST_F(ProjectileTest, HeightTestAfterTheMove) {
    // Starting below the controller but rising above it in the move: no bounce.
    wram_word(kSub + kShot, 0);
    wram_word(kY + kShot, 0x007F);
    // $0300 less $70 is $0290, a move of +2 from $007F to $0081.
    wram_word(kYSpeed + kShot, 0x0300);
    Outcome o = run_differential(lbl::CODE_B6E6DC, state_entry(0));
    EXPECT_EQ(word(o, kY + kShot), 0x0081);
    EXPECT_EQ(word(o, kSub + kShot), 0);
    // Exactly at the controller's height after the move: a bounce.
    wram_word(kY + kShot, 0x0080);
    // $0070 less $70 is 0, so the height stays at $0080 and equality alone triggers the bounce.
    wram_word(kYSpeed + kShot, 0x0070);
    o = run_differential(lbl::CODE_B6E6DC, state_entry(0));
    EXPECT_EQ(word(o, kSub + kShot), 1);
    // Sub-state 1 passes the height without a bounce.
    wram_word(kSub + kShot, 1);
    wram_word(kY + kShot, 0x0081);
    // $FE00 less $40 is $FDC0, a move of -3 that crosses $0080 down to $007E.
    wram_word(kYSpeed + kShot, 0xFE00);
    o = run_differential(lbl::CODE_B6E75C, state_entry(1));
    EXPECT_EQ(word(o, kY + kShot), 0x007E);
    EXPECT_EQ(word(o, kSub + kShot), 1);
    EXPECT_EQ(word(o, kYSpeed + kShot), 0xFDC0);
    expect_every_yield_resumes(lbl::CODE_B6E75C, state_entry(1));
}

} // namespace
