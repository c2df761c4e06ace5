// The per-entrance dispatcher: CODE_809713 calls the entrance's VBlank
// handler and jumps to its frame routine, CODE_809720 jumps to the handler.
#include "routine_harness.h"
#include "wram/shared.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint32_t kTable = 0x80C5BD; // Level_HandlerTable

class DispatcherTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_809713, lbl::CODE_809720});
        // Two handlers and two frame routines of the image, stubbed.
        stub(lbl::CODE_808C6C, StubReturn::kRts);
        stub(lbl::CODE_808CDC, StubReturn::kRts);
        stub(lbl::CODE_809821, StubReturn::kRts);
        stub(lbl::CODE_809842, StubReturn::kRts);
        entrance(0, 0x8C6C, 0x9821);
        entrance(5, 0x8CDC, 0x9842);
    }
    void entrance(uint16_t e, uint16_t handler, uint16_t frame) {
        rom_word(kTable + 4u * e, handler);
        rom_word(kTable + 4u * e + 2, frame);
    }
    Entry entry;
};

TEST_F(DispatcherTest, CallsTheHandlerThenJumpsToTheFrameRoutine) {
    struct Case {
        uint16_t entrance;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {0, {"CODE_808C6C", "CODE_809821"}},
        {5, {"CODE_808CDC", "CODE_809842"}},
        {0x4000, {"CODE_808C6C", "CODE_809821"}}, // the shifts drop the high bits: entrance 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entrance);
        wram_word(wram::EntranceNumber, c.entrance);
        Outcome o = run_differential(lbl::CODE_809713, entry);
        EXPECT_EQ(call_names(o), c.calls);
        // Back in the caller with the stack as before the call; the handler
        // ran with the index and the return address $971B on the stack.
        EXPECT_EQ(o.cpu.s, 0x01FF);
        ASSERT_EQ(o.calls.size(), 2u);
        EXPECT_EQ(o.calls[0].s, 0x01F9);
        EXPECT_EQ(o.wram[0x01FA], 0x1B);
        EXPECT_EQ(o.wram[0x01FB], 0x97);
        EXPECT_EQ(o.wram[0x01FC] | o.wram[0x01FD] << 8, (4 * c.entrance) & 0xFFFF);
        EXPECT_EQ(o.cpu.x, (4 * c.entrance) & 0xFFFF);
    }
}

TEST_F(DispatcherTest, TheIndexPushedBeforeTheHandlerChoosesTheFrameRoutine) {
    // The handler moves to entrance 5 and trashes X: this frame still runs
    // entrance 0's frame routine.
    stub(lbl::CODE_808C6C, StubReturn::kRts, [](RecompCpu* cpu) {
        cpu->wram[wram::EntranceNumber] = 5;
        cpu->x = 0x0014;
    });
    wram_word(wram::EntranceNumber, 0);
    Outcome o = run_differential(lbl::CODE_809713, entry);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_808C6C", "CODE_809821"}));
}

TEST_F(DispatcherTest, UnknownTargetsRunInTheInterpreter) {
    // Entrance 7: a handler and a frame routine the case lists do not know,
    // in ROM that no listing holds.
    entrance(7, 0xC000, 0xC010);
    rom(0x80C000, {0xEE, 0x00, 0x06, 0x60}); // INC $0600; RTS
    rom(0x80C010, {0xEE, 0x02, 0x06, 0x60}); // INC $0602; RTS
    wram_word(wram::EntranceNumber, 7);
    Outcome o = run_differential(lbl::CODE_809713, entry);
    EXPECT_EQ(o.wram[0x0600], 1) << "the unknown handler was skipped";
    EXPECT_EQ(o.wram[0x0602], 1);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    o = run_differential(lbl::CODE_809720, entry);
    EXPECT_EQ(o.wram[0x0600], 1);
    EXPECT_EQ(o.wram[0x0602], 0);
}

TEST_F(DispatcherTest, ANonLocalReturnOfTheHandlerEndsTheFrame) {
    // The handler drops its own return address and the saved index, so its
    // RTS returns to the dispatcher's caller: the frame routine does not run.
    stub(lbl::CODE_808C6C, StubReturn::kRts, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 4); });
    wram_word(wram::EntranceNumber, 0);
    Outcome direct = run_direct(CODE_809713_M0X0, lbl::CODE_809713, entry);
    EXPECT_EQ(direct.result, 0);
    EXPECT_EQ(direct.cpu.s, 0x01FF);
    EXPECT_EQ(direct.cpu.pb, 0x80);
    EXPECT_EQ(call_names(direct), (std::vector<std::string>{"CODE_808C6C"}));
    Outcome o = run_differential(lbl::CODE_809713, entry);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_808C6C"}));
}

TEST_F(DispatcherTest, AHandlerLeavingEightBitAccumulatorSendsTheFrameRoutineToTheInterpreter) {
    // Entrance 2 runs the translated frame routine at $9728; a handler that
    // returns with M set makes the jump go through the interpreter, which
    // runs the bytes at $9728 (here a marker).
    stub(lbl::CODE_808CDC, StubReturn::kRts, [](RecompCpu* cpu) {
        cpu->flag_m = 1;
    });
    entrance(2, 0x8CDC, 0x9728);
    rom(0x809728, {0xEE, 0x04, 0x06, 0x60}); // INC $0604; RTS
    wram_word(wram::EntranceNumber, 2);
    Outcome o = run_direct(CODE_809713_M0X0, lbl::CODE_809713, entry);
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.wram[0x0604], 1);
    EXPECT_EQ(o.wram[0x0605], 0); // 8-bit INC
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(DispatcherTest, HandlerOnlyJumpsToEitherKindOfTarget) {
    // A handler word, then a frame-routine word in the handler slot.
    wram_word(wram::EntranceNumber, 5);
    Outcome o = run_differential(lbl::CODE_809720, entry);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_808CDC"}));
    EXPECT_EQ(o.calls[0].s, 0x01FD); // entered by jump: only the caller's return address
    entrance(6, 0x9842, 0x9821);
    wram_word(wram::EntranceNumber, 6);
    o = run_differential(lbl::CODE_809720, entry);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_809842"}));
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(DispatcherTest, EveryYieldPointResumesInTheInterpreter) {
    wram_word(wram::EntranceNumber, 5);
    // The run can stop at the routine's entry, at its second block and in
    // the frame routine, which the interpreter runs (a jump to a routine
    // without a variant under the scheduler). The handler call runs to its
    // end: only the scheduler's own run stops at the deadline.
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_809713, entry)) stops.push_back(p.block);
    EXPECT_EQ(stops, (std::vector<uint32_t>{0x809713, 0x80971C, 0x809842}));
    expect_every_yield_resumes(lbl::CODE_809713, entry);
    expect_every_yield_resumes(lbl::CODE_809720, entry);
}

} // namespace
