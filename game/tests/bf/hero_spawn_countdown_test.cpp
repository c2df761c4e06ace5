// The hero state with an input countdown and a spawn countdown: the event
// check of either scene mode and its early end, the follow path's read
// offset, both countdowns, the scene-mode-3 building blocks, the contact
// step chosen by the mount word, and an unwinding callee. Callees are
// stand-ins; the event checks answer by the carry.
#include "routine_harness.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 4;
constexpr uint16_t kInputCount = 0x13E9 + kSlot;
constexpr uint16_t kSpawnCount = 0x1375 + kSlot;
constexpr uint16_t kRate = 0x11D5 + kSlot;
constexpr uint16_t kRead = 0x1811, kWrite = 0x1813;
constexpr uint16_t kPhysics = 0x1A69;
// Hero words are indexed in two ways: the countdowns and the rate by the slot offset, the mount
// word by the slot offset less 2, which SetUp also puts at $84. For slot 4 that gives $13ED for
// the input countdown and $0514 for the mount.
constexpr uint16_t kMount = 0x0512 + kSlot - 2;

class HeroSpawnCountdownStateTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF9638, lbl::CODE_BF9637});
        entry.tail_jump = true;
        entry.jsl = true;
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(0x84, kSlot - 2);
        wram_word(kWrite, 0x0010);
        wram_word(kRead, 0x0002);
        wram_word(wram::GameStateFlags, 0x0101);
        wram_word(kRate, 0x0007);
        wram_word(kPhysics, 0x0055);
        events(false);
        for (const KitLabel* l : {&lbl::Player_ProcessInput, &lbl::CODE_BFAF69, &lbl::CODE_BFAF38, &lbl::CODE_BFB21F,
                                  &lbl::CODE_BFA712, &lbl::CODE_BF90B3, &lbl::CODE_BF876C})
            stub(*l, StubReturn::kRts);
        for (const KitLabel* l : {&lbl::CODE_B5801C, &lbl::CODE_BFB18C})
            stub(*l, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        for (const KitLabel* l : {&lbl::CODE_BF8667, &lbl::CODE_BF858B})
            stub(*l, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->wram[kPhysics] = 0x77; });
    }
    // Both checks give the same answer, so the recorded call name alone shows which one the scene
    // mode picked. Calling this again in a test replaces the answer set up earlier.
    void events(bool handled) {
        for (const KitLabel* l : {&lbl::CODE_BFA38F, &lbl::Player_HandleHitEvents})
            stub(*l, StubReturn::kRts, [handled](RecompCpu* cpu) { cpu->flag_c = handled ? 1 : 0; });
    }
    Entry entry;
};

}

TEST_F(HeroSpawnCountdownStateTest, HandledEventEndsTheFrame) {
    events(true);
    // 0x0103 has 3 in its low byte but must still take the ordinary check: the scene mode is
    // compared as a whole word.
    for (uint16_t scene : {3, 0, 0x0103}) {
        SCOPED_TRACE(scene);
        wram_word(0x32, scene);
        Outcome o = run_differential(lbl::CODE_BF9638, entry);
        EXPECT_EQ(call_names(o), (Names{scene == 3 ? "CODE_BFA38F" : "Player_HandleHitEvents"}));
        EXPECT_EQ(word(o, kRead), 0x0002);
        EXPECT_EQ(word(o, wram::GameStateFlags), 0x0101);
        EXPECT_EQ(word(o, kPhysics), 0x0055);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BF9638, entry);
    }
}

// A countdown that is not negative is decremented, so 0 becomes 0xFFFF; a negative one stays put,
// as 0x8000 does. Input is handled only if its countdown was negative on entry: the first case
// goes from 0 to 0xFFFF and still skips Player_ProcessInput in that frame. CODE_B5801C needs an
// odd frame and a spawn countdown that is not negative.
TEST_F(HeroSpawnCountdownStateTest, OneFrame) {
    struct Case {
        uint16_t scene, input, spawn, frame, mount;
        Names calls;
        uint16_t input_after, spawn_after, rate_after;
    };
    const Case cases[] = {
        {0, 0x0000, 0x0003, 1, 0,
         {"Player_HandleHitEvents", "CODE_B5801C", "CODE_BF858B", "CODE_BFA712", "CODE_BF876C"}, 0xFFFF, 0x0002, 7},
        {0, 0x0005, 0x0000, 2, 0, {"Player_HandleHitEvents", "CODE_BF858B", "CODE_BFA712", "CODE_BF876C"}, 0x0004,
         0xFFFF, 7},
        {0, 0x8000, 0x8000, 1, 0x0030,
         {"Player_HandleHitEvents", "Player_ProcessInput", "CODE_BFAF38", "CODE_BFB21F", "CODE_BF858B", "CODE_BF90B3",
          "CODE_BF876C"},
         0x8000, 0x8000, 7},
        {3, 0xFFFF, 0xFFFF, 0, 0,
         {"CODE_BFA38F", "Player_ProcessInput", "CODE_BFAF69", "CODE_BFB18C", "CODE_BF8667", "CODE_BFA712",
          "CODE_BF876C"},
         0xFFFF, 0xFFFF, 2},
        {3, 0x7FFF, 0x0001, 3, 2, {"CODE_BFA38F", "CODE_B5801C", "CODE_BF8667", "CODE_BF90B3", "CODE_BF876C"}, 0x7FFE,
         0x0000, 7},
    };
    for (const Case& c : cases) {
        // Packs both values into one trace number: scene 3 with input 0x7FFF shows as 0x37FFF,
        // printed in decimal.
        SCOPED_TRACE(c.scene * 0x10000 + c.input);
        wram_word(0x32, c.scene);
        wram_word(kInputCount, c.input);
        wram_word(kSpawnCount, c.spawn);
        wram_word(0x28, c.frame);
        wram_word(kMount, c.mount);
        Outcome o = run_differential(lbl::CODE_BF9638, entry);
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(word(o, kInputCount), c.input_after);
        EXPECT_EQ(word(o, kSpawnCount), c.spawn_after);
        // The rate changes from 7 to 2 only in scene mode 3 with input handled; scene mode 3 with
        // a running input countdown keeps 7.
        EXPECT_EQ(word(o, kRate), c.rate_after);
        EXPECT_EQ(word(o, kRead), 0x000E);
        // 0x0101 with the bits 0x0088 added; the bits already set survive.
        EXPECT_EQ(word(o, wram::GameStateFlags), 0x0189);
        EXPECT_EQ(word(o, kPhysics), 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        for (const routine_test::StubCall& call : o.calls) {
            if (call.target == lbl::Player_ProcessInput.addr) {
                // This is the input set passed in A. The equal number expected in kRead has
                // another source, kWrite less 2.
                EXPECT_EQ(call.a, 0x000E);
            }
            if (call.target == lbl::CODE_B5801C.addr) {
                EXPECT_EQ(call.y, 0x86E3);
            }
            if (call.target == lbl::CODE_BFB21F.addr) {
                EXPECT_EQ(call.a, 0x0002);
            }
        }
        expect_every_yield_resumes(lbl::CODE_BF9638, entry);
    }
}

TEST_F(HeroSpawnCountdownStateTest, ReadOffsetMovesToTheNewestPoint) {
    // The result is (write - 2) & 0x3F. From 0 the subtraction gives 0xFFFE, masked to 0x3E; from
    // 0x41 it gives 0x3F, so an odd offset stays odd.
    const uint16_t cases[][2] = {{0x0000, 0x003E}, {0x0002, 0x0000}, {0x003E, 0x003C}, {0x0041, 0x003F}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        wram_word(kWrite, c[0]);
        Outcome o = run_differential(lbl::CODE_BF9638, entry);
        EXPECT_EQ(word(o, kRead), c[1]);
        EXPECT_EQ(word(o, kWrite), c[0]);
    }
}

TEST_F(HeroSpawnCountdownStateTest, UnwindingInputEndsTheFrame) {
    // The input handler drops its own return and returns into the pass by
    // RTL: nothing after it runs.
    wram_word(kInputCount, 0xFFFF);
    // Both countdowns are negative: the first so that the input handler is reached at all, the
    // second so that no spawn is due.
    wram_word(kSpawnCount, 0xFFFF);
    stub(lbl::Player_ProcessInput, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 2); });
    Outcome o = run_differential(lbl::CODE_BF9638, entry);
    EXPECT_EQ(call_names(o), (Names{"Player_HandleHitEvents", "Player_ProcessInput"}));
    EXPECT_EQ(word(o, kPhysics), 0x0055);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // The unwinding must also work when the routine is entered through run_direct: the same calls,
    // and the stack back at its starting level.
    Outcome direct = run_direct(CODE_BF9638_M0X0, lbl::CODE_BF9638, entry);
    EXPECT_EQ(call_names(direct), call_names(o));
    EXPECT_EQ(direct.cpu.s, 0x01FF);
}
