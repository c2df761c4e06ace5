// The game-flow sequence's advance and step fetch: the index + 1 with its
// 16-bit wrap, the overlapping sequences of the one step table, the fetch
// through bank $00 that wraps past $FFFF, and the table address left alone.
#include "level_flow_fixture.h"
#include "wram/level_flow.h"
#include "wram/level_setup.h"
#include "wram/vblank_hud.h"

namespace {

using namespace level_flow;
using namespace wram;

class GameFlowSequenceTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        rom_listings({lbl::CODE_8081C9, lbl::CODE_8081D1, lbl::CODE_8081D4});
        for (int i = 0; i < 9; ++i) rom_word(0x8081E3 + 2 * i, static_cast<uint16_t>(0x8200 + 0x11 * i));
    }
};

TEST_F(GameFlowSequenceTest, FetchesAndAdvances) {
    const struct {
        const char* what;
        const KitLabel* routine;
        uint16_t table, index;
        uint16_t index_after, step, x;
    } cases[] = {
        {"fetch at the start $81E5", &lbl::CODE_8081D4, 0x81E5, 0, 0, 0x8211, 0x81E5},
        {"advance from $81E3", &lbl::CODE_8081D1, 0x81E3, 0, 1, 0x8211, 0x81E5},
        {"advance from $81E9, step 2", &lbl::CODE_8081D1, 0x81E9, 2, 3, 0x8266, 0x81EF},
        {"index $FFFF wraps to 0", &lbl::CODE_8081D1, 0x81E5, 0xFFFF, 0, 0x8211, 0x81E5},
        {"past the table: the ROM after it", &lbl::CODE_8081D1, 0x81E3, 8, 9, 0xFFFF, 0x81F5},
        {"past $FFFF: bank $00 low WRAM", &lbl::CODE_8081D1, 0xFFFE, 0, 1, 0x1357, 0x0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(SequenceStepTable, c.table);
        wram_word(SequenceStepIndex, c.index);
        wram_word(GameFlowStep, 0xDEAD);
        wram_word(0x0000, 0x1357);
        Entry e = near_entry();
        Outcome o = run_differential(*c.routine, e);
        // $FFFF: the first code word of CODE_8081F5, which follows the table.
        const uint16_t step =
            c.step == 0xFFFF ? static_cast<uint16_t>(rom_byte(0x8081F5) | rom_byte(0x8081F6) << 8) : c.step;
        EXPECT_EQ(word(o, SequenceStepIndex), c.index_after);
        EXPECT_EQ(word(o, GameFlowStep), step);
        EXPECT_EQ(word(o, SequenceStepTable), c.table); // only index and step change
        EXPECT_EQ(o.cpu.a, step);
        EXPECT_EQ(o.cpu.x, c.x);
        EXPECT_EQ(o.cpu.y, 0x0F0F);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(*c.routine, e);
    }
}

TEST_F(GameFlowSequenceTest, AdvancingKeepsTheStartAddress) {
    // Started at $81E9, then advanced three times: the other readers still
    // see $81E9, the step follows the table.
    Entry e = near_entry();
    e.a = 0x81E9;
    Outcome o = run_differential(lbl::CODE_8081C9, e);
    EXPECT_EQ(word(o, GameFlowStep), 0x8233);
    for (int n = 1; n <= 3; ++n) {
        Entry next = routine_test::continuing(o);
        Outcome step = run_translated(lbl::CODE_8081D1, next);
        EXPECT_EQ(word(step, SequenceStepTable), 0x81E9);
        EXPECT_EQ(word(step, SequenceStepIndex), n);
        EXPECT_EQ(word(step, GameFlowStep), 0x8233 + 0x11 * n);
        o = step;
    }
}

} // namespace
