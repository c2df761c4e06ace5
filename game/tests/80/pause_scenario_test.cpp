// A paused level over many frames through the level dispatcher: the pause
// request, the delay, a Start press during the delay, the resume on Start and
// the exit on Select. Each frame is one dispatcher run; the words the frames
// hand on (the pause state, the frame counter, the entrances) are carried
// from one run's WRAM into the next.
#include "routine_harness.h"
#include "wram/level_frame.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kStart = 0x1000, kSelect = 0x2000;
constexpr uint16_t kEntrance = 0x0012, kExitEntrance = 0x0031;

class PauseScenarioTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // The dispatcher, the entrance's VBlank handler and frame routine,
        // the pause-check entry and the pause handler, as their files list them.
        rom_listings({lbl::CODE_809713, lbl::CODE_809137, lbl::CODE_809990, lbl::CODE_809993, lbl::CODE_809AFF,
                      lbl::CODE_809B8C});
        rom_word(0x80C5BD + 4u * kEntrance, 0x9137);
        rom_word(0x80C5BD + 4u * kEntrance + 2, 0x9993);
        for (const KitLabel* l : {&lbl::NorSpr_ProcessGraphicsDMAQueue, &lbl::Level_DMATilemapColumnToVRAM,
                                  &lbl::CODE_818A6F, &lbl::CODE_BDF8A2, &lbl::CODE_818B60, &lbl::CODE_B8B503,
                                  &lbl::Sound_QueueSFX_Alt2_Far})
            stub(*l, StubReturn::kRtl);
        for (const KitLabel* l : {&lbl::CODE_80A2CD, &lbl::HDMA_SetupWaterlineGradient, &lbl::CODE_80B749,
                                  &lbl::CODE_809BEC, &lbl::OAM_BeginFrameAndDrawHUD, &lbl::CODE_80A7BE,
                                  &lbl::CODE_80A203, &lbl::CODE_80AFBA})
            stub(*l, StubReturn::kRts);
        // The pad read: this frame's new presses, then the pause flag in A and Z.
        stub(lbl::CODE_80A257, StubReturn::kRts, [this](RecompCpu* cpu) {
            kit_wr16(cpu, kit_abs(cpu, wram::ControllingPadNew), pad);
            kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::GameStateFlags)));
            kit_and16(cpu, wram::kGameStatePaused);
        });
        // The sprite pass: the hero's pause request when asked for.
        stub(lbl::CODE_BF8000, StubReturn::kRtl, [this](RecompCpu* cpu) {
            if (!request_pause) return;
            uint16_t flags = static_cast<uint16_t>(kit_rd16(cpu, kit_abs(cpu, wram::GameStateFlags)));
            kit_wr16(cpu, kit_abs(cpu, wram::GameStateFlags), flags | wram::kGameStatePaused);
            kit_wr16(cpu, kit_abs(cpu, wram::PauseDelayTimer), 0x0020);
        });
        stub(lbl::CODE_80E1F8, StubReturn::kRts, [this](RecompCpu* cpu) {
            left_to = {static_cast<uint16_t>(kit_rd16(cpu, kit_dp(cpu, wram::EntranceNumber))),
                       static_cast<uint16_t>(kit_rd16(cpu, kit_dp(cpu, wram::ReturnEntranceNumber)))};
        });
        wram_word(wram::EntranceNumber, kEntrance);
        wram_word(wram::PauseExitEntrance, kExitEntrance);
        wram_byte(wram::EntranceFlags + kExitEntrance, 0x01);
        wram_word(wram::FrameCounter, 0x0100);
        wram_word(wram::PauseDelayTimer, 0xFFFF);
        wram_word(wram::GameStateFlags, 0x0001);
        wram_byte(wram::InidispShadow, 0x0F);
    }
    // One frame: the dispatcher called as the NMI code calls it; the words
    // the next frame reads are carried over.
    Outcome frame() {
        Outcome o = run_differential(lbl::CODE_809713, entry);
        EXPECT_EQ(o.cpu.s, 0x01FF) << "the frame returns to the dispatcher's caller";
        for (uint32_t a : {uint32_t(wram::GameStateFlags), uint32_t(wram::PauseDelayTimer), uint32_t(wram::FrameCounter),
                           uint32_t(wram::EntranceNumber), uint32_t(wram::ReturnEntranceNumber), uint32_t(0x1E3D)})
            wram_word(a, word(o, a));
        return o;
    }
    static bool paused(const Outcome& o) { return word(o, wram::GameStateFlags) & wram::kGameStatePaused; }
    // The frame's calls after the VBlank handler's.
    static Names frame_calls(const Outcome& o) {
        Names n = call_names(o);
        return Names(n.begin() + 6, n.end());
    }
    uint16_t pad = 0;
    bool request_pause = false;
    std::pair<uint16_t, uint16_t> left_to{0xFFFF, 0xFFFF};
    Entry entry;
};

const Names kRunningFrame = {"CODE_80A257", "CODE_BDF8A2", "CODE_BF8000", "CODE_809BEC", "CODE_818B60",
                             "OAM_BeginFrameAndDrawHUD", "CODE_80A7BE", "CODE_B8B503", "CODE_80A203", "CODE_80AFBA"};

TEST_F(PauseScenarioTest, DelayReloadAndResumeOnStart) {
    // Frame 1: the pause request inside the sprite pass; the frame runs on.
    request_pause = true;
    Outcome o = frame();
    request_pause = false;
    EXPECT_EQ(frame_calls(o), kRunningFrame);
    EXPECT_TRUE(paused(o));
    EXPECT_EQ(word(o, wram::PauseDelayTimer), 0x0020);
    // 32 delay frames; Start on the 32nd only reloads the timer.
    for (int k = 1; k <= 32; ++k) {
        SCOPED_TRACE(k);
        pad = k == 32 ? kStart : (k == 10 ? kSelect : 0);
        o = frame();
        EXPECT_EQ(frame_calls(o), Names{"CODE_80A257"});
        EXPECT_TRUE(paused(o));
        EXPECT_EQ(word(o, wram::PauseDelayTimer), k == 32 ? 0x0010 : 0x0020 - k);
        EXPECT_EQ(word(o, wram::FrameCounter), 0x0100 - k);
    }
    // 16 more delay frames, then the armed frame with Start: resume with $2D.
    pad = 0;
    for (int k = 1; k <= 16; ++k) {
        SCOPED_TRACE(k);
        o = frame();
        EXPECT_TRUE(paused(o));
        EXPECT_EQ(word(o, wram::PauseDelayTimer), 0x0010 - k);
    }
    pad = kStart;
    o = frame();
    EXPECT_FALSE(paused(o));
    ASSERT_EQ(frame_calls(o), (Names{"CODE_80A257", "Sound_QueueSFX_Alt2_Far"}));
    EXPECT_EQ(o.calls.back().a, 0x002D);
    EXPECT_EQ(word(o, wram::PauseDelayTimer), 0xFFFF);
    EXPECT_EQ(word(o, wram::GameStateFlags), 0x0001);
    // The next frame runs the whole sequence again.
    pad = 0;
    EXPECT_EQ(frame_calls(frame()), kRunningFrame);
}

TEST_F(PauseScenarioTest, LeaveOnSelect) {
    request_pause = true;
    frame();
    request_pause = false;
    for (int k = 1; k <= 32; ++k) frame();
    pad = kSelect;
    Outcome o = frame();
    ASSERT_EQ(frame_calls(o), (Names{"CODE_80A257", "CODE_80E1F8"}));
    EXPECT_EQ(left_to, std::make_pair(kExitEntrance, kExitEntrance));
    EXPECT_FALSE(paused(o));
    EXPECT_EQ(o.calls.back().s, 0x01FD) << "the exit runs in the dispatcher's call frame";
}

} // namespace
