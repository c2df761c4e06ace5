// The Shellspit: its behaviour-script runs (wait 0 and $FF, the three play
// commands, rate before play, spawns with and without a slot, goto, only
// the command byte's low byte counting), the main states around them (wait
// counts, the rate reset, the script state, the animate state, a table word
// naming no routine) and a goto loop without a wait, which the frame
// watchdog ends. The contact test, animation, spawn, sound and off-screen
// services answer as stubs; the scripts lie in free bytes of bank $B6.
#include "small_objects_i_fixture.h"
#include "listing_check.h"
#include "recomp_stack.h"
#include "runtime_state.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using namespace small_objects_i;
using namespace wram;

constexpr uint16_t kWait = 0x1375;
constexpr uint16_t kRate = 0x145D;
constexpr uint16_t kPointer = 0x13E9;
constexpr uint16_t kAnimRate = 0x1139;
constexpr uint16_t kScript = 0xFE40;
constexpr uint16_t kSpawnCount = 0x1F10; // the spawn stub's count of sprites made in a run
enum : uint8_t { kPlay17F = 0, kWaitCmd = 1, kSpawn = 2, kPlay181 = 3, kGoto = 4, kRateCmd = 5, kPlay180 = 6 };

class ShellspitTest : public SmallObjectsITest {
protected:
    void SetUp() override {
        SmallObjectsITest::SetUp();
        rom_listings({lbl::CODE_B6BD26, lbl::CODE_B6BD38, lbl::CODE_B6BD42, lbl::CODE_B6BD55, lbl::CODE_B6BD60,
                      lbl::CODE_B6BD6C, lbl::CODE_B6BD73, lbl::CODE_B6BD8D, lbl::CODE_B6BD94, lbl::CODE_B6BDA4,
                      lbl::CODE_B6BDB8, lbl::CODE_B6BDE2, lbl::CODE_B6BDF2, lbl::CODE_B6BDF9, lbl::CODE_B6BE06,
                      lbl::CODE_B6BE17});
        table(0xB6BD30, {0xBD38, 0xBD42, 0xBD55, 0xBD60});
        table(0xB6BD7F, {0xBD94, 0xBDA4, 0xBDB8, 0xBDE2, 0xBDF2, 0xBDF9, 0xBE06});
        stub(lbl::CODE_BFC6EE, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x3333; });
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::CODE_BDF4DF, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        stub(lbl::Anim_Start, StubReturn::kRtl, [](RecompCpu* cpu) {
            put(cpu, 0x10D1 + kSlot, cpu->a);
            put(cpu, kAnimRate + kSlot, 0x0100);
            cpu->x = 0x5555;
            cpu->y = 0x6666;
            cpu->db = 0xBE;
        });
        stub(lbl::CODE_B5804C, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->db = 0xB5;
            cpu->y = 0x7777;
            const uint16_t made = get(cpu, kSpawnCount); // run state: the same in both runs
            if (made >= free_slots_) {
                cpu->flag_c = 1;
                return;
            }
            cpu->flag_c = 0;
            put(cpu, SpawnedSpriteSlot, static_cast<uint16_t>(0x14 + 2 * made));
            put(cpu, kSpawnCount, static_cast<uint16_t>(made + 1));
        });
        slot_word(kPointer, kScript);
        slot_word(kRate, 0x0100);
    }
    void script(std::initializer_list<uint8_t> bytes) { rom(0xB60000 | kScript, bytes); }
    // The script state, as the dispatcher enters it.
    Outcome step(uint16_t state = 2) {
        slot_word(SpriteState, state);
        return run_differential(lbl::CODE_B6BD26, main_entry(0x61));
    }
    uint16_t free_slots_ = 0;
};

TEST_F(ShellspitTest, ListingsStayWhole) {
    routine_test::expect_rom_holds_listings({"CODE_B6BD26", "CODE_B6BD38", "CODE_B6BD73", "CODE_B6BD8D", "CODE_B6BE17"}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(ShellspitTest, ScriptRuns) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        uint16_t state, pointer_step, wait, anim, rate;
        int spawns, sounds;
        uint8_t db;
    };
    const Case cases[] = {
        {"wait 0", {kWaitCmd, 0x00, 0x99}, 1, 2, 0, 0, 0x0100, 0, 0, 0xB6},
        {"wait $FF", {kWaitCmd, 0xFF, 0x99}, 1, 2, 0x00FF, 0, 0x0100, 0, 0, 0xB6},
        {"play $017F", {kPlay17F, 0x05}, 3, 1, 0xAAAA, 0x017F, 0x0100, 0, 0, 0xBE},
        {"play $0180", {kPlay180, 0x01}, 3, 1, 0xAAAA, 0x0180, 0x0100, 0, 0, 0xBE},
        {"play $0181", {kPlay181}, 3, 1, 0xAAAA, 0x0181, 0x0100, 0, 0, 0xBE},
        {"rate before play", {kRateCmd, 0x34, 0x12, kPlay17F}, 3, 4, 0xAAAA, 0x017F, 0x1234, 0, 0, 0xBE},
        {"spawn without a slot", {kSpawn, 1, 2, 3, 4, kWaitCmd, 9}, 1, 7, 9, 0, 0x0100, 0, 0, 0xB6},
        {"two spawns then wait", {kSpawn, 0x00, 0x01, 0x00, 0xFE, kSpawn, 0x80, 0xFF, 0x40, 0x00, kWaitCmd, 3},
         1, 12, 3, 0, 0x0100, 2, 2, 0xB6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rom(0xB60000 | kScript, c.bytes);
        free_slots_ = c.spawns ? 2 : 0;
        slot_word(kWait, 0xAAAA);
        Outcome o = step();
        const Names names = call_names(o);
        EXPECT_EQ(slot(o, SpriteState), c.state);
        EXPECT_EQ(slot(o, kPointer), kScript + c.pointer_step);
        EXPECT_EQ(slot(o, kWait), c.wait);
        EXPECT_EQ(count(names, "CODE_B5804C"), c.bytes[0] == kSpawn ? (c.spawns ? 2 : 1) : 0);
        EXPECT_EQ(count(names, "Sound_QueueSFX_Far"), c.sounds);
        EXPECT_EQ(o.cpu.db, c.db);
        if (c.anim) {
            EXPECT_EQ(slot(o, 0x10D1), c.anim);
            EXPECT_EQ(slot(o, kAnimRate), c.rate);
            EXPECT_EQ(slot(o, kRate), c.rate);
        } else {
            EXPECT_FALSE(called(names, "Anim_Start"));
        }
        if (c.spawns) {
            EXPECT_EQ(word(o, SpriteXSpeed + 0x14), 0x0100);
            EXPECT_EQ(word(o, SpriteYSpeed + 0x14), 0xFE00);
            EXPECT_EQ(word(o, SpriteXSpeed + 0x16), 0xFF80);
            EXPECT_EQ(word(o, SpriteYSpeed + 0x16), 0x0040);
            for (const auto& call : o.calls) {
                if (call.target == lbl::CODE_B5804C.addr) {
                    EXPECT_EQ(call.y, 0x8FAB);
                }
                if (call.target == lbl::Sound_QueueSFX_Far.addr) {
                    EXPECT_EQ(call.a, 0x0018);
                }
            }
        }
        ASSERT_FALSE(names.empty()) << "the routine made no call";
        EXPECT_EQ(names.back(), "CODE_BDF4DF");
        expect_every_yield_resumes(lbl::CODE_B6BD26, main_entry(0x61));
    }
}

TEST_F(ShellspitTest, GotoGoesOnAtItsOperand) {
    script({kGoto, 0x50, 0xFE, kWaitCmd, 0x01});
    rom(0xB6FE50, {kRateCmd, 0x00, 0x02, kPlay181});
    Outcome o = step();
    EXPECT_EQ(slot(o, SpriteState), 3);
    EXPECT_EQ(slot(o, kPointer), 0xFE54);
    EXPECT_EQ(slot(o, kAnimRate), 0x0200);
    EXPECT_EQ(o.cpu.x, kSlot);
    EXPECT_EQ(o.cpu.y, 0xFE54);
    expect_every_yield_resumes(lbl::CODE_B6BD26, main_entry(0x61));
}

TEST_F(ShellspitTest, AnimationStartKeepsXAndY) {
    slot_word(kRate, 0x0321);
    Entry e;
    e.a = 0x0180;
    e.x = kSlot;
    e.y = 0xFE77;
    Outcome o = run_differential(lbl::CODE_B6BE17, e);
    EXPECT_EQ(o.cpu.x, kSlot);
    EXPECT_EQ(o.cpu.y, 0xFE77);
    EXPECT_EQ(slot(o, kAnimRate), 0x0321);
    expect_every_yield_resumes(lbl::CODE_B6BE17, e);
}

// State 1: a counter of n gives n frames of animation; the next frame runs
// the script, with the contact test twice and no animation tick.
TEST_F(ShellspitTest, WaitStateCounts) {
    struct Case {
        uint16_t wait;
        bool runs;
    };
    script({kWaitCmd, 0x02});
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{0x8000, false}, Case{0x8001, true}, Case{0xFFFF, true}}) {
        SCOPED_TRACE(c.wait);
        slot_word(kWait, c.wait);
        Outcome o = step(1);
        const Names names = call_names(o);
        EXPECT_EQ(count(names, "CODE_BFC6EE"), c.runs ? 2 : 1);
        EXPECT_EQ(called(names, "Anim_Advance"), !c.runs);
        EXPECT_EQ(slot(o, kWait), c.runs ? 2 : static_cast<uint16_t>(c.wait - 1));
        EXPECT_EQ(slot(o, kPointer), c.runs ? kScript + 2 : kScript);
        expect_every_yield_resumes(lbl::CODE_B6BD26, main_entry(0x61));
    }
    // Wait 2 over frames: two frames of animation, the script in the third.
    slot_word(kWait, 2);
    Outcome o = step(1);
    for (int f = 0; f < 2; ++f) {
        EXPECT_EQ(slot(o, kPointer), kScript) << f;
        o = run_differential(lbl::CODE_B6BD26, next_frame(o, 0x61));
    }
    EXPECT_EQ(slot(o, kPointer), kScript + 2);
}

TEST_F(ShellspitTest, OtherStates) {
    script({kPlay180});
    slot_word(kRate, 0x0444);
    Outcome reset = step(0); // the rate reset, then a script run
    EXPECT_EQ(slot(reset, kRate), 0x0100);
    EXPECT_EQ(slot(reset, kAnimRate), 0x0100);
    EXPECT_EQ(slot(reset, SpriteState), 3);
    expect_every_yield_resumes(lbl::CODE_B6BD26, main_entry(0x61));
    Outcome animate = step(3);
    EXPECT_EQ(call_names(animate), (Names{"CODE_BFC6EE", "Anim_Advance", "CODE_BDF4DF"}));
    EXPECT_EQ(slot(animate, kPointer), kScript);
    expect_every_yield_resumes(lbl::CODE_B6BD26, main_entry(0x61));
    slot_word(SpriteState, 4);
    unknown_target(0xB6BD30 + 8);
    EXPECT_TRUE(ran_unknown_target(run_differential(lbl::CODE_B6BD26, main_entry(0x61))));
}

uint64_t g_fake_ms = 0;
uint64_t fake_clock() { return g_fake_ms += 10000; }

// A goto to itself: the console would hang. Under a low watchdog limit the
// frame watchdog's check comes while the chain of tail jumps runs, and its
// abort ends the frame with the host stack whole.
TEST_F(ShellspitTest, GotoLoopEndsInTheWatchdogAbort) {
    script({kGoto, 0x40, 0xFE});
    console_init([](ConsoleState*) {
        g_fake_ms = 0;
        g_runtime_frame.frame_counter = 1;
        recomp_set_clock(fake_clock);
        recomp_frame_watchdog_arm();
        g_recomp_watchdog_countdown = 200; // a low limit: the check comes after 200 block starts
    });
    slot_word(SpriteState, 2);
    testing::internal::CaptureStderr();
    Outcome o = run_translated(lbl::CODE_B6BD26, main_entry(0x61));
    const std::string report = testing::internal::GetCapturedStderr();

    recomp_set_clock(nullptr);
    g_runtime_frame.frame_counter = 0;
    EXPECT_NE(report.find("WATCHDOG"), std::string::npos);
    EXPECT_NE(report.find("CODE_B6BDF2_M0X0"), std::string::npos); // cut off in the chain
    EXPECT_FALSE(o.wai_stop);
    EXPECT_EQ(o.cpu.y, kScript); // still in the loop when the abort came
    EXPECT_EQ(slot(o, kPointer), kScript);
    EXPECT_FALSE(called(call_names(o), "CODE_BDF4DF"));
}

} // namespace
