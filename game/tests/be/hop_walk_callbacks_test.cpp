// The hop, walk and chase callbacks and the landing, walk, facing and
// in-view sound callbacks: the countdown and the screen band of the hop,
// the chase distance, the stop, and the facing toward the active hero.
#include "sprite_callbacks3_fixture.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"
#include "wram/tilemap_stream.h"

namespace {

using namespace callbacks3_test;
using namespace wram::sprite_states;

// Drives sprite callbacks that hop, walk, chase, stop and face the hero, and checks the words they
// write and the animation they start. Positions are given as screen offsets from a fixed camera,
// and place() turns them into world positions for the sprite and the hero. Most rows run one
// callback from seeded memory; where state must carry over, the next entry is built from the
// previous outcome. Facing is bit 0x4000 of the attributes, set when the sprite looks toward
// smaller x.
constexpr uint16_t kCamera = 0x0100;

class HopWalkCallbackTest : public Callbacks3Test {
protected:
    void SetUp() override {
        Callbacks3Test::SetUp();
        wram_word(wram::CameraX, kCamera);
        // This parameter is the walking and hopping speed: the tests expect 0x0180 to the right
        // and its negative, 0xFE80, to the left. The speeds set after it are markers that show
        // whether a callback wrote them.
        slot_word(TypeParam145D, 0x0180);
        slot_word(wram::SpriteXSpeed, 0x1111);
        slot_word(wram::SpriteYSpeed, 0x2222);
        slot_word(wram::SpriteXTargetSpeed, 0x3333);
    }
    // Patches the outcome's memory, low byte first, because a continued run starts from the
    // outcome and not from the fixture's seeded memory.
    static void set_word(Outcome& o, uint16_t a, unsigned v) {
        o.wram[a] = static_cast<uint8_t>(v);
        o.wram[a + 1] = static_cast<uint8_t>(v >> 8);
    }
    // The sprite at screen x `screen`, the hero `d` pixels to its right.
    void place(uint16_t screen, int d) {
        slot_word(wram::SpriteXPos, static_cast<uint16_t>(kCamera + screen));
        wram_word(wram::SpriteXPos + kHero, static_cast<uint16_t>(kCamera + screen + d));
    }
};

TEST_F(HopWalkCallbackTest, HopCountsDownThenHopsInsideTheBand) {
    struct Case {
        uint16_t count, screen, attr;
        int d;
        bool hops;
        uint16_t attr_after, count_after;
    };
    // A count of 1 falls to 0 and returns before even the facing is updated, so the hero at -20
    // leaves the attributes at 0. From 0 or a negative count the sprite faces the hero, then hops
    // if its screen x lies in 16 to 239. Screen 0xFFF0 is 16 pixels off the left edge and counts
    // as outside. Bit 0x8000 survives the facing change, as in 0x8000 to 0xC000.
    const Case cases[] = {
        {0x0001, 100, 0x0000, -20, false, 0x0000, 0x0000},  // 1 -> 0 does nothing
        {0x0000, 100, 0x0000, 20, true, 0x0000, 0x00C0},
        {0x0000, 100, 0x8000, -20, true, 0xC000, 0x00C0},
        {0x0000, 16, 0x0000, 5, true, 0x0000, 0x00C0},
        {0x0000, 239, 0x0000, 5, true, 0x0000, 0x00C0},
        {0x0000, 15, 0x0000, -5, false, 0x4000, 0xFFFF},  // outside: facing only
        {0x0000, 240, 0x4000, 5, false, 0x0000, 0xFFFF},
        {0xFFF0, 0xFFF0, 0x0000, 5, false, 0x0000, 0xFFEF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << " screen " << c.screen << " d " << c.d);
        slot_word(TypeParam14C5, c.count);
        slot_word(wram::SpriteAttributes, c.attr);
        place(c.screen, c.d);
        Outcome o = per_frame(lbl::CODE_BED589);
        EXPECT_EQ(slot(o, wram::SpriteAttributes), c.attr_after);
        EXPECT_EQ(slot(o, TypeParam14C5), c.count_after);
        EXPECT_EQ(started(o), c.hops ? 0x0138 : 0xFFFF);
        if (c.hops) {
            const bool left = c.d < 0;
            // The starting speed points away from the hop direction while the target speed points
            // along it: a left hop starts at +0x80 and aims for -0x0180.
            EXPECT_EQ(slot(o, wram::SpriteXSpeed), left ? 0x0080 : 0xFF80);
            EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), left ? 0xFE80 : 0x0180);
            EXPECT_EQ(slot(o, wram::SpriteYSpeed), 0x0300);
        } else {
            EXPECT_EQ(slot(o, wram::SpriteXSpeed), 0x1111);
            EXPECT_EQ(slot(o, wram::SpriteYSpeed), 0x2222);
        }
    }
    // Run out beside the screen: the count keeps falling and the facing
    // follows the hero on each call; the first call inside the band hops.
    slot_word(TypeParam14C5, 0x0000);
    // The first call starts at count 0 and leaves 0xFFFF, the second leaves 0xFFFE. A negative
    // count therefore means the hop is due and waits for the band, and it must not be taken for a
    // long wait.
    slot_word(wram::SpriteAttributes, 0x0000);
    place(8, -30);
    Outcome out = per_frame(lbl::CODE_BED589);
    EXPECT_EQ(slot(out, wram::SpriteAttributes), 0x4000);
    set_word(out, wram::SpriteXPos + kHero, kCamera + 60);  // the hero moves right
    Entry next = routine_test::continuing(out);
    next.jsl = true;
    next.x = kSlot;
    next.db = 0x80;
    next.s = 0x01FF;
    Outcome again = run_translated(lbl::CODE_BED589, next);
    EXPECT_EQ(slot(again, wram::SpriteAttributes), 0x0000);
    EXPECT_EQ(slot(again, TypeParam14C5), 0xFFFE);
    // Screen x 16 is the first column inside the band, so the overdue hop starts at once and the
    // count is reloaded with 0x00C0.
    set_word(again, wram::SpriteXPos + kSlot, kCamera + 16);
    Entry inside = routine_test::continuing(again);
    inside.jsl = true;
    inside.x = kSlot;
    inside.db = 0x80;
    inside.s = 0x01FF;
    Outcome hop = run_translated(lbl::CODE_BED589, inside);
    EXPECT_EQ(started(hop), 0x0138);
    EXPECT_EQ(slot(hop, TypeParam14C5), 0x00C0);
}

TEST_F(HopWalkCallbackTest, WalkChaseAndStop) {
    // Walking at the speed parameter by facing.
    for (uint16_t attr : {0x0000, 0x4000}) {
        // State 3 and clear low flag bits are what the stop leaves behind; walking must undo both,
        // giving state 0 and 0x1230 turned into 0x1233 with the upper bits kept.
        slot_word(wram::SpriteAttributes, attr);
        slot_word(wram::SpriteFlagWord, 0x1230);
        slot_word(wram::SpriteState, 3);
        Outcome o = call(lbl::CODE_BED614);
        EXPECT_EQ(slot(o, wram::SpriteState), 0);
        EXPECT_EQ(slot(o, wram::SpriteFlagWord), 0x1233);
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), attr ? 0xFE80 : 0x0180);
        EXPECT_EQ(started(o), 0x0139);
    }
    // Chase: the target speed turns toward a hero 56 pixels away or more.
    struct Chase {
        int d;
        uint16_t target, target_after, attr_after;
    };
    // At 56 pixels or more the target takes the hero's direction with its magnitude kept, so
    // 0xFF00 becomes 0x0100. At 55 or less it stays, even when it leads away from the hero. Target
    // 0x8000 has no positive counterpart: negating it returns 0x8000, so it remains leftward with
    // the hero 300 pixels to the right.
    for (const Chase& c : {Chase{56, 0xFF00, 0x0100, 0x0000}, Chase{-56, 0x0100, 0xFF00, 0x4000},
                           Chase{-56, 0xFF00, 0xFF00, 0x4000}, Chase{55, 0xFF00, 0xFF00, 0x4000},
                           Chase{-55, 0x0100, 0x0100, 0x0000}, Chase{0, 0xFF00, 0xFF00, 0x4000},
                           Chase{300, 0x8000, 0x8000, 0x4000}}) {
        SCOPED_TRACE(testing::Message() << "d " << c.d << std::hex << " target " << c.target);
        place(100, c.d);
        slot_word(wram::SpriteXTargetSpeed, c.target);
        // Starts each row with the opposite facing, so the expected value can appear only if the
        // callback wrote it from the target's sign.
        slot_word(wram::SpriteAttributes, 0x4000 ^ (c.attr_after & 0x4000));
        slot_word(TypeParam14C5, 0x0010);
        Outcome o = per_frame(lbl::CODE_BED652);
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), c.target_after);
        EXPECT_EQ(slot(o, wram::SpriteAttributes), c.attr_after);
        EXPECT_EQ(slot(o, TypeParam14C5), 0x000F);
        EXPECT_EQ(word(o, wram::ScratchPosition), c.target == 0x8000 ? 0x8000 : 0x0100);  // the magnitude
        EXPECT_EQ(started(o), 0xFFFF);
    }
    // The count runs out: the stop keeps the other bits of $109D,X; a zero
    // target speed keeps the facing.
    place(100, 0);
    // A count of 0 takes the stop path on this call and is reloaded with 0x0060, where the rows
    // above counted 0x10 down to 0x0F.
    slot_word(TypeParam14C5, 0x0000);
    slot_word(wram::SpriteXTargetSpeed, 0x0000);
    slot_word(wram::SpriteAttributes, 0x4000);
    slot_word(wram::SpriteFlagWord, 0xFFFF);
    Outcome stop = per_frame(lbl::CODE_BED652);
    EXPECT_EQ(slot(stop, wram::SpriteAttributes), 0x4000);
    EXPECT_EQ(slot(stop, TypeParam14C5), 0x0060);
    EXPECT_EQ(slot(stop, wram::SpriteXSpeed), 0);
    EXPECT_EQ(slot(stop, wram::SpriteXTargetSpeed), 0);
    EXPECT_EQ(slot(stop, wram::SpriteFlagWord), 0xFFFC);
    EXPECT_EQ(slot(stop, wram::SpriteState), 3);
    EXPECT_EQ(started(stop), 0x013B);
    // Stop and wait.
    slot_word(TypeParam14F9, 0x0045);
    slot_word(wram::SpriteXTargetSpeed, 0x3333);
    Outcome wait = call(lbl::CODE_BED6E9);
    EXPECT_EQ(slot(wait, wram::SpriteState), 3);
    EXPECT_EQ(slot(wait, wram::SpriteXSpeed), 0);
    EXPECT_EQ(slot(wait, TypeParam14C5), 0x0045);
    EXPECT_EQ(slot(wait, wram::SpriteXTargetSpeed), 0x3333);
    EXPECT_EQ(started(wait), 0x0137);
    expect_every_yield_resumes(lbl::CODE_BED652, script_call());
}

TEST_F(HopWalkCallbackTest, LandingWalkFacingAndInViewSound) {
    // Bit 0 alone signals the landing; 0x0100 has a bit set elsewhere and starts nothing.
    for (uint16_t flags : {0x0001, 0xFFFF, 0x0100, 0x0000}) {
        SCOPED_TRACE(flags);
        slot_word(wram::SpriteCollisionFlags, flags);
        Outcome o = per_frame(lbl::CODE_BEDA4C);
        EXPECT_EQ(started(o), (flags & 1) ? 0x011F : 0xFFFF);
    }
    // A negative walking speed facing toward larger x: stored as it is, and
    // a turn check afterwards turns.
    slot_word(TypeParam1491, 0xFF00);
    slot_word(wram::SpriteAttributes, 0x0000);
    slot_word(wram::SpriteState, 7);
    Outcome walk = call(lbl::CODE_BEDB67);
    EXPECT_EQ(slot(walk, wram::SpriteXTargetSpeed), 0xFF00);
    EXPECT_EQ(slot(walk, wram::SpriteState), 0);
    EXPECT_EQ(slot(walk, wram::SpriteAttributes), 0);
    EXPECT_EQ(started(walk), 0x014E);
    // Continues with the walk's own result: target 0xFF00 points left while the facing is still
    // right, and that mismatch is what the turn check answers with animation 0x014F.
    Entry next = routine_test::continuing(walk);
    next.jsl = true;
    next.x = kSlot;
    next.db = 0xBE;
    next.s = 0x01FF;
    EXPECT_EQ(started(run_translated(lbl::CODE_BEDB1E, next)), 0x014F);

    Outcome vulture = call(lbl::CODE_BEDBD4);
    EXPECT_EQ(slot(vulture, wram::SpriteState), 4);
    EXPECT_EQ(started(vulture), 0x00FE);

    struct Face {
        int d;
        uint16_t attr, after;
    };
    // Distance 0 counts as the hero being to the right, so the facing bit is cleared; -1 is the
    // first distance that sets it. The other attribute bits are kept, as in 0xFFFF to 0xBFFF.
    for (const Face& f : {Face{0, 0x4000, 0x0000}, Face{0, 0xFFFF, 0xBFFF}, Face{-1, 0x0000, 0x4000},
                          Face{-1, 0xBFFF, 0xFFFF}, Face{40, 0x4321, 0x0321}}) {
        SCOPED_TRACE(testing::Message() << "d " << f.d << std::hex << " attr " << f.attr);
        place(100, f.d);
        slot_word(wram::SpriteAttributes, f.attr);
        Outcome o = call(lbl::CODE_BEDDF5);
        EXPECT_EQ(slot(o, wram::SpriteAttributes), f.after);
        // Y holds the hero's slot on return, so the callback's result includes that register as
        // well as the facing.
        EXPECT_EQ(o.cpu.y, kHero);
    }

    // The position test is called in both cases; the sound 0x0059 follows it when the sprite is in
    // view.
    for (bool outside : {true, false}) {
        outside_ = outside;
        Outcome o = call(lbl::CODE_BEDCE4);
        if (outside) {
            EXPECT_EQ(call_names(o), Names{"CODE_BDF7D0"});
        } else {
            ASSERT_EQ(call_names(o), (Names{"CODE_BDF7D0", "Sound_QueueSFX_Far"}));
            EXPECT_EQ(o.calls[1].a, 0x0059);
        }
    }
}

} // namespace
