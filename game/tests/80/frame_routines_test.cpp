// The first five gameplay frame routines and their two pause stubs: the
// per-frame services in each member's fixed order, the pause branch, the
// sprite-window and spawn tests.
#include "routine_harness.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// Every routine that a frame routine calls is replaced by a stub that records the call and
// returns. A test therefore sees the order of the steps, the registers at each call and the final
// stack, but none of the steps' own effects.
class FrameRoutineTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_809728, lbl::CODE_809753, lbl::CODE_809756, lbl::CODE_809789, lbl::CODE_80978C,
                      lbl::CODE_8097C1, lbl::CODE_8097EC});
        // The joypad reader ends with LDA GameStateFlags, AND #$0040, RTS.
        stub(lbl::CODE_80A257, StubReturn::kRts, [](RecompCpu* cpu) {
            // Ending on the same load and mask leaves the pause result in A and the zero flag, so
            // a test picks the branch through GameStateFlags alone: 0x0041 gives 0x0040 and
            // pauses, 0xFFBF gives 0 and runs the frame.
            kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::GameStateFlags)));
            kit_and16(cpu, wram::kGameStatePaused);
        });
        // These steps return with RTS, which pops two bytes, and the next group with RTL, which
        // pops three. A step listed in the wrong group would leave the stack pointer off by one
        // and send the return to a wrong address.
        for (const KitLabel* l : {&lbl::CODE_809BEC, &lbl::OAM_BeginFrameAndDrawHUD, &lbl::CODE_80A7BE,
                                  &lbl::CODE_80A203, &lbl::CODE_80AFBA, &lbl::CODE_809ACD, &lbl::CODE_80B788,
                                  &lbl::CODE_809AFF, &lbl::CODE_809813, &lbl::CODE_80C263})
            stub(*l, StubReturn::kRts);
        for (const KitLabel* l : {&lbl::CODE_BDF8A2, &lbl::CODE_BF8000, &lbl::CODE_818B60, &lbl::CODE_B8B503,
                                  &lbl::Fade_StateMachine, &lbl::CODE_818CE7, &lbl::CODE_819370,
                                  &lbl::HDMA_BuildParallaxScrollTables, &lbl::CODE_B8852C})
            stub(*l, StubReturn::kRtl);
        // The spawn entry finds no free slot: A = 0, carry set.
        stub(lbl::CODE_B5801C, StubReturn::kRtl, [](RecompCpu* cpu) {
            // Failure is the default answer for every test here, so each full run of CODE_80978C
            // also shows that the frame carries on after it.
            kit_lda16(cpu, 0);
            kit_sec(cpu);
        });
    }
    Entry entry;
};

struct MemberCase {
    const char* what;
    const KitLabel* routine;
    // level_flags matters through bit 2: 0x0004 adds CODE_819370 to CODE_809756, while 0xFFFB, all
    // the other bits, does not. For word_1e23, 0 lets CODE_80978C make the spawn call and 0x8000
    // suppresses it.
    uint16_t game_state, level_flags, word_1e23;
    Names calls;
};

TEST_F(FrameRoutineTest, EachMemberRunsItsStepsInOrder) {
    // Four of the five frame routines share this pause path; CODE_8097EC goes to CODE_809813
    // instead, so its paused case spells out its own list.
    const Names paused_stub = {"CODE_80A257", "CODE_809AFF"};
    // Near-identical lists differ on purpose. CODE_8097C1 runs Fade_StateMachine before
    // CODE_80AFBA where CODE_809728 runs it after, and CODE_8097EC gets level flag 0x0004 to show
    // that it makes no CODE_819370 call.
    const MemberCase cases[] = {
        {"809728", &lbl::CODE_809728, 0, 0, 0,
         {"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_809BEC", "CODE_818B60", "OAM_BeginFrameAndDrawHUD",
          "CODE_80A7BE", "CODE_B8B503", "CODE_80A203", "CODE_80AFBA", "Fade_StateMachine", "CODE_809ACD"}},
        {"809756 without the window", &lbl::CODE_809756, 0, 0xFFFB, 0,
         {"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_809BEC", "CODE_818B60", "OAM_BeginFrameAndDrawHUD",
          "CODE_80A7BE", "CODE_B8B503", "CODE_80A203", "CODE_80AFBA", "CODE_80B788"}},
        {"809756 with the window", &lbl::CODE_809756, 0, 0x0004, 0,
         {"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_809BEC", "CODE_818B60", "CODE_819370",
          "OAM_BeginFrameAndDrawHUD", "CODE_80A7BE", "CODE_B8B503", "CODE_80A203", "CODE_80AFBA", "CODE_80B788"}},
        {"80978C with a spawn request", &lbl::CODE_80978C, 0, 0, 0,
         {"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_80C263", "CODE_818CE7", "CODE_B5801C",
          "OAM_BeginFrameAndDrawHUD", "CODE_B8B503", "CODE_80A203", "HDMA_BuildParallaxScrollTables",
          "CODE_B8852C", "CODE_80AFBA"}},
        {"80978C without", &lbl::CODE_80978C, 0, 0, 0x8000,
         {"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_80C263", "CODE_818CE7", "OAM_BeginFrameAndDrawHUD",
          "CODE_B8B503", "CODE_80A203", "HDMA_BuildParallaxScrollTables", "CODE_B8852C", "CODE_80AFBA"}},
        {"8097C1", &lbl::CODE_8097C1, 0, 0, 0,
         {"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_809BEC", "CODE_818B60", "OAM_BeginFrameAndDrawHUD",
          "CODE_80A7BE", "CODE_B8B503", "CODE_80A203", "Fade_StateMachine", "CODE_80AFBA", "CODE_809ACD"}},
        {"8097EC", &lbl::CODE_8097EC, 0, 0x0004, 0,
         {"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_809BEC", "CODE_818B60", "OAM_BeginFrameAndDrawHUD",
          "CODE_80A7BE", "CODE_B8B503", "CODE_80A203", "CODE_80AFBA", "CODE_80B788"}},
        // Paused (bit 6 of GameStateFlags, other bits beside it): only the
        // joypad read and the pause handler.
        {"809728 paused", &lbl::CODE_809728, 0x0041, 0, 0, paused_stub},
        {"809756 paused", &lbl::CODE_809756, 0x0040, 4, 0, paused_stub},
        {"80978C paused", &lbl::CODE_80978C, 0xFFFF, 0, 0, paused_stub},
        {"8097C1 paused", &lbl::CODE_8097C1, 0x0040, 0, 0, paused_stub},
        {"8097EC paused", &lbl::CODE_8097EC, 0x0040, 0, 0, {"CODE_80A257", "CODE_809813"}},
        // Bits other than 6 do not pause.
        {"809728 other bits", &lbl::CODE_809728, 0xFFBF, 0, 0,
         {"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_809BEC", "CODE_818B60", "OAM_BeginFrameAndDrawHUD",
          "CODE_80A7BE", "CODE_B8B503", "CODE_80A203", "CODE_80AFBA", "Fade_StateMachine", "CODE_809ACD"}},
        // The pause stubs entered directly run only the pause handler.
        {"809753", &lbl::CODE_809753, 0, 0, 0, {"CODE_809AFF"}},
        {"809789", &lbl::CODE_809789, 0, 0, 0, {"CODE_809AFF"}},
    };
    for (const MemberCase& c : cases) {
        SCOPED_TRACE(c.what);
        // All three input words are written for each case, zeros included, so that no case
        // inherits a value from the one before.
        wram_word(wram::GameStateFlags, c.game_state);
        wram_word(wram::LevelFlags, c.level_flags);
        wram_word(0x1E23, c.word_1e23);
        Outcome o = run_differential(*c.routine, entry);
        // The whole list is compared, so a missing, extra or swapped step fails alike.
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(o.cpu.s, 0x01FF) << "the last step's RTS returns to the caller";
        // The routine itself writes no WRAM besides the return addresses.
        for (uint32_t i = 0; i < o.wram.size(); ++i)
            if (o.wram[i] && !(i >= 0x01F0 && i <= 0x01FF) && i != wram::GameStateFlags &&
                i != wram::GameStateFlags + 1u && i != wram::LevelFlags && i != wram::LevelFlags + 1u &&
                i != 0x1E23 && i != 0x1E24) {
                // A byte counts as written when it is nonzero. An input word added to the cases
                // needs both its bytes excluded in the condition above, or its own value is
                // reported here.
                ADD_FAILURE() << std::hex << "WRAM $" << i << " written";
                // One address per case is enough; going on could report thousands.
                break;
            }
    }
}

TEST_F(FrameRoutineTest, TheSpawnRequestPassesItsScriptAndIgnoresAFailure) {
    Outcome o = run_differential(lbl::CODE_80978C, entry);
    Names names = call_names(o);
    size_t spawn = 0;
    while (spawn < names.size() && names[spawn] != "CODE_B5801C") ++spawn;
    // This has to stop the test, because spawn indexes o.calls below and would equal the list's
    // size if the call were absent.
    ASSERT_LT(spawn, names.size());
    EXPECT_EQ(o.calls[spawn].y, 0x8CCD);
    // The caller's stack pointer is 0x01FF: its two-byte return address brings it to 0x01FD, and
    // the JSL's three bytes to 0x01FA.
    EXPECT_EQ(o.calls[spawn].s, 0x01FA); // the JSL's three bytes below the caller's two
    // Reaching the usual last step shows that the set carry did not cut the frame short.
    EXPECT_EQ(names.back(), "CODE_80AFBA");
}

TEST_F(FrameRoutineTest, ANonLocalReturnOfAStepEndsTheFrame) {
    // The camera step drops its own return address, so its RTS returns to
    // the frame routine's caller: one frame unwound, the remaining steps skipped.
    stub(lbl::CODE_809BEC, StubReturn::kRts, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 2); });
    Outcome o = run_direct(CODE_809728_M0X0, lbl::CODE_809728, entry);
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(call_names(o), (Names{"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_809BEC"}));
    // The step is entered with 0x01FB, the stub raises that to 0x01FD, and its RTS pops the
    // caller's address, ending at 0x01FF just as a complete frame does.
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(o.cpu.pb, 0x80);
    o = run_differential(lbl::CODE_809728, entry);
    EXPECT_EQ(call_names(o), (Names{"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_809BEC"}));
}

TEST_F(FrameRoutineTest, EveryYieldPointResumesInTheInterpreter) {
    // Bit 2 takes CODE_809756 through its optional CODE_819370 call, so the yield points around
    // that call are covered too.
    wram_word(wram::LevelFlags, 0x0004);
    for (const KitLabel* l : {&lbl::CODE_809728, &lbl::CODE_809756, &lbl::CODE_80978C, &lbl::CODE_8097C1,
                              &lbl::CODE_8097EC, &lbl::CODE_809753, &lbl::CODE_809789})
        expect_every_yield_resumes(*l, entry);
    // The loop ran CODE_8097EC unpaused only, and its pause handler is not the one behind the two
    // stubs, so its pause branch needs a run of its own.
    wram_word(wram::GameStateFlags, 0x0040);
    expect_every_yield_resumes(lbl::CODE_8097EC, entry);
}

TEST_F(FrameRoutineTest, AFrameCanStopBetweenAnyTwoSteps) {
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_809728, entry)) stops.push_back(p.block);
    // The gaps follow the instruction sizes: three bytes for a JSR, four for a JSL, two for the
    // pause branch at 0x80972B. The last step is jumped to, not called, so after 0x809750 the next
    // stop is 0x809ACD itself, and that step's RTS ends the frame.
    EXPECT_EQ(stops, (std::vector<uint32_t>{0x809728, 0x80972B, 0x80972D, 0x809731, 0x809735, 0x809738, 0x80973C,
                                            0x80973F, 0x809742, 0x809746, 0x809749, 0x80974C, 0x809750, 0x809ACD}));
}

} // namespace
