// The level frame routines from $80:9813 to $80:9A01 and their pause-check
// entries: each member's steps in order, the pause branch, the conditional
// steps (window, deferred sound, camera choice) and the identical members.
#include "routine_harness.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// Checks the level frame routines by the calls they make: their steps are replaced by stubs, so
// the recorded call names, registers and stack are the result to compare. SetUp installs the
// stubs; a test then writes the flag words that steer the branches, runs a routine and compares
// its calls with a list, often joined by with() from kHead and a tail. run_differential runs a
// pair, the translation second, while run_direct calls one translated function for its result and
// clocks. A test may stub a label again to put its own probe in place of the one from SetUp.
class LevelFrameRoutineTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_809813, lbl::CODE_809821, lbl::CODE_809842, lbl::CODE_809869, lbl::CODE_80986C,
                      lbl::CODE_809897, lbl::CODE_8098C9, lbl::CODE_8098CC, lbl::CODE_8098FC, lbl::CODE_80992C,
                      lbl::CODE_80992F, lbl::CODE_809964, lbl::CODE_809990, lbl::CODE_809993, lbl::CODE_8099B7,
                      lbl::CODE_8099DB, lbl::CODE_8099FF});
        // The joypad reader ends with LDA GameStateFlags, AND #$0040, RTS.
        stub(lbl::CODE_80A257, StubReturn::kRts, [](RecompCpu* cpu) {
            // The frame routines branch on what this leaves in A and the zero flag, so a stub that
            // only returned could not steer them. The mask keeps one bit: 0xFFFF gives 0x0040 and
            // takes the pause branch, 0xFFBF gives 0 and runs the whole frame.
            kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::GameStateFlags)));
            kit_and16(cpu, wram::kGameStatePaused);
        });
        // The routines reach these by JSR or a jump within the bank, so the stubs must pop a
        // two-byte return address.
        for (const KitLabel* l : {&lbl::CODE_809BEC, &lbl::OAM_BeginFrameAndDrawHUD, &lbl::CODE_80A7BE,
                                  &lbl::CODE_80A203, &lbl::CODE_80AFBA, &lbl::CODE_80B788, &lbl::CODE_80B891,
                                  &lbl::CODE_80B4CA, &lbl::CODE_809AFF, &lbl::CODE_80C47B})
            stub(*l, StubReturn::kRts);
        // JSL pushes three bytes. A stub placed in the wrong group would leave the stack one byte
        // off, and the frame would return to a wrong address.
        for (const KitLabel* l : {&lbl::CODE_BDF8A2, &lbl::CODE_BF8000, &lbl::CODE_818B60, &lbl::CODE_818B6B,
                                  &lbl::CODE_B8B503, &lbl::CODE_819370, &lbl::CODE_BFFD09, &lbl::CODE_818CE7,
                                  &lbl::CODE_81CDED, &lbl::CODE_BF845A, &lbl::CODE_B882D9,
                                  &lbl::Sound_QueueSFX_Alt_Far})
            stub(*l, StubReturn::kRtl);
    }
    Entry entry;
};

// The calls that open most unpaused frames. CODE_809821 and CODE_80992F replace steps among them,
// so their rows spell the whole list out.
const Names kHead = {"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_809BEC", "CODE_818B60"};

// The first list is taken by value, so joining onto kHead leaves the shared constant unchanged,
// and calls can be nested to build a list from several parts.
Names with(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One row of the table: the three words written before the run, and the calls expected from it in
// order.
struct MemberCase {
    const char* what;
    const KitLabel* routine;
    uint16_t game_state, level_flags, queued_sound;
    Names calls;
};

TEST_F(LevelFrameRoutineTest, EachMemberRunsItsStepsInOrder) {
    // The conditional CODE_819370 is not part of the tail; rows that expect it insert it between
    // kHead and this list.
    const Names tail = {"OAM_BeginFrameAndDrawHUD", "CODE_80A7BE", "CODE_B8B503", "CODE_80A203", "CODE_80AFBA"};
    const Names paused = {"CODE_80A257", "CODE_809AFF"};
    // The flag words come in complements to show that one bit decides. For CODE_8098CC, 0xFFFB has
    // every bit but bit 2 and skips CODE_819370, while 0x0004 alone calls it. For CODE_809897,
    // 0x7FFF skips CODE_BFFD09 and 0x8000 calls it, whatever the low bits hold. CODE_809993,
    // CODE_8099B7 and CODE_8099DB get bit 2 set and must still not call CODE_819370.
    const MemberCase cases[] = {
        {"809821", &lbl::CODE_809821, 0, 0, 0,
         {"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_809BEC", "CODE_818B6B", "OAM_BeginFrameAndDrawHUD",
          "CODE_B8B503", "CODE_80A203", "CODE_80AFBA"}},
        {"809842", &lbl::CODE_809842, 0, 0, 0,
         with(kHead, {"OAM_BeginFrameAndDrawHUD", "CODE_B8B503", "CODE_80A203", "CODE_80AFBA", "CODE_80B788",
                      "CODE_80B891"})},
        {"80986C", &lbl::CODE_80986C, 0, 0, 0, with(kHead, with({"CODE_819370"}, with(tail, {"CODE_80B4CA"})))},
        {"809897, bit 15 clear", &lbl::CODE_809897, 0, 0, 0x7FFF,
         with(kHead, {"OAM_BeginFrameAndDrawHUD", "CODE_80A7BE", "CODE_B8B503", "CODE_80A203", "CODE_80AFBA",
                      "CODE_80B788", "CODE_80B891"})},
        {"809897, $8000", &lbl::CODE_809897, 0, 0, 0x8000,
         with(kHead, {"OAM_BeginFrameAndDrawHUD", "CODE_80A7BE", "CODE_B8B503", "CODE_80A203", "CODE_BFFD09",
                      "CODE_80AFBA", "CODE_80B788", "CODE_80B891"})},
        {"809897, $8033", &lbl::CODE_809897, 0, 0, 0x8033,
         with(kHead, {"OAM_BeginFrameAndDrawHUD", "CODE_80A7BE", "CODE_B8B503", "CODE_80A203", "CODE_BFFD09",
                      "CODE_80AFBA", "CODE_80B788", "CODE_80B891"})},
        {"8098CC without the window", &lbl::CODE_8098CC, 0, 0xFFFB, 0, with(kHead, tail)},
        {"8098CC with the window", &lbl::CODE_8098CC, 0, 0x0004, 0, with(kHead, with({"CODE_819370"}, tail))},
        {"8098FC without the window", &lbl::CODE_8098FC, 0, 0xFFFB, 0, with(kHead, tail)},
        {"8098FC with the window", &lbl::CODE_8098FC, 0, 0x0004, 0, with(kHead, with({"CODE_819370"}, tail))},
        {"80992F, bit 5 set", &lbl::CODE_80992F, 0, 0x0020, 0,
         with({"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_809BEC", "CODE_818CE7"},
              {"OAM_BeginFrameAndDrawHUD", "CODE_80A7BE", "CODE_B8B503", "CODE_80A203", "CODE_81CDED",
               "CODE_80AFBA"})},
        {"80992F, bit 5 clear", &lbl::CODE_80992F, 0, 0xFFDF, 0,
         with({"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_80C47B", "CODE_818CE7"},
              {"OAM_BeginFrameAndDrawHUD", "CODE_80A7BE", "CODE_B8B503", "CODE_80A203", "CODE_81CDED",
               "CODE_80AFBA"})},
        {"809964", &lbl::CODE_809964, 0, 0, 0,
         with(kHead, {"CODE_BF845A", "OAM_BeginFrameAndDrawHUD", "CODE_B882D9", "CODE_80A7BE", "CODE_B8B503",
                      "CODE_80A203", "CODE_80AFBA"})},
        {"809993", &lbl::CODE_809993, 0, 0x0004, 0, with(kHead, tail)},
        {"8099B7", &lbl::CODE_8099B7, 0, 0x0004, 0, with(kHead, tail)},
        {"8099DB", &lbl::CODE_8099DB, 0xFFBF, 0x0004, 0x8000, with(kHead, tail)},
        // Paused (bit 6, other bits beside it): the pad read, then the pause handler.
        {"809842 paused", &lbl::CODE_809842, 0x0040, 0, 0x8000, paused},
        {"80986C paused", &lbl::CODE_80986C, 0x0041, 0, 0, paused},
        {"809897 paused", &lbl::CODE_809897, 0x0040, 0, 0x8000, paused},
        {"8098CC paused", &lbl::CODE_8098CC, 0x0040, 4, 0, paused},
        {"8098FC paused", &lbl::CODE_8098FC, 0xFFFF, 4, 0, paused},
        {"80992F paused", &lbl::CODE_80992F, 0x0040, 0x20, 0, paused},
        {"809964 paused", &lbl::CODE_809964, 0x0040, 0, 0, paused},
        {"809993 paused", &lbl::CODE_809993, 0x0040, 0, 0, paused},
        {"8099B7 paused", &lbl::CODE_8099B7, 0x0040, 0, 0, paused},
        {"8099DB paused", &lbl::CODE_8099DB, 0x0040, 0, 0, paused},
        {"809821 paused: the sound entry", &lbl::CODE_809821, 0x0040, 0, 0,
         {"CODE_80A257", "Sound_QueueSFX_Alt_Far", "CODE_809AFF"}},
        // The pause-check entries entered directly.
        {"809869", &lbl::CODE_809869, 0, 0, 0, {"CODE_809AFF"}},
        {"8098C9", &lbl::CODE_8098C9, 0, 0, 0, {"CODE_809AFF"}},
        {"80992C", &lbl::CODE_80992C, 0, 0, 0, {"CODE_809AFF"}},
        {"809990", &lbl::CODE_809990, 0, 0, 0, {"CODE_809AFF"}},
        {"8099FF", &lbl::CODE_8099FF, 0, 0, 0, {"CODE_809AFF"}},
        {"809813", &lbl::CODE_809813, 0, 0, 0, {"Sound_QueueSFX_Alt_Far", "CODE_809AFF"}},
    };
    for (const MemberCase& c : cases) {
        SCOPED_TRACE(c.what);
        // All four words are written for each row, so no row depends on what the row before it had
        // set.
        wram_word(wram::GameStateFlags, c.game_state);
        wram_word(wram::LevelFlags, c.level_flags);
        wram_word(wram::QueuedSoundRequest, c.queued_sound);
        // A marker value: it must survive unless the sound entry runs, which clears the word.
        wram_word(wram::MinecartSoundMemo, 0x1234);
        Outcome o = run_differential(*c.routine, entry);
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(o.cpu.s, 0x01FF) << "the last step's RTS returns to the caller";
        EXPECT_EQ(o.wram[wram::QueuedSoundRequest + 1], c.queued_sound >> 8) << "not changed by the routine";
        // Any nonzero game state counts as paused here. That holds because the rows of CODE_809821
        // use 0 and 0x0040; a row with only other bits set would need the mask.
        bool sound_entry = c.routine == &lbl::CODE_809813 || (c.routine == &lbl::CODE_809821 && c.game_state);
        // The memo word read by its WRAM index: 0x13769 is offset $3769 in bank $7F.
        EXPECT_EQ(o.wram[0x13769] | o.wram[0x1376A] << 8, sound_entry ? 0x0000 : 0x1234);
    }
}

TEST_F(LevelFrameRoutineTest, ThePauseEntryWithSoundRequestsEffectZeroEveryPausedFrame) {
    wram_word(wram::GameStateFlags, wram::kGameStatePaused);
    for (int frame = 0; frame < 2; ++frame) {
        Outcome o = run_differential(lbl::CODE_809821, entry);
        // ASSERT rather than EXPECT, because the lines below index the second and third call.
        ASSERT_EQ(call_names(o), (Names{"CODE_80A257", "Sound_QueueSFX_Alt_Far", "CODE_809AFF"}));
        EXPECT_EQ(o.calls[1].a, 0x0000);
        // The caller's return address takes S from 0x01FF to 0x01FD, and the three bytes of the
        // JSL take it to 0x01FA.
        EXPECT_EQ(o.calls[1].s, 0x01FA) << "the JSL at $80:981A below the dispatcher's return address";
        // A JSL pushes the address of its own last byte: $981A + 3 = $981D, with the low byte at S
        // + 1 = 0x01FB.
        EXPECT_EQ(o.wram[0x01FB] | o.wram[0x01FC] << 8, 0x981D);
        // S is back at its value on entry, so the handler is jumped to and its RTS goes straight
        // to the frame routine's caller.
        EXPECT_EQ(o.calls[2].s, 0x01FD) << "the pause handler runs in the dispatcher's frame";
    }
}

TEST_F(LevelFrameRoutineTest, IdenticalMembersDifferOnlyInTheirReturnAddresses) {
    // The F7 call of each: the JSR's last byte on the stack.
    struct Twin {
        const KitLabel* routine;
        // A JSR pushes its own address plus 2. The call lies 0x22 bytes into the first two members
        // (0x98EE - 0x98CC) and 0x16 bytes into the other three, which have no window check before
        // it.
        uint16_t f7_return;
    } twins[] = {{&lbl::CODE_8098CC, 0x98EE}, {&lbl::CODE_8098FC, 0x991E}, {&lbl::CODE_809993, 0x99A9},
                 {&lbl::CODE_8099B7, 0x99CD}, {&lbl::CODE_8099DB, 0x99F1}};
    uint16_t f7_return = 0;
    // This takes the place of the stub from SetUp. It holds a reference to a local, so it must not
    // run after this test ends.
    stub(lbl::OAM_BeginFrameAndDrawHUD, StubReturn::kRts, [&f7_return](RecompCpu* cpu) {
        // S points at the next free byte, so the return address just pushed starts at S + 1.
        f7_return = static_cast<uint16_t>(kit_rd16(cpu, static_cast<uint16_t>(cpu->s + 1)));
    });
    for (const Twin& t : twins) {
        SCOPED_TRACE(t.routine->name);
        Outcome o = run_differential(*t.routine, entry);
        EXPECT_EQ(f7_return, t.f7_return);
        // One list fits all five only while bit 2 of LevelFlags is clear; with it set, the first
        // two would also call CODE_819370.
        EXPECT_EQ(call_names(o), with(kHead, {"OAM_BeginFrameAndDrawHUD", "CODE_80A7BE", "CODE_B8B503",
                                              "CODE_80A203", "CODE_80AFBA"}));
    }
}

TEST_F(LevelFrameRoutineTest, APauseCheckEntryCostsThreeCycles) {
    uint64_t at_handler = 0;
    stub(lbl::CODE_809AFF, StubReturn::kRts, [&at_handler](RecompCpu* cpu) { at_handler = cpu->master_clock; });
    // CODE_809813 is left out because it makes the sound call before it reaches the handler.
    for (const KitLabel* l : {&lbl::CODE_809869, &lbl::CODE_8098C9, &lbl::CODE_80992C, &lbl::CODE_809990,
                              &lbl::CODE_8099FF}) {
        SCOPED_TRACE(l->name);
        // Cleared for each entry, so one that never reaches the handler fails instead of passing
        // on the previous entry's clock.
        at_handler = 0;
        run_direct(l->v0, *l, entry);
        // Three cycles at 6 master clocks each: the handler is entered at clock 18.
        EXPECT_EQ(at_handler, 3u * 6u);
    }
}

TEST_F(LevelFrameRoutineTest, ANonLocalReturnOfAStepEndsTheFrame) {
    // The player-tracking camera drops its own return address: its RTS
    // returns to the frame routine's caller, the remaining steps are skipped.
    stub(lbl::CODE_80C47B, StubReturn::kRts, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 2); });
    // With bit 5 of LevelFlags clear the routine picks CODE_80C47B. Its JSR takes S from 0x01FD to
    // 0x01FB, the stub adds 2, and its RTS then pops the caller's address and leaves 0x01FF.
    Outcome o = run_direct(CODE_80992F_M0X0, lbl::CODE_80992F, entry);
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(call_names(o), (Names{"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_80C47B"}));
    o = run_differential(lbl::CODE_80992F, entry);
    EXPECT_EQ(call_names(o), (Names{"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_80C47B"}));
}

TEST_F(LevelFrameRoutineTest, EveryYieldPointResumesInTheInterpreter) {
    // Bit 2 brings in the CODE_819370 step and bit 15 of the sound word the CODE_BFFD09 step, so
    // the blocks of both conditional steps are resumed too.
    wram_word(wram::LevelFlags, 0x0004);
    wram_word(wram::QueuedSoundRequest, 0x8000);
    for (const KitLabel* l :
         {&lbl::CODE_809813, &lbl::CODE_809821, &lbl::CODE_809842, &lbl::CODE_809869, &lbl::CODE_80986C,
          &lbl::CODE_809897, &lbl::CODE_8098C9, &lbl::CODE_8098CC, &lbl::CODE_8098FC, &lbl::CODE_80992C,
          &lbl::CODE_80992F, &lbl::CODE_809964, &lbl::CODE_809990, &lbl::CODE_809993, &lbl::CODE_8099B7,
          &lbl::CODE_8099DB, &lbl::CODE_8099FF}) {
        SCOPED_TRACE(l->name);
        expect_every_yield_resumes(*l, entry);
    }
    wram_word(wram::LevelFlags, 0x0000);
    expect_every_yield_resumes(lbl::CODE_80992F, entry);
    // Paused, CODE_809821 goes through its sound entry, a path the loop above reaches only by
    // entering CODE_809813 directly.
    wram_word(wram::GameStateFlags, 0x0040);
    expect_every_yield_resumes(lbl::CODE_809821, entry);
}

} // namespace
