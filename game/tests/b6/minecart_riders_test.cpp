// The minecart's rider routines: seating the heroes, the state reset and its
// check, the departure check, the rider placement, the riders' frames and
// the byte sign extension. Every case runs the listed bytes in the
// interpreter against the translation; the multi-block routines also walk
// every forced yield.
#include "routine_harness.h"
#include "wram/hitbox.h"
#include "wram/minecart.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using namespace wram;
using namespace wram::minecart;
using hitbox::CollisionClass;
using Names = std::vector<std::string>;

// Sets up work RAM for a cart and two heroes, runs one rider routine per case through
// run_differential, and checks the RAM, registers and calls that come out. A sprite's field lives
// at the field's base plus its slot, with the cart in slot $12 and the heroes in slots 2 and 4.
// Runs start from the fixture's RAM and not from the previous outcome, so writes by wram_word last
// until overwritten while a routine's own stores are gone at the next run. The exception is the
// idle-sequence test, which chains its runs through continuing().
constexpr uint16_t kCart = 0x0012;
constexpr uint16_t kSlideWord = 0x0B8D;

// The cart is the current sprite, and the heroes of type 1 and 2 sit in slots 2 and 4. A test that
// needs another selector, type or seat has to write it before its run.
class MinecartRidersTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // $A03B, $A0E4 and $A126 are loaded although no test enters them directly.
        rom_listings({lbl::CODE_B69F6F, lbl::CODE_B69F36, lbl::CODE_B69FA9, lbl::CODE_B69FD9, lbl::CODE_B69FF4,
                      lbl::CODE_B6A018, lbl::CODE_B6A01F, lbl::CODE_B6A03B, lbl::CODE_B6A0BE, lbl::CODE_B6A0CB,
                      lbl::CODE_B6A0E4, lbl::CODE_B6A126});
        // Stands in for the lookup of the active hero's slot. The selector is joined from two
        // bytes, low byte first; 2 gives slot 4 and every other value, 0 and 3 included, gives
        // slot 2.
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->y = (cpu->wram[ActiveHeroSelector] | cpu->wram[ActiveHeroSelector + 1] << 8) == 2 ? 4 : 2;
        });
        // Returns at once, so the departure test sees this routine by its call name and not by any
        // effect in RAM.
        stub(lbl::CODE_B69F08, StubReturn::kRts);
        wram_word(CurrentSpriteSlot, kCart);
        wram_word(SpriteType + 2, 1);
        wram_word(SpriteType + 4, 2);
        wram_word(ActiveHeroSelector, 1);
    }
    // Entry state with data bank $B6. X defaults to the cart's slot; tests pass $7777 or another
    // wrong slot where the routine has to load X from CurrentSpriteSlot itself.
    static Entry near(uint16_t x = kCart, uint16_t y = 0, uint16_t a = 0) {
        Entry e;
        e.x = x;
        e.y = y;
        e.a = a;
        e.db = 0xB6;
        return e;
    }
    // Reads the word of field f for sprite s out of a finished run, not out of the fixture's RAM.
    static uint16_t slot(const Outcome& o, uint16_t f, uint16_t s = kCart) { return word(o, f + s); }
};

// ---- Seating ----------------------------------------------------------------

TEST_F(MinecartRidersTest, SeatingByTheActiveHeroSelector) {
    // The expected seat follows selector AND (hero / 2): hero 2 answers to bit 0 and hero 4 to bit
    // 1. Selector 1 with hero 4 gives 1 AND 2 = 0, the second seat; selector 3 has both bits, so
    // either hero gets the first seat; selector 0 sends both to the second.
    const struct {
        uint16_t selector, hero;
        bool first;
    } cases[] = {{1, 2, true}, {1, 4, false}, {2, 4, true}, {2, 2, false}, {0, 2, false}, {0, 4, false},
                 {3, 2, true},  {3, 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector * 16 + c.hero);
        wram_word(ActiveHeroSelector, c.selector);
        // Two distinct markers, so that the seat not chosen can be seen to keep its old value.
        wram_word(FirstLink + kCart, 0x0040);
        wram_word(SecondRider + kCart, 0x0042);
        wram_word(SpriteAttributes + c.hero, 0xFFFF);
        // Filled with a non-zero value first, as the zeros checked after the run would otherwise
        // prove no store.
        for (uint16_t f : {0x116D, 0x1105, 0x1595, 0x0E89, 0x0F25, 0x0EF1, 0x12A5}) wram_word(f + c.hero, 0x1234);
        Outcome o = run_differential(lbl::CODE_B69F6F, near(kCart, c.hero));
        EXPECT_EQ(slot(o, FirstLink), c.first ? c.hero : 0x0040);
        EXPECT_EQ(slot(o, SecondRider), c.first ? 0x0042 : c.hero);
        // $FFFF becomes $BFFF: bit 14, the horizontal flip, is cleared and the other fifteen bits
        // stay.
        EXPECT_EQ(slot(o, SpriteAttributes, c.hero), 0xBFFF);
        for (uint16_t f : {0x116D, 0x1105, 0x1595, 0x0E89, 0x0F25, 0x0EF1, 0x12A5})
            EXPECT_EQ(slot(o, f, c.hero), 0) << f;
        EXPECT_EQ(slot(o, CollisionClass, c.hero), 1);
        EXPECT_EQ(o.cpu.a, 1);
    }
    // This walk uses the RAM of the last case, selector 3.
    expect_every_yield_resumes(lbl::CODE_B69F6F, near(kCart, 2));
}

TEST_F(MinecartRidersTest, ThePartnerJoins) {
    // Joining needs SpritePassFlags 0, an empty second seat and a non-zero GameStateFlags. Each
    // refusing row breaks exactly one of these, so a lost check shows up under its own name.
    const struct {
        const char* what;
        uint16_t pass_flags, second, flags, selector;
        bool joins;
    } cases[] = {
        {"first hero active", 0, 0, 1, 1, true},
        {"second hero active", 0, 0, 1, 2, true},
        {"sprite pass in another mode", 1, 0, 1, 1, false},
        {"second seat taken", 0, 0x0040, 1, 1, false},
        {"no partner in play", 0, 0, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(SpritePassFlags, c.pass_flags);
        wram_word(SecondRider + kCart, c.second);
        wram_word(GameStateFlags, c.flags);
        wram_word(ActiveHeroSelector, c.selector);
        // XOR with 6 swaps the hero slots: 2 XOR 6 = 4 and 4 XOR 6 = 2.
        const uint16_t active = c.selector == 2 ? 4 : 2, partner = active ^ 6;
        wram_word(FirstLink + kCart, active);
        Entry e = near(0x7777);
        e.dead_stack = false;
        Outcome o = run_differential(lbl::CODE_B69F36, e);
        if (c.joins) {
            EXPECT_EQ(slot(o, SpriteState, partner), 0x000C);
            EXPECT_EQ(slot(o, SecondRider), partner);
            // The two heroes get different values, $D8 for the active one and $E4 for the partner,
            // so mixing up the slots fails here even though both words are written.
            EXPECT_EQ(slot(o, kSlideWord, active), 0x00D8);
            EXPECT_EQ(slot(o, kSlideWord, partner), 0x00E4);
            EXPECT_EQ(o.cpu.x, kCart);
        } else {
            EXPECT_EQ(slot(o, SecondRider), c.second);
            // Zero here also relies on the stores of the earlier joining cases not being carried
            // into this run.
            EXPECT_EQ(slot(o, SpriteState, partner), 0);
            EXPECT_EQ(slot(o, kSlideWord, active), 0);
            // The pass-flag exit comes before X is loaded with the cart's slot, so the caller's X
            // survives. For the other two refusals X is left unchecked.
            if (c.pass_flags) {
                EXPECT_EQ(o.cpu.x, 0x7777);
            }
        }
        expect_every_yield_resumes(lbl::CODE_B69F36, e);
    }
}

// ---- State reset ------------------------------------------------------------

TEST_F(MinecartRidersTest, ResetStoresItsValues) {
    for (uint16_t f : {0x1375, 0x13E9, 0x1139, 0x0E89, 0x0EF1, 0x123D, 0x145D, 0x1341, 0x11A1})
        wram_word(f + kCart, 0x5555);
    // X enters as slot 4, so the stores reach the cart only if the routine takes its slot from
    // CurrentSpriteSlot. A carries the new state, 7, and Y must come back unchanged.
    Outcome o = run_differential(lbl::CODE_B69FA9, near(0x0004, 0x1234, 0x0007));
    EXPECT_EQ(slot(o, SpriteState), 7);
    for (uint16_t f : {0x1375, 0x13E9, 0x1139, 0x0E89, 0x0EF1, 0x123D, 0x145D, 0x1341, 0x11A1})
        EXPECT_EQ(slot(o, f), 0) << f;
    EXPECT_EQ(slot(o, sprite_slots::GraceReload), 60);
    EXPECT_EQ(slot(o, sprite_slots::GraceCounter), 60);
    // $8000 is negative as a signed word; the placement test below shows that such a track word
    // selects entry 0.
    EXPECT_EQ(slot(o, TrackWord), 0x8000);
    EXPECT_EQ(o.cpu.x, kCart);
    EXPECT_EQ(o.cpu.y, 0x1234);
    // A still holds the track word on return, which is why the negative flag is set.
    EXPECT_EQ(o.cpu.a, 0x8000);
    EXPECT_TRUE(o.cpu.flag_n);
    expect_every_yield_resumes(lbl::CODE_B69FA9, near(0x0004, 0x1234, 0x0007));
}

TEST_F(MinecartRidersTest, ResetWhenTheActiveHeroLostItsClasses) {
    // The reset needs a non-zero GameStateFlags and an active hero whose collision class word is
    // 0. With the selector at 1 that hero is in slot 2, so that is the word the cases write.
    const struct {
        uint16_t flags, classes;
        bool reset;
    } cases[] = {{1, 0, true}, {1, 0x0040, false}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags * 16 + c.classes);
        wram_word(GameStateFlags, c.flags);
        wram_word(CollisionClass + 2, c.classes);
        wram_word(SpriteState + kCart, 3);
        wram_word(FirstLink + kCart, 2);
        wram_word(SecondRider + kCart, 4);
        Outcome o = run_differential(lbl::CODE_B69FD9, near(kCart, 0x3333));
        // A reset puts the cart in state 1 and empties both seats; otherwise the state 3 and the
        // links 2 and 4 written above remain.
        EXPECT_EQ(slot(o, SpriteState), c.reset ? 1 : 3);
        EXPECT_EQ(slot(o, FirstLink), c.reset ? 0 : 2);
        EXPECT_EQ(slot(o, SecondRider), c.reset ? 0 : 4);
        // With GameStateFlags at 0 the routine leaves before asking for the active hero, whose
        // slot would replace Y.
        if (!c.flags) {
            EXPECT_EQ(o.cpu.y, 0x3333);
        }
        expect_every_yield_resumes(lbl::CODE_B69FD9, near(kCart, 0x3333));
    }
}

// ---- Departure --------------------------------------------------------------

TEST_F(MinecartRidersTest, DepartureCases) {
    // The first rider counts as riding only while its whole state word equals $002E; $012E has the
    // same low byte and still counts as gone. A departing first rider always loses its link, but
    // the cart is reset only if a second rider is left. With no first rider the second is neither
    // moved up nor dropped.
    const struct {
        const char* what;
        uint16_t first, state, second;
        bool gone, reset;
    } cases[] = {
        {"no first rider", 0, 0x002F, 4, false, false},
        {"still riding", 2, 0x002E, 4, false, false},
        {"leaving, alone", 2, 0x002F, 0, true, false},
        {"high byte set", 2, 0x012E, 0, true, false},
        {"leaving with a second rider", 2, 0x002F, 4, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(FirstLink + kCart, c.first);
        wram_word(SecondRider + kCart, c.second);
        wram_word(SpriteState + 2, c.state);
        wram_word(SpriteState + kCart, 3);
        wram_word(RiddenCart, kCart);
        wram_word(SpriteSurfaceDistance + kCart, 0);
        Outcome o = run_differential(lbl::CODE_B69FF4, near(0x7777));
        EXPECT_EQ(slot(o, FirstLink), c.gone ? 0 : c.first);
        EXPECT_EQ(call_names(o), c.reset ? Names{"CODE_B69F08"} : Names{});
        EXPECT_EQ(word(o, RiddenCart), c.reset ? 0 : kCart);
        // A cart whose lone rider left stays in state 3 and keeps its RiddenCart word; state 1,
        // the cleared word and the surface distance of 4 belong to the case with a second rider.
        EXPECT_EQ(slot(o, SpriteState), c.reset ? 1 : 3);
        EXPECT_EQ(slot(o, SpriteSurfaceDistance), c.reset ? 4 : 0);
        EXPECT_EQ(slot(o, SecondRider), c.reset ? 0 : c.second);
        EXPECT_EQ(o.cpu.x, kCart);
        expect_every_yield_resumes(lbl::CODE_B69FF4, near(0x7777));
    }
    // The state test alone: the flags of the comparison with $002E.
    for (uint16_t st : {0x002D, 0x002E, 0x002F}) {
        wram_word(SpriteState + 2, st);
        Outcome o = run_differential(lbl::CODE_B6A018, near(kCart, 2));
        EXPECT_EQ(o.cpu.a, st);
        EXPECT_EQ(o.cpu.flag_z != 0, st == 0x2E);
        // Carry follows the 65816 compare, set when no borrow is needed: $2D leaves carry and zero
        // clear, $2E sets both, $2F sets carry alone.
        EXPECT_EQ(o.cpu.flag_c != 0, st >= 0x2E);
        expect_every_yield_resumes(lbl::CODE_B6A018, near(kCart, 2));
    }
}

// ---- Placement --------------------------------------------------------------

TEST_F(MinecartRidersTest, PlacementOffsets) {
    // Distinct bytes per entry: x entry e = $10 + e, y entry e = $F0 - e;
    // entry 0 of y is $F0 and entry 16 of x $10 + 16.
    for (int e = 0; e < 34; ++e) {
        // Both tables hold 34 signed bytes, 17 for each rider type. With these values the x
        // offsets run from +16 to +49 and the y offsets from -16 to -49, so a swapped table or a
        // missing sign extension gives a wrong position.
        rom(0xB6A07A + e, {static_cast<uint8_t>(0x10 + e)});
        rom(0xB6A09C + e, {static_cast<uint8_t>(0xF0 - e)});
    }
    // The entry is tilt minus offset, held at 0 when negative, plus 17 for type 1. Tilt 10 with
    // offset 2 gives 8; tilt 1 with offset 2 gives -1 and so 0; type 1 at tilt 16 gives 33, the
    // last entry.
    const struct {
        uint16_t type, tilt, offset;
        int entry;
    } cases[] = {{2, 0, 0, 0},  {2, 16, 0, 16}, {1, 0, 0, 17},       {1, 16, 0, 33},
                 {2, 0x8000, 0, 0}, {2, 1, 2, 0}, {2, 10, 2, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry * 0x10000 + c.tilt);
        // The rider's type picks the half of the table, not its slot: hero slot 4 is given both
        // types here.
        wram_word(SpriteType + 4, c.type);
        wram_word(SecondRider + kCart, 4);
        wram_word(FirstLink + kCart, 2);
        wram_word(TrackWord + kCart, c.tilt);
        wram_word(0x1341 + kCart, c.offset);
        wram_word(SpriteXPos + kCart, 0x0500);
        wram_word(SpriteYPos + kCart, 0x0300);
        Outcome o = run_differential(lbl::CODE_B6A01F, near(0x7777));
        // For entry 8 the bytes are $18 and $E8, that is +24 and -24, which puts the second rider
        // at $0518, $02E8.
        const int16_t dx = static_cast<int8_t>(0x10 + c.entry), dy = static_cast<int8_t>(0xF0 - c.entry);
        EXPECT_EQ(slot(o, SpriteXPos, 4), static_cast<uint16_t>(0x0500 + dx));
        EXPECT_EQ(slot(o, SpriteYPos, 4), static_cast<uint16_t>(0x0300 + dy));
        EXPECT_EQ(word(o, 0x4C), static_cast<uint16_t>(dy));
        // The first rider takes the cart's position with no table offset, and Y ends on its slot.
        EXPECT_EQ(slot(o, SpriteXPos, 2), 0x0500);
        EXPECT_EQ(slot(o, SpriteYPos, 2), 0x0300);
        EXPECT_EQ(o.cpu.y, 2);
    }
    expect_every_yield_resumes(lbl::CODE_B6A01F, near(0x7777));
    // No riders: nothing written, dp $4C included.
    wram_word(SecondRider + kCart, 0);
    wram_word(FirstLink + kCart, 0);
    // A marker in the scratch word: a run with both seats empty must not even compute an offset.
    wram_word(0x4C, 0x5A5A);
    EXPECT_EQ(word(run_differential(lbl::CODE_B6A01F, near()), 0x4C), 0x5A5A);
}

// ---- Frames -----------------------------------------------------------------

TEST_F(MinecartRidersTest, SignExtension) {
    // Only the low byte counts; the high byte of the input is thrown away. $12F0 has bit 7 set and
    // gives $FFF0, while $FF7F has it clear and gives $007F.
    const struct {
        uint16_t in, out;
    } cases[] = {{0x1234, 0x0034}, {0x12F0, 0xFFF0}, {0x0080, 0xFF80}, {0xFF7F, 0x007F}, {0x1200, 0x0000}};
    for (const auto& c : cases) {
        // Runs with carry clear and set, because the routine must hand the caller's carry back
        // unchanged.
        for (uint8_t carry : {0, 1}) {
            Entry e = near(0x1111, 0x2222, c.in);
            e.flags = carry;
            Outcome o = run_differential(lbl::CODE_B6A0BE, e);
            EXPECT_EQ(o.cpu.a, c.out);
            EXPECT_EQ(o.cpu.flag_z != 0, c.out == 0);
            EXPECT_EQ(o.cpu.flag_n != 0, (c.out & 0x8000) != 0);
            EXPECT_EQ(o.cpu.flag_c, carry);
            expect_every_yield_resumes(lbl::CODE_B6A0BE, e);
        }
    }
}

// Adds a first rider with a visible frame and a known table of idle frames, entry i being $0100 +
// i.
class RiderFramesTest : public MinecartRidersTest {
protected:
    void SetUp() override {
        MinecartRidersTest::SetUp();
        for (int i = 0; i < 17; ++i) rom_word(0xB6A18B + 2 * i, static_cast<uint16_t>(0x0100 + i));
        wram_word(FirstLink + kCart, 2);
        // Any non-zero frame will do: a rider whose frame is 0 counts as hidden and keeps frame 0.
        wram_word(SpriteFrame + 2, 0x0001);
    }
    Outcome frames(uint16_t tilt) {
        wram_word(TrackWord + kCart, tilt);
        return run_differential(lbl::CODE_B6A0CB, near());
    }
};

TEST_F(RiderFramesTest, PosesByTiltFlipAndType) {
    // The frame is the type's base plus 4 times the pose. Bit 14 of the attributes mirrors the
    // pose to 16 minus tilt: tilt 3 becomes 13, or 52 past the base, and tilt 20 becomes -4, or
    // $10 below it, with no lower limit applied.
    const struct {
        uint16_t type, attr, tilt, frame;
    } cases[] = {
        {1, 0x0000, 3, 0x06C4 + 12},       {2, 0x0000, 3, 0x0EB4 + 12},  {5, 0x0000, 3, 0x1CF0 + 12},
        {1, 0x4000, 3, 0x06C4 + 4 * 13},   {1, 0x4000, 20, 0x06C4 - 0x10}, {1, 0x0000, 0x8000, 0x06C4},
        {2, 0x4000, 0, 0x0EB4 + 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type * 0x100 + c.tilt);
        wram_word(SpriteType + 2, c.type);
        wram_word(SpriteAttributes + 2, c.attr);
        // A non-zero idle step and timer, so the checks below show that a pose other than 8 starts
        // the idle sequence over.
        wram_word(0x116D + 2, 3);
        wram_word(0x1105 + 2, 1);
        Outcome o = frames(c.tilt);
        EXPECT_EQ(slot(o, SpriteFrame, 2), c.frame);
        EXPECT_EQ(slot(o, 0x116D, 2), 0);
        EXPECT_EQ(slot(o, 0x1105, 2), 0);
        EXPECT_EQ(o.cpu.db, 0xB6);
    }
    expect_every_yield_resumes(lbl::CODE_B6A0CB, near());
}

TEST_F(RiderFramesTest, HiddenAndMissingRiders) {
    wram_word(SpriteFrame + 2, 0);
    wram_word(SpriteType + 2, 5);
    wram_word(0x116D + 2, 14);
    Outcome o = frames(3);
    EXPECT_EQ(slot(o, SpriteFrame, 2), 0);
    EXPECT_EQ(slot(o, 0x116D, 2), 0);  // base $1CF0 clears the step first
    EXPECT_EQ(word(o, 0x4E), 0);
    // With both seats empty Y ends as 0, yet dp $4C holds the tilt, so that word is set whether or
    // not there is a rider.
    wram_word(FirstLink + kCart, 0);
    Outcome none = frames(3);
    EXPECT_EQ(none.cpu.y, 0);
    EXPECT_EQ(word(none, 0x4C), 3);
}

TEST_F(RiderFramesTest, IdleSequenceAtPoseEight) {
    // A hero stops at step 14; base $1CF0 loops every 42 calls.
    for (uint16_t type : {1, 5}) {
        SCOPED_TRACE(type);
        wram_word(SpriteType + 2, type);
        // Step and timer at 0 make the first call advance at once. Step 1 then shows table entry
        // 3, as types 1 and 5 read two entries ahead: $06C4 + $0103 = $07C7 for type 1.
        wram_word(0x116D + 2, 0);
        wram_word(0x1105 + 2, 0);
        wram_word(TrackWord + kCart, 8);
        const uint16_t base = type == 1 ? 0x06C4 : 0x1CF0;
        Outcome o = run_differential(lbl::CODE_B6A0CB, near());
        EXPECT_EQ(slot(o, SpriteFrame, 2), base + 0x0100 + 2 + 1);  // step 1 at once
        std::vector<uint16_t> steps{slot(o, 0x116D, 2)};
        // steps[i] is the step after call i. Each call continues from the RAM of the one before;
        // only the first is compared with the interpreter.
        for (int i = 0; i < 44; ++i) {
            Entry e = routine_test::continuing(o);
            o = run_translated(lbl::CODE_B6A0CB, e);
            steps.push_back(slot(o, 0x116D, 2));
        }
        // Steps 1 to 13 last three calls each, so step 13 covers calls 36 to 38 and step 14 begins
        // at call 39. A hero then stays there.
        if (type == 1) {
            EXPECT_EQ(steps[38], 13);
            EXPECT_EQ(steps[39], 14);
            EXPECT_EQ(steps[44], 14);
        } else {
            // Step 14 lasts one call here and step 0 two, together the three calls of an ordinary
            // step, giving 14 x 3 = 42.
            EXPECT_EQ(steps[39], 14);   // 1 + 13 x 3 calls
            EXPECT_EQ(steps[40], 0);
            EXPECT_EQ(steps[41], 0);
            EXPECT_EQ(steps[42], 1);    // a loop of 42 calls: as call 0
        }
    }
    // The second hero reads its table entries from 0.
    wram_word(SpriteType + 2, 2);
    wram_word(0x116D + 2, 4);
    // A timer still running keeps the step at 4, so the frame read is that of entry 4 itself.
    wram_word(0x1105 + 2, 2);
    EXPECT_EQ(slot(frames(8), SpriteFrame, 2), 0x0EB4 + 0x0104);
}

} // namespace
