// The hero's one-button actions: the release of a held sprite when Y is let
// go and the X-button rise, the dismount on A, the B-press stamp, the
// mid-air lift of a rider, the linked-sprite event, the upward push and the
// mounted press. Each is entered as Player_ProcessInput or a button
// dispatcher enters it; the animation starts, the hero switch, the sound
// request and the ridden sprite's action are stubs.
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kHeld = 0x7E;    // buttons held on the controlling pad
constexpr uint16_t kPressed = 0x80; // buttons newly pressed this frame
// Zero switches the X-button rise off; any of the tested nonzero values switches it on.
constexpr uint16_t kRiseSwitch = 0x0533;
constexpr uint16_t kBPressStamp = 0x16A5; // HeroRecord: FrameCounter at the last new B press
constexpr uint16_t kDisplay = 0x0B8D;     // slot word: display word
constexpr uint16_t kLink = 0x1375;        // slot word: slot offset of a linked sprite

// Sets up the first hero, slot 2 and index 0, with FrameCounter at $1234 so that a stamped value
// is easy to recognise. The two entries differ in how control arrives: one by a jump, the other by
// a call.
class HeroButtonActionsTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFBC06, lbl::CODE_BFBBF4, lbl::CODE_BFB838, lbl::CODE_BFB8E5, lbl::CODE_BFBA3A,
                      lbl::CODE_BFBAF8, lbl::CODE_BFBBAF, lbl::CODE_BFBBDC, lbl::CODE_BFBC53});
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        stub(lbl::CODE_BE8092, StubReturn::kRtl);
        stub(lbl::CODE_BFBF8E, StubReturn::kRts);
        stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
        stub(lbl::CODE_BF98AC, StubReturn::kRts);
        wram_word(wram::CurrentSpriteSlot, 2);
        wram_word(wram::HeroIndex, 0);
        wram_word(wram::FrameCounter, 0x1234);
        action.tail_jump = true;
        // These registers deliberately do not hold the current slot and hero index, so a routine
        // that needs those has to load them from memory.
        action.a = action.x = 0x0010;
        action.y = 0x5555;
    }
    Entry action; // entered by a dispatcher's jump
    Entry call;   // called by Player_ProcessInput
};

// ---- Y released while holding a sprite; X held ----

TEST_F(HeroButtonActionsTest, ReleaseOnYStartsTheReleaseAnimationOnce) {
    struct Case {
        uint16_t held_slot, animation, distance, held;
        int started; // 0: nothing, else the animation started
    };
    // Nothing starts without a held slot, or while animation $4A or $4B is already set. Otherwise
    // Down ($0400) with surface distance 0 asks for $4B, and all else asks for $4A: distance 5
    // with Down still gives $4A. Animation $47 blocks the $4B start but not the $4A start.
    const Case cases[] = {
        {0, 0x0010, 0, 0x0400, 0},         {0x0010, 0x004A, 0, 0, 0},         {0x0010, 0x004B, 5, 0x0400, 0},
        {0x0010, 0x0010, 5, 0x0000, 0x4A}, {0x0010, 0x0010, 5, 0x0400, 0x4A}, {0x0010, 0x0010, 0, 0x0000, 0x4A},
        {0x0010, 0x0010, 0, 0x0400, 0x4B}, {0x0010, 0x0047, 0, 0x0400, 0},    {0x0010, 0x0047, 0, 0x0000, 0x4A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "held " << c.held_slot << " anim " << c.animation << " distance "
                                        << c.distance << " buttons " << c.held);
        wram_word(wram::HeroLinkedSlot, c.held_slot);
        wram_word(wram::HeroAnimation, c.animation);
        wram_word(wram::SpriteSurfaceDistance + 2, c.distance);
        wram_word(kHeld, c.held);
        wram_word(wram::SpriteXTargetSpeed + 2, 0x0300);
        Outcome o = run_differential(lbl::CODE_BFBC06, call);
        // The target speed is cleared only when an animation starts; $0300 marks the cases where
        // nothing was written.
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + 2), c.started ? 0 : 0x0300);
        EXPECT_EQ(call_names(o), c.started ? Names{"Player_SetAnimation"} : Names{});
        if (c.started) {
            EXPECT_EQ(o.calls[0].a, c.started);
            // The program bank at the call is $BE.
            EXPECT_EQ(o.calls[0].pb, 0xBE);
        }
        // The link to the held sprite survives in all cases: starting the animation does not yet
        // let the sprite go.
        EXPECT_EQ(word(o, wram::HeroLinkedSlot), c.held_slot);
    }
    // The surface distance is still 0 from the last case, so the two button values lead to the $4A
    // and the $4B start.
    wram_word(wram::HeroLinkedSlot, 0x0010);
    wram_word(wram::HeroAnimation, 0x0010);
    for (uint16_t held : {0x0000, 0x0400}) {
        wram_word(kHeld, held);
        expect_every_yield_resumes(lbl::CODE_BFBC06, call);
    }
}

TEST_F(HeroButtonActionsTest, XHeldSetsTheRiseSpeedWhileTheSwitchWordIsSet) {
    // $8000 is included to show that the word is tested for nonzero and not for its sign. When it
    // is set, $0200 replaces the old speed of -$200 and is not added to it.
    for (uint16_t sw : {0x0000, 0x0001, 0x8000}) {
        SCOPED_TRACE(sw);
        wram_word(kRiseSwitch, sw);
        wram_word(wram::SpriteYSpeed + 2, 0xFE00);
        Outcome o = run_differential(lbl::CODE_BFBBF4, call);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + 2), sw ? 0x0200 : 0xFE00);
        expect_every_yield_resumes(lbl::CODE_BFBBF4, call);
    }
}

// ---- Dismount on A ----

class DismountActionTest : public HeroButtonActionsTest {
protected:
    // Prepares a ride on slot $0A with A newly pressed ($0080). The words at $0516 and $0518 are
    // nonzero so that their clearing can be seen.
    void SetUp() override {
        HeroButtonActionsTest::SetUp();
        rider(2, 0x000A);
        wram_word(kPressed, 0x0080);
        wram_word(0x0516, 0x000A);
        wram_word(0x0518, 0x0077);
    }
    // The hero in `slot` rides the sprite in `ridden`; palettes 5 and 2.
    void rider(uint16_t slot, uint16_t ridden) {
        hero = slot;
        mount = ridden;
        wram_word(wram::CurrentSpriteSlot, slot);
        wram_word(wram::HeroIndex, static_cast<uint16_t>(slot - 2));
        wram_word(static_cast<uint16_t>(wram::HeroInputWords + slot - 2), ridden);
        // The palette sits in bits 9 to 11: $7A31 & $0E00 = $0A00, which is 5, and $8420 & $0E00 =
        // $0400, which is 2.
        wram_word(wram::SpriteAttributes + slot, 0x7A31); // palette 5, facing left
        wram_word(wram::SpriteAttributes + ridden, 0x8420); // palette 2, vertical flip
        wram_word(wram::SpriteXPos + slot, 0x0321);
        wram_word(wram::SpriteYPos + slot, 0x0654);
        // The ridden sprite stands somewhere else than the hero, so a copied position can be told
        // from one left alone.
        wram_word(wram::SpriteXPos + ridden, 0x0300);
        wram_word(wram::SpriteYPos + ridden, 0x0640);
        wram_word(wram::SpriteYTargetSpeed + slot, 0x0111);
        wram_word(wram::hitbox::CollisionClass + slot, 0x0022);
    }
    uint16_t hero = 2, mount = 0x0A;
};

// Level flag $0400 blocks the button entirely, and a press of B and X ($8040) is ignored. With A
// pressed, the mount word chooses: zero goes to the hero switch, nonzero dismounts.
TEST_F(DismountActionTest, GatesAndTheHandOverToTheHeroSwitch) {
    struct Case {
        uint16_t level_flags, pressed, ridden;
        bool switches, dismounts;
    };
    const Case cases[] = {
        {0x0400, 0x0080, 0x000A, false, false}, {0x0400, 0x0080, 0, false, false},
        {0, 0x8040, 0x000A, false, false},      {0, 0x0080, 0, true, false},
        {0, 0x0080, 0x000A, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.level_flags << " pressed " << c.pressed << " ridden "
                                        << c.ridden);
        wram_word(wram::LevelFlags, c.level_flags);
        wram_word(kPressed, c.pressed);
        wram_word(wram::HeroInputWords, c.ridden);
        Outcome o = run_differential(lbl::CODE_BFB838, action);
        EXPECT_EQ(call_names(o), c.switches    ? Names{"CODE_BFBF8E"}
                                 : c.dismounts ? Names{"Player_SetAnimation"}
                                               : Names{});
        if (c.switches) {
            // The hero switch receives A = 0 and Y = 0, although the action was entered with $0010
            // and $5555.
            EXPECT_EQ(o.calls[0].a, 0);
            EXPECT_EQ(o.calls[0].y, 0);
        }
        EXPECT_EQ(word(o, wram::HeroInputWords), c.dismounts ? 0 : c.ridden);
        EXPECT_EQ(word(o, 0x0518), c.dismounts ? 0 : 0x0077);
    }
}

// Scene 3 has its own outcome: a lower speed, a cleared target speed, class $C1, state $2B and
// animation $65. In the other scenes tested the target speed and class keep their values and the
// state becomes 0.
TEST_F(DismountActionTest, RiddenSpriteTakesThePlaceAndThePalettesAreExchanged) {
    struct Case {
        uint16_t slot, scene;
        uint16_t speed, target, cls, state, animation;
    };
    const Case cases[] = {
        {2, 0, 0x0600, 0x0111, 0x0022, 0x0000, 0x0008},
        {2, 3, 0x0400, 0x0000, 0x00C1, 0x002B, 0x0065},
        {4, 5, 0x0600, 0x0111, 0x0022, 0x0000, 0x0008},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " scene " << c.scene);
        // For slot 4 this writes the second hero's mount word, so clearing the wrong word would
        // show up in the first hero's $0010.
        rider(c.slot, 0x000C);
        if (c.slot == 4)
            wram_word(wram::HeroInputWords, 0x0010); // the first hero's ride stays
        wram_word(wram::SceneMode, c.scene);
        Outcome o = run_differential(lbl::CODE_BFB838, action);
        EXPECT_EQ(word(o, static_cast<uint16_t>(wram::HeroInputWords + c.slot - 2)), 0);
        EXPECT_EQ(word(o, wram::HeroInputWords), c.slot == 4 ? 0x0010 : 0);
        EXPECT_EQ(word(o, 0x0516), 0);
        EXPECT_EQ(word(o, 0x0518), 0);
        EXPECT_EQ(word(o, wram::SpriteEvent + 0x0C), 8);
        // Only the palette bits change places. The hero's $7A31 without $0E00 is $7031, and
        // palette 2 ($0400) makes it $7431. The ridden sprite's $8420 becomes $8020 and, with
        // palette 5 ($0A00), $8A20. Facing, flip and the remaining bits stay with their owner.
        EXPECT_EQ(word(o, wram::SpriteAttributes + c.slot), 0x7431);
        EXPECT_EQ(word(o, wram::SpriteAttributes + 0x0C), 0x8A20);
        // The ridden sprite is moved to the hero's position; the hero does not move.
        EXPECT_EQ(word(o, wram::SpriteXPos + 0x0C), 0x0321);
        EXPECT_EQ(word(o, wram::SpriteYPos + 0x0C), 0x0654);
        EXPECT_EQ(word(o, wram::SpriteXPos + c.slot), 0x0321);
        EXPECT_EQ(word(o, static_cast<uint16_t>(kDisplay + c.slot)), 0x00E4);
        EXPECT_EQ(word(o, kDisplay + 0x0C), 0x00D0);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + c.slot), c.speed);
        EXPECT_EQ(word(o, wram::SpriteYTargetSpeed + c.slot), c.target);
        EXPECT_EQ(word(o, wram::hitbox::CollisionClass + c.slot), c.cls);
        EXPECT_EQ(word(o, wram::SpriteState + c.slot), c.state);
        // Exactly one call is required before its A register is read below.
        ASSERT_EQ(call_names(o), Names{"Player_SetAnimation"});
        EXPECT_EQ(o.calls[0].a, c.animation);
        expect_every_yield_resumes(lbl::CODE_BFB838, action);
    }
    // The same palettes on both: neither word changes.
    rider(2, 0x000C);
    // $8A20 already carries palette 5, the same as the hero's $7A31, so an exchange must leave
    // both words as they are.
    wram_word(wram::SpriteAttributes + 0x0C, 0x8A20);
    Outcome o = run_differential(lbl::CODE_BFB838, action);
    EXPECT_EQ(word(o, wram::SpriteAttributes + 2), 0x7A31);
    EXPECT_EQ(word(o, wram::SpriteAttributes + 0x0C), 0x8A20);
}

// ---- B-press stamp, mid-air lift, linked-sprite event ----

TEST_F(HeroButtonActionsTest, BPressStampRecordsOnlyANewPress) {
    // HeroIndex selects which of the two stamp words takes the FrameCounter. The press $4080 has Y
    // and A but not B ($8000), so neither word may change.
    for (uint16_t hero_index : {0, 2}) {
        for (uint16_t pressed : {0x8000, 0x4080}) {
            SCOPED_TRACE(testing::Message() << "hero " << hero_index << " pressed " << pressed);
            wram_word(wram::HeroIndex, hero_index);
            wram_word(kPressed, pressed);
            wram_word(kBPressStamp, 0x1111);
            wram_word(kBPressStamp + 2, 0x2222);
            Outcome o = run_differential(lbl::CODE_BFB8E5, action);
            const bool stamped = pressed & 0x8000;
            EXPECT_EQ(word(o, kBPressStamp), stamped && hero_index == 0 ? 0x1234 : 0x1111);
            EXPECT_EQ(word(o, kBPressStamp + 2), stamped && hero_index == 2 ? 0x1234 : 0x2222);
            expect_every_yield_resumes(lbl::CODE_BFB8E5, action);
        }
    }
}

// A rider not yet in state $2C is lifted: work word $800C, Y speed $0400, Y position raised by $18
// and one call with A = $43. In state $2C already, only bit 15 of the work word is set, so $0005
// becomes $8005 and $8005 stays, and a repeated press does not lift the rider again.
TEST_F(HeroButtonActionsTest, MidAirLiftPutsTheRiderIntoState2C) {
    Entry e = action;
    e.x = 2; // the jump action leaves X = CurrentSpriteSlot
    e.y = 0;
    struct Case {
        uint16_t state, work, y;
    };
    const Case cases[] = {{0x002C, 0x0005, 0x0100}, {0x002C, 0x8005, 0x0100}, {0x0015, 0x1234, 0x0100},
                          {0x0015, 0x0000, 0xFFF0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " y " << c.y);
        wram_word(wram::SpriteState + 2, c.state);
        wram_word(wram::SpriteWorkWord + 2, c.work);
        wram_word(wram::SpriteYPos + 2, c.y);
        wram_word(wram::SpriteYSpeed + 2, 0xFF00);
        Outcome o = run_differential(lbl::CODE_BFBA3A, e);
        const bool lifts = c.state != 0x002C;
        EXPECT_EQ(word(o, wram::SpriteWorkWord + 2), lifts ? 0x800C : (c.work | 0x8000));
        EXPECT_EQ(word(o, wram::SpriteState + 2), 0x002C);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + 2), lifts ? 0x0400 : 0xFF00);
        // The position wraps at 16 bits: $FFF0 + $18 = $10008, stored as $0008. The cast makes the
        // expected value wrap the same way.
        EXPECT_EQ(word(o, wram::SpriteYPos + 2), lifts ? static_cast<uint16_t>(c.y + 0x18) : c.y);
        EXPECT_EQ(call_names(o), lifts ? Names{"CODE_BE8092"} : Names{});
        if (lifts) {
            EXPECT_EQ(o.calls[0].a, 0x0043);
        }
        expect_every_yield_resumes(lbl::CODE_BFBA3A, e);
    }
}

TEST_F(HeroButtonActionsTest, LinkedSpriteEventGoesToTheLinkedSlot) {
    Entry e;
    e.jsl = true;
    wram_word(wram::CurrentSpriteSlot, 0x0020);
    // A link of 0 gets no special treatment: the event is then written to slot 0.
    for (uint16_t link : {0x0006, 0x0000}) {
        SCOPED_TRACE(link);
        wram_word(kLink + 0x20, link);
        // The old event 8 must be overwritten with 1, not combined with it.
        wram_word(static_cast<uint16_t>(wram::SpriteEvent + link), 0x0008);
        Outcome o = run_differential(lbl::CODE_BFBAF8, e);
        EXPECT_EQ(word(o, static_cast<uint16_t>(wram::SpriteEvent + link)), 1);
        EXPECT_EQ(o.cpu.x, 0x0020);
        // Y is left holding the linked slot, while X returns the current one.
        EXPECT_EQ(o.cpu.y, link);
        expect_every_yield_resumes(lbl::CODE_BFBAF8, e);
    }
}

// ---- Upward push and mounted press ----

TEST_F(HeroButtonActionsTest, PushOnANewBPressTakesTheSpeedOfUpAndDown) {
    // B must be newly pressed; holding it does nothing. The push sets Y speed $0200, Up makes it
    // $0280 and Down $0100, and with both held ($8C00) Up wins. Left and Right ($0300) have no
    // influence. The sound is $75 for slot 2 and $76 for slot 4.
    struct Case {
        uint16_t slot, pressed, held, mount;
        uint16_t effect, speed, rate; // effect 0: nothing happens
    };
    const Case cases[] = {
        {2, 0x0000, 0x8800, 0, 0, 0, 0},         {2, 0x8000, 0x8000, 0, 0x75, 0x0200, 0x0300},
        {2, 0x8000, 0x8800, 0, 0x75, 0x0280, 0x0300}, {2, 0x8000, 0x8400, 0, 0x75, 0x0100, 0x0300},
        {2, 0x8000, 0x8C00, 0, 0x75, 0x0280, 0x0300}, {4, 0x8000, 0x8300, 0, 0x76, 0x0200, 0x0300},
        {2, 0x8000, 0x8000, 0x0A, 0x75, 0x0200, 0x0100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " pressed " << c.pressed << " held " << c.held
                                        << " mount " << c.mount);
        wram_word(wram::CurrentSpriteSlot, c.slot);
        wram_word(wram::HeroIndex, static_cast<uint16_t>(c.slot - 2));
        wram_word(static_cast<uint16_t>(wram::HeroInputWords + c.slot - 2), c.mount);
        wram_word(kPressed, c.pressed);
        wram_word(kHeld, c.held);
        // A speed of -$0700 before the press shows that the push replaces the speed and does not
        // add to it.
        wram_word(static_cast<uint16_t>(wram::SpriteYSpeed + c.slot), 0xF900);
        wram_word(static_cast<uint16_t>(wram::AnimRate + c.slot), 0x0100);
        Outcome o = run_differential(lbl::CODE_BFBBAF, action);
        EXPECT_EQ(call_names(o), c.effect ? Names{"Sound_QueueSFX_Alt2_Far"} : Names{});
        if (c.effect) {
            EXPECT_EQ(o.calls[0].a, c.effect);
        }
        EXPECT_EQ(word(o, static_cast<uint16_t>(wram::SpriteYSpeed + c.slot)), c.effect ? c.speed : 0xF900);
        // The animation rate is raised to $0300 only for a hero without a mount; a rider keeps
        // $0100.
        EXPECT_EQ(word(o, static_cast<uint16_t>(wram::AnimRate + c.slot)), c.effect ? c.rate : 0x0100);
        expect_every_yield_resumes(lbl::CODE_BFBBAF, action);
    }
}

// The press bits of B and Y ($C000) are removed from the pressed word before anything else can use
// them, and the other buttons stay: $8880 becomes $0880. This happens without a mount too, but
// then no action is called. With neither B nor Y pressed the routine does nothing.
TEST_F(HeroButtonActionsTest, MountedPressActsOncePerInputStep) {
    struct Case {
        uint16_t pressed, mount, left;
        bool acts;
    };
    const Case cases[] = {{0x0880, 0x0A, 0x0880, false}, {0x8880, 0x0A, 0x0880, true}, {0x4001, 0x0A, 0x0001, true},
                          {0xC000, 0, 0x0000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pressed " << c.pressed << " mount " << c.mount);
        wram_word(kPressed, c.pressed);
        wram_word(wram::HeroInputWords, c.mount);
        wram_word(0x16E9, c.pressed); // the hero record's copy keeps the presses
        Outcome o = run_differential(lbl::CODE_BFBC53, action);
        EXPECT_EQ(word(o, kPressed), c.left);
        EXPECT_EQ(word(o, 0x16E9), c.pressed);
        EXPECT_EQ(call_names(o), c.acts ? Names{"CODE_BF98AC"} : Names{});
        expect_every_yield_resumes(lbl::CODE_BFBC53, action);
    }
    // B and Y held, the mounted press in both tables: the B table's call takes
    // both presses, the Y table's call that follows does nothing.
    wram_word(kPressed, 0xC000);
    wram_word(wram::HeroInputWords, 0x0A);
    Outcome first = run_differential(lbl::CODE_BFBC53, action);
    EXPECT_EQ(call_names(first), Names{"CODE_BF98AC"});
    // The second run has to continue from the first one's memory, where the presses are already
    // cleared. Started from the fixture's memory it would see $C000 again and act a second time.
    Outcome second = run_differential(lbl::CODE_BFBC53, routine_test::continuing(first));
    EXPECT_TRUE(second.calls.empty());
    EXPECT_EQ(word(second, kPressed), 0);
}

} // namespace
