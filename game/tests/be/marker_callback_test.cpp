// The scene-mode-3 marker-group callback of the animation scripts, run
// translated against its listed bytes interpreted.
#include "routine_harness.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Checks that a script callback places its marker group in scene mode 3 except at entrance 0xA6,
// and otherwise does nothing. The placing routine is stubbed, so each row looks at the registers
// it was handed or at the absence of a call.
class MarkerCallbackTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BE9594);
        stub(lbl::CODE_B88600, StubReturn::kRtl);
    }
};

TEST_F(MarkerCallbackTest, PlacesTheGroupOnlyInSceneMode3OutsideEntranceA6) {
    struct Case {
        const char* name;
        uint16_t scene, entrance;
        bool placed;
    };
    // Both words are compared in full: entrance 0x01A6 still places the group, and scene 0x0103
    // does not count as 3.
    const Case cases[] = {
        {"scene 3, entrance 0", 3, 0x0000, true},
        {"scene 3, entrance $A5", 3, 0x00A5, true},
        {"scene 3, entrance $1A6", 3, 0x01A6, true},
        {"scene 3, entrance $A6", 3, 0x00A6, false},
        {"scene 2", 2, 0x0000, false},
        {"low byte 3, high byte not 0", 0x0103, 0x0000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(wram::SceneMode, c.scene);
        wram_word(wram::EntranceNumber, c.entrance);
        wram_word(wram::CurrentSpriteSlot, 6);
        Entry e;
        e.jsl = true;
        // A marker value: Y stays 0x1234 unless the callback loads 0xDE04 for the placing routine.
        e.y = 0x1234;
        e.db = 0x7E;
        Outcome o = run_differential(lbl::CODE_BE9594, e);
        if (c.placed) {
            ASSERT_EQ(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].y, 0xDE04);
            EXPECT_EQ(o.calls[0].db, 0x7E);
            // An ordinary nested call would have stacked another return frame; here the stub
            // returns straight to the script's caller.
            EXPECT_EQ(o.calls[0].s, 0x01FC);  // the caller's return frame, handed on
        } else {
            EXPECT_TRUE(o.calls.empty());
            EXPECT_EQ(o.cpu.y, 0x1234);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BE9594, e);
    }
}

} // namespace
