// Follow-trail recording: CODE_BFC341 (finds the active hero, state $19
// offset) continuing in the recorder CODE_BFC377. Player_GetIndexOffset_Far
// answers as a stub with the active hero's slot offset.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Runs the finder and the recorder together on a hero that has not moved. A test then changes the
// few words that matter to it, and record() checks that the slot was passed on.
class FollowTrailRecordingTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFC341, lbl::CODE_BFC377});
        // The lambda reads the member when it is called, so active(4) changes the answer without a
        // new stub.
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->y = slot; });
        active(2);
        // The write index would move from $08 to $0A, well short of the read index, so the ring is
        // not full unless a test makes it so.
        wram_word(wram::FollowPathReadIndex, 0x0010);
        wram_word(wram::FollowPathWriteIndex, 0x0008);
        wram_word(wram::FollowMark, 0xFFFF);
        // Bit 3 is set beforehand so that the overflow case can show bit 0 being added to it
        // ($0009) and not replacing it.
        wram_word(wram::FollowFlags, 0x0008);
        wram_word(wram::FollowStateWord, 0);
        // An arbitrary X: finding the slot in X afterwards shows that the routine loaded it.
        entry.x = 0x1234;
    }
    // The active hero in slot `s`, standing on its last recorded point.
    void active(uint16_t s) {
        slot = s;
        const uint16_t i = s - 2;
        wram_word(wram::SpriteXPos + s, 0x0400);
        wram_word(wram::SpriteYPos + s, 0x0200);
        // The previous point equals the position, and that is what makes the hero count as still.
        // One pixel of difference in x or y is enough to record a point.
        wram_word(wram::PrevPathX + s, 0x0400);
        wram_word(wram::PrevPathY + s, 0x0200);
        wram_word(wram::SpriteState + s, 0x0003);
        wram_word(wram::SpriteXSpeed + s, 0x0180);
        wram_word(wram::SpriteXTargetSpeed + s, 0x0200);
        wram_word(wram::SpriteSurfaceDistance + s, 0x0007);
        // The low byte, $45, becomes the high byte of the recorded status word.
        wram_word(wram::SpriteCollisionFlags + s, 0x0145);
        wram_word(wram::HeroAnimation + i, 0x0021);
        wram_word(wram::HeroFlags + i, 0x00F6);
        wram_word(wram::HeroFollowEvent + i, 0x0031);
    }
    // The stub returns the slot only in Y, so these two words show that CODE_BFC341 stored it and
    // derived the hero index from it, even when the pass is then skipped.
    Outcome record() {
        Outcome o = run_differential(lbl::CODE_BFC341, entry);
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), slot);
        EXPECT_EQ(word(o, wram::HeroIndex), slot - 2);
        return o;
    }
    Entry entry;
    uint16_t slot = 2;
};

TEST_F(FollowTrailRecordingTest, StillHeroRefreshesTheSnapshotOnly) {
    Outcome o = record();
    EXPECT_EQ(word(o, wram::FollowTargetSpeedCopy), 0x0200);
    EXPECT_EQ(word(o, wram::FollowSpeedCopy), 0x0180);
    EXPECT_EQ(word(o, wram::FollowGroundDistanceCopy), 0x0007);
    EXPECT_EQ(word(o, wram::FollowAnimCopy), 0x0021);
    EXPECT_EQ(word(o, wram::FollowPathWriteIndex), 0x0008);
    EXPECT_EQ(word(o, wram::FollowPathX + 8), 0);
    EXPECT_EQ(word(o, wram::HeroFollowEvent), 0x0031); // bit 0 waits for the next point
    EXPECT_EQ(o.cpu.x, 2);
    expect_every_yield_resumes(lbl::CODE_BFC341, entry);
}

TEST_F(FollowTrailRecordingTest, SkipRequestSuppressesOnePass) {
    wram_word(wram::GameStateFlags, 0x0043);
    // The hero has moved, so an untouched write index is due to the skip request and not to a
    // still hero.
    wram_word(wram::SpriteXPos + 2, 0x0401);
    // GameStateFlags is set once for both rounds. A run starts from the fixture's memory, so the
    // second state meets the request again.
    for (uint16_t state : {uint16_t{0x0003}, uint16_t{0x0019}}) {
        SCOPED_TRACE(testing::Message() << "state " << state);
        wram_word(wram::SpriteState + 2, state);
        Outcome o = record();
        // Only bit 1, the request, is cleared; bits 0 and 6 remain.
        EXPECT_EQ(word(o, wram::GameStateFlags), 0x0041);
        EXPECT_EQ(word(o, wram::FollowAnimCopy), 0);
        EXPECT_EQ(word(o, wram::FollowPathWriteIndex), 0x0008);
        // The lowering in state $19 is taken back even when nothing is recorded.
        EXPECT_EQ(word(o, wram::SpriteYPos + 2), 0x0200);
        EXPECT_EQ(word(o, wram::HeroFlags + 2), state == 0x19 ? 0x0004 : 0); // $169B: slot offset 2
        expect_every_yield_resumes(lbl::CODE_BFC341, entry);
    }
}

TEST_F(FollowTrailRecordingTest, RecordingTable) {
    struct Case {
        const char* name;
        // dx and dy are added in 16 bits, so $FFFF is minus one and gives y $01FF.
        uint16_t dx, dy, write, read, mark;
        uint16_t new_write, new_read, flags, step, new_mark;
    };
    // The ring is full when the advanced write index meets the read index: $08 becomes $0A, the
    // read index gives way to $0C, flag bit 0 is set and the state word becomes 3. A mark equal to
    // the new write index is reset to $FFFF.
    const Case cases[] = {
        {"one pixel right", 1, 0, 0x08, 0x10, 0xFFFF, 0x0A, 0x10, 0x0008, 0, 0xFFFF},
        {"one pixel down", 0, 0xFFFF, 0x08, 0x10, 0xFFFF, 0x0A, 0x10, 0x0008, 0, 0xFFFF},
        {"write index wraps", 1, 0, 0x3E, 0x10, 0xFFFF, 0x00, 0x10, 0x0008, 0, 0xFFFF},
        {"ring full", 1, 0, 0x08, 0x0A, 0xFFFF, 0x0A, 0x0C, 0x0009, 3, 0xFFFF},
        {"ring full at the wrap", 1, 0, 0x3C, 0x3E, 0xFFFF, 0x3E, 0x00, 0x0009, 3, 0xFFFF},
        {"mark reached", 1, 0, 0x08, 0x10, 0x000A, 0x0A, 0x10, 0x0008, 0, 0xFFFF},
        {"mark reached after the overflow", 1, 0, 0x08, 0x0A, 0x000A, 0x0A, 0x0C, 0x0009, 3, 0xFFFF},
        {"other mark", 1, 0, 0x08, 0x10, 0x000C, 0x0A, 0x10, 0x0008, 0, 0x000C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint16_t x = static_cast<uint16_t>(0x0400 + c.dx), y = static_cast<uint16_t>(0x0200 + c.dy);
        wram_word(wram::SpriteXPos + 2, x);
        wram_word(wram::SpriteYPos + 2, y);
        wram_word(wram::FollowPathWriteIndex, c.write);
        wram_word(wram::FollowPathReadIndex, c.read);
        wram_word(wram::FollowMark, c.mark);
        Outcome o = record();
        // The point goes in at the old write index; the index moves on afterwards.
        EXPECT_EQ(word(o, wram::FollowPathX + c.write), x);
        EXPECT_EQ(word(o, wram::FollowPathY + c.write), y);
        EXPECT_EQ(word(o, wram::FollowPathAnim + c.write), 0x0021);
        // Low byte: $16CD OR ($1699 AND 4) = $35; high byte: $12A5's low byte.
        EXPECT_EQ(word(o, wram::FollowPathStatus + c.write), 0x4535);
        // The recorded word without bit 0: the event is used up once a point has carried it.
        EXPECT_EQ(word(o, wram::HeroFollowEvent), 0x4534);
        EXPECT_EQ(word(o, wram::PrevPathX + 2), x);
        EXPECT_EQ(word(o, wram::PrevPathY + 2), y);
        EXPECT_EQ(word(o, wram::FollowPathWriteIndex), c.new_write);
        EXPECT_EQ(word(o, wram::FollowPathReadIndex), c.new_read);
        EXPECT_EQ(word(o, wram::FollowFlags), c.flags);
        EXPECT_EQ(word(o, wram::FollowStateWord), c.step);
        EXPECT_EQ(word(o, wram::FollowMark), c.new_mark);
        EXPECT_EQ(o.cpu.x, 2);
        expect_every_yield_resumes(lbl::CODE_BFC341, entry);
        // CODE_BFC341 normally stores these two words, so an entry straight into the recorder
        // needs them set by hand.
        wram_word(wram::CurrentSpriteSlot, 2); // the recorder entered on its own
        wram_word(wram::HeroIndex, 0);
        expect_every_yield_resumes(lbl::CODE_BFC377, entry);
    }
}

// A hero in slot 4 in state $19 marks the word at $1699 + 4 ($169D, the
// first hero's), is recorded $10 lower and keeps its own y.
TEST_F(FollowTrailRecordingTest, StateNineteenInSlotFour) {
    // This writes the hero words at offset 2, including flags of $00F6, so the changes below have
    // to come after it.
    active(4);
    wram_word(wram::SpriteState + 4, 0x0019);
    wram_word(wram::HeroFlags, 0x0100);
    // With bit 2 clear here, the status low byte stays at $31 instead of becoming $35.
    wram_word(wram::HeroFlags + 2, 0x0000);
    wram_word(wram::HeroFlags + 4, 0x0000);
    Outcome o = record();
    EXPECT_EQ(word(o, wram::HeroFlags + 4), 0x0004); // $169D
    EXPECT_EQ(word(o, wram::HeroFlags + 2), 0x0000); // its own $169B untouched
    // $0200 less $10. The hero has not moved, but the lowered y differs from the previous $0200,
    // and that alone gets a point recorded.
    EXPECT_EQ(word(o, wram::FollowPathY + 8), 0x01F0);
    EXPECT_EQ(word(o, wram::PrevPathY + 4), 0x01F0);
    EXPECT_EQ(word(o, wram::SpriteYPos + 4), 0x0200);
    EXPECT_EQ(word(o, wram::FollowPathWriteIndex), 0x000A);
    EXPECT_EQ(word(o, wram::FollowPathStatus + 8), 0x4531); // bit 2 of its own $169B is clear
    expect_every_yield_resumes(lbl::CODE_BFC341, entry);
}

} // namespace
