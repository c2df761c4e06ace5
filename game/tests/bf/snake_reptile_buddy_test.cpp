// The rhinoceros buddy (type $09, and type $0C that shares its states): the
// main routine's state table, the standing, running, riding, parked, empty,
// table-speed and walking states, their shared steps, the event handlers,
// the mount on contact and a ride over several frames. The fixture's state
// table at $BF:CACA holds the eight routines in address order. Real: the
// gravity step, the collision-flag ageing and the placement on the rider;
// stubs: the speed approach, the terrain collisions, the animation calls,
// the hitbox and overlap test (touching_ answers), the window test
// (outside_ answers), the active hero (active_) and the slot release.
#include "routine_harness.h"
#include "listing_check.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 0x0010;
constexpr uint16_t kSecond = 0x0014;
constexpr uint16_t kLinkWord = 0x1375;
constexpr uint16_t kOffsetX = 0x13E9;
constexpr uint16_t kOffsetY = 0x145D;
constexpr uint16_t kPendingAttr = 0x0E55;
constexpr uint16_t kDisplay = 0x0B8D;
constexpr uint16_t kCountdown = 0x14C5;
constexpr uint16_t kMountType = 0x0516;
constexpr uint32_t kTable = 0xBFCACA;
constexpr uint32_t kSpeeds = 0xBFCC14;
constexpr uint8_t kSpeedBytes[16] = {0x00, 0x02, 0xFF, 0x13, 0x14, 0x15, 0x16, 0x17,
                                     0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x80};
constexpr uint16_t kStates[8] = {0xCB0C, 0xCB18, 0xCB2A, 0xCB5D, 0xCB88, 0xCB9A, 0xCB9B, 0xCBDC};

uint16_t rd(RecompCpu* cpu, uint32_t a) { return static_cast<uint16_t>(kit_rd16(cpu, 0x7E0000u + a)); }
void wr(RecompCpu* cpu, uint32_t a, uint16_t v) { kit_wr16(cpu, 0x7E0000u + a, v); }

class HornbackTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr09_Hornback_Main, lbl::CODE_BFCAA0, lbl::CODE_BFCADA, lbl::CODE_BFCAFA,
                      lbl::CODE_BFCB07, lbl::CODE_BFCB0B, lbl::CODE_BFCB0C, lbl::CODE_BFCB18, lbl::CODE_BFCB2A,
                      lbl::CODE_BFCB5D, lbl::CODE_BFCB88, lbl::CODE_BFCB9A, lbl::CODE_BFCB9B, lbl::CODE_BFCBDC,
                      lbl::CODE_BFCBF9, lbl::CODE_BFC906, lbl::CODE_BFC927, lbl::CODE_BFCC24, lbl::CODE_BFC8CB});
        for (uint32_t i = 0; i < 8; ++i) rom_word(kTable + 2 * i, kStates[i]);
        for (uint32_t i = 0; i < 16; ++i) rom(kSpeeds + i, {kSpeedBytes[i]});
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->y = active_; });
        stub(lbl::Sprite_Despawn, StubReturn::kRtl,
             [](RecompCpu* cpu) { wr(cpu, wram::SpriteType + rd(cpu, wram::CurrentSpriteSlot), 0); });
        stub(lbl::CODE_BFB18C, StubReturn::kRtl);
        stub(lbl::Sprite_TerrainCollisionA, StubReturn::kRts);
        stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x6666; });
        // Animation base + (type - 9) on the current sprite.
        stub(lbl::CODE_BE8086, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t s = rd(cpu, wram::CurrentSpriteSlot);
            wr(cpu, wram::AnimNumber + s, static_cast<uint16_t>(cpu->a + rd(cpu, wram::SpriteType + s) - 9));
            cpu->x = 0x4444;
        });
        // The hero's animation base + (mount type - 9); records which sprite
        // was current.
        stub(lbl::CODE_BE8092, StubReturn::kRtl, [this](RecompCpu* cpu) {
            const uint16_t i = rd(cpu, wram::HeroIndex);
            const uint16_t mount = rd(cpu, wram::HeroInputWords + i);
            wr(cpu, wram::HeroAnimation + i, static_cast<uint16_t>(cpu->a + rd(cpu, wram::SpriteType + mount) - 9));
            current_at_anim_ = rd(cpu, wram::CurrentSpriteSlot);
        });
        stub(lbl::CODE_BDF7D0, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->flag_c = outside_ ? 1 : 0; });
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = touching_ ? 1 : 0;
            if (touching_) wr(cpu, wram::hitbox::OtherSpriteSlot, active_);
        });
        wram_word(wram::CurrentSpriteSlot, kSlot);
        buddy(kSlot);
        for (uint16_t hero : {2, 4}) {
            wram_word(wram::SpriteXPos + hero, 0x0500);
            wram_word(wram::SpriteYPos + hero, 0x0100);
            wram_word(wram::SpriteAttributes + hero, 0x3402); // palette 2
            wram_word(wram::SpriteState + hero, 0x0003);
            wram_word(wram::hitbox::CollisionClass + hero, 0x0001);
        }
    }
    void buddy(uint16_t slot, uint16_t type = 0x0009) {
        wram_word(wram::SpriteType + slot, type);
        wram_word(wram::SpriteXPos + slot, 0x0400);
        wram_word(wram::SpriteYPos + slot, 0x00C0);
        wram_word(wram::SpriteAttributes + slot, 0x0A31); // palette 5
        wram_word(wram::SpriteXSpeed + slot, 0x0180);
        wram_word(wram::SpriteXTargetSpeed + slot, 0x0300);
        wram_word(wram::SpriteYSpeed + slot, 0xFF00);
        wram_word(wram::AnimRate + slot, 0x0100);
        wram_word(wram::hitbox::CollisionClass + slot, 0x0008);
        wram_word(kCountdown + slot, 300);
    }
    static Entry from_sprite_pass() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = 4 * 0x09;
        e.y = 0x7531;
        e.db = 0x7E;
        return e;
    }
    Outcome frame(uint16_t state) {
        wram_word(wram::SpriteState + kSlot, state);
        return run_differential(lbl::QVR1_NorSpr09_Hornback_Main, from_sprite_pass());
    }
    uint16_t active_ = 2;
    bool touching_ = false;
    bool outside_ = false;
    uint16_t current_at_anim_ = 0;
};

TEST_F(HornbackTest, ListingsStayWholeBesideTheTables) {
    routine_test::expect_rom_holds_listings(
        {"QVR1_NorSpr09_Hornback_Main", "CODE_BFCAA0", "CODE_BFCADA", "CODE_BFCAFA", "CODE_BFCB07", "CODE_BFCB0B",
         "CODE_BFCB0C", "CODE_BFCB18", "CODE_BFCB2A", "CODE_BFCB5D", "CODE_BFCB88", "CODE_BFCB9A", "CODE_BFCB9B",
         "CODE_BFCBDC", "CODE_BFCBF9", "CODE_BFCC24"},
        [this](uint32_t a) { return rom_byte(a); });
}

// Each state value runs the routine of its table entry, seen by the
// callees it makes in a quiet frame (no event, hero near, no contact,
// inside the window, no wall).
TEST_F(HornbackTest, StateValueRunsItsTableEntry) {
    wram_word(kLinkWord + kSlot, 2);
    const Names ground{"Player_GetIndexOffset_Far", "CODE_BFB18C", "Sprite_TerrainCollisionB", "Anim_Advance"};
    const Names riding{"Anim_Advance"};
    const Names bobbing{"Sprite_ComputeHitbox", "CODE_BBA574", "Sprite_TerrainCollisionA", "Anim_Advance"};
    const Names walking{"Sprite_ComputeHitbox", "CODE_BBA574", "CODE_BDF7D0", "Sprite_TerrainCollisionA",
                        "Anim_Advance"};
    const Names expected[8] = {ground, riding, ground, bobbing, riding, {}, walking, riding};
    for (uint16_t state = 0; state < 8; ++state) {
        SCOPED_TRACE(testing::Message() << "state " << state);
        Outcome o = frame(state);
        EXPECT_EQ(call_names(o), expected[state]);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), state);
        const bool placed = state == 1 || state == 4;
        EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), placed ? 0x0500 : state == 7 ? 0 : 0x0400);
        if (state == 5) { // the empty state: the dispatch's registers, and the WRAM of a lone RTL
            EXPECT_EQ(o.cpu.x, 10);
            EXPECT_EQ(o.cpu.a, 10);
            EXPECT_EQ(o.cpu.y, kSlot);
            EXPECT_EQ(o.wram, run_interpreted(lbl::CODE_BFCB9A, Entry{.jsl = true}).wram);
        }
        expect_every_yield_resumes(lbl::QVR1_NorSpr09_Hornback_Main, from_sprite_pass());
    }
    // A table word the translation does not know runs in the interpreter
    // (here LDA #$5555, RTL in place of the speed table).
    rom(kSpeeds, {0xA9, 0x55, 0x55, 0x6B});
    rom_word(kTable + 2 * 5, 0xCC14);
    Outcome o = frame(5);
    EXPECT_EQ(o.cpu.a, 0x5555);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::QVR1_NorSpr09_Hornback_Main, from_sprite_pass());
}

// Standing (0) and running (2): event 8 beats a far hero; any other event is
// lost and the frame goes on; 512 pixels either side (and -$8000) remove the
// sprite, 511 do not; only the active hero counts.
TEST_F(HornbackTest, StandingAndRunningTakeEventEightThenTheDistance) {
    struct Case {
        uint16_t event, type, active, active_x, other_x;
        bool mounted, removed;
    };
    const Case cases[] = {
        {0x0008, 0x09, 2, 0x0700, 0x0400, true, false}, {0x0008, 0x0C, 4, 0x0400, 0x0400, true, false},
        {0x0004, 0x09, 2, 0x0400, 0x0400, false, false}, {0x0010, 0x09, 2, 0x0400, 0x0400, false, false},
        {0x8008, 0x09, 2, 0x0400, 0x0400, false, false}, {0x0000, 0x09, 2, 0x05FF, 0x0400, false, false},
        {0x0000, 0x09, 2, 0x0201, 0x0400, false, false}, {0x0000, 0x09, 2, 0x0600, 0x0400, false, true},
        {0x0000, 0x09, 4, 0x0200, 0x0400, false, true},  {0x0000, 0x09, 4, 0x0400, 0x0700, false, false},
        {0x0001, 0x09, 2, 0x8400, 0x0400, false, true},
    };
    for (uint16_t state : {0, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "state " << state << " event " << c.event << " type " << c.type
                                            << " hero " << c.active << " at " << c.active_x);
            buddy(kSlot, c.type);
            active_ = c.active;
            wram_word(wram::SpriteEvent + kSlot, c.event);
            wram_word(wram::SpriteXPos + c.active, c.active_x);
            wram_word(wram::SpriteXPos + (c.active ^ 6), c.other_x);
            Outcome o = frame(state);
            EXPECT_EQ(word(o, wram::SpriteEvent + kSlot), 0);
            EXPECT_EQ(word(o, wram::SpriteType + kSlot), c.removed ? 0 : c.type);
            if (c.mounted) {
                EXPECT_EQ(call_names(o), Names{"Anim_Advance"});
                EXPECT_EQ(word(o, wram::SpriteState + kSlot), 1);
                EXPECT_EQ(word(o, wram::SpriteYSpeed + kSlot), 0);
                EXPECT_EQ(word(o, wram::AnimRate + kSlot), 0);
            } else if (c.removed) {
                EXPECT_EQ(call_names(o), (Names{"Player_GetIndexOffset_Far", "Sprite_Despawn"}));
                EXPECT_EQ(word(o, wram::SpriteYSpeed + kSlot), 0xFF00); // no movement step
            } else {
                EXPECT_EQ(call_names(o), (Names{"Player_GetIndexOffset_Far", "CODE_BFB18C",
                                                "Sprite_TerrainCollisionB", "Anim_Advance"}));
                EXPECT_EQ(word(o, wram::SpriteState + kSlot), state);
                EXPECT_EQ(word(o, wram::SpriteYSpeed + kSlot), 0xFE90);
                EXPECT_EQ(word(o, wram::AnimRate + kSlot), 0x0100);
            }
            expect_every_yield_resumes(lbl::QVR1_NorSpr09_Hornback_Main, from_sprite_pass());
            if (state == 0 && !c.mounted) { // the distance test's own result
                Outcome d = run_differential(lbl::CODE_BFCADA, Entry{});
                EXPECT_EQ(d.cpu.flag_c, c.removed ? 1 : 0);
                EXPECT_EQ(word(d, wram::SpriteType + kSlot), c.removed ? 0 : c.type);
                if (!c.removed) {
                    EXPECT_EQ(d.cpu.x, kSlot);
                    EXPECT_EQ(d.cpu.y, c.active);
                }
            }
        }
    }
}

// The ground movement step in order (gravity, approach, ageing, terrain
// collision), entered by the standing state's branch and by JSL on its own;
// the step falls through the animation step into the shared RTL.
TEST_F(HornbackTest, GroundStepFallsIntoTheAnimationStepAndTheReturn) {
    struct Case {
        uint16_t y_speed, flags, y_after, flags_after;
    };
    const Case cases[] = {{0xF850, 0x0013, 0xF800, 0x1301}, {0x0030, 0x02A1, 0xFFC0, 0xA10A},
                          {0xF870, 0x0000, 0xF800, 0x0000}, {0x7FD0, 0xFFFF, 0x7F60, 0xFF0F}};
    for (const KitLabel* r : {&lbl::CODE_BFCAFA, &lbl::QVR1_NorSpr09_Hornback_Main}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << r->name << " y speed " << c.y_speed);
            wram_word(wram::SpriteYSpeed + kSlot, c.y_speed);
            wram_word(wram::SpriteCollisionFlags + kSlot, c.flags);
            Entry e = r == &lbl::CODE_BFCAFA ? Entry{.jsl = true} : from_sprite_pass();
            Outcome o = r == &lbl::CODE_BFCAFA ? run_differential(*r, e) : frame(0);
            EXPECT_EQ(word(o, wram::SpriteYSpeed + kSlot), c.y_after);
            EXPECT_EQ(word(o, wram::SpriteCollisionFlags + kSlot), c.flags_after);
            EXPECT_EQ(call_names(o).back(), "Anim_Advance");
            EXPECT_EQ(o.calls.back().s, 0x01F9); // the animation step's JSL on the entry frame
            EXPECT_EQ(o.cpu.s, 0x01FF);
            expect_every_yield_resumes(*r, e);
        }
    }
    Outcome o = run_differential(lbl::CODE_BFCB0B, Entry{.jsl = true});
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

// The wall turns of the running (speed 4) and walking (speed 2) states act
// on bit 1 of $12A5 as it stands before the frame's ageing.
TEST_F(HornbackTest, WallTurnsFlipTheFacingAndTheSpeeds) {
    struct Case {
        uint16_t state, flags, attr, attr_after, speed;
    };
    const Case cases[] = {
        {2, 0x0002, 0x0A31, 0x4A31, 0xFC00}, {2, 0x0202, 0x4A31, 0x0A31, 0x0400}, {2, 0x0001, 0x4A31, 0x4A31, 0},
        {6, 0x0002, 0x0A31, 0x4A31, 0xFE00}, {6, 0x0003, 0xCA31, 0x8A31, 0x0200}, {6, 0x0200, 0x0A31, 0x0A31, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " flags " << c.flags << " attr " << c.attr);
        wram_word(wram::SpriteCollisionFlags + kSlot, c.flags);
        wram_word(wram::SpriteAttributes + kSlot, c.attr);
        Outcome o = frame(c.state);
        EXPECT_EQ(word(o, wram::SpriteAttributes + kSlot), c.attr_after);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + kSlot), c.speed ? c.speed : 0x0180);
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + kSlot), c.speed ? c.speed : 0x0300);
        expect_every_yield_resumes(lbl::QVR1_NorSpr09_Hornback_Main, from_sprite_pass());
    }
}

// The deferred attribute waits until the frame shown is the one the drawing
// pass took over, then is copied once and its flag cleared.
TEST_F(HornbackTest, DeferredAttributeWaitsForTheFrameThenAppliesOnce) {
    Entry e;
    e.x = kSlot;
    wram_word(wram::SpriteControl + kSlot, 0xC001);
    wram_word(kPendingAttr + kSlot, 0x8431);
    wram_word(wram::SpriteFrame + kSlot, 0x0005);
    wram_word(wram::sprite_slots::Pose + kSlot, 0x0004);
    Outcome waiting = run_differential(lbl::CODE_BFCAA0, e);
    EXPECT_EQ(word(waiting, wram::SpriteAttributes + kSlot), 0x0A31);
    EXPECT_EQ(word(waiting, wram::SpriteControl + kSlot), 0xC001);
    waiting.wram[wram::sprite_slots::Pose + kSlot] = 0x05; // the drawing pass takes the frame over
    Entry next = routine_test::continuing(waiting);
    next.x = kSlot;
    Outcome applied = run_differential(lbl::CODE_BFCAA0, next);
    EXPECT_EQ(word(applied, wram::SpriteAttributes + kSlot), 0x8431);
    EXPECT_EQ(word(applied, wram::SpriteControl + kSlot), 0x8001);
    EXPECT_EQ(applied.cpu.x, kSlot);
    applied.wram[wram::SpriteAttributes + kSlot] = 0x00; // a later change is not undone
    Entry again = routine_test::continuing(applied);
    again.x = kSlot;
    Outcome later = run_differential(lbl::CODE_BFCAA0, again);
    EXPECT_EQ(word(later, wram::SpriteAttributes + kSlot), 0x8400);
    // With the flag clear nothing happens, whatever the frames.
    wram_word(wram::SpriteControl + kSlot, 0x8001);
    wram_word(wram::sprite_slots::Pose + kSlot, 0x0005);
    Outcome idle = run_differential(lbl::CODE_BFCAA0, e);
    EXPECT_EQ(word(idle, wram::SpriteAttributes + kSlot), 0x0A31);
    expect_every_yield_resumes(lbl::CODE_BFCAA0, e);
}

// The riding (1, 4) and parked (7) states take the rider's events: 8 and
// $10 end the ride (the frame then only animates), any other event is lost
// and the frame places (or parks) the buddy as without one.
TEST_F(HornbackTest, RiderEventsEndTheRideOrAreLost) {
    struct Case {
        uint16_t event, type;
        int taken; // 0: none, 8 or $10
    };
    const Case cases[] = {{0x0008, 0x09, 8},  {0x0008, 0x0C, 8},  {0x0010, 0x09, 0x10}, {0x0010, 0x0C, 0x10},
                          {0x0000, 0x09, 0},  {0x0001, 0x09, 0},  {0x8008, 0x09, 0},     {0x0004, 0x0C, 0},
                          {0x0020, 0x09, 0},  {0x0018, 0x09, 0}};
    for (uint16_t state : {1, 4, 7}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "state " << state << " event " << c.event << " type " << c.type);
            buddy(kSlot, c.type);
            wram_word(kLinkWord + kSlot, 4);
            wram_word(kOffsetX + kSlot, 0x0008);
            wram_word(kOffsetY + kSlot, 0x0004);
            wram_word(wram::SpriteEvent + kSlot, c.event);
            wram_word(wram::AnimNumber + kSlot, 0x0077);
            Outcome o = frame(state);
            const bool tc = c.type == 0x0C;
            EXPECT_EQ(word(o, wram::SpriteEvent + kSlot), 0);
            EXPECT_EQ(call_names(o).back(), "Anim_Advance");
            if (c.taken) {
                EXPECT_EQ(call_names(o), (Names{"CODE_BE8086", "Anim_Advance"}));
                EXPECT_EQ(o.calls[0].a, c.taken == 8 ? 0x00F3 : 0x00F7);
                EXPECT_EQ(word(o, wram::AnimNumber + kSlot),
                          c.taken == 8 ? (tc ? 0x00F6 : 0x00F3) : (tc ? 0x00FA : 0x00F7));
                EXPECT_EQ(word(o, wram::SpriteState + kSlot), c.taken == 8 ? (tc ? 3 : 0) : (tc ? 6 : 2));
                EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kSlot), 8);
                const bool cleared = c.taken == 8;
                EXPECT_EQ(word(o, wram::SpriteXSpeed + kSlot), cleared ? 0 : 0x0180);
                EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + kSlot), cleared ? 0 : 0x0300);
                EXPECT_EQ(word(o, wram::SpriteYSpeed + kSlot), cleared ? 0 : 0xFF00);
                EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), 0x0400); // neither placed nor parked
                EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), 0x00C0);
            } else {
                EXPECT_EQ(call_names(o), Names{"Anim_Advance"});
                EXPECT_EQ(word(o, wram::SpriteState + kSlot), state);
                EXPECT_EQ(word(o, wram::AnimNumber + kSlot), 0x0077);
                EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), state == 7 ? 0 : 0x0508);
                EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), state == 7 ? 0 : 0x0104);
                EXPECT_EQ(word(o, wram::SpriteXSpeed + kSlot), 0x0180);
            }
            expect_every_yield_resumes(lbl::QVR1_NorSpr09_Hornback_Main, from_sprite_pass());
        }
    }
}

// The event handlers on their own: CODE_BFC906 takes only 8 (no type test),
// CODE_BFC927 8 and $10; both leave the event word 0 and X the slot when
// they return carry clear.
TEST_F(HornbackTest, EventHandlersConsumeEveryCode) {
    for (uint16_t event : {0x0000, 0x0008, 0x0010, 0x0004, 0x0020, 0x8008, 0x0800}) {
        for (uint16_t type : {0x09, 0x0C}) {
            SCOPED_TRACE(testing::Message() << "event " << event << " type " << type);
            buddy(kSlot, type);
            wram_word(wram::SpriteEvent + kSlot, event);
            Outcome a = run_differential(lbl::CODE_BFC906, Entry{});
            EXPECT_EQ(a.cpu.flag_c, event == 8 ? 1 : 0);
            EXPECT_EQ(word(a, wram::SpriteEvent + kSlot), 0);
            EXPECT_EQ(word(a, wram::SpriteState + kSlot), event == 8 ? 1 : 0);
            EXPECT_EQ(word(a, wram::SpriteYSpeed + kSlot), event == 8 ? 0 : 0xFF00);
            EXPECT_EQ(word(a, wram::AnimRate + kSlot), event == 8 ? 0 : 0x0100);
            EXPECT_EQ(word(a, wram::SpriteXSpeed + kSlot), 0x0180);
            EXPECT_EQ(a.cpu.x, kSlot);
            Outcome b = run_differential(lbl::CODE_BFC927, Entry{});
            const bool taken = event == 8 || event == 0x10;
            EXPECT_EQ(b.cpu.flag_c, taken ? 1 : 0);
            EXPECT_EQ(word(b, wram::SpriteEvent + kSlot), 0);
            if (!taken) {
                EXPECT_EQ(b.cpu.x, kSlot);
                EXPECT_TRUE(b.calls.empty());
                EXPECT_EQ(word(b, wram::SpriteState + kSlot), 0);
                EXPECT_EQ(word(b, wram::hitbox::CollisionClass + kSlot), 0x0008);
            }
            expect_every_yield_resumes(lbl::CODE_BFC906, Entry{});
            expect_every_yield_resumes(lbl::CODE_BFC927, Entry{}); // past the animation start when taken
        }
    }
}

// The table-speed state: the y speed is the table byte picked by the frame
// counter, as the high byte, and the data bank is left at $BF.
TEST_F(HornbackTest, TableSpeedFollowsTheFrameCounter) {
    struct Case {
        uint16_t counter, index;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 1}, {30, 15}, {32, 0}, {0xFFFF, 1}, {6, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "counter " << c.counter);
        wram_word(wram::FrameCounter, c.counter);
        Outcome o = frame(3);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + kSlot), kSpeedBytes[c.index] << 8);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + kSlot), 0x0180);
        EXPECT_EQ(o.cpu.db, 0xBF);
        expect_every_yield_resumes(lbl::QVR1_NorSpr09_Hornback_Main, from_sprite_pass());
    }
}

// The walking state's countdown: 300 after every frame inside the window;
// outside it counts 299 ... 0 and removes the buddy on the 301st frame in a
// row there, without a turn, a move or an animation step.
TEST_F(HornbackTest, WalkingBuddyLeavesOnItsThreeHundredAndFirstFrameOutside) {
    wram_word(kCountdown + kSlot, 0x0017);
    wram_word(wram::SpriteCollisionFlags + kSlot, 0x0002);
    Outcome o = frame(6);
    EXPECT_EQ(word(o, kCountdown + kSlot), 300);
    outside_ = true;
    for (int n = 1; n <= 301; ++n) {
        Entry e = routine_test::continuing(o);
        e.jsl = e.tail_jump = true;
        o = n == 1 || n >= 299 ? run_differential(lbl::QVR1_NorSpr09_Hornback_Main, e)
                               : run_translated(lbl::QVR1_NorSpr09_Hornback_Main, e);
        if (n < 301) {
            ASSERT_EQ(word(o, kCountdown + kSlot), 300 - n) << "frame " << n;
            ASSERT_EQ(word(o, wram::SpriteType + kSlot), 0x0009) << "frame " << n;
        }
    }
    EXPECT_EQ(word(o, wram::SpriteType + kSlot), 0);
    EXPECT_EQ(call_names(o), (Names{"Sprite_ComputeHitbox", "CODE_BBA574", "CODE_BDF7D0", "Sprite_Despawn"}));
    EXPECT_EQ(o.calls.back().s, 0x01FC); // the JML hands the pass's frame on
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // A frame inside the window starts the count again; a count of 0 on the
    // first frame outside removes the buddy at once.
    wram_word(kCountdown + kSlot, 0);
    outside_ = false;
    EXPECT_EQ(word(frame(6), kCountdown + kSlot), 300);
    outside_ = true;
    Outcome gone = frame(6);
    EXPECT_EQ(word(gone, wram::SpriteType + kSlot), 0);
    EXPECT_EQ(word(gone, wram::SpriteAttributes + kSlot), 0x0A31); // no turn
    expect_every_yield_resumes(lbl::QVR1_NorSpr09_Hornback_Main, from_sprite_pass());
    outside_ = false;
    expect_every_yield_resumes(lbl::QVR1_NorSpr09_Hornback_Main, from_sprite_pass());
}

// Mounting on contact, for both types and both heroes, from both waiting
// states; the refusals leave every field as it was.
TEST_F(HornbackTest, TouchingHeroMountsAWaitingBuddy) {
    struct Case {
        uint16_t hero, type, state;
    };
    const Case cases[] = {{2, 0x09, 6}, {4, 0x09, 3}, {2, 0x0C, 3}, {4, 0x0C, 6}};
    touching_ = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero " << c.hero << " type " << c.type << " state " << c.state);
        buddy(kSlot, c.type);
        active_ = c.hero;
        wram_word(wram::SpriteControl + kSlot, 0x0101);
        wram_word(kOffsetX + kSlot, 0x0033);
        wram_word(kOffsetY + kSlot, 0x0044);
        Outcome o = frame(c.state);
        const uint16_t i = c.hero - 2;
        EXPECT_EQ(call_names(o), (Names{"Sprite_ComputeHitbox", "CODE_BBA574", "CODE_BE8092"}));
        EXPECT_EQ(o.calls[2].a, 0x0032);
        EXPECT_EQ(current_at_anim_, c.hero);
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kSlot);
        EXPECT_EQ(word(o, wram::HeroIndex), i);
        EXPECT_EQ(word(o, wram::HeroAnimation + i), c.type == 0x0C ? 0x0035 : 0x0032);
        EXPECT_EQ(word(o, wram::HeroInputWords + i), kSlot);
        EXPECT_EQ(word(o, kMountType), c.type);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), 4);
        EXPECT_EQ(word(o, kLinkWord + kSlot), c.hero);
        EXPECT_EQ(word(o, kOffsetX + kSlot), 0);
        EXPECT_EQ(word(o, kOffsetY + kSlot), 0);
        EXPECT_EQ(word(o, wram::SpriteEvent + c.hero), 0x8008);
        EXPECT_EQ(word(o, wram::SpriteState + c.hero), 0x0030);
        EXPECT_EQ(word(o, wram::hitbox::CollisionClass + c.hero), 0x00C3);
        EXPECT_EQ(word(o, kDisplay + c.hero), 0x00DC);
        EXPECT_EQ(word(o, kDisplay + kSlot), 0x00E4);
        EXPECT_EQ(word(o, wram::SpriteXPos + c.hero), 0x0400);
        EXPECT_EQ(word(o, wram::SpriteYPos + c.hero), 0x00C0);
        EXPECT_EQ(word(o, wram::SpriteAttributes + c.hero), 0x3A02); // the buddy's palette 5
        EXPECT_EQ(word(o, kPendingAttr + kSlot), 0x0431);            // the hero's palette 2, waiting
        EXPECT_EQ(word(o, wram::SpriteAttributes + kSlot), 0x0A31);
        EXPECT_EQ(word(o, wram::SpriteControl + kSlot), 0x4101);
        EXPECT_EQ(word(o, kCountdown + kSlot), 300); // no countdown in the frame of the mount
        EXPECT_EQ(word(o, wram::SpriteYSpeed + kSlot), 0xFF00);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::QVR1_NorSpr09_Hornback_Main, from_sprite_pass());
        Outcome direct = run_differential(lbl::CODE_BFCC24, Entry{});
        EXPECT_EQ(direct.cpu.flag_c, 1);
        expect_every_yield_resumes(lbl::CODE_BFCC24, Entry{});
    }
}

TEST_F(HornbackTest, MountIsRefusedByContactEventMountOrAnimation) {
    struct Case {
        const char* what;
        bool touching;
        uint16_t event, mount, animation, index_after;
    };
    const Case cases[] = {
        {"no contact", false, 0, 0, 0, 0x0077},
        {"event word bit 15", true, 0x8000, 0, 0, 0x0077},
        {"event word $8008", true, 0x8008, 0, 0, 0x0077},
        {"a mount already", true, 0, 0x0020, 0, 0x0002},
        {"animation $65", true, 0, 0, 0x0065, 0x0002},
        {"animation $64 and event $0008 mount", true, 0x0008, 0, 0x0064, 0xFFFF},
    };
    active_ = 4;
    wram_word(wram::HeroIndex, 0x0077);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        touching_ = c.touching;
        wram_word(wram::SpriteEvent + 4, c.event);
        wram_word(wram::HeroInputWords + 2, c.mount);
        wram_word(wram::HeroAnimation + 2, c.animation);
        Outcome o = run_differential(lbl::CODE_BFCC24, Entry{});
        const bool mounts = c.index_after == 0xFFFF;
        EXPECT_EQ(o.cpu.flag_c, mounts ? 1 : 0);
        EXPECT_EQ(word(o, wram::HeroIndex), mounts ? 2 : c.index_after);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), mounts ? 4 : 0);
        EXPECT_EQ(word(o, wram::SpriteEvent + 4), mounts ? 0x8008 : c.event);
        EXPECT_EQ(word(o, wram::SpriteState + 4), mounts ? 0x0030 : 0x0003);
        EXPECT_EQ(word(o, kLinkWord + kSlot), mounts ? 4 : 0);
        EXPECT_EQ(word(o, wram::HeroInputWords + 2), mounts ? kSlot : c.mount);
        EXPECT_EQ(word(o, wram::SpriteAttributes + 4), mounts ? 0x3A02 : 0x3402);
        expect_every_yield_resumes(lbl::CODE_BFCC24, Entry{});
    }
}

// Two waiting buddies touch the same hero in one frame: the first mounts it,
// the second finds $8008 in the hero's event word and is refused.
TEST_F(HornbackTest, SecondWaitingBuddyIsRefused) {
    touching_ = true;
    buddy(kSecond);
    wram_word(wram::SpriteState + kSecond, 6);
    Outcome first = frame(6);
    EXPECT_EQ(word(first, wram::SpriteState + kSlot), 4);
    first.wram[wram::CurrentSpriteSlot] = kSecond;
    Entry next = routine_test::continuing(first);
    next.jsl = next.tail_jump = true;
    Outcome second = run_differential(lbl::QVR1_NorSpr09_Hornback_Main, next);
    EXPECT_EQ(word(second, wram::SpriteState + kSecond), 6);
    EXPECT_EQ(word(second, kLinkWord + kSecond), 0);
    EXPECT_EQ(word(second, wram::HeroInputWords), kSlot);
    EXPECT_EQ(call_names(second), (Names{"Sprite_ComputeHitbox", "CODE_BBA574", "CODE_BDF7D0",
                                         "Sprite_TerrainCollisionA", "Anim_Advance"}));
}

// A ride over frames: the waiting buddy is mounted, follows its rider in
// the riding state, and event 8 ends the ride.
TEST_F(HornbackTest, RideFromMountToDismount) {
    touching_ = true;
    Outcome mount = frame(6);
    EXPECT_EQ(word(mount, wram::SpriteState + kSlot), 4);
    EXPECT_EQ(word(mount, kLinkWord + kSlot), 2);
    EXPECT_EQ(word(mount, wram::HeroInputWords), kSlot);
    EXPECT_EQ(word(mount, wram::SpriteState + 2), 0x0030);
    EXPECT_EQ(word(mount, wram::SpriteEvent + 2), 0x8008);
    touching_ = false;
    // The rider moves and turns; the buddy follows with its offsets (0), the
    // palette change waits for the drawing pass.
    Outcome o = mount;
    for (int n = 0; n < 3; ++n) {
        o.wram[wram::SpriteXPos + 2] = static_cast<uint8_t>(0x10 * n);
        o.wram[wram::SpriteAttributes + 2 + 1] = n == 2 ? 0x7A : 0x3A;
        o.wram[wram::SpriteFrame + kSlot] = static_cast<uint8_t>(n);
        o.wram[wram::sprite_slots::Pose + kSlot] = 1;
        Entry e = routine_test::continuing(o);
        e.jsl = e.tail_jump = true;
        o = run_differential(lbl::QVR1_NorSpr09_Hornback_Main, e);
        SCOPED_TRACE(testing::Message() << "riding frame " << n);
        EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), word(o, wram::SpriteXPos + 2));
        EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), 0x00C0);
        EXPECT_EQ(word(o, wram::SpriteAttributes + kSlot) & 0xC000, n == 2 ? 0x4000 : 0);
        EXPECT_EQ(word(o, wram::SpriteAttributes + kSlot) & 0x0E00, n >= 1 ? 0x0400 : 0x0A00);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), 4);
    }
    // The rider leaves (its leaving action posts event 8).
    o.wram[wram::SpriteEvent + kSlot] = 0x08;
    Entry e = routine_test::continuing(o);
    e.jsl = e.tail_jump = true;
    Outcome off = run_differential(lbl::QVR1_NorSpr09_Hornback_Main, e);
    EXPECT_EQ(word(off, wram::SpriteState + kSlot), 0);
    EXPECT_EQ(word(off, wram::SpriteXSpeed + kSlot), 0);
    EXPECT_EQ(word(off, wram::SpriteXTargetSpeed + kSlot), 0);
    EXPECT_EQ(word(off, wram::SpriteYSpeed + kSlot), 0);
    EXPECT_EQ(word(off, wram::AnimNumber + kSlot), 0x00F3);
    EXPECT_EQ(word(off, wram::hitbox::CollisionClass + kSlot), 8);
    EXPECT_EQ(word(off, kLinkWord + kSlot), 2); // the link stays
}

} // namespace
