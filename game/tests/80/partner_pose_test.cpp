// The hero poses at level start: the palette queue's write index stepped
// back, the partner's set-up by entry kind (hidden while it takes no part),
// and the in-place entry's fixed set-ups for the active hero and partner.
#include "level_flow_fixture.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace {

using namespace level_flow;
using namespace wram;

// The display word, frame, pose and collision class are arrays indexed by the slot's byte offset,
// so slot 4 has its display word at $0B8D + 4. The palette queue's write index is a single word.
constexpr uint16_t kDisplayWord = 0x0B8D;
constexpr uint16_t kFrame = 0x0D11;
constexpr uint16_t kPose = 0x0AE5;
constexpr uint16_t kCollisionClass = 0x11A1;
constexpr uint16_t kPaletteQueueWrite = 0x1AD1;

class PartnerPoseTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        callee(lbl::Player_SetAnimation, StubReturn::kRtl);
        callee(lbl::CODE_B8822B, StubReturn::kRtl);
        // The return kind has to match the way the routine is called: RTL takes three bytes from
        // the stack and RTS two, so the wrong one would unbalance it.
        callee(lbl::CODE_80862B, StubReturn::kRts);
    }
};

TEST_F(PartnerPoseTest, PaletteQueueStepsBack) {
    // The index runs in a ring of 16, (before - 1) & $0F, so 0 steps back to 15 and $0110 to
    // $000F.
    const struct {
        uint16_t before, after;
    } cases[] = {{0, 15}, {5, 4}, {0x0110, 0x000F}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        wram_word(kPaletteQueueWrite, c.before);
        wram_word(0x1ACF, c.before);
        Entry e = near_entry();
        Outcome o = run(lbl::CODE_808521, e);
        EXPECT_EQ(word(o, kPaletteQueueWrite), c.after);
        EXPECT_EQ(word(o, 0x1ACF), c.before);
        EXPECT_EQ(o.cpu.a, c.after);
        EXPECT_EQ(o.cpu.x, 0x0F0F);
        EXPECT_EQ(o.cpu.y, 0x0F0F);
    }
}

TEST_F(PartnerPoseTest, PartnerByEntryKind) {
    // Bit 0 of the flags decides first: when it is clear, as in 0 and $FFFE, the partner is hidden
    // with state $0C. Otherwise kinds 0, 2 and 8 give state 2 with animation 1, and kinds 1 and 3
    // give state $32, with animation 3 in slot 4 and 2 in slot 2.
    const struct {
        uint16_t slot, kind, flags;
        uint16_t state;
        int animation; // -1: none
    } cases[] = {{4, 0, 1, 0x02, 1}, {4, 2, 1, 0x02, 1}, {4, 8, 1, 0x02, 1}, {4, 1, 1, 0x32, 3},
                 {2, 3, 1, 0x32, 2}, {4, 1, 0, 0x0C, -1}, {2, 0, 0xFFFE, 0x0C, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " kind " << c.kind << " flags " << c.flags);
        wram_word(CurrentSpriteSlot, c.slot);
        wram_word(GameStateFlags, c.flags);
        // Three different marks, so that the words cleared for a hidden partner and those left
        // alone for a visible one can be told apart.
        wram_word(kFrame + c.slot, 0x1111);
        wram_word(kPose + c.slot, 0x2222);
        wram_word(kCollisionClass + c.slot, 0x3333);
        Entry e = near_entry();
        e.a = c.kind;
        Outcome o = run(lbl::CODE_80855D, e);
        EXPECT_EQ(word(o, SpriteState + c.slot), c.state);
        EXPECT_EQ(word(o, kDisplayWord + c.slot), 0x00D8);
        EXPECT_EQ(word(o, HeroIndex), c.slot - 2);
        EXPECT_EQ(word(o, 0x76), c.kind);
        const bool hidden = c.animation < 0;
        EXPECT_EQ(word(o, kFrame + c.slot), hidden ? 0 : 0x1111);
        EXPECT_EQ(word(o, kPose + c.slot), hidden ? 0 : 0x2222);
        EXPECT_EQ(word(o, kCollisionClass + c.slot), hidden ? 0 : 0x3333);
        if (hidden) {
            EXPECT_EQ(seen_names(), Names{});
            EXPECT_EQ(o.cpu.x, c.slot);
        } else {
            // Asserted rather than expected, because the next line indexes the first recorded
            // call.
            ASSERT_EQ(seen_names(), Names{"Player_SetAnimation"});
            EXPECT_EQ(seen_[0].a, c.animation);
        }
    }
}

TEST_F(PartnerPoseTest, InPlaceSetUps) {
    for (uint16_t slot : {2, 4}) {
        SCOPED_TRACE(slot);
        wram_word(CurrentSpriteSlot, slot);
        // Without a mount: state $2B, animation $60, then the display word.
        wram_word(HeroInputWords + slot - 2, 0);
        Outcome o = run(lbl::CODE_80852C, near_entry());
        ASSERT_EQ(seen_names(), Names{"Player_SetAnimation"});
        EXPECT_EQ(seen_[0].a, 0x0060);
        EXPECT_EQ(word(o, SpriteState + slot), 0x002B);
        EXPECT_EQ(word(o, kDisplayWord + slot), 0x00E4);
        EXPECT_EQ(word(o, HeroIndex), slot - 2);
        // Any non-zero mount word: state $30 and on into the mount's creation.
        for (uint16_t mount : {1, 0x8000}) {
            // The mount word goes by hero index, slot - 2. $8000 has a low byte of 0 and the sign
            // bit set, so a routine that tested only the low byte, or only for positive values,
            // would fail here.
            wram_word(HeroInputWords + slot - 2, mount);
            o = run(lbl::CODE_80852C, near_entry());
            ASSERT_EQ(seen_names(), Names{"CODE_80862B"});
            EXPECT_EQ(seen_[0].x, slot);
            EXPECT_EQ(seen_[0].y, slot - 2);
            EXPECT_EQ(word(o, SpriteState + slot), 0x0030);
            EXPECT_EQ(word(o, kDisplayWord + slot), 0);
            // The way through the mount's creation has to leave the stack balanced.
            EXPECT_EQ(o.cpu.s, 0x01FF);
        }
    }
    Outcome o = run(lbl::CODE_808558, near_entry());
    EXPECT_EQ(seen_names(), Names{"CODE_B8822B"});
}

TEST_F(PartnerPoseTest, EveryBlockResumes) {
    wram_word(CurrentSpriteSlot, 4);
    // Bit 0 set takes CODE_80855D down its visible branch, the one that calls Player_SetAnimation.
    wram_word(GameStateFlags, 1);
    for (const KitLabel* r : {&lbl::CODE_808521, &lbl::CODE_80852C, &lbl::CODE_808558, &lbl::CODE_80855D})
        expect_every_yield_resumes(*r, near_entry());
}

} // namespace
