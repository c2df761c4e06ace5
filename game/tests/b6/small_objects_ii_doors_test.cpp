// The exit doors on land (type $6A) and under water (type $6B): the waiting
// tests (screen row, collision class, Right, x, height, ground) and the
// window check of a hero left of the door, the take-over with its
// destination (the door's parameter or $0565, at the hero's HeroRecord
// index), the exit-begun phase (progress record, flag bit 5, repeated
// take-overs, the wrapping state word), the yield policy with the hero
// lookup Player_GetIndexOffset_Far translated. The other callees are
// recording stubs.
#include "small_objects_ii_fixture.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/level_flow.h"
#include "wram/level_frame.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace {

using namespace small_objects_ii;
using namespace wram;
using namespace wram::sprite_states;

// The flag table holds words, so the entrance number is doubled: $81D102 + 2 x $21 = $81D144.
constexpr uint16_t kEntrance = 0x0021;
constexpr uint32_t kFlagWord = 0x81D102 + 2 * kEntrance;

// Shared ground for both doors: a hero who passes every land-door waiting test, so a case that
// changes one value shows what that value decides. Runs start from the memory the test has set and
// report their results in the Outcome; a door state of 1 reached in one case does not carry into
// the next.
class DoorTest : public SmallObjectsIITest {
protected:
    void SetUp() override {
        SmallObjectsIITest::SetUp();
        // Stubs of these callees change nothing in the slot, so the state word checked after a
        // frame is the door's own work.
        callee(lbl::CODE_BCB912, StubReturn::kRtl);
        callee(lbl::CODE_BDF488, StubReturn::kRtl);
        window(false);
        callee(lbl::CODE_BDF6D4, StubReturn::kRtl);
        wram_word(EntranceNumber, kEntrance);
        // $FFDF has every bit set but bit 5, so a routine that tested any other bit of the word
        // would skip the progress record.
        rom_word(kFlagWord, 0xFFDF);
        wram_word(ActiveHeroSelector, 0);
        wram_word(AreaReturnEntrance, 0x0077);
        // With the camera at 0 the screen row is $F0 - y: door y $0011 gives row 223, $0010 gives
        // 224 and $00F5 gives -5.
        wram_word(sprite_slots::YReference, 0x00F0);
        wram_word(sprite_slots::CameraY, 0x0000);
        // Door and hero share x and y, which puts the hero at the first x that counts as reached
        // and in the middle of the height range.
        slot_word(SpriteXPos, 0x0800);
        slot_word(SpriteYPos, 0x0040);
        slot_word(TypeParam1375, 0x0055);
        hero_word(SpriteXPos, 0x0800);
        hero_word(SpriteYPos, 0x0040);
        hero_word(hitbox::CollisionClass, 0x0001);
        hero_word(SpriteCollisionFlags, 0x0001);
        hero_word(SpriteState, 0x0005);
        wram_word(HeroHeldButtons, 0x0100);
    }
    // Carry set is the callee's answer for a door outside the window. A second call replaces the
    // earlier answer, which lets one test try both.
    void window(bool outside) {
        callee(lbl::CODE_BDF7D0, StubReturn::kRtl, [outside](RecompCpu* cpu) { cpu->flag_c = outside ? 1 : 0; });
    }
};

class ExitDoorTest : public DoorTest {
protected:
    Outcome frame() { return run(lbl::CODE_B6C425, main_entry(0x6A)); }
};

// Each boundary is tried on both sides. Y grows upward here, so $0044 is 4 above a door at $0040
// and still accepted, while $0045 is refused. The held word $8E00 has other buttons set but not
// $0100, and the ground word $0100 is nonzero with its low byte clear, so a plain nonzero test on
// either would wrongly accept the hero.
TEST_F(ExitDoorTest, WaitingTests) {
    const struct {
        const char* what;
        uint16_t door_y, hero_x, hero_y, klass, held, ground;
        bool taken;
    } cases[] = {
        {"screen row 223", 0x0011, 0x0800, 0x0011, 1, 0x0100, 1, true},
        {"screen row 224", 0x0010, 0x0800, 0x0010, 1, 0x0100, 1, false},
        {"screen row negative", 0x00F5, 0x0800, 0x00F5, 1, 0x0100, 1, true},
        {"hero 4 above", 0x0040, 0x0800, 0x0044, 1, 0x0100, 1, true},
        {"hero 4 below", 0x0040, 0x0800, 0x003C, 1, 0x0100, 1, true},
        {"hero 5 above", 0x0040, 0x0800, 0x0045, 1, 0x0100, 1, false},
        {"hero 5 below", 0x0040, 0x0800, 0x003B, 1, 0x0100, 1, false},
        {"hero right of the door", 0x0040, 0x0830, 0x0040, 1, 0x0100, 1, true},
        {"collision class 0", 0x0040, 0x0800, 0x0040, 0, 0x0100, 1, false},
        {"Right not held", 0x0040, 0x0800, 0x0040, 1, 0x8E00, 1, false},
        {"in the air", 0x0040, 0x0800, 0x0040, 1, 0x0100, 0x0100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The door state is not written again here: each run begins with the state 0 of the test's
        // memory.
        slot_word(SpriteYPos, c.door_y);
        hero_word(SpriteXPos, c.hero_x);
        hero_word(SpriteYPos, c.hero_y);
        hero_word(hitbox::CollisionClass, c.klass);
        wram_word(HeroHeldButtons, c.held);
        hero_word(SpriteCollisionFlags, c.ground);
        Outcome o = frame();
        EXPECT_TRUE(seen_.empty()); // no window test at or right of the door
        EXPECT_EQ(slot(o, SpriteState), c.taken ? 1 : 0);
        EXPECT_EQ(hero(o, SpriteState), c.taken ? 0x1B : 0x05);
        // The take-over puts the hero on the door's own height, so a hero at $0044 ends at $0040;
        // a refused hero keeps his y.
        EXPECT_EQ(hero(o, SpriteYPos), c.taken ? c.door_y : c.hero_y);
        EXPECT_EQ(word(o, HeroExitEntrance), c.taken ? 0x0055 : 0);
        // The stack pointer is back where it began, so the path taken left no return address
        // behind.
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(ExitDoorTest, AHeroLeftOfTheDoorOnlyLetsItLeaveTheWindow) {
    // One pixel left of the door at $0800, the nearest x that fails the test.
    hero_word(SpriteXPos, 0x07FF);
    for (bool outside : {false, true}) {
        SCOPED_TRACE(outside);
        window(outside);
        Outcome o = frame();
        EXPECT_EQ(seen_names(), outside ? (Names{"CODE_BDF7D0", "CODE_BDF6D4"}) : (Names{"CODE_BDF7D0"}));
        EXPECT_EQ(slot(o, SpriteState), 0);
    }
    // Right not held: not even the window test.
    window(true);
    // The stub now answers outside, so a window test made before the button test would show as two
    // calls.
    wram_word(HeroHeldButtons, 0x0000);
    frame();
    EXPECT_TRUE(seen_.empty());
}

// The selector picks the hero's offset, 2 or 4, and the buttons and the destination lie at that
// offset minus 2. For selector 2 this gives hero offset 4 and record $1705 + 2 = $1707. A
// parameter of 0 means no destination of the door's own, so $0077 from AreaReturnEntrance is used.
TEST_F(ExitDoorTest, DestinationAtTheHerosRecordIndex) {
    const struct {
        uint16_t selector, parameter, expected;
        uint16_t record; // $1705 + index
    } cases[] = {{0, 0x0055, 0x0055, 0x1705}, {0, 0x0000, 0x0077, 0x1705}, {2, 0x0102, 0x0102, 0x1707}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const uint16_t h = c.selector == 2 ? 4 : 2;
        wram_word(ActiveHeroSelector, c.selector);
        slot_word(TypeParam1375, c.parameter);
        // The fixture prepares only the hero at offset 2, so the one at offset 4 needs his own
        // position, class, ground flag and buttons to pass the waiting tests.
        wram_word(SpriteXPos + h, 0x0800);
        wram_word(SpriteYPos + h, 0x0040);
        wram_word(hitbox::CollisionClass + h, 1);
        wram_word(SpriteCollisionFlags + h, 1);
        wram_word(HeroHeldButtons + h - 2, 0x0100);
        Outcome o = frame();
        EXPECT_EQ(word(o, c.record), c.expected);
        EXPECT_EQ(word(o, SpriteState + h), 0x1B);
    }
}

// Hero states $1B and $1D both count as an exit under way. The three flag words, all but bit 5,
// none and bit 5 alone, show that this bit by itself suppresses the CODE_BCB912 call, while
// CODE_BDF488 runs either way.
TEST_F(ExitDoorTest, ExitBegunRecordsProgressAndFreesTheSlot) {
    const struct {
        const char* what;
        uint16_t hero_state, flags;
        Names calls;
    } cases[] = {
        {"state 27", 0x1B, 0xFFDF, {"CODE_BCB912", "CODE_BDF488"}},
        {"state 29", 0x1D, 0x0000, {"CODE_BCB912", "CODE_BDF488"}},
        {"flag bit 5 set", 0x1B, 0x0020, {"CODE_BDF488"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        slot_word(SpriteState, 1);
        hero_word(SpriteState, c.hero_state);
        rom_word(kFlagWord, c.flags);
        Outcome o = frame();
        EXPECT_EQ(seen_names(), c.calls);
        if (c.calls.size() == 2) {
            ASSERT_EQ(seen_.size(), 2u);
            // The progress call comes first and receives 0 in A.
            EXPECT_EQ(seen_[0].a, 0);
        }
        EXPECT_EQ(slot(o, SpriteState), 1);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// A nonzero door state with the hero in neither exit state, here the fixture's $05, repeats the
// take-over and counts the state up. From $FFFF it wraps to 0, which is the waiting state, so the
// door would test the hero again on its next frame.
TEST_F(ExitDoorTest, ExitBegunTakesTheHeroOverAgainUntilTheStateWraps) {
    hero_word(SpriteXPos, 0x0100); // far away: the door tests nothing of it
    hero_word(SpriteYPos, 0x0100);
    wram_word(HeroHeldButtons, 0);
    for (uint16_t state : {0x0001, 0xFFFF}) {
        SCOPED_TRACE(state);
        slot_word(SpriteState, state);
        Outcome o = frame();
        EXPECT_TRUE(seen_.empty());
        EXPECT_EQ(slot(o, SpriteState), static_cast<uint16_t>(state + 1));
        EXPECT_EQ(hero(o, SpriteState), 0x1B);
        EXPECT_EQ(hero(o, SpriteYPos), 0x0040);
        EXPECT_EQ(word(o, HeroExitEntrance), 0x0055);
    }
}

// Three set-ups reach the three paths in turn: the fixture's hero is taken over, one at $07FF
// leads to the window test, and door state 1 with hero state $1D leads to the exit calls.
TEST_F(ExitDoorTest, ResumesFromEveryBlockWithATranslatedCallee) {
    expect_every_yield_resumes(lbl::CODE_B6C425, main_entry(0x6A)); // take-over
    hero_word(SpriteXPos, 0x07FF);
    window(true);
    expect_every_yield_resumes(lbl::CODE_B6C425, main_entry(0x6A)); // window
    slot_word(SpriteState, 1);
    hero_word(SpriteState, 0x1D);
    expect_every_yield_resumes(lbl::CODE_B6C425, main_entry(0x6A)); // exit
}

// ---------------------------------------------------------------------------
// Underwater exit door.

class UnderwaterDoorTest : public DoorTest {
protected:
    Outcome frame() { return run(lbl::CODE_B6C3C1, main_entry(0x6B)); }
};

TEST_F(UnderwaterDoorTest, WaitingTakesOverAnyHeroAtOrRightOfTheDoor) {
    // Nothing but x counts: no Right, no ground, far above, class set.
    wram_word(HeroHeldButtons, 0);
    // Each of these values would make the land door refuse the hero.
    hero_word(SpriteCollisionFlags, 0);
    hero_word(SpriteYPos, 0x0300);
    for (uint16_t x : {0x0800, 0x0900}) {
        SCOPED_TRACE(x);
        hero_word(SpriteXPos, x);
        Outcome o = frame();
        EXPECT_TRUE(seen_.empty());
        EXPECT_EQ(slot(o, SpriteState), 1);
        EXPECT_EQ(hero(o, SpriteState), 0x3C);
        // Under water the take-over clears the class, 1 in the fixture, and leaves the hero's
        // height alone; the land door writes its own y instead.
        EXPECT_EQ(hero(o, hitbox::CollisionClass), 0);
        EXPECT_EQ(hero(o, SpriteYPos), 0x0300);
        EXPECT_EQ(word(o, HeroExitEntrance), 0x0055);
    }
    // The fallback for a zero parameter is the same as on land.
    slot_word(TypeParam1375, 0);
    EXPECT_EQ(word(frame(), HeroExitEntrance), 0x0077);
}

TEST_F(UnderwaterDoorTest, AHeroLeftOfTheDoorOnlyLetsItLeaveTheWindow) {
    hero_word(SpriteXPos, 0x07FF);
    for (bool outside : {false, true}) {
        SCOPED_TRACE(outside);
        window(outside);
        Outcome o = frame();
        EXPECT_EQ(seen_names(), outside ? (Names{"CODE_BDF7D0", "CODE_BDF6D4"}) : (Names{"CODE_BDF7D0"}));
        EXPECT_EQ(slot(o, SpriteState), 0);
        // The class is still 1, so no part of the take-over ran for a hero who has not reached the
        // door.
        EXPECT_EQ(hero(o, hitbox::CollisionClass), 1);
    }
}

TEST_F(UnderwaterDoorTest, ExitBegun) {
    rom_word(kFlagWord, 0xFFFF); // not read: the record is always made
    // The exit states under water are $3C, which the take-over itself sets, and $3D. Bit 5 of the
    // flag word is set here, which on land would drop the first call.
    for (uint16_t hero_state : {0x3C, 0x3D}) {
        SCOPED_TRACE(hero_state);
        slot_word(SpriteState, 1);
        hero_word(SpriteState, hero_state);
        Outcome o = frame();
        EXPECT_EQ(seen_names(), (Names{"CODE_BCB912", "CODE_BDF488"}));
        ASSERT_EQ(seen_.size(), 2u);
        EXPECT_EQ(seen_[0].a, 0);
    }
    for (uint16_t state : {0x0001, 0xFFFF}) {
        SCOPED_TRACE(state);
        slot_word(SpriteState, state);
        // $3E is the first value past the two exit states, so the door takes the hero over again
        // instead of ending the exit.
        hero_word(SpriteState, 0x3E);
        // Left of the door, yet no window test follows: once the state is nonzero, position no
        // longer matters.
        hero_word(SpriteXPos, 0x0100);
        Outcome o = frame();
        EXPECT_TRUE(seen_.empty());
        EXPECT_EQ(slot(o, SpriteState), static_cast<uint16_t>(state + 1));
        EXPECT_EQ(hero(o, SpriteState), 0x3C);
        EXPECT_EQ(hero(o, hitbox::CollisionClass), 0);
    }
}

TEST_F(UnderwaterDoorTest, ResumesFromEveryBlockWithATranslatedCallee) {
    expect_every_yield_resumes(lbl::CODE_B6C3C1, main_entry(0x6B));
    hero_word(SpriteXPos, 0x07FF);
    window(true);
    expect_every_yield_resumes(lbl::CODE_B6C3C1, main_entry(0x6B));
    // The hero stays left of the door, which this phase does not look at; state $3D selects the
    // exit calls.
    slot_word(SpriteState, 1);
    hero_word(SpriteState, 0x3D);
    expect_every_yield_resumes(lbl::CODE_B6C3C1, main_entry(0x6B));
}

} // namespace
