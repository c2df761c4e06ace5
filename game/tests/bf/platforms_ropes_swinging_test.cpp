// The swinging rope, sprite type $31: its main and four states, the
// placement CODE_BFECD1, the reach test's stub CODE_BFEDE4, the hand-over
// CODE_BFED03 / CODE_BFED13 (with the lone RTS CODE_BFED12) and the rider
// placement CODE_BFED33 with the rider tables at $BF:958A-$BF:9605. The
// active hero's lookup runs for real; the pose lookup of the 64-step cycle,
// the rope-curve reach test CODE_B68000 and the off-screen check answer as
// stubs.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kRope = 0x0016;
constexpr uint16_t kAnchor = wram::sprite_states::TypeParam1375;  // $1375: the anchor x
constexpr uint16_t kOffset = wram::sprite_states::TypeParam13E9;  // $13E9: the swing offset
constexpr uint16_t kStep = wram::sprite_states::TypeParam145D;    // $145D: the odd-frame x step
constexpr uint16_t kClimb = wram::sprite_states::TypeParam1491;   // $1491: the climb step
constexpr uint16_t kCurve = wram::sprite_states::TypeParam14C5;   // $14C5: the curve position
constexpr uint16_t kPhase = wram::sprite_states::TypeParam14F9;   // $14F9: the swing phase offset
constexpr uint16_t kMark = wram::SpriteControl;    // a hero's $1271 (bit 15)
constexpr uint16_t kOddBlockRuns = 0x1FF0;         // counted by the fixture's odd-frame block

void wr(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}
uint16_t rd(const RecompCpu* cpu, uint16_t a) {
    return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8);
}
uint16_t rd(const Outcome& o, uint16_t a) { return routine_test::word(o, a); }

// The rider tables as this fixture fills them: (x offset, y offset) of pose
// index i for the hero in slot 2 and for any other hero.
int8_t x_table(bool slot2, int i) {
    if (slot2 && i == 0) return static_cast<int8_t>(0x80);
    return static_cast<int8_t>(slot2 ? 3 * i - 40 : 20 - 2 * i);
}
uint8_t y_table(bool slot2, int i) {
    if (slot2 && i == 0) return 0x00;
    if (slot2 && i == 30) return 0xFF;
    return static_cast<uint8_t>(slot2 ? 0x40 + i : 0x30 + 2 * i);
}

class SwingingRopeTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr31_SwingingRope_Main, lbl::CODE_BFEC70, lbl::CODE_BFEC7B, lbl::CODE_BFEC8D,
                      lbl::CODE_BFEC9B, lbl::CODE_BFECD1, lbl::CODE_BFED03, lbl::CODE_BFED12, lbl::CODE_BFED13,
                      lbl::CODE_BFED33, lbl::CODE_BFEDE4, lbl::Player_GetIndexOffset_Far,
                      lbl::Player_GetIndexOffset});
        // The odd-frame block of the rider placement ($BF:EDB9-$EDBF) is not
        // listed: the interpreter runs the cartridge's bytes there. These
        // stand-ins count its runs in a word no routine here touches (INC
        // $1FF0, four NOPs), so a body that skips the block is seen.
        rom(0xBFEDB9, {0xEE, 0xF0, 0x1F, 0xEA, 0xEA, 0xEA, 0xEA});
        const uint16_t states[4] = {0xEC70, 0xEC7B, 0xEC8D, 0xEC9B};
        for (int i = 0; i < 4; ++i) rom_word(0xBFEC68 + 2 * i, states[i]);
        for (int i = 0; i < 31; ++i) {
            rom(0xBF958A + i, {static_cast<uint8_t>(x_table(true, i))});
            rom(0xBF95A9 + i, {y_table(true, i)});
            rom(0xBF95C8 + i, {static_cast<uint8_t>(x_table(false, i))});
            rom(0xBF95E7 + i, {y_table(false, i)});
        }
        wram_word(wram::CurrentSpriteSlot, kRope);
        wram_word(wram::ActiveHeroSelector, 1);
        wram_word(wram::SpriteXPos + kRope, 0x0800);
        wram_word(wram::SpriteYPos + kRope, 0x0300);
        wram_word(wram::SpriteFrame + kRope, 0x2670);
        // The 64-step cycle: phase -> pose index min(phase, 63 - phase),
        // flipped in the second half; the odd-frame step is +1 or -1.
        stub(lbl::CODE_BE8000, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t s = rd(cpu, wram::CurrentSpriteSlot);
            const int phase = ((rd(cpu, wram::FrameCounter) >> 1) + rd(cpu, kPhase + s)) & 0x3F;
            const int j = std::min(std::min(phase, 63 - phase), 30);
            wr(cpu, wram::SpriteFrame + s, static_cast<uint16_t>(0x2670 + 4 * j));
            wr(cpu, kStep + s, phase & 1 ? 0x0001 : 0xFFFF);
            const uint16_t attr = rd(cpu, wram::SpriteAttributes + s);
            wr(cpu, wram::SpriteAttributes + s, static_cast<uint16_t>((attr & ~0x4000) | (phase & 0x20 ? 0x4000 : 0)));
            cpu->x = s;
            cpu->y = static_cast<uint16_t>(4 * phase);
        });
        // The reach test: reach_, the climb step and the curve position.
        stub(lbl::CODE_B68000, StubReturn::kRtl, [this](RecompCpu* cpu) {
            const uint16_t s = rd(cpu, wram::CurrentSpriteSlot);
            wr(cpu, kClimb + s, climb_);
            wr(cpu, kCurve + s, static_cast<uint16_t>(rd(cpu, wram::SpriteXPos + s) + 3));
            if (reach_) wr(cpu, wram::SwingingRopeContact, s);
            cpu->flag_c = reach_;
            cpu->x = s;
            cpu->db = 0xB6;
        });
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
    }
    static Entry pass_entry() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = 4 * 0x31;
        return e;
    }
    static Entry next_frame(Outcome& o) {
        const uint16_t fc = static_cast<uint16_t>(rd(o, wram::FrameCounter) + 1);
        o.wram[wram::FrameCounter] = static_cast<uint8_t>(fc);
        o.wram[wram::FrameCounter + 1] = static_cast<uint8_t>(fc >> 8);
        Entry e = routine_test::continuing(o);
        e.jsl = e.tail_jump = true;
        return e;
    }
    // Where the rider placement puts the hero of slot h on the rope as the
    // outcome shows the rope.
    static void expect_placed(const Outcome& o, uint16_t h, uint16_t hero_y_before) {
        uint16_t k = static_cast<uint16_t>(rd(o, wram::SpriteFrame + kRope) - 0x2670);
        if (rd(o, wram::SpriteAttributes + kRope) & 0x4000) k = static_cast<uint16_t>(0x78 - k);
        const bool slot2 = h == 2;
        const uint16_t base = slot2 ? 0x063C : 0x0E38;
        const uint16_t climb = rd(o, kClimb + kRope);
        EXPECT_EQ(rd(o, wram::SpriteFrame + h), static_cast<uint16_t>(base + (climb ? 0x78 : k)));
        const int i = k >> 2;
        if (climb == 0) {
            EXPECT_EQ(rd(o, wram::SpriteXPos + h),
                      static_cast<uint16_t>(rd(o, wram::SpriteXPos + kRope) - x_table(slot2, i) - 0x16));
            EXPECT_EQ(rd(o, wram::SpriteYPos + h),
                      static_cast<uint16_t>(rd(o, wram::SpriteYPos + kRope) + y_table(slot2, i) - 0x100));
        } else {
            EXPECT_EQ(rd(o, wram::SpriteXPos + h), rd(o, kCurve + kRope));
            EXPECT_EQ(rd(o, wram::SpriteYPos + h), static_cast<uint16_t>(hero_y_before + climb));
        }
    }
    bool reach_ = false;
    uint16_t climb_ = 0;
};

TEST_F(SwingingRopeTest, EntryFramesRecordTheAnchorAndAdvanceTheState) {
    for (uint16_t state : {0, 2}) {
        SCOPED_TRACE(state);
        wram_word(wram::SpriteState + kRope, state);
        wram_word(kStep + kRope, 0x0005);
        wram_word(wram::LastSwingingRope, 0x0040);
        Outcome o = run_differential(lbl::QVR1_NorSpr31_SwingingRope_Main, pass_entry());
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(rd(o, kAnchor + kRope), 0x0800);
        EXPECT_EQ(rd(o, wram::SpriteXPos + kRope), 0x0800);
        EXPECT_EQ(rd(o, wram::SpriteState + kRope), state + 1);
        EXPECT_EQ(rd(o, kStep + kRope), state == 2 ? 0 : 5);
        EXPECT_EQ(rd(o, wram::LastSwingingRope), kRope);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::QVR1_NorSpr31_SwingingRope_Main, pass_entry());
    }
    // The table is read as the console reads it: bit 15 of the state word is
    // shifted out, and a word that names no state runs in the interpreter.
    wram_word(wram::SpriteState + kRope, 0x8000);
    Outcome high = run_differential(lbl::QVR1_NorSpr31_SwingingRope_Main, pass_entry());
    EXPECT_EQ(rd(high, wram::SpriteState + kRope), 0x8001);
    rom_word(0xBFEC6A, 0xFE00);
    rom(0xBFFE00, {0x6B});
    wram_word(wram::SpriteState + kRope, 1);
    Outcome other = run_differential(lbl::QVR1_NorSpr31_SwingingRope_Main, pass_entry());
    EXPECT_TRUE(other.calls.empty());
    EXPECT_EQ(rd(other, wram::LastSwingingRope), kRope);
    EXPECT_EQ(other.cpu.s, 0x01FF);
}

TEST_F(SwingingRopeTest, WaitingRopeStartsOnlyForTheActiveHeroInReachInState26) {
    struct W {
        const char* what;
        bool reach;
        uint16_t hero_state;
        uint16_t frame_counter;
        bool starts;
        uint16_t phase_offset;
    };
    const W kCases[] = {
        {"no reach", false, 0x0026, 0x0000, false, 0},
        {"reach, other state", true, 0x0025, 0x0000, false, 0},
        {"start at counter 0", true, 0x0026, 0x0000, true, 0x15},
        {"start at counter 3", true, 0x0026, 0x0003, true, 0x14},
        {"start at counter $0100", true, 0x0026, 0x0100, true, 0x15},
    };
    for (const W& c : kCases) {
        SCOPED_TRACE(c.what);
        reach_ = c.reach;
        wram_word(wram::SpriteState + kRope, 3);
        wram_word(kAnchor + kRope, 0x0800);
        wram_word(wram::SpriteState + 2, c.hero_state);
        wram_word(wram::SpriteState + 4, 0x0026); // the partner never starts it
        wram_word(wram::FrameCounter, c.frame_counter);
        wram_word(kPhase + kRope, 0x0033);
        Outcome o = run_differential(lbl::QVR1_NorSpr31_SwingingRope_Main, pass_entry());
        EXPECT_EQ(rd(o, wram::SpriteState + kRope), c.starts ? 1 : 3);
        EXPECT_EQ(rd(o, kPhase + kRope), c.starts ? c.phase_offset : 0x33);
        if (c.starts) {
            // The phase the pose lookup forms now is $15, and one more on the
            // frame after a counter of 3.
            EXPECT_EQ(((c.frame_counter >> 1) + c.phase_offset) & 0x3F, 0x15);
        }
        // No pose lookup in state 3; the placement and the off-screen check run.
        const Names calls = call_names(o);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "CODE_BE8000"), 0);
        ASSERT_FALSE(calls.empty()) << "the routine made no call";
        EXPECT_EQ(calls.front(), "CODE_B68000");
        EXPECT_EQ(calls.back(), "CODE_BDF4EE");
        EXPECT_EQ(rd(o, wram::SpriteXPos + kRope), 0x0800);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::QVR1_NorSpr31_SwingingRope_Main, pass_entry());
    }
    EXPECT_EQ(((0x0004 >> 1) + 0x14) & 0x3F, 0x16);
}

TEST_F(SwingingRopeTest, PlacementFromTheAnchorAndThePose) {
    struct P {
        uint16_t frame;
        bool flip, odd;
        uint16_t offset;
    };
    const P kCases[] = {
        {0x2670, false, false, 0x0000}, {0x2670, true, false, 0x000F}, {0x26E8, false, false, 0x000F},
        {0x26E8, true, true, 0x0000},   {0x2668, false, true, 0x1FFF}, {0x2668, true, false, 0xE010},
    };
    for (const P& c : kCases) {
        SCOPED_TRACE(c.frame + (c.flip ? 1 : 0) * 0x10000 + (c.odd ? 1 : 0) * 0x20000);
        wram_word(wram::SpriteFrame + kRope, c.frame);
        wram_word(wram::SpriteAttributes + kRope, c.flip ? 0x4123 : 0x0123);
        wram_word(kAnchor + kRope, 0xF800);
        wram_word(kStep + kRope, 0xFFFD);
        wram_word(wram::FrameCounter, c.odd ? 0x0011 : 0x0010);
        Outcome o = run_differential(lbl::CODE_BFECD1, Entry{});
        EXPECT_EQ(rd(o, kOffset + kRope), c.offset);
        EXPECT_EQ(rd(o, wram::SpriteXPos + kRope), static_cast<uint16_t>(0xF800 + c.offset + (c.odd ? 0xFFFD : 0)));
        EXPECT_EQ(o.cpu.x, kRope);
        expect_every_yield_resumes(lbl::CODE_BFECD1, Entry{});
    }
}

TEST_F(SwingingRopeTest, HandOverPlacesTheActiveHeroThenAHangingPartner) {
    struct H {
        const char* what;
        uint16_t selector, active_state, partner_mark, partner_state;
        bool active_placed, partner_placed;
        uint16_t partner; // the partner's slot as the code forms it
    };
    const H kCases[] = {
        {"active not in $26", 1, 0x0025, 0x8000, 0x0033, false, false, 4},
        {"active only", 1, 0x0026, 0x0000, 0x0033, true, false, 4},
        {"partner not in $33", 2, 0x0026, 0x8000, 0x0026, true, false, 2},
        {"both", 2, 0x0026, 0x8000, 0x0033, true, true, 2},
        {"selector 0: $1923 = 0, the partner test looks at slot 6", 0, 0x0026, 0x8000, 0x0033, true, true, 6},
    };
    for (const H& c : kCases) {
        SCOPED_TRACE(c.what);
        const uint16_t active = c.selector == 2 ? 4 : 2;
        wram_word(wram::ActiveHeroSelector, c.selector);
        wram_word(wram::HeroAttachedSlot, kRope);
        wram_word(wram::SpriteFrame + kRope, 0x2690);
        wram_word(kClimb + kRope, 0xFFFC);
        wram_word(kCurve + kRope, 0x0777);
        for (uint16_t h : {2, 4, 6}) {
            wram_word(wram::SpriteFrame + h, 0x1111);
            wram_word(wram::SpriteYPos + h, 0x0200);
            wram_word(kMark + h, 0);
            wram_word(wram::SpriteState + h, 0);
        }
        wram_word(wram::SpriteState + active, c.active_state);
        wram_word(kMark + c.partner, c.partner_mark);
        wram_word(wram::SpriteState + c.partner, c.partner_state);
        Outcome o = run_differential(lbl::CODE_BFED03, Entry{});
        EXPECT_EQ(rd(o, wram::RopeRiderOffset), c.selector == 0 ? 0 : active);
        EXPECT_EQ(rd(o, wram::SpriteFrame + active) != 0x1111, c.active_placed);
        EXPECT_EQ(rd(o, wram::SpriteFrame + c.partner) != 0x1111, c.partner_placed);
        // The climb step is cleared only for the partner, after the active
        // hero was placed by it.
        EXPECT_EQ(rd(o, kClimb + kRope), c.partner_placed ? 0 : 0xFFFC);
        if (c.active_placed) { // placed while climbing: the frame of index 30, the curve, 4 down
            EXPECT_EQ(rd(o, wram::SpriteFrame + active), (active == 2 ? 0x063C : 0x0E38) + 0x78);
            EXPECT_EQ(rd(o, wram::SpriteXPos + active), 0x0777);
            EXPECT_EQ(rd(o, wram::SpriteYPos + active), 0x01FC);
        }
        if (c.partner_placed) {
            expect_placed(o, c.partner, 0x0200);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFED03, Entry{});
    }
}

TEST_F(SwingingRopeTest, RiderPlacementByPoseTablesAndClimbStep) {
    struct R {
        const char* what;
        uint16_t hero, frame;
        bool flip;
        uint16_t climb;
        bool odd;
        int index;
    };
    const R kCases[] = {
        {"$2670: index 0, x byte $80, y byte 0", 2, 0x2670, false, 0, false, 0},
        {"$2670 mirrored: index 30, y byte $FF", 2, 0x2670, true, 0, true, 30},
        {"$26AC: index 15", 2, 0x26AC, false, 0, false, 15},
        {"$26AC mirrored: index 15, other hero's tables", 4, 0x26AC, true, 0, true, 15},
        {"climbing", 4, 0x2680, false, 0xFFFC, false, 4},
        {"climbing, odd frame", 2, 0x2670, true, 0xFFFC, true, 30},
    };
    for (const R& c : kCases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::HeroAttachedSlot, kRope);
        wram_word(wram::SpriteFrame + kRope, c.frame);
        wram_word(wram::SpriteAttributes + kRope, c.flip ? 0x4000 : 0);
        wram_word(kClimb + kRope, c.climb);
        wram_word(kCurve + kRope, 0x0777);
        wram_word(wram::FrameCounter, c.odd ? 1 : 2);
        wram_word(wram::SpriteYPos + c.hero, 0x0200);
        wram_word(kOddBlockRuns, 0);
        Entry e;
        e.y = c.hero;
        e.db = 0x80;
        Outcome o = run_differential(lbl::CODE_BFED33, e);
        expect_placed(o, c.hero, 0x0200);
        EXPECT_EQ(rd(o, kOddBlockRuns), c.odd ? 1 : 0);  // the odd-frame block runs on odd frames only
        EXPECT_EQ(rd(o, 0x4C) >> 2, c.index);
        EXPECT_EQ(rd(o, 0x78), c.hero);
        EXPECT_EQ(o.cpu.db, 0xBF);
        EXPECT_EQ(o.cpu.x, kRope);
        EXPECT_EQ(o.cpu.y, c.hero);
        expect_every_yield_resumes(lbl::CODE_BFED33, e);
    }
    // The table bytes' extremes for the hero in slot 2.
    EXPECT_EQ(x_table(true, 0), -128);
    // Not the held sprite: only the scratch words change.
    wram_word(wram::HeroAttachedSlot, 0x0018);
    wram_word(wram::SpriteFrame + 4, 0x1111);
    Entry e;
    e.y = 4;
    e.db = 0x80;
    Outcome o = run_differential(lbl::CODE_BFED33, e);
    EXPECT_EQ(rd(o, wram::SpriteFrame + 4), 0x1111);
    EXPECT_EQ(rd(o, 0x78), 4);
    EXPECT_EQ(rd(o, 0x52), 0x0E38);
    EXPECT_EQ(o.cpu.db, 0x80);
    EXPECT_EQ(o.cpu.x, kRope);
    EXPECT_EQ(o.cpu.y, 4);
}

// A waiting rope starts swinging when the active hero within reach is in
// state $26, then places the hero on its curve every frame through the
// whole 64-pose cycle.
TEST_F(SwingingRopeTest, ScenarioWaitingRopeStartsAndCarriesTheHeroThroughTheCycle) {
    reach_ = true;
    wram_word(wram::SpriteState + kRope, 2);
    wram_word(wram::SpriteState + 2, 0x0026);
    wram_word(wram::HeroAttachedSlot, kRope);
    wram_word(wram::FrameCounter, 0x0007);
    Outcome frame = run_differential(lbl::QVR1_NorSpr31_SwingingRope_Main, pass_entry());
    EXPECT_EQ(rd(frame, wram::SpriteState + kRope), 3);
    frame = run_differential(lbl::QVR1_NorSpr31_SwingingRope_Main, next_frame(frame));
    EXPECT_EQ(rd(frame, wram::SpriteState + kRope), 1);
    EXPECT_EQ(rd(frame, wram::SwingingRopeContact), kRope);
    std::set<int> phases;
    for (int n = 0; n < 130; ++n) {
        SCOPED_TRACE(n);
        frame = run_differential(lbl::QVR1_NorSpr31_SwingingRope_Main, next_frame(frame));
        const int phase = ((rd(frame, wram::FrameCounter) >> 1) + rd(frame, kPhase + kRope)) & 0x3F;
        if (n == 0) {
            EXPECT_EQ(phase, 0x15);
        }
        phases.insert(phase);
        expect_placed(frame, 2, 0);
        uint16_t off = static_cast<uint16_t>((rd(frame, wram::SpriteFrame + kRope) - 0x2670) >> 3);
        if (rd(frame, wram::SpriteAttributes + kRope) & 0x4000) off = static_cast<uint16_t>(0x0F - off);
        EXPECT_EQ(rd(frame, wram::SpriteXPos + kRope),
                  static_cast<uint16_t>(0x0800 + off + (rd(frame, wram::FrameCounter) & 1 ? rd(frame, kStep + kRope) : 0)));
    }
    EXPECT_EQ(phases.size(), 64u);
}

} // namespace
