// The animation command that calls a routine named in the script, run
// translated against its listed bytes interpreted: the listed routines are
// entered directly as long calls returning to $BE:810E, any other target runs
// in the interpreter as that same long call.
#include "animation_engine_fixture.h"
#include "wram/animation.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace {

using anim_test::kSlot;
using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kCommand = 0xC400;  // the command entry in bank $BE

class RoutineCallCommandTest : public anim_test::AnimationTest {
protected:
    // The command naming `target`, then a frame entry (duration 2, frame
    // $99) and a restart.
    void command(uint32_t target) {
        rom(0xBE0000 | kCommand, {0x81, static_cast<uint8_t>(target), static_cast<uint8_t>(target >> 8),
                                  static_cast<uint8_t>(target >> 16), 0x02, 0x99, 0x00, 0x80});
    }
    // Entered from the dispatcher: Y = the command byte, DB = $BE, the long
    // frame of the routine that started the step.
    static Entry from_dispatcher() {
        Entry e;
        e.jsl = true;
        e.db = 0xBE;
        e.y = kCommand;
        e.x = 2;  // the dispatcher's table offset
        return e;
    }
    Outcome check() {
        Outcome o = run_differential(lbl::CODE_BE815F, from_dispatcher());
        expect_every_yield_resumes(lbl::CODE_BE815F, from_dispatcher());
        return o;
    }
    // Whether the translated run can stop at `block`.
    bool stops_at(uint32_t block) {
        for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_BE815F, from_dispatcher()))
            if (p.block == block) return true;
        return false;
    }
    uint8_t ret_[3] = {};
};

TEST_F(RoutineCallCommandTest, ListedRoutineIsALongCallAndTheStepGoesOn) {
    for (uint32_t target : {0xBE96D2u, 0xB6A856u, 0xBDF44Bu}) {
        SCOPED_TRACE(target);
        command(target);
        KitLabel const* l = target == 0xBE96D2 ? &lbl::CODE_BE96D2
                            : target == 0xB6A856 ? &lbl::CODE_B6A856
                                                 : &lbl::CODE_BDF44B;
        stub(*l, StubReturn::kRtl, [this](RecompCpu* cpu) {
            for (int i = 0; i < 3; ++i) ret_[i] = cpu->wram[cpu->s + 1 + i];
            cpu->db = 0x7E;  // the command sets $BE again
        });
        Outcome o = check();
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].pb, target >> 16);
        EXPECT_EQ(o.calls[0].x, kSlot);
        EXPECT_EQ(o.calls[0].y, kCommand + 4);
        EXPECT_EQ(o.calls[0].a, kCommand + 4);
        EXPECT_EQ(o.calls[0].db, 0xBE);
        EXPECT_EQ(ret_[0], 0x0D);
        EXPECT_EQ(ret_[1], 0x81);
        EXPECT_EQ(ret_[2], 0xBE);
        EXPECT_EQ(word(o, wram::RoutinePointer), static_cast<uint16_t>(target));
        EXPECT_EQ(o.wram[wram::RoutinePointer + 2], target >> 16);
        EXPECT_EQ(o.wram[wram::RoutinePointer + 3], 0x02);  // first byte of the next entry
        EXPECT_EQ(word(o, wram::AnimCallScriptPos), kCommand + 4);
        // The stepper went on with the frame entry in the same step.
        EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0099);
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), kCommand + 7);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_TRUE(stops_at(0xBE810E));  // the return block after the call
    }
}

TEST_F(RoutineCallCommandTest, RoutineThatMovesTheScriptEndsTheStep) {
    command(0xBE96D2);
    stub(lbl::CODE_BE96D2, StubReturn::kRtl, [](RecompCpu* cpu) {
        cpu->wram[wram::AnimScriptPointer + kSlot] = 0x00;
        cpu->wram[wram::AnimScriptPointer + kSlot + 1] = 0xC0;
    });
    slot_word(wram::SpriteFrame, 0x0011);
    Outcome o = check();
    EXPECT_EQ(slot(o, wram::AnimScriptPointer), 0xC000);
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0011);  // no entry read
    EXPECT_EQ(o.cpu.y, 0xC000);
    EXPECT_EQ(o.cpu.x, kSlot);
    EXPECT_FALSE(o.cpu.flag_z);
    EXPECT_EQ(o.cpu.db, 0xBE);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_TRUE(stops_at(0xBE811A));
}

TEST_F(RoutineCallCommandTest, UnlistedRoutineRunsInTheInterpreter) {
    // INC $1F00; RTL at $BE:A400, a routine no script of the game names.
    rom(0xBEA400, {0xEE, 0x00, 0x1F, 0x6B});
    command(0xBEA400);
    Outcome o = check();
    EXPECT_EQ(word(o, anim_test::kCounter), 1);
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0099);
    EXPECT_EQ(slot(o, wram::AnimScriptPointer), kCommand + 7);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(RoutineCallCommandTest, MarkerCallbackThroughTheCommand) {
    // The scene-mode-3 callback's long jump: the group routine's RTL comes
    // back to the command, which goes on with the script.
    stub(lbl::CODE_B88600, StubReturn::kRtl);
    command(0xBE9594);
    for (uint16_t scene : {3, 2}) {
        SCOPED_TRACE(scene);
        wram_word(wram::SceneMode, scene);
        Outcome o = check();
        EXPECT_EQ(call_names(o), scene == 3 ? Names{"CODE_B88600"} : Names{});
        EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0099);
    }
}

} // namespace
