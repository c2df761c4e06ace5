#include "runtime_fixture.h"

#include "snes/apu/apu_sync.h"
#include "recomp_cpu.h"
#include "runtime_state.h"
#include "interp/scheduler.h"
#include "snes/apu/apu.h"
#include "snes/system/console.h"

TEST(RuntimePads, OppositeDirectionsCancel) {
    struct Case {
        uint32_t in, out;
    } cases[] = {
        {0x000070, 0x000040},             // pad 1 Up, Down, Left: only Left
        {0x000030, 0x000000},             // pad 1 Up and Down
        {0x0C0000 | 0x001000, 0x001000},  // pad 2 Left and Right cleared, its B stays
        {0x0300C0 | 0x000100, 0x000100},  // both pads: pad 2 Up+Down, pad 1 Left+Right; pad 1 A stays
        {0x000FFF, 0x000F0F},             // everything on pad 1
        {0x000090, 0x000090},             // Up and Right are fine together
    };
    for (const Case& c : cases) EXPECT_EQ(runtime_sanitize_pads(c.in), c.out) << std::hex << c.in;
}

using RuntimeFrameTest = RuntimeTest;

TEST_F(RuntimeFrameTest, FramesCountAndTheApuReachesEachBoundary) {
    boot({0x80, 0xFE}); // BRA *: spins
    ConsoleState* con = runtime_console();
    runtime_run_frame(0x000070);
    EXPECT_EQ(con->pad1, 0x040); // sanitised pads reach the console
    for (int i = 1; i < 5; ++i) runtime_run_frame(0);
    EXPECT_EQ(runtime_frame_counter(), 5u);
    EXPECT_EQ(g_cpu.master_clock, 5u * kMasterClocksPerFrame);
    // The APU ran to the guest time of the end of frame 5 (anchored at 0 on
    // start-up), within one instruction.
    const uint64_t ran = con->apu->total_cycles - con->apu->base_apu_cycles;
    EXPECT_GE(ran, 5 * kApuGuestCyclesPerFrame);
    EXPECT_LT(ran, 5 * kApuGuestCyclesPerFrame + 16);
}

TEST_F(RuntimeFrameTest, GuestTimeArithmetic) {
    boot({0x80, 0xFE});
    struct Case {
        uint32_t frame;
        uint64_t start, clock, want;
    } cases[] = {
        {0, 0, 0, 0},
        {3, 1000, 1000, 3 * 17088},
        {3, 1000, 1000 + 178684, 3 * 17088 + 8544},
        {2, 0, 357367, 2 * 17088 + 357367ull * 17088 / 357368},
        {2, 0, 900000, 2 * 17088 + 357367ull * 17088 / 357368}, // capped inside the frame
    };
    for (const Case& c : cases) {
        g_runtime_frame.frame_counter = c.frame;
        g_runtime_frame.frame_start_clock = c.start;
        g_cpu.master_clock = c.clock;
        EXPECT_EQ(apu_guest_time(), c.want) << c.frame << " " << c.clock;
    }
}

TEST_F(RuntimeFrameTest, PortWritesInsideAFrameAreQueuedAtTheGuestTime) {
    boot({0x80, 0xFE});
    ApuState* apu = runtime_console()->apu;
    g_runtime_frame.frame_running = 1;
    g_runtime_frame.frame_counter = 0;
    g_runtime_frame.frame_start_clock = g_cpu.master_clock;
    g_cpu.master_clock += 178684;
    const uint32_t before = apu->queue_write;
    apu_port_write(0x2141, 0x5A);
    EXPECT_EQ(apu->queue_write - before, 1u);
    EXPECT_EQ(apu->last_guest_time, 8544u);
    EXPECT_EQ(apu->in_ports[1], 0); // not latched at once
    // Outside a frame the value is latched at once.
    g_runtime_frame.frame_running = 0;
    apu_port_write(0x2142, 0xA5);
    EXPECT_EQ(apu->in_ports[2], 0xA5);
}

TEST_F(RuntimeFrameTest, MissingHooksFailWithAMessage) {
    runtime_set_game_hooks(nullptr);
    image = runtime_test_image({0x80, 0xFE});
    testing::internal::CaptureStderr();
    EXPECT_EQ(recomp_runtime_init(image.data(), static_cast<uint32_t>(image.size())), nullptr);
    runtime_run_frame(0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no game hooks registered"), std::string::npos);
}

TEST_F(RuntimeFrameTest, ResetKeepsOrClearsSram) {
    boot({0x80, 0xFE}, 2);
    ConsoleState* con = runtime_console();
    ASSERT_EQ(con->cart->sram_size, 2048u);
    runtime_run_frame(0);
    con->cart->sram[5] = 0x77;
    runtime_reset(1);
    EXPECT_EQ(con->cart->sram[5], 0x77);
    EXPECT_EQ(runtime_frame_counter(), 0u);
    EXPECT_EQ(frame_running(), 0);
    runtime_reset(0);
    EXPECT_EQ(con->cart->sram[5], 0);
}

namespace {

int g_aborting_calls;
uint64_t aborting_frame() {
    g_aborting_calls++;
    lle_abort_frame(); // as the frame watchdog does
    return 0;
}

} // namespace

TEST_F(RuntimeFrameTest, AFrameCutOffByTheWatchdogStillCounts) {
    static GameHooks hooks = {};
    hooks.name = "abort";
    hooks.frame_entry = aborting_frame;
    runtime_set_game_hooks(&hooks);
    image = runtime_test_image({0x80, 0xFE});
    ASSERT_NE(recomp_runtime_init(image.data(), static_cast<uint32_t>(image.size())), nullptr);
    runtime_run_frame(0);
    runtime_run_frame(0);
    EXPECT_EQ(g_aborting_calls, 2);
    EXPECT_EQ(runtime_frame_counter(), 2u);
    EXPECT_FALSE(lle_frame_aborted()); // the scheduler state started over
}
