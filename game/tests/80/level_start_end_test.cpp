// The end of the level start: the per-area words by scene mode and level
// flags, the call order (light gimmick, OAM hide, view, scanner, lives
// display, placement restore), the entrance-94 and entrance-52 exceptions,
// the placement hand-over by level, and the sequence advanced at the end;
// entered by continuation as the load chains enter it.
#include "level_flow_fixture.h"
#include "wram/effects_records.h"
#include "wram/level_flow.h"
#include "wram/level_setup.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"
#include "wram/vblank_hud.h"

namespace {

using namespace level_flow;
using namespace wram;

class LevelStartEndTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        rom_listings({lbl::CODE_8081D1, lbl::CODE_8081D4});
        for (int i = 0; i < 9; ++i) rom_word(0x8081E3 + 2 * i, static_cast<uint16_t>(0x8200 + 0x11 * i));
        wram_word(SequenceStepTable, 0x81E3);
        wram_word(SequenceStepIndex, 1);
        callee(lbl::CODE_808447, StubReturn::kRts);
        callee(lbl::CODE_80A203, StubReturn::kRts);
        callee(lbl::CODE_809E1E, StubReturn::kRts);
        callee(lbl::CODE_BDFDBD, StubReturn::kRtl);
        callee(lbl::CODE_B6A804, StubReturn::kRtl);
        callee(lbl::CODE_BCBBCF, StubReturn::kRtl);
        // LevelEntranceTable stand-in: the level of an entrance is its high nibble.
        callee(lbl::CODE_BCBAAD, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->x = cpu->a;
            cpu->a = static_cast<uint16_t>((cpu->a & 0xFF) >> 4);
        });
    }
    static Entry chain_entry() {
        Entry e = near_entry();
        e.tail_jump = true;
        return e;
    }
};

TEST_F(LevelStartEndTest, AreaWordsBySceneMode) {
    const struct {
        uint16_t mode, level_flags, limit, slope;
    } cases[] = {{3, 0x0000, 28, 6}, {3, 0x0400, 44, 6}, {4, 0x0000, 44, 6}, {4, 0x0400, 44, 6},
                 {8, 0x0000, 44, 5}, {10, 0x0000, 44, 5}, {0, 0x0000, 44, 6}, {9, 0x0000, 44, 6},
                 {12, 0x0000, 44, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " flags " << c.level_flags);
        wram_word(SceneMode, c.mode);
        wram_word(LevelFlags, c.level_flags);
        wram_word(GameStateFlags, 0xFFFF);
        wram_word(InidispShadow, 0xFFFF);
        wram_word(OamWritePointer, 0x0380);
        Outcome o = run(lbl::CODE_8083BF, chain_entry());
        EXPECT_EQ(word(o, DrawListLimit), c.limit);
        EXPECT_EQ(word(o, SlopeClassLimit), c.slope);
        EXPECT_EQ(word(o, GameStateFlags), 0xFFBF);
        EXPECT_EQ(word(o, HeroGravity), 0xFF90);
        EXPECT_EQ(word(o, HeroGravity + 2), 0xFF90);
        EXPECT_EQ(o.wram[InidispShadow], 0x00);
        EXPECT_EQ(o.wram[InidispShadow + 1], 0x03);
        EXPECT_EQ(word(o, OamWritePointer), 0x0200);
        // The sequence advanced: the step returns to the game-flow step.
        EXPECT_EQ(word(o, SequenceStepIndex), 2);
        EXPECT_EQ(word(o, GameFlowStep), 0x8222);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(LevelStartEndTest, CallOrderAndThePlacementHandOver) {
    const struct {
        const char* what;
        uint16_t entrance, saved;
        bool lives, restores;
        uint16_t saved_after;
    } cases[] = {
        {"same level: restored", 0x23, 0x25, true, true, 0},
        {"other level: kept", 0x23, 0x45, true, false, 0x45},
        {"entrance 94: no lives display", 0x5E, 0x53, false, true, 0},
        {"entrance 52: no restore at all", 0x34, 0x35, true, false, 0x35},
        {"nothing saved: entrance 0 compared", 0x05, 0x00, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(EntranceNumber, c.entrance);
        wram_word(SavedPlacementEntrance, c.saved);
        Outcome o = run(lbl::CODE_8083BF, chain_entry());
        Names calls{"CODE_808447", "CODE_80A203", "CODE_809E1E", "CODE_BDFDBD"};
        if (c.lives) calls.push_back("CODE_B6A804");
        if (c.entrance != 0x34) calls.insert(calls.end(), {"CODE_BCBAAD", "CODE_BCBAAD"});
        if (c.restores) calls.push_back("CODE_BCBBCF");
        ASSERT_EQ(seen_names(), calls);
        if (c.entrance != 0x34) {
            const size_t first = c.lives ? 5 : 4;
            EXPECT_EQ(seen_[first].a, c.entrance);
            EXPECT_EQ(seen_[first + 1].a, c.saved);
            EXPECT_EQ(word(o, 0x4C), c.entrance >> 4);
        }
        EXPECT_EQ(seen_[1].clock > seen_[0].clock, true);
        EXPECT_EQ(word(o, SavedPlacementEntrance), c.saved_after);
    }
}

TEST_F(LevelStartEndTest, EveryBlockResumes) {
    wram_word(EntranceNumber, 0x23);
    wram_word(SavedPlacementEntrance, 0x25);
    Entry e = near_entry(); // the walk enters by JSR; a tail entry is the caller's frame
    expect_every_yield_resumes(lbl::CODE_8083BF, e);
}

} // namespace
