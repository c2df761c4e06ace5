// Main routines of sprite types $03 (lives while $0535 is not 0, shows the
// frame kept in $1375,X, the selected one blinks) and $04 (state routine,
// animation tick, freed when hit), reached as the sprite pass reaches
// them: a JSL into the type dispatcher, which jumps on. The hit-event test
// CODE_BFC6CD runs for real; the other callees answer as stubs.
#include "routine_harness.h"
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
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 0x1C;
constexpr uint16_t kShownFrame = 0x1375; // slot word: the frame a type-$03 sprite shows
constexpr uint16_t kSelected = 0x1E45;   // the selected type-$03 sprite's slot

// Both tests share one seeded slot and one set of stubs. Each case then changes only the words
// that its main branches on, and the list of called names shows which branch was taken.
class DebugAndHitSpriteMainsTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr03_FreeMovementDebugEnemy_Main, lbl::QVR1_NorSpr04_UnknownSprite_Main,
                      lbl::CODE_BFC6CD});
        stub(lbl::CODE_BDF6A9, StubReturn::kRtl);
        // Answers with carry set in each case, so the call lists expected below hold for that
        // answer.
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        stub(lbl::Player_CallStateRoutine, StubReturn::kRts);
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::Sprite_Despawn, StubReturn::kRtl);
        stub(lbl::CODE_BFFA85, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        // The four seeded words all differ, so an expected value names its source: $0042 in
        // SpriteFrame can only be a copy of the kShownFrame word, while $0007 means the frame was
        // left alone.
        wram_word(kShownFrame + kSlot, 0x0042);
        wram_word(wram::SpriteFrame + kSlot, 0x0007);
        wram_word(wram::sprite_slots::Pose + kSlot, 0x0009);
        wram_word(wram::SpriteState + kSlot, 0x0011);
    }
    // A and X both hold four times the type on entry: $000C for type $03, $0010 for type $04.
    static Entry from_sprite_pass(uint8_t type) {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = static_cast<uint16_t>(4 * type);
        e.db = 0x7E;
        return e;
    }
};

TEST_F(DebugAndHitSpriteMainsTest, TypeThreeLivesShowsAndBlinks) {
    // A zero countdown wins over the selection and leaves frame and pose untouched. Bit 1 of the
    // frame counter fits the blink rows: it is set in $0002 and $FFFF (hidden) and clear in $0001
    // (shown), while $FFFF and $0001 are both odd, so bit 0 does not decide. The last row repeats
    // $0002 with the next slot selected, and nothing is hidden.
    const struct {
        const char* name;
        uint16_t countdown, selected, frame_counter;
        Names calls;
        uint16_t frame, pose;
    } cases[] = {
        {"countdown 0, selected", 0, kSlot, 0x0002, {"CODE_BDF6A9"}, 0x0007, 0x0009},
        {"selected, hidden phase", 1, kSlot, 0x0002, {}, 0x0000, 0x0000},
        {"selected, hidden phase again", 1, kSlot, 0xFFFF, {}, 0x0000, 0x0000},
        {"selected, shown phase", 1, kSlot, 0x0001, {"CODE_BDF4EE"}, 0x0042, 0x0009},
        {"not selected", 1, 0x001E, 0x0002, {"CODE_BDF4EE"}, 0x0042, 0x0009},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(wram::SpritePassCountdown, c.countdown);
        wram_word(kSelected, c.selected);
        wram_word(wram::FrameCounter, c.frame_counter);
        // Frame and pose are seeded only in SetUp, yet the shown row expects pose $0009 right
        // after the hidden rows expect 0. A run's writes must therefore stay in its outcome and
        // not reach the next case.
        Outcome o = run_differential(lbl::QVR1_NorSpr03_FreeMovementDebugEnemy_Main, from_sprite_pass(0x03));
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(word(o, wram::SpriteFrame + kSlot), c.frame);
        EXPECT_EQ(word(o, wram::sprite_slots::Pose + kSlot), c.pose);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::QVR1_NorSpr03_FreeMovementDebugEnemy_Main, from_sprite_pass(0x03));
    }
}

TEST_F(DebugAndHitSpriteMainsTest, TypeFourIsFreedWhenHit) {
    // The state routine and the animation tick come before the hit test, so a sprite that is hit
    // still gets both before it is freed. $8001 counts as no hit although its low byte is 1.
    const struct {
        uint16_t event;
        Names calls;
    } cases[] = {
        {0x0000, {"Player_CallStateRoutine", "Anim_Advance", "CODE_BDF4EE"}},
        {0x0001, {"Player_CallStateRoutine", "Anim_Advance", "CODE_BFFA85", "Sprite_Despawn"}},
        {0x0020, {"Player_CallStateRoutine", "Anim_Advance", "CODE_BFFA85", "Sprite_Despawn"}},
        {0x8001, {"Player_CallStateRoutine", "Anim_Advance", "CODE_BDF4EE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        wram_word(wram::SpriteEvent + kSlot, c.event);
        Outcome o = run_differential(lbl::QVR1_NorSpr04_UnknownSprite_Main, from_sprite_pass(0x04));
        EXPECT_EQ(call_names(o), c.calls);
        ASSERT_FALSE(o.calls.empty());
        EXPECT_EQ(o.calls[0].a, 0x0011); // the state word
        EXPECT_EQ(o.calls[0].x, kSlot);
        // The event word is cleared on either outcome, also for $8001, which is discarded without
        // a hit.
        EXPECT_EQ(word(o, wram::SpriteEvent + kSlot), 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::QVR1_NorSpr04_UnknownSprite_Main, from_sprite_pass(0x04));
    }
}

} // namespace
