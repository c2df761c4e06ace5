// The boss's patrol sub-machine of bank $B6: its dispatcher CODE_B6DE5A
// with the seven states (attack cycle start, the two flight passes, the
// drift, the hit reload, the flash hover and the roaming phase), the hit
// check CODE_B6DF05 and the support routines (legs around the anchor, the
// arrivals, the bob, the knock-back side, the facing, the sound countdown,
// the movement step with its camera clamp and the palette flash). The
// velocity approaches run for real on their rate table; the velocity
// application is a stand-in; the animation calls, the hit and contact tests,
// the sounds, the random step, the palette allocator and the camera lock are
// stubs.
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

// The boss keeps its live motion in its own slot and reads its limits, speeds and hit count from
// the anchor's slot, which kLink names. The hitter is a third slot, used by the hit check.
constexpr uint16_t kBoss = 0x0010;
constexpr uint16_t kAnchor = 0x0018;
constexpr uint16_t kHitter = 0x0006;
constexpr uint16_t kX = 0x0B19, kY = 0x0BC1, kAttr = 0x0C69, kFrame = 0x0D11, kXFrac = 0x0DB9;
// The same array can mean different things in the two slots. kFlash is the boss's palette
// countdown but the anchor's attack speed, and the anchor's kXFrac and kYFrac hold pairs of byte
// extents instead of position fractions.
constexpr uint16_t kLink = 0x0DED, kYFrac = 0x0E21, kXSpeed = 0x0E89, kFlash = 0x0EBD, kYSpeed = 0x0EF1;
constexpr uint16_t kTargetX = 0x0F25, kSaved = 0x0F59, kTargetY = 0x0F8D, kGoalX = 0x0FC1, kGoalY = 0x0FF5;
constexpr uint16_t kAnimClock = 0x1105, kHits = 0x116D, kVulnerable = 0x11A1, kSound = 0x1375;
// kFlags tells which legs are under way: bit 0 for the horizontal one and bit 1 for the vertical
// one. Leg starts set a bit, arrivals clear it, and the passes use it to decide when to change
// sub-state.
constexpr uint16_t kAccel = 0x145D, kPrevY = 0x1491, kPhase = 0x14C5, kFlags = 0x14F9, kSub = 0x152D;
constexpr uint16_t kHitFlag = 0x1595, kHitterSlot = 0x15C9;
// These four are single words, not arrays, so no slot offset is added to them.
constexpr uint16_t kLean = 0x1A69, kCamLo = 0x1B23, kCamHi = 0x1B25, kCameraX = 0x088B;

uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, 0x7E0000u + a); }
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) { kit_wr16(cpu, 0x7E0000u + a, v); }

class BossPatrolTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6DE5A, lbl::CODE_B6DE73, lbl::CODE_B6DEB2, lbl::CODE_B6DEDC, lbl::CODE_B6DF05,
                      lbl::CODE_B6DFAB, lbl::CODE_B6DFF7, lbl::CODE_B6E01D, lbl::CODE_B6E057, lbl::CODE_B6E109,
                      lbl::CODE_B6E133, lbl::CODE_B6E151, lbl::CODE_B6E154, lbl::CODE_B6E15F, lbl::CODE_B6E1A3,
                      lbl::CODE_B6E1BF, lbl::CODE_B6E1D5, lbl::CODE_B6E202, lbl::CODE_B6E241, lbl::CODE_B6E265,
                      lbl::CODE_B6E2A7, lbl::CODE_B6FB74, lbl::CODE_BFB1CD, lbl::CODE_BFB1E5, lbl::CODE_BFB1EC,
                      lbl::CODE_BFB21B, lbl::CODE_BFB21F, lbl::CODE_BFB267});
        const KitLabel* states[] = {&lbl::CODE_B6DE73, &lbl::CODE_B6DEB2, &lbl::CODE_B6DEDC, &lbl::CODE_B6DFAB,
                                    &lbl::CODE_B6DFF7, &lbl::CODE_B6E01D, &lbl::CODE_B6E057};
        // Seven bank-local words fill 0xDE65 to 0xDE72, directly before the first state at 0xDE73.
        // Sub-state n is at offset 2n.
        for (int i = 0; i < 7; ++i) rom_word(0xB6DE65 + 2u * i, static_cast<uint16_t>(states[i]->addr));
        // The approaches' rate table and the shift chain it names (ROM data).
        const uint16_t rates[9] = {0xB278, 0xB277, 0xB276, 0xB275, 0xB274, 0xB273, 0xB279, 0xB27A, 0xB267};
        // The words are entry points into one chain of shifts, and entering a byte earlier adds a
        // halving: index 0 enters at 0xB278 and moves by 1/8 of the gap, index 1 by 1/16, index 2
        // by 1/32.
        for (uint32_t i = 0; i < 9; ++i) rom_word(0xBFB255 + 2 * i, rates[i]);
        rom_listings({lbl::CODE_BFB273, lbl::CODE_BFB274, lbl::CODE_BFB275, lbl::CODE_BFB276, lbl::CODE_BFB277,
                      lbl::CODE_BFB278, lbl::CODE_BFB279, lbl::CODE_BFB27A});

        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->y = 0x0002; });
        // Both animation stubs hand back the current sprite's slot in X, and the hover test relies
        // on it: the palette call after the animation step is expected with X = the boss.
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = rd(cpu, wram::CurrentSpriteSlot); });
        stub(lbl::Anim_Start, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = rd(cpu, wram::CurrentSpriteSlot); });
        // Carry is the answer, hit or no hit. The stub also clears the hit flag, so a flag that
        // survives a run shows that the test was not called.
        stub(lbl::CODE_BFC6C9, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = hit_;
            wr(cpu, kHitFlag + kBoss, 0);
        });
        // Carry again is the answer, but X is ruined, so the boss's slot must be reloaded after
        // this call.
        stub(lbl::CODE_BFC6EE, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = contact_;
            cpu->x = 0x5555;
        });
        stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl);
        // Carry is returned with the random word because the sound countdown adds it in: the same
        // base and mask give a count one higher when it is set.
        stub(lbl::CODE_BFFA4D, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->a = random_;
            cpu->flag_c = carry_;
        });
        stub(lbl::CODE_BFFB78, StubReturn::kRtl);
        stub(lbl::CODE_B6D1FA, StubReturn::kRts, [](RecompCpu* cpu) { cpu->y = cpu->x; });
        // Locking sets both bounds to the present camera position, so the range the movement clamp
        // allows shrinks to one screen around it.
        stub(lbl::CODE_B6FC74, StubReturn::kRtl, [](RecompCpu* cpu) {
            wr(cpu, kCamLo, rd(cpu, kCameraX));
            wr(cpu, kCamHi, rd(cpu, kCameraX));
            wr(cpu, wram::SpritePassFlags, 1);
            cpu->a = 1;
        });
        // The velocity application: the signed 8.8 velocities added to the
        // 16.16 positions of the current sprite; X = its slot.
        stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts, [](RecompCpu* cpu) {
            // The slot is taken from CurrentSpriteSlot and not from X, so the caller's X does not
            // matter here.
            const uint16_t s = rd(cpu, wram::CurrentSpriteSlot);
            for (uint16_t axis : {0, 1}) {
                const uint16_t pos = axis ? kY : kX, frac = axis ? kYFrac : kXFrac, vel = axis ? kYSpeed : kXSpeed;
                uint32_t p = static_cast<uint32_t>(rd(cpu, pos + s)) << 16 | rd(cpu, frac + s);
                // The speed is made signed before it is widened, then scaled from 8.8 to 16.16:
                // 0x0180 adds 1.5 pixels, and 0xFE00 takes 2 away through unsigned wrap-around.
                p += static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(rd(cpu, vel + s))) * 256);
                wr(cpu, pos + s, static_cast<uint16_t>(p >> 16));
                wr(cpu, frac + s, static_cast<uint16_t>(p));
            }
            cpu->x = s;
            cpu->a = rd(cpu, kY + s);
        });

        wram_word(wram::CurrentSpriteSlot, kBoss);
        wram_word(kX + 2, 0x0380); // the first hero
        // Without the link the support routines would look for the anchor in slot 0 and read zeros
        // for speeds and extents.
        wram_word(kLink + kBoss, kAnchor);
        wram_word(kX + kBoss, 0x0400);
        wram_word(kY + kBoss, 0x0180);
        wram_word(kAttr + kBoss, 0x3000);
        wram_word(kSound + kBoss, 0x0010);
        wram_word(kCamLo, 0x0300);
        wram_word(kCamHi, 0x0400);
        wram_word(kCameraX, 0x0350);
        // The anchor: reference point, extents, speeds, tuning and hits.
        wram_word(kX + kAnchor, 0x0400);
        wram_word(kY + kAnchor, 0x0180);
        // Two byte extents share each word. Around the anchor at 0x0400, 0x0180 they give x goals
        // 0x03D0 and 0x0440 and y goals 0x0160 and 0x0190, the numbers most expectations below
        // come from.
        wram_word(kXFrac + kAnchor, 0x3040);  // left $30, right $40
        wram_word(kYFrac + kAnchor, 0x2010);  // lower $20, upper $10
        wram_word(kXSpeed + kAnchor, 0x0180);
        wram_word(kYSpeed + kAnchor, 0x0100);
        wram_word(kFlash + kAnchor, 0x0200);
        wram_word(kTargetX + kAnchor, 0x0220);
        wram_word(kTargetY + kAnchor, 0x0120);
        wram_word(kAnimClock + kAnchor, 0x0080);
        wram_word(kGoalY + kAnchor, 0x0020);
        wram_word(kHits + kAnchor, 3);
        wram_word(kSaved + kAnchor, 0x0010);
        // These three and kSaved are increments. At the end of a roaming phase they are added to
        // kTargetX, kTargetY, kAnimClock and kFlash of the anchor, so the next round starts with
        // higher values.
        wram_word(0x1341 + kAnchor, 0x0020);
        wram_word(0x130D + kAnchor, 0x0030);
        wram_word(0x1139 + kAnchor, 0x0040);
    }
    static Entry from_boss_dispatcher() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.y = kBoss;
        e.x = 0x0008;
        return e;
    }
    // Continues from the memory of the last frame, including edits made to its wram. Y and S are
    // set again because a finished frame does not leave them as the dispatcher's caller would.
    static Entry next(const Outcome& prev) {
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.tail_jump = true;
        e.y = kBoss;
        e.s = 0x01FF;
        return e;
    }
    // For routines called directly: X is the boss's slot, and Y holds a marker that shows whether
    // the routine preserves it. The sound countdown takes its base in A and its mask in Y.
    static Entry support(uint16_t a = 0, uint16_t y = 0x2222) {
        Entry e;
        e.x = kBoss;
        e.y = y;
        e.a = a;
        return e;
    }
    // Runs one frame of the given sub-state through the dispatcher, so the hero-distance probe and
    // its hero lookup come before the state in each call list.
    Outcome state(uint16_t sub) {
        wram_word(kSub + kBoss, sub);
        return run_differential(lbl::CODE_B6DE5A, from_boss_dispatcher());
    }
    // The stubs read these through the captured fixture, so a test can switch a hit on for one
    // frame and off for the next.
    bool hit_ = false, contact_ = false, carry_ = false;
    uint16_t random_ = 0;
};

// ---- Dispatcher and the two one-frame states ---------------------------------------------------

TEST_F(BossPatrolTest, DispatcherProbesThenRunsTheReloadState) {
    wram_word(kX + 2, 0x0200); // the hero 512 pixels left: the camera leans toward the boss
    wram_word(kHitFlag + kBoss, 0x0001);
    Outcome o = state(4);
    EXPECT_EQ(word(o, kLean), 0x0040);
    EXPECT_EQ(word(o, kSub + kBoss), 5);
    EXPECT_EQ(word(o, kHitFlag + kBoss), 0);
    // The reload copies the roaming values: the anchor's kTargetX and kTargetY become its current
    // speeds, kAnimClock becomes the boss's phase length, and kGoalY becomes the length of the
    // flash hover.
    EXPECT_EQ(word(o, kXSpeed + kAnchor), 0x0220);
    EXPECT_EQ(word(o, kYSpeed + kAnchor), 0x0120);
    EXPECT_EQ(word(o, kPhase + kBoss), 0x0080);
    EXPECT_EQ(word(o, kFlash + kBoss), 0x0020);
    EXPECT_EQ(call_names(o), (Names{"Player_GetIndexOffset_Far", "Anim_Advance"}));
    expect_every_yield_resumes(lbl::CODE_B6DE5A, from_boss_dispatcher());

    // Zero words are copied as well.
    for (uint16_t a : {kTargetX, kTargetY, kAnimClock, kGoalY}) wram_word(a + kAnchor, 0);
    Outcome z = state(4);
    EXPECT_EQ(word(z, kXSpeed + kAnchor), 0);
    EXPECT_EQ(word(z, kPhase + kBoss), 0);
    EXPECT_EQ(word(z, kSub + kBoss), 5);
}

TEST_F(BossPatrolTest, UnknownTableWordRunsInTheInterpreter) {
    rom(0xB6FFD0, {0xA9, 0x42, 0x42, 0x6B}); // LDA #$4242, RTL
    // Offset 6 is the word for sub-state 3. The bytes it now names end in RTL, which suits the
    // long call the entry stands for, and A = 0x4242 shows that they ran.
    rom_word(0xB6DE65 + 6, 0xFFD0);
    wram_word(kSub + kBoss, 3);
    Outcome o = run_direct(CODE_B6DE5A_M0X0, lbl::CODE_B6DE5A, from_boss_dispatcher());
    EXPECT_EQ(o.cpu.a, 0x4242);
}

// The start state copies the anchor's attack speed 0x0200 into both of its current speeds before
// opening the legs. In the other order the legs would still get the old 0x0180 and 0x0100.
TEST_F(BossPatrolTest, AttackCycleStartOpensBothLegs) {
    struct Case {
        const char* what;
        uint16_t ref_y, extents, flags;
        uint16_t goal_y, target_y;
    };
    // The low byte of the extents is the upper one: 0x0180 + 0x10 = 0x0190, and 0x7700 adds
    // nothing. In the last row 0xFFF0 + 0x20 wraps to 0x0010, below the boss's 0x0180, and the
    // speed comes out negative.
    const Case cases[] = {
        {"upper extent $10", 0x0180, 0x2010, 0x0000, 0x0190, 0x0200},
        {"extent 0: the goal is the reference", 0x0180, 0x7700, 0x00FF, 0x0180, 0x0200},
        {"the sum wraps", 0xFFF0, 0x0020, 0x0002, 0x0010, 0xFE00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kY + kAnchor, c.ref_y);
        wram_word(kYFrac + kAnchor, c.extents);
        wram_word(kFlags + kBoss, c.flags);
        Outcome o = state(0);
        EXPECT_EQ(word(o, kXSpeed + kAnchor), 0x0200);
        EXPECT_EQ(word(o, kYSpeed + kAnchor), 0x0200);
        // Old flags must be dropped first, since a leg start does nothing while its bit is set.
        // The rows begin with 0x0000, 0x00FF and 0x0002, and all end at 3.
        EXPECT_EQ(word(o, kFlags + kBoss), 3);
        EXPECT_EQ(word(o, kGoalX + kBoss), 0x0440); // facing right: anchor x + right extent
        EXPECT_EQ(word(o, kTargetX + kBoss), 0x0200); // this cycle's speed already
        EXPECT_EQ(word(o, kGoalY + kBoss), c.goal_y);
        EXPECT_EQ(word(o, kTargetY + kBoss), c.target_y);
        EXPECT_EQ(word(o, kSub + kBoss), 1);
    }
    // The hit check of the same frame overrides the sub-state.
    wram_word(kVulnerable + kBoss, 1);
    wram_word(kHitterSlot + kBoss, kHitter);
    hit_ = true;
    Outcome hit = state(0);
    // The state has already chosen sub-state 1 when the hit check runs, so the check must come
    // last for its 3 to stand.
    EXPECT_EQ(word(hit, kSub + kBoss), 3);
    expect_every_yield_resumes(lbl::CODE_B6DE5A, from_boss_dispatcher());
}

// ---- Flight passes ------------------------------------------------------------------------------

TEST_F(BossPatrolTest, VerticalPassAdvancesOnceTheVerticalMoveEnds) {
    struct Case {
        uint16_t flags;
        uint16_t sub, flags_after;
        bool started;
    };
    // A clear bit 1 means that the vertical move has ended, and the boss goes on to sub-state 2. A
    // horizontal leg is opened only if bit 0 is clear as well: flags 0 start one, while 1 and
    // 0x00F9 keep the leg they have. With 2 the vertical move still runs, so nothing starts.
    const Case cases[] = {{0, 2, 1, true}, {1, 2, 1, false}, {2, 1, 2, false}, {3, 1, 3, false}, {0x00F9, 2, 0xF9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        wram_word(kFlags + kBoss, c.flags);
        wram_word(kTargetX + kBoss, 0); // no move ends by arrival: target velocities 0 never end
        wram_word(kTargetY + kBoss, 0);
        // A marker for the goal: it survives unless a new horizontal leg is opened.
        wram_word(kGoalX + kBoss, 0x1111);
        Outcome o = state(1);
        EXPECT_EQ(word(o, kSub + kBoss), c.sub);
        EXPECT_EQ(word(o, kFlags + kBoss), c.flags_after);
        EXPECT_EQ(word(o, kGoalX + kBoss), c.started ? 0x0440 : 0x1111);
        // The sound countdown runs in this state too, one per frame from the seeded 0x0010.
        EXPECT_EQ(word(o, kSound + kBoss), 0x000F);
    }
    wram_word(kFlags + kBoss, 0);
    wram_word(kVulnerable + kBoss, 1);
    wram_word(kHitterSlot + kBoss, kHitter);
    hit_ = true;
    Outcome hit = state(1);
    EXPECT_EQ(word(hit, kSub + kBoss), 3);
    expect_every_yield_resumes(lbl::CODE_B6DE5A, from_boss_dispatcher());
}

// The bob works during this pass by steering the vertical target, which is why the target must be
// 0 at first and the y speed must not have reached the default 0x0100.
TEST_F(BossPatrolTest, HorizontalPassStartsTheVerticalLegWhenItEnds) {
    wram_word(kTargetY + kBoss, 0);
    wram_word(kYSpeed + kBoss, 0x0040);
    // Bit 0 set (whatever bit 1): the pass goes on; the bob sets its default target.
    for (uint16_t flags : {1, 3}) {
        wram_word(kFlags + kBoss, flags);
        wram_word(kTargetX + kBoss, 0);
        Outcome o = state(2);
        EXPECT_EQ(word(o, kSub + kBoss), 2);
        EXPECT_EQ(word(o, kTargetY + kBoss), 0x0100);
    }
    // Arrival at the x goal this frame: the boss turns, the vertical leg starts.
    wram_word(kFlags + kBoss, 1);
    wram_word(kTargetX + kBoss, 0x0100);
    // One pixel a frame takes the boss from 0x0400 to 0x0401, at or past its goal of 0x0400, so
    // the leg ends in this frame.
    wram_word(kXSpeed + kBoss, 0x0100);
    wram_word(kGoalX + kBoss, 0x0400);
    Outcome o = state(2);
    EXPECT_EQ(word(o, kSub + kBoss), 1);
    // Arrival clears bit 0 and the new vertical leg sets bit 1, so 1 becomes 2. Both happen in one
    // frame, leaving no frame without a leg under way.
    EXPECT_EQ(word(o, kFlags + kBoss), 2);
    EXPECT_EQ(word(o, kAttr + kBoss), 0x7000);
    EXPECT_EQ(word(o, kGoalY + kBoss), 0x0190); // level with the anchor: the upper edge
    // This comes from the anchor's y speed, through the leg start, and replaces whatever target
    // the bob had set.
    EXPECT_EQ(word(o, kTargetY + kBoss), 0x0100);
    expect_every_yield_resumes(lbl::CODE_B6DE5A, from_boss_dispatcher());
}

// ---- Hit check ----------------------------------------------------------------------------------

TEST_F(BossPatrolTest, HitCheckKnocksBackAndCountsTheHits) {
    struct Case {
        const char* what;
        uint16_t hitter_speed, hitter_x, boss_y, extents, hits;
        uint16_t xspeed, target, attr, yspeed, hits_after, accel, vulnerable;
        Names calls;
    };
    const Names left{"Sound_QueueSFX_Alt_Far", "Anim_Start"};
    const Names last{"Sound_QueueSFX_Alt_Far", "Anim_Start", "CODE_B6FC74"};
    // The boss is thrown the way the hitter moves and turned to face it; a speed of 0 falls back
    // on comparing positions. The upward speed depends on height over the anchor: 0x0300 below it,
    // 0x0200 less than half the upper extent above, otherwise 0x0100. With extent 0x10 the half is
    // 8, so 0x0187 (7 above) gives 0x0200 and 0x0188 gives 0x0100. The last hit is the one that
    // brings the counter exactly to 0; a counter already at 0 wraps to 0xFFFF and is treated as an
    // ordinary hit.
    const Case cases[] = {
        {"hitter moving right", 0x0100, 0x0500, 0x017F, 0x0010, 3, 0x0200, 0x0080, 0x7000, 0x0300, 2, 0x18, 1, left},
        {"hitter moving left", 0xFF00, 0x0300, 0x0180, 0x0010, 3, 0xFE00, 0xFF80, 0x3000, 0x0200, 2, 0x18, 1, left},
        {"motionless hitter at the boss", 0x8000, 0x0400, 0x0180, 0x0001, 3, 0xFE00, 0xFF80, 0x3000, 0x0100, 2,
         0x18, 1, left},
        {"motionless hitter left", 0x0000, 0x03FF, 0x0188, 0x0010, 3, 0x0200, 0x0080, 0x7000, 0x0100, 2, 0x18, 1,
         left},
        {"difference just below h/2", 0x0100, 0x0500, 0x0187, 0x0010, 3, 0x0200, 0x0080, 0x7000, 0x0200, 2, 0x18, 1,
         left},
        {"own y wraps below the line", 0x0100, 0x0500, 0x0010, 0x0010, 3, 0x0200, 0x0080, 0x7000, 0x0300, 2, 0x18, 1,
         left},
        {"last hit", 0x0100, 0x0500, 0x0180, 0x0010, 1, 0x0200, 0x0080, 0x7000, 0x0200, 0, 0x28, 0, last},
        {"counter 0", 0x0100, 0x0500, 0x0180, 0x0010, 0, 0x0200, 0x0080, 0x7000, 0x0200, 0xFFFF, 0x18, 1, left},
    };
    hit_ = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kVulnerable + kBoss, 1);
        wram_word(kHitterSlot + kBoss, kHitter);
        wram_word(kXSpeed + kHitter, c.hitter_speed);
        wram_word(kX + kHitter, c.hitter_x);
        wram_word(kY + kBoss, c.boss_y);
        wram_word(kYFrac + kAnchor, c.extents);
        wram_word(kHits + kAnchor, c.hits);
        // The row is recognised by the first letter of its label: only the wrapping case begins
        // with an o. Relabelling a row can therefore change its anchor height. With the anchor at
        // 0xFFF0, the boss's y of 0x0010 counts as below it.
        wram_word(kY + kAnchor, c.what[0] == 'o' ? 0xFFF0 : 0x0180);
        Outcome o = run_differential(lbl::CODE_B6DF05, support());
        EXPECT_EQ(word(o, kSub + kBoss), 3);
        EXPECT_EQ(word(o, kXSpeed + kBoss), c.xspeed);
        EXPECT_EQ(word(o, kTargetX + kBoss), c.target);
        EXPECT_EQ(word(o, kAttr + kBoss), c.attr);
        EXPECT_EQ(word(o, kYSpeed + kBoss), c.yspeed);
        EXPECT_EQ(word(o, kHits + kAnchor), c.hits_after);
        EXPECT_EQ(word(o, kAccel + kBoss), c.accel);
        EXPECT_EQ(word(o, kVulnerable + kBoss), c.vulnerable);
        Names calls = call_names(o);
        ASSERT_FALSE(calls.empty()) << "the routine made no call";
        // The hit test comes first in each row, so it is dropped here and the lists name just the
        // calls that follow a hit.
        calls.erase(calls.begin()); // the hit test
        EXPECT_EQ(calls, c.calls);
        ASSERT_GE(o.calls.size(), 3u);
        EXPECT_EQ(o.calls[1].a, 0x000F);
        // The last hit starts a different animation and ends the vulnerability, so the vulnerable
        // flag can select the expected number.
        EXPECT_EQ(o.calls[2].a, c.vulnerable ? 0x019A : 0x019B);
        if (!c.vulnerable) {
            // Both bounds move to the camera's 0x0350, from the seeded 0x0300 and 0x0400.
            EXPECT_EQ(word(o, kCamLo), 0x0350);
            EXPECT_EQ(word(o, kCamHi), 0x0350);
            EXPECT_EQ(word(o, wram::SpritePassFlags), 1);
        }
    }
    expect_every_yield_resumes(lbl::CODE_B6DF05, support());
}

// With the vulnerable flag at 0 the routine calls neither test, and the hit flag 0x0020 survives.
// With the flag at 1 the hit test runs first, and the contact test follows because there was no
// hit.
TEST_F(BossPatrolTest, HitCheckWithoutHitTestsContactOnlyWhileVulnerable) {
    wram_word(kHitFlag + kBoss, 0x0020);
    Outcome off = run_differential(lbl::CODE_B6DF05, support());
    EXPECT_TRUE(off.calls.empty());
    EXPECT_EQ(word(off, kHitFlag + kBoss), 0x0020);
    wram_word(kVulnerable + kBoss, 1);
    Outcome on = run_differential(lbl::CODE_B6DF05, support());
    EXPECT_EQ(call_names(on), (Names{"CODE_BFC6C9", "CODE_BFC6EE"}));
    EXPECT_EQ(word(on, kSub + kBoss), 0);
}

// ---- Drift --------------------------------------------------------------------------------------

TEST_F(BossPatrolTest, DriftPullsDownAndChoosesTheMovement) {
    struct Case {
        uint16_t yspeed, accel, boss_y, vulnerable;
        uint16_t yspeed_after;
        Names calls;
    };
    // Neither list contains the hit test CODE_BFC6C9, although some rows are vulnerable: a boss
    // that is drifting takes no second hit.
    const Names free_move{"Sprite_ApplyVelocity_Map", "Anim_Advance"};
    const Names terrain{"CODE_BFFB78", "CODE_BFC6EE", "Anim_Advance"};
    // Each frame subtracts the pull and stops at 0xF800, eight pixels down: 0xF818 - 0x18 is
    // exactly that, while 0xF817 would give 0xF7FF and is held. With an upper extent of 0x10 and
    // the line at 0x0180, a y of 0x0170 is still tested against the terrain and 0x016F moves
    // freely.
    const Case cases[] = {
        {0x0000, 0x0018, 0x0180, 1, 0xFFE8, terrain},  // y + h above the line: against the terrain
        {0xF818, 0x0018, 0x0170, 1, 0xF800, terrain},  // y + h equal to the line
        {0xF817, 0x0018, 0x016F, 0, 0xF800, free_move}, // below: free, no contact test
        {0x8010, 0x0000, 0x0100, 0, 0xF800, free_move},
        {0x7F00, 0x0018, 0x0100, 0, 0x7EE8, free_move},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yspeed);
        wram_word(kYSpeed + kBoss, c.yspeed);
        wram_word(kAccel + kBoss, c.accel);
        wram_word(kY + kBoss, c.boss_y);
        wram_word(kVulnerable + kBoss, c.vulnerable);
        wram_word(kXSpeed + kBoss, 0x0200);
        wram_word(kTargetX + kBoss, 0x0080);
        Outcome o = state(3);
        // The gap is 0x0200 - 0x0080 = 0x0180, and 1/32 of it is 0x0C, which takes the speed from
        // 0x0200 to 0x01F4.
        EXPECT_EQ(word(o, kXSpeed + kBoss), 0x01F4); // eased at rate index 2: 1/32 of the gap
        EXPECT_EQ(word(o, kSub + kBoss), 3);
        Names calls = call_names(o);
        calls.erase(calls.begin()); // the probe's hero lookup
        EXPECT_EQ(calls, c.calls);
        const bool free = c.calls == free_move;
        EXPECT_EQ(word(o, kYSpeed + kBoss), c.yspeed_after);
        if (free) {
            // The y is checked only for free movement, since the terrain stub moves nothing. The
            // boss's fraction starts at 0, so the signed whole part of the speed is the full
            // change: 0x016F - 8 = 0x0167.
            EXPECT_EQ(word(o, kY + kBoss), static_cast<uint16_t>(c.boss_y + (static_cast<int16_t>(c.yspeed_after) >> 8)));
        }
    }
    expect_every_yield_resumes(lbl::CODE_B6DE5A, from_boss_dispatcher());
}

// ---- Flash hover --------------------------------------------------------------------------------

TEST_F(BossPatrolTest, FlashHoverEndsByLaunchingTheRoamingLegs) {
    wram_word(kHitFlag + kBoss, 0x0001);
    // Both legs are marked as under way, so new goals can appear only if the launch clears the
    // flags before it opens the legs.
    wram_word(kFlags + kBoss, 3);
    wram_word(kFlash + kBoss, 0);
    wram_word(kY + kBoss, 0x0180);
    Outcome go = state(5);
    // The launch loads 90 frames of flashing for the roaming phase and does not count this frame.
    EXPECT_EQ(word(go, kFlash + kBoss), 0x005A);
    EXPECT_EQ(word(go, kFlags + kBoss), 3);
    EXPECT_EQ(word(go, kGoalX + kBoss), 0x0440);
    EXPECT_EQ(word(go, kGoalY + kBoss), 0x0190);
    EXPECT_EQ(word(go, kSub + kBoss), 6);
    EXPECT_EQ(word(go, kHitFlag + kBoss), 0);
    // The launch frame neither moves the boss nor advances its animation; it just sets the
    // palette.
    EXPECT_EQ(call_names(go), (Names{"Player_GetIndexOffset_Far", "CODE_B6D1FA"}));
    ASSERT_GE(go.calls.size(), 2u);
    EXPECT_EQ(go.calls[1].a, 0x838C);
    EXPECT_EQ(go.calls[1].x, kBoss);
    expect_every_yield_resumes(lbl::CODE_B6DE5A, from_boss_dispatcher());

    // Countdown 1: one more hover frame, which leaves 0 and sets $838C.
    wram_word(kFlash + kBoss, 1);
    // A sound count of 0 forces a reload in this frame, so the call list covers the random step
    // and the sound as well.
    wram_word(kSound + kBoss, 0);
    Outcome hover = state(5);
    EXPECT_EQ(word(hover, kFlash + kBoss), 0);
    EXPECT_EQ(word(hover, kSub + kBoss), 5);
    // The countdown of the sound comes before the movement, and the palette follows the animation
    // step, whose X it uses.
    EXPECT_EQ(call_names(hover), (Names{"Player_GetIndexOffset_Far", "CODE_BFFA4D", "Sound_QueueSFX_Alt_Far",
                                        "Sprite_ApplyVelocity_Map", "Anim_Advance", "CODE_B6D1FA"}));
    EXPECT_EQ(word(hover, kSound + kBoss), 0x0014); // base 20, random 0
    ASSERT_GE(hover.calls.size(), 6u);
    EXPECT_EQ(hover.calls[2].a, 0x000E);
    EXPECT_EQ(hover.calls[5].a, 0x838C);
    EXPECT_EQ(hover.calls[5].x, kBoss); // X as the animation step returns it
    expect_every_yield_resumes(lbl::CODE_B6DE5A, from_boss_dispatcher());
}

// ---- Roaming ------------------------------------------------------------------------------------

TEST_F(BossPatrolTest, RoamingPhaseEndRaisesTheAnchorTuning) {
    // The phase is lowered and then compared with 0, so 1 ends it now. A hit flag that is still
    // set is cleared, so it does not reach the next attack cycle.
    wram_word(kPhase + kBoss, 1);
    wram_word(kHitFlag + kBoss, 0x0020);
    Outcome o = state(6);
    // The seeded increments are added once: 0x0200 + 0x10, 0x0220 + 0x20, 0x0120 + 0x30 and 0x0080
    // + 0x40. The next cycle attacks faster, and its roaming phase is faster and longer.
    EXPECT_EQ(word(o, kFlash + kAnchor), 0x0210);
    EXPECT_EQ(word(o, kTargetX + kAnchor), 0x0240);
    EXPECT_EQ(word(o, kTargetY + kAnchor), 0x0150);
    EXPECT_EQ(word(o, kAnimClock + kAnchor), 0x00C0);
    EXPECT_EQ(word(o, kSub + kBoss), 0);
    EXPECT_EQ(word(o, kHitFlag + kBoss), 0);
    EXPECT_EQ(call_names(o), (Names{"Player_GetIndexOffset_Far", "CODE_B6D1FA"}));
    ASSERT_GE(o.calls.size(), 2u);
    EXPECT_EQ(o.calls[1].a, 0x836E);
    expect_every_yield_resumes(lbl::CODE_B6DE5A, from_boss_dispatcher());
}

TEST_F(BossPatrolTest, RoamingSoundBaseFollowsTheHitsLeft) {
    struct Case {
        uint16_t hits, base;
    };
    // The base is 15 plus twice the hits left, so the sound comes more often as hits run out: 3
    // gives 21 and 0 gives 15. Doubling 0x8001 leaves 2 with a carry, and 15 + 2 + 1 = 18. The
    // random part is 0 here.
    const Case cases[] = {{0, 15}, {3, 21}, {0x8001, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hits);
        wram_word(kHits + kAnchor, c.hits);
        wram_word(kSound + kBoss, 0);
        // A phase already at 0 wraps instead of ending, because only a count that arrives at 0
        // ends the phase. This keeps the state in place for the check.
        wram_word(kPhase + kBoss, 0); // $FFFF: the phase runs on
        Outcome o = state(6);
        EXPECT_EQ(word(o, kSound + kBoss), c.base);
        EXPECT_EQ(word(o, kPhase + kBoss), 0xFFFF);
        EXPECT_EQ(word(o, kSub + kBoss), 6);
    }
}

// The turn depends on whether the boss is strictly above the anchor, compared before and after the
// move. From 0x0180 to 0x0181 the answer changes; from 0x017F to 0x0180 it is no both times.
TEST_F(BossPatrolTest, RoamingTurnsWhenItsHeightCrossesTheAnchor) {
    struct Case {
        const char* what;
        uint16_t y, yspeed, attr;
        uint16_t attr_after;
    };
    // The hero stands left of the boss: facing it means bit 14 set.
    const Case cases[] = {
        {"equal before, one above after: turns", 0x0180, 0x0100, 0x3000, 0x7000},
        {"one below before, equal after: no turn", 0x017F, 0x0100, 0x3000, 0x3000},
        {"crossing, already facing the hero", 0x0180, 0x0100, 0x7000, 0x7000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kPhase + kBoss, 0x0100);
        wram_word(kY + kBoss, c.y);
        wram_word(kYSpeed + kBoss, c.yspeed);
        // With the target equal to the speed the easing has nothing to change, so the boss moves
        // exactly one pixel and lands on the height the row names.
        wram_word(kTargetY + kBoss, c.yspeed);
        wram_word(kAttr + kBoss, c.attr);
        wram_word(kFlags + kBoss, 3);
        wram_word(kTargetX + kBoss, 0x0100);
        // The goal is far to the right, so no arrival can end the horizontal move; if it ends, the
        // turn toward the hero did it.
        wram_word(kGoalX + kBoss, 0x0800);
        wram_word(kGoalY + kBoss, 0x0000);
        Outcome o = state(6);
        // The height is saved before the movement, as the crossing test needs the old value beside
        // the new one.
        EXPECT_EQ(word(o, kPrevY + kBoss), c.y);
        EXPECT_EQ(word(o, kAttr + kBoss) & 0x4000, c.attr_after & 0x4000);
        if (c.attr_after != c.attr) {
            // The turn ended the move, and step 8 started a new one facing the hero.
            EXPECT_EQ(word(o, kGoalX + kBoss), 0x03D0);
            EXPECT_EQ(word(o, kTargetX + kBoss), 0xFE80);
        }
    }
    expect_every_yield_resumes(lbl::CODE_B6DE5A, from_boss_dispatcher());
}

TEST_F(BossPatrolTest, RoamingContactAtFrameZeroShowsTheSavedFrame) {
    contact_ = true;
    for (uint16_t frame : {0x0000, 0x0042}) {
        SCOPED_TRACE(frame);
        wram_word(kPhase + kBoss, 0x0040);
        wram_word(kFlash + kBoss, 0x0010);
        wram_word(kFrame + kBoss, frame);
        wram_word(kSaved + kBoss, 0x0123);
        Outcome o = state(6);
        EXPECT_EQ(word(o, kFrame + kBoss), frame ? frame : 0x0123);
        // At frame 0 a contact leaves the state before the palette flash, so the countdown stays
        // at 0x0010 and the animation step is the last call. With another frame the normal path
        // counts it down and ends on the palette call.
        EXPECT_EQ(word(o, kFlash + kBoss), frame ? 0x000F : 0x0010); // no flash on the contact path
        const Names calls = call_names(o);
        ASSERT_FALSE(calls.empty()) << "the routine made no call";
        EXPECT_EQ(calls.back(), frame ? "CODE_B6D1FA" : "Anim_Advance");
    }
    expect_every_yield_resumes(lbl::CODE_B6DE5A, from_boss_dispatcher());
}

// ---- Support routines ---------------------------------------------------------------------------

TEST_F(BossPatrolTest, LegStartsOnBothSides) {
    struct Case {
        const char* what;
        const KitLabel& routine;
        uint16_t attr, y, flags;
        uint16_t goal, speed, flags_after;
    };
    // Attribute bit 14 chooses the side: clear gives 0x0400 + 0x40 and a positive speed, set gives
    // 0x0400 - 0x30 and a negative one. Vertically the height decides: at or below the anchor the
    // goal is the upper edge 0x0190, above it the lower edge 0x0160. A leg whose bit is already
    // set keeps its goal and speed.
    const Case cases[] = {
        {"right", lbl::CODE_B6E202, 0x3000, 0x0180, 0x0002, 0x0440, 0x0180, 0x0003},
        {"left", lbl::CODE_B6E202, 0x7000, 0x0180, 0x0000, 0x03D0, 0xFE80, 0x0001},
        {"under way", lbl::CODE_B6E202, 0x7000, 0x0180, 0x0001, 0x1111, 0x2222, 0x0001},
        {"level: up", lbl::CODE_B6E265, 0x3000, 0x0180, 0x0001, 0x0190, 0x0100, 0x0003},
        {"above: down", lbl::CODE_B6E265, 0x3000, 0x0181, 0x0000, 0x0160, 0xFF00, 0x0002},
        {"under way", lbl::CODE_B6E265, 0x3000, 0x0181, 0x0002, 0x1111, 0x2222, 0x0002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The labels are compared by address, so the rows must refer to the label objects
        // themselves; a copy would be taken for the vertical routine.
        const bool h = &c.routine == &lbl::CODE_B6E202;
        wram_word(kAttr + kBoss, c.attr);
        wram_word(kY + kBoss, c.y);
        wram_word(kFlags + kBoss, c.flags);
        wram_word((h ? kGoalX : kGoalY) + kBoss, 0x1111);
        wram_word((h ? kTargetX : kTargetY) + kBoss, 0x2222);
        Outcome o = run_differential(c.routine, support(0, 0x7777));
        EXPECT_EQ(word(o, (h ? kGoalX : kGoalY) + kBoss), c.goal);
        EXPECT_EQ(word(o, (h ? kTargetX : kTargetY) + kBoss), c.speed);
        EXPECT_EQ(word(o, kFlags + kBoss), c.flags_after);
        EXPECT_EQ(o.cpu.x, kBoss);
        // Unlike the arrivals, a leg start does not preserve Y: it returns the anchor's slot, also
        // when the leg was already under way.
        EXPECT_EQ(o.cpu.y, kAnchor);
    }
    // A zero extent on the far side: the end is the anchor, the speed positive.
    wram_word(kXFrac + kAnchor, 0x0040);
    wram_word(kAttr + kBoss, 0x7000);
    wram_word(kFlags + kBoss, 0);
    Outcome z = run_differential(lbl::CODE_B6E202, support());
    EXPECT_EQ(word(z, kGoalX + kBoss), 0x0400);
    EXPECT_EQ(word(z, kTargetX + kBoss), 0x0180);
}

TEST_F(BossPatrolTest, ArrivalsEndMovesAtTheirTargets) {
    struct Case {
        const char* what;
        bool horizontal;
        uint16_t target, pos, goal;
        bool ends;
    };
    // The sign of the target speed gives the direction. Moving up or right ends at the goal or
    // past it; moving down or left ends only strictly below it. So a goal of 0 cannot be reached
    // from above, as no unsigned position is less than 0. A target of 0 means no move and ends
    // nothing.
    const Case cases[] = {
        {"right, equal", true, 0x0100, 0x0440, 0x0440, true},   {"right, short", true, 0x0100, 0x043F, 0x0440, false},
        {"right, past", true, 0x0100, 0x0500, 0x0440, true},    {"left, equal", true, 0x8000, 0x03D0, 0x03D0, false},
        {"left, below", true, 0xFF00, 0x03CF, 0x03D0, true},    {"no move", true, 0x0000, 0x0500, 0x0440, false},
        {"up, equal", false, 0x0100, 0x0190, 0x0190, true},     {"up, short", false, 0x0100, 0x018F, 0x0190, false},
        {"down, equal", false, 0xFF00, 0x0160, 0x0160, false},  {"down, below", false, 0xFF00, 0x015F, 0x0160, true},
        {"down to 0", false, 0xFF00, 0x0000, 0x0000, false},    {"no move", false, 0x0000, 0x0200, 0x0190, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word((c.horizontal ? kTargetX : kTargetY) + kBoss, c.target);
        wram_word((c.horizontal ? kX : kY) + kBoss, c.pos);
        wram_word((c.horizontal ? kGoalX : kGoalY) + kBoss, c.goal);
        // The upper bits are set so that the check can tell a cleared bit from a cleared word:
        // 0x00F3 must become 0x00F2 or 0x00F1.
        wram_word(kFlags + kBoss, 0x00F3);
        wram_word(kAttr + kBoss, 0x3123);
        Outcome o = run_differential(c.horizontal ? lbl::CODE_B6E1D5 : lbl::CODE_B6E241, support(0, 0x7777));
        EXPECT_EQ(word(o, (c.horizontal ? kTargetX : kTargetY) + kBoss), c.ends ? 0 : c.target);
        EXPECT_EQ(word(o, kFlags + kBoss), c.ends ? (c.horizontal ? 0x00F2 : 0x00F1) : 0x00F3);
        // A horizontal arrival also turns the boss, which makes the next leg head for the opposite
        // side. A vertical one leaves the attribute alone.
        EXPECT_EQ(word(o, kAttr + kBoss), c.ends && c.horizontal ? 0x7123 : 0x3123);
        EXPECT_EQ(o.cpu.x, kBoss);
        EXPECT_EQ(o.cpu.y, 0x7777);
    }
}

TEST_F(BossPatrolTest, BobReversesAtTheTarget) {
    struct Case {
        uint16_t target, yspeed, target_after;
    };
    // A target of 0 is first replaced by the anchor's 0x0100, and then a speed equal to the target
    // reverses it. Thus 0 with speed 0x0100 gives 0xFF00, and with 0x0020 it gives 0x0100.
    // Negating 0x8000 gives 0x8000 again. The equality can be met because the easing snaps to its
    // target for the last small gap.
    const Case cases[] = {{0x0000, 0x0100, 0xFF00}, {0x0000, 0x0020, 0x0100}, {0x0180, 0x0180, 0xFE80},
                          {0x0180, 0x0100, 0x0180}, {0x8000, 0x8000, 0x8000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        wram_word(kTargetY + kBoss, c.target);
        wram_word(kYSpeed + kBoss, c.yspeed);
        Outcome o = run_differential(lbl::CODE_B6E1A3, support());
        EXPECT_EQ(word(o, kTargetY + kBoss), c.target_after);
    }
}

TEST_F(BossPatrolTest, KnockBackSideFollowsTheHitter) {
    struct Case {
        uint16_t speed, x;
        bool left;
    };
    // The movement of the hitter decides where there is one. At speed 0 the position does: a
    // hitter at 0x0401, right of the boss, pushes left, and one at 0x03FF pushes right.
    const Case cases[] = {{0xFF00, 0x0300, true},  {0x0100, 0x0500, false}, {0x8000, 0x0400, true},
                          {0x0000, 0x0401, true},  {0x0000, 0x03FF, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        wram_word(kHitterSlot + kBoss, kHitter);
        wram_word(kXSpeed + kHitter, c.speed);
        wram_word(kX + kHitter, c.x);
        Outcome o = run_differential(lbl::CODE_B6E1BF, support());
        // Carry set means left. Y returns the hitter's slot.
        EXPECT_EQ(o.cpu.flag_c != 0, c.left);
        EXPECT_EQ(o.cpu.y, kHitter);
    }
}

TEST_F(BossPatrolTest, FacingTurnsTowardTheHero) {
    struct Case {
        uint16_t hero_x, attr;
        uint16_t attr_after;
        bool stopped;
    };
    // A hero at the boss's own x counts as left, so the boundary lies between 0x0400 and 0x0401.
    const Case cases[] = {{0x0400, 0x3000, 0x7000, true}, {0x0400, 0x7000, 0x7000, false},
                          {0x0401, 0x7000, 0x3000, true}, {0x0401, 0x3000, 0x3000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero_x);
        wram_word(kX + 2, c.hero_x);
        wram_word(kAttr + kBoss, c.attr);
        wram_word(kTargetX + kBoss, 0x0180);
        wram_word(kFlags + kBoss, 0x0007);
        Outcome o = run_differential(lbl::CODE_B6E109, support());
        EXPECT_EQ(word(o, kAttr + kBoss), c.attr_after);
        // A turn cancels the horizontal move by zeroing its target and clearing bit 0, so that a
        // new leg can start toward the hero; bits 1 and 2 stay. A boss that already faces the
        // right way keeps its leg.
        EXPECT_EQ(word(o, kTargetX + kBoss), c.stopped ? 0 : 0x0180);
        EXPECT_EQ(word(o, kFlags + kBoss), c.stopped ? 6 : 7);
        EXPECT_EQ(o.cpu.x, kBoss);
        EXPECT_EQ(o.cpu.y, 2);
    }
}

TEST_F(BossPatrolTest, SoundCountdownReloadsWithinBaseAndMask) {
    struct Case {
        uint16_t base, mask, random;
        bool carry;
        uint16_t count;
    };
    // The new count is the base plus the random word under the mask plus the carry: 45 + 31 + 1 =
    // 77 is the highest for that pair, and 0x1234 under 0x000F adds 4 to 15. With 0xFFF0 the
    // masked part is 0 and the carry alone makes 22.
    const Case cases[] = {
        {0x002D, 0x001F, 0x0000, false, 45}, {0x002D, 0x001F, 0xFFFF, true, 77},
        {0x0014, 0x000F, 0x0000, false, 20}, {0x0014, 0x000F, 0xFFFF, true, 36},
        {0x0015, 0x000F, 0xFFF0, true, 22},  {0x000F, 0x000F, 0x1234, false, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        random_ = c.random;
        carry_ = c.carry;
        wram_word(kSound + kBoss, 0);
        Entry e = support(c.base, c.mask);
        // X is useless on entry, so the routine has to find the boss through CurrentSpriteSlot,
        // and it returns that slot in X.
        e.x = 0x9999;
        Outcome o = run_differential(lbl::CODE_B6E133, e);
        EXPECT_EQ(word(o, kSound + kBoss), c.count);
        EXPECT_EQ(call_names(o), (Names{"CODE_BFFA4D", "Sound_QueueSFX_Alt_Far"}));
        EXPECT_EQ(o.cpu.x, kBoss);
        EXPECT_EQ(o.cpu.y, c.mask);
    }
    // Counts other than 0 are lowered without a sound or a random step, 0x8000 included. Going
    // from 1 to 0 is silent too; the sound belongs to the frame that finds 0.
    for (uint16_t count : {0x0001, 0x8000}) {
        wram_word(kSound + kBoss, count);
        Outcome o = run_differential(lbl::CODE_B6E133, support(0x002D, 0x001F));
        EXPECT_EQ(word(o, kSound + kBoss), count - 1);
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(o.cpu.a, 0x002D);
    }
}

TEST_F(BossPatrolTest, MovementClampKeepsXInTheCameraRange) {
    struct Case {
        const char* what;
        uint16_t lo, hi, x;
        uint16_t x_after;
        bool clamp;
    };
    // The allowed range runs from the lower camera bound to the upper one plus 0x100, a screen's
    // width. An x outside goes to the nearer end, with distances wrapping: 0xFFF8 is 8 away from 0
    // and returns there. When the bounds are crossed and both ends are equally far, 0x0480 between
    // 0x0500 and 0x0400, the lower bound wins.
    const Case cases[] = {
        {"at the lower bound", 0x0300, 0x0400, 0x0300, 0x0300, false},
        {"one below", 0x0300, 0x0400, 0x02FF, 0x0300, true},
        {"upper + $FF", 0x0300, 0x0400, 0x04FF, 0x04FF, false},
        {"upper + $100", 0x0300, 0x0400, 0x0500, 0x0500, true},
        {"upper + $101", 0x0300, 0x0400, 0x0501, 0x0500, true},
        {"equal distances", 0x0500, 0x0300, 0x0480, 0x0500, true},
        {"below 256", 0x0000, 0x0000, 0x00C0, 0x00C0, false},
        {"locked camera", 0x0300, 0x0300, 0x0401, 0x0400, true},
        {"wrapped below column 0", 0x0000, 0x0100, 0xFFF8, 0x0000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kCamLo, c.lo);
        wram_word(kCamHi, c.hi);
        wram_word(kX + kBoss, c.x);
        // The clamp replaces only the whole pixels, so this fraction has to survive it.
        wram_word(kXFrac + kBoss, 0x1234);
        wram_word(0x4C, 0xAAAA);
        wram_word(0x4E, 0xBBBB);
        Entry e = support();
        e.x = 0x9999;
        Outcome o = run_differential(lbl::CODE_B6E15F, e);
        EXPECT_EQ(word(o, kX + kBoss), c.x_after);
        EXPECT_EQ(word(o, kXFrac + kBoss), 0x1234);
        // The scratch word at 0x4E receives the upper end only on the clamping path, so it shows
        // which path ran even at 0x0500, where x itself does not change.
        EXPECT_EQ(word(o, 0x4E), c.clamp ? static_cast<uint16_t>(c.hi + 0x100) : 0xBBBB);
        EXPECT_EQ(o.cpu.x, kBoss);
        EXPECT_EQ(o.cpu.y, 0x2222);
    }
    // One pixel past the upper end, so the yields of the clamping path are the ones resumed.
    wram_word(kX + kBoss, 0x0501);
    wram_word(kCamLo, 0x0300);
    wram_word(kCamHi, 0x0400);
    expect_every_yield_resumes(lbl::CODE_B6E15F, support());
}

TEST_F(BossPatrolTest, MovementEasingSnapsBelowTheStep) {
    struct Case {
        const KitLabel& routine;
        uint16_t rate, gap;
        uint16_t yspeed;
    };
    // A gap too small for the shift is taken whole: 7 >> 3 is 0, so the speed jumps to 7, while 8
    // >> 3 moves it by 1. At index 1 the limit doubles to 16. Without the snap the speed would
    // stop short of its target.
    const Case cases[] = {{lbl::CODE_B6E151, 0, 7, 7},  {lbl::CODE_B6E151, 0, 8, 1},
                          {lbl::CODE_B6E154, 1, 15, 15}, {lbl::CODE_B6E154, 1, 16, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        wram_word(kYSpeed + kBoss, 0);
        wram_word(kTargetY + kBoss, c.gap);
        wram_word(kXSpeed + kBoss, 0);
        wram_word(kTargetX + kBoss, c.gap);
        Outcome o = run_differential(c.routine, support(c.rate));
        EXPECT_EQ(word(o, kYSpeed + kBoss), c.yspeed);
        // The x speed uses index 0 in both routines, so a gap of 15 moves it by 1 while the y
        // speed at index 1 snaps.
        EXPECT_EQ(word(o, kXSpeed + kBoss), (c.gap >> 3) ? c.gap >> 3 : c.gap); // rate index 0
        EXPECT_EQ(o.cpu.x, kBoss);
        EXPECT_EQ(o.cpu.y, kBoss);
    }
}

TEST_F(BossPatrolTest, PaletteFlashAlternatesAndEndsOn838C) {
    struct Case {
        uint16_t flash;
        uint16_t palette; // 0: none
    };
    // The colour follows bit 1 of the lowered count, so it changes every two frames: 88 becomes 87
    // with the bit set and gives 0x836E, while 90 becomes 89 and gives 0x838C. The last count, 1,
    // becomes 0 and so ends on 0x838C. A count of 0 makes no call.
    const Case cases[] = {{0, 0}, {1, 0x838C}, {4, 0x836E}, {5, 0x838C}, {90, 0x838C}, {88, 0x836E}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flash);
        wram_word(kFlash + kBoss, c.flash);
        Outcome o = run_differential(lbl::CODE_B6E2A7, support());
        EXPECT_EQ(word(o, kFlash + kBoss), c.flash ? c.flash - 1 : 0);
        if (c.palette) {
            ASSERT_EQ(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].a, c.palette);
            EXPECT_EQ(o.calls[0].x, kBoss);
        } else {
            EXPECT_TRUE(o.calls.empty());
        }
    }
}

// ---- Scenario (b): legs, a hit, the drift, the flash hover and a roaming phase ------------------

TEST_F(BossPatrolTest, PatrolFliesTakesAHitHoversAndRoams) {
    wram_word(kSub + kBoss, 0);
    wram_word(kSound + kBoss, 0x0100);
    wram_word(kFlash + kAnchor, 0x0200); // attack speed 2 pixels a frame
    Outcome prev = run_translated(lbl::CODE_B6DE5A, from_boss_dispatcher());
    std::vector<uint16_t> subs{word(prev, kSub + kBoss)};
    bool bobbed = false;
    int frames = 0;
    // Fly until the horizontal leg has ended once and the vertical pass came back.
    while (frames < 600) {
        Outcome o = run_translated(lbl::CODE_B6DE5A, next(prev));
        prev = std::move(o);
        ++frames;
        const uint16_t sub = word(prev, kSub + kBoss);
        if (sub == 2 && word(prev, kTargetY + kBoss) != 0) bobbed = true;
        if (sub != subs.back()) subs.push_back(sub);
        if (subs.size() >= 4) break;
    }
    // The flight alternates between the vertical pass 1 and the horizontal pass 2. Reaching 2
    // again shows that a horizontal arrival opened a vertical leg and that this one ended as well.
    EXPECT_EQ(subs, (std::vector<uint16_t>{1, 2, 1, 2}));
    EXPECT_TRUE(bobbed);

    // A hit by a motionless hitter on the boss's right: knocked left, drifting.
    Outcome before_hit = prev;
    // Outcome memory is edited byte by byte: the flag and the slot number fit in the low byte, but
    // the hitter's x needs both, low byte first.
    before_hit.wram[kVulnerable + kBoss] = 1;
    before_hit.wram[kHitterSlot + kBoss] = kHitter;
    before_hit.wram[kX + kHitter] = static_cast<uint8_t>(word(prev, kX + kBoss) + 8);
    before_hit.wram[kX + kHitter + 1] = static_cast<uint8_t>((word(prev, kX + kBoss) + 8) >> 8);
    hit_ = true;
    Outcome hit = run_translated(lbl::CODE_B6DE5A, next(before_hit));
    // Switched off at once, so that the frames after the hit are not hit again when the checks
    // return.
    hit_ = false;
    EXPECT_EQ(word(hit, kSub + kBoss), 3);
    // The hitter's speed is 0, so its place 8 pixels to the right decides, and the boss flies
    // left.
    EXPECT_EQ(word(hit, kXSpeed + kBoss), 0xFE00);
    EXPECT_EQ(word(hit, kHits + kAnchor), 2);
    Outcome drift = run_translated(lbl::CODE_B6DE5A, next(hit));
    EXPECT_EQ(word(drift, kSub + kBoss), 3);
    EXPECT_LT(word(drift, kX + kBoss), word(hit, kX + kBoss));
    // The ordinary pull 0x18 applies, since two hits are left; the last hit would have set 0x28.
    EXPECT_EQ(word(drift, kYSpeed + kBoss), static_cast<uint16_t>(word(hit, kYSpeed + kBoss) - 0x18));

    // Other code ends the drift (an animation callback): the reload, the hover, the roaming.
    drift.wram[kSub + kBoss] = 4;
    Outcome reload = run_translated(lbl::CODE_B6DE5A, next(drift));
    // The two counts that the loops below measure are loaded here: 0x20 for the hover and 0x80 for
    // the roaming.
    EXPECT_EQ(word(reload, kFlash + kBoss), 0x0020);
    EXPECT_EQ(word(reload, kPhase + kBoss), 0x0080);
    prev = std::move(reload);
    int hover = 0;
    while (word(prev, kSub + kBoss) == 5 && hover < 100) {
        Outcome o = run_translated(lbl::CODE_B6DE5A, next(prev));
        prev = std::move(o);
        ++hover;
    }
    EXPECT_EQ(hover, 0x20 + 1); // 32 hover frames, then the launch
    EXPECT_EQ(word(prev, kSub + kBoss), 6);
    EXPECT_EQ(word(prev, kFlash + kBoss), 0x005A);
    int roam = 0;
    while (word(prev, kSub + kBoss) == 6 && roam < 200) {
        Outcome o = run_translated(lbl::CODE_B6DE5A, next(prev));
        prev = std::move(o);
        ++roam;
    }
    // Roaming ends in the frame that lowers the phase to 0, so it takes exactly 128 frames. The
    // hover ends in the frame that finds 0, hence its extra one.
    EXPECT_EQ(roam, 0x80); // the phase countdown from the anchor
    EXPECT_EQ(word(prev, kSub + kBoss), 0);
    EXPECT_EQ(word(prev, kFlash + kAnchor), 0x0210);
    // The raised phase is stored in the anchor and not in the boss, so it waits there for the next
    // reload, which would then give 0xC0 = 192 frames.
    EXPECT_EQ(word(prev, kAnimClock + kAnchor), 0x00C0);
}

} // namespace
