#include "runtime_fixture.h"

#include "bus.h"
#include "recomp_cpu.h"
#include "runtime_state.h"
#include "savestate.h"
#include "util/digest.h"
#include "util/state_stream.h"
#include "snes/system/console.h"

#include <algorithm>

namespace {

// Native mode, 8-bit A, 16-bit X, stack at $1FFF; then `tail`.
std::vector<uint8_t> prologue(std::vector<uint8_t> tail) {
    std::vector<uint8_t> code = {0x18, 0xFB, 0xC2, 0x30, 0xA2, 0xFF, 0x1F, 0x9A, 0xE2, 0x20};
    code.insert(code.end(), tail.begin(), tail.end());
    return code;
}

std::vector<uint8_t> with_handler(std::vector<uint8_t> code, uint16_t at, std::vector<uint8_t> handler) {
    code.resize(at - 0x8000, 0xEA);
    code.insert(code.end(), handler.begin(), handler.end());
    return code;
}

// VTIME = 100, $4200 = `nmitimen`, CLI, INC $50, then `op` (STP or WAI) and
// INC $60, BRA back to `op`. NMI at $8100: INC $20 RTI. IRQ at $8110:
// LDA $4211 (acknowledge) INC $30 RTI.
std::vector<uint8_t> stop_or_wait(uint8_t nmitimen, uint8_t op) {
    auto code = with_handler(prologue({0xA9, 100, 0x8D, 0x09, 0x42, 0x9C, 0x0A, 0x42, 0xA9, nmitimen, 0x8D, 0x00,
                                       0x42, 0x58, 0xE6, 0x50, op, 0xE6, 0x60, 0x80, 0xFB}),
                             0x8100, {0xE6, 0x20, 0x40});
    return with_handler(code, 0x8110, {0xAD, 0x11, 0x42, 0xE6, 0x30, 0x40});
}
constexpr uint8_t kStp = 0xDB, kWai = 0xCB;
constexpr uint8_t kNmiAndVIrq = 0xA0;
constexpr size_t kLowWram = 0x2000;

} // namespace

using GenericHookTest = RuntimeTest;

TEST_F(GenericHookTest, NmiEntersTheVectorWithAFourByteFrameOncePerFrame) {
    // LDA #$80 STA $4200; loop: INC $10 BRA loop. NMI: INC $20 RTI.
    auto code = with_handler(prologue({0xA9, 0x80, 0x8D, 0x00, 0x42, 0xE6, 0x10, 0x80, 0xFC}), 0x8100,
                             {0xE6, 0x20, 0x40});
    boot(code, 0, 0x8100);
    for (int i = 0; i < 3; ++i) runtime_run_frame(0);
    EXPECT_EQ(runtime_wram()[0x20], 3);
    EXPECT_EQ(g_generic_hooks.nmi_count, 3u);
    EXPECT_EQ(g_cpu.s, 0x1FFF); // every RTI pulled the four bytes pushed
    EXPECT_EQ(runtime_wram()[0x1FFF], 0x00); // program bank of the interrupted code
    EXPECT_EQ(runtime_wram()[0x1FFE], 0x80); // return address high byte
    EXPECT_GT(runtime_wram()[0x10], 10);
    EXPECT_TRUE(generic_is_running());
}

TEST_F(GenericHookTest, IrqsAreServicedThroughTheVector) {
    // VTIME = 100, V-IRQ on, CLI; loop: INC $10 BRA loop.
    // IRQ: LDA $4211 (acknowledge) INC $30 RTI.
    auto code = with_handler(prologue({0xA9, 100, 0x8D, 0x09, 0x42, 0x9C, 0x0A, 0x42, 0xA9, 0x20, 0x8D, 0x00,
                                       0x42, 0x58, 0xE6, 0x10, 0x80, 0xFC}),
                             0x8100, {0xAD, 0x11, 0x42, 0xE6, 0x30, 0x40});
    boot(code, 0, 0, 0x8100);
    for (int i = 0; i < 4; ++i) runtime_run_frame(0);
    EXPECT_EQ(runtime_wram()[0x30], 4);
    EXPECT_EQ(g_generic_hooks.irq_count, 4u);
    EXPECT_EQ(g_cpu.s, 0x1FFF);
}

TEST_F(GenericHookTest, PollingRdnmiSeesVerticalBlankOncePerFrame) {
    // wait: LDA $4210 BPL wait; INC $40; BRA wait (NMI disabled).
    boot(prologue({0xAD, 0x10, 0x42, 0x10, 0xFB, 0xE6, 0x40, 0x80, 0xF7}));
    for (int i = 0; i < 5; ++i) runtime_run_frame(0);
    EXPECT_EQ(runtime_wram()[0x40], 5);
    EXPECT_EQ(g_generic_hooks.nmi_count, 0u);
}

TEST_F(GenericHookTest, StpStaysStoppedAndOffRailsStopsTheRun) {
    // INC $50, STP, then INC $50 that must never run.
    boot(prologue({0xE6, 0x50, 0xDB, 0xE6, 0x50, 0x80, 0xFE}));
    const uint64_t start = g_cpu.master_clock;
    for (int i = 0; i < 3; ++i) runtime_run_frame(0);
    EXPECT_EQ(runtime_wram()[0x50], 1);
    EXPECT_TRUE(g_generic_hooks.stopped);
    EXPECT_EQ(g_cpu.master_clock - start, 3u * kClocksPerFrame);
    runtime_shutdown();
    generic_hooks_reset();
    // JML $AB6000: no byte behind it.
    boot(prologue({0x5C, 0x00, 0x60, 0xAB}));
    runtime_run_frame(0);
    EXPECT_FALSE(generic_is_running());
}

TEST_F(GenericHookTest, AStoppedCpuTakesNoInterruptWhileAWaitingOneWakesOnEach) {
    // The low 8 KiB of WRAM of the stopped CPU with NMI and IRQ off, after 1
    // and after 60 frames: the reference for the runs with them on.
    std::vector<uint8_t> quiet[2];
    boot(stop_or_wait(0x00, kStp), 0, 0x8100, 0x8110);
    runtime_run_frame(0);
    quiet[0].assign(runtime_wram(), runtime_wram() + kLowWram);
    for (int i = 1; i < 60; ++i) runtime_run_frame(0);
    quiet[1].assign(runtime_wram(), runtime_wram() + kLowWram);
    runtime_shutdown();
    generic_hooks_reset();

    // Stopped with NMI and the V-IRQ on: the clock goes on a frame a frame
    // and the NMI flag ends with each vertical blank, but nothing is pushed
    // and neither handler runs.
    boot(stop_or_wait(kNmiAndVIrq, kStp), 0, 0x8100, 0x8110);
    const uint64_t start = g_cpu.master_clock;
    for (int frame = 1; frame <= 60; ++frame) {
        runtime_run_frame(0);
        if (frame != 1 && frame != 60) continue;
        SCOPED_TRACE(testing::Message() << "after frame " << frame);
        EXPECT_TRUE(g_generic_hooks.stopped);
        EXPECT_FALSE(runtime_console()->nmi_flag) << "the NMI flag outlived the vertical blank";
        EXPECT_EQ(g_generic_hooks.nmi_count, 0u);
        EXPECT_EQ(g_generic_hooks.irq_count, 0u);
        EXPECT_EQ(g_cpu.s, 0x1FFF) << "an interrupt frame was pushed";
        EXPECT_EQ(g_cpu.master_clock - start, static_cast<uint64_t>(frame) * kClocksPerFrame);
        const std::vector<uint8_t>& want = quiet[frame == 1 ? 0 : 1];
        int unlike = 0;
        for (size_t i = 0; i < kLowWram; ++i) unlike += runtime_wram()[i] != want[i];
        EXPECT_EQ(unlike, 0) << "bytes of $0000-$1FFF unlike the run with NMI and IRQ off";
        EXPECT_EQ(runtime_wram()[0x50], 1);
        EXPECT_EQ(runtime_wram()[0x60], 0);
        EXPECT_EQ(runtime_wram()[0x20], 0);
        EXPECT_EQ(runtime_wram()[0x30], 0);
    }
    runtime_shutdown();
    generic_hooks_reset();

    // WAI in place of STP: each frame's IRQ and NMI wake it and their
    // handlers run.
    boot(stop_or_wait(kNmiAndVIrq, kWai), 0, 0x8100, 0x8110);
    for (int i = 0; i < 60; ++i) runtime_run_frame(0);
    EXPECT_FALSE(g_generic_hooks.stopped);
    EXPECT_EQ(runtime_wram()[0x20], 60);
    EXPECT_EQ(runtime_wram()[0x30], 60);
    EXPECT_EQ(g_cpu.s, 0x1FFF);
}

TEST_F(GenericHookTest, AStateSavedAfterStpLoadsStopped) {
    struct Case {
        const char* what;
        std::vector<uint8_t> code;
    };
    // INC $50, STP, then INC $60 that must never run; with NMI and the V-IRQ
    // off, and on (no interrupt frame may be pushed after the load either).
    const Case cases[] = {
        {"NMI off", prologue({0xE6, 0x50, 0xDB, 0xE6, 0x60, 0x80, 0xFE})},
        {"NMI and IRQ on", stop_or_wait(kNmiAndVIrq, kStp)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boot(c.code, 0, 0x8100, 0x8110);
        for (int i = 0; i < 2; ++i) runtime_run_frame(0);
        ASSERT_TRUE(g_generic_hooks.stopped);
        std::vector<uint8_t> state(savestate_write_mem(nullptr, 0));
        ASSERT_FALSE(state.empty());
        ASSERT_EQ(savestate_write_mem(state.data(), state.size()), state.size());
        const uint64_t saved_clock = g_cpu.master_clock;
        const std::vector<uint8_t> saved_low(runtime_wram(), runtime_wram() + kLowWram);
        // The same cartridge booted anew, not yet run: the state alone says
        // that the CPU stopped, and where.
        runtime_shutdown();
        generic_hooks_reset();
        boot(c.code, 0, 0x8100, 0x8110);
        ASSERT_TRUE(savestate_read_mem(state.data(), state.size()));
        EXPECT_TRUE(g_generic_hooks.stopped);
        for (int i = 0; i < 3; ++i) runtime_run_frame(0);
        EXPECT_TRUE(g_generic_hooks.stopped);
        EXPECT_EQ(runtime_wram()[0x50], 1);
        EXPECT_EQ(runtime_wram()[0x60], 0) << "the code behind the STP ran after the load";
        EXPECT_EQ(runtime_wram()[0x20], 0) << "the NMI handler ran after the load";
        EXPECT_EQ(g_cpu.s, 0x1FFF) << "an interrupt frame was pushed after the load";
        EXPECT_TRUE(std::equal(saved_low.begin(), saved_low.end(), runtime_wram()))
            << "the stopped CPU wrote to $0000-$1FFF after the load";
        EXPECT_EQ(g_cpu.master_clock - saved_clock, 3u * kClocksPerFrame) << "the frames did not go on from the state";
        EXPECT_TRUE(generic_is_running());
        runtime_shutdown();
        generic_hooks_reset();
    }
}

namespace {

// NMI at $8100: INC $20, LDA #1, STA $30, RTI. IRQ at $8110: LDA $4211
// (acknowledge), INC $40, RTI.
std::vector<uint8_t> with_request_handlers(std::vector<uint8_t> code) {
    code = with_handler(code, 0x8100, {0xE6, 0x20, 0xA9, 0x01, 0x85, 0x30, 0x40});
    return with_handler(code, 0x8110, {0xAD, 0x11, 0x42, 0xE6, 0x40, 0x40});
}

// $4200 = `nmitimen` (VTIME = 100 first), CLI, INC $50; loop: WAI, INC $60,
// BRA loop.
std::vector<uint8_t> wai_loop(uint8_t nmitimen) {
    return with_request_handlers(prologue({0xA9, 100, 0x8D, 0x09, 0x42, 0x9C, 0x0A, 0x42, 0xA9, nmitimen, 0x8D, 0x00,
                                           0x42, 0x58, 0xE6, 0x50, 0xCB, 0xE6, 0x60, 0x80, 0xFB}));
}

// The V-IRQ at line 100 with IRQs masked (SEI); loop: WAI, LDA $4211, INC
// $60, BRA loop.
std::vector<uint8_t> masked_irq_wai_loop() {
    return with_request_handlers(prologue({0xA9, 100, 0x8D, 0x09, 0x42, 0x9C, 0x0A, 0x42, 0xA9, 0x20, 0x8D, 0x00,
                                           0x42, 0x78, 0xCB, 0xAD, 0x11, 0x42, 0xE6, 0x60, 0x80, 0xF8}));
}

// Runs `frames` frames; with `reload` a state is saved and read back after
// each, as the headless runner's --state-every 1 does.
void run_frames(int frames, bool reload) {
    for (int i = 0; i < frames; ++i) {
        runtime_run_frame(0);
        if (!reload) continue;
        std::vector<uint8_t> state(savestate_write_mem(nullptr, 0));
        ASSERT_FALSE(state.empty());
        ASSERT_EQ(savestate_write_mem(state.data(), state.size()), state.size());
        ASSERT_TRUE(savestate_read_mem(state.data(), state.size())) << "after frame " << i + 1;
    }
}

} // namespace

TEST_F(GenericHookTest, AWaitingCpuGoesOnOnlyAtAnInterruptRequest) {
    struct Case {
        const char* what;
        std::vector<uint8_t> code;
        int wakes_min, wakes_max; // $60 after 60 frames
        int nmis;                 // $20
    };
    const Case cases[] = {
        {"no request", wai_loop(0x00), 0, 0, 0},
        // Each NMI ends the wait once; the first may come before the loop.
        {"NMI on", wai_loop(0x80), 59, 60, 60},
        // The masked V-IRQ ends the wait once a frame and runs no handler.
        {"masked V-IRQ", masked_irq_wai_loop(), 59, 61, 0},
    };
    for (const Case& c : cases) {
        for (bool reload : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (reload ? ", a state saved and loaded every frame" : ""));
            boot(c.code, 0, 0x8100, 0x8110);
            run_frames(60, reload);
            const uint8_t* w = runtime_wram();
            EXPECT_GE(w[0x60], c.wakes_min) << "the code behind the WAI ran too seldom";
            EXPECT_LE(w[0x60], c.wakes_max) << "the code behind the WAI ran without a request";
            EXPECT_EQ(w[0x20], c.nmis);
            if (c.nmis) {
                EXPECT_GE(w[0x60] + 1, w[0x20]);
            }
            EXPECT_EQ(w[0x40], 0) << "the IRQ handler ran";
            EXPECT_EQ(g_cpu.s, 0x1FFF);
            EXPECT_FALSE(g_generic_hooks.stopped);
            runtime_shutdown();
            generic_hooks_reset();
        }
    }
}

TEST_F(GenericHookTest, AnStpOperandByteBeforeASpinLoopDoesNotStopTheCpu) {
    // NMI on, `pre`, then wait: LDA $30, BEQ wait, STZ $30, INC $60, BRA wait:
    // the NMI handler's flag counted once a frame.
    const struct {
        const char* what;
        uint8_t pre[2];
    } cases[] = {
        {"LDA #$DB", {0xA9, 0xDB}}, {"CMP #$DB", {0xC9, 0xDB}}, {"ORA #$DB", {0x09, 0xDB}},
        {"LDA $DB", {0xA5, 0xDB}},  {"NOP NOP", {0xEA, 0xEA}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boot(with_request_handlers(prologue({0xA9, 0x80, 0x8D, 0x00, 0x42, c.pre[0], c.pre[1], 0xA5, 0x30, 0xF0, 0xFC,
                                             0x64, 0x30, 0xE6, 0x60, 0x80, 0xF6})),
             0, 0x8100, 0x8110);
        run_frames(60, false);
        EXPECT_FALSE(g_generic_hooks.stopped);
        EXPECT_GE(runtime_wram()[0x20], 58) << "the NMI was not taken";
        EXPECT_GE(runtime_wram()[0x60], 58) << "the loop did not see the NMI's flag";
        runtime_shutdown();
        generic_hooks_reset();
    }
}

TEST_F(GenericHookTest, AStateSavedWhileWaitingLoadsWaiting) {
    struct Case {
        const char* what;
        std::vector<uint8_t> code;
        int wakes; // $60 gained in 3 frames after the load
    };
    const Case cases[] = {
        {"no request", wai_loop(0x00), 0},
        {"NMI on", wai_loop(0x80), 3},
    };
    for (const Case& c : cases) {
        boot(c.code, 0, 0x8100, 0x8110);
        run_frames(2, false);
        ASSERT_TRUE(g_generic_hooks.waiting);
        std::vector<uint8_t> state(savestate_write_mem(nullptr, 0));
        ASSERT_FALSE(state.empty());
        ASSERT_EQ(savestate_write_mem(state.data(), state.size()), state.size());
        const size_t wait_byte = savestate_console_bytes(kSnapshotVersion) + 116;
        ASSERT_EQ(state[wait_byte], 1) << "the host block does not hold the wait";
        const int wakes = runtime_wram()[0x60], nmis = runtime_wram()[0x20];
        runtime_shutdown();
        generic_hooks_reset();
        // Loaded into the same cartridge booted anew: waiting, the code behind
        // the WAI runs at the next request only. A state of a build without
        // the byte (0 there) loads as not waiting: that code runs at once.
        for (bool older : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (older ? ", a state without the wait byte" : ""));
            state[wait_byte] = older ? 0 : 1;
            const size_t body = state.size() - kSnapshotTrailerBytes;
            sha256(state.data(), body, state.data() + body);
            boot(c.code, 0, 0x8100, 0x8110);
            ASSERT_TRUE(savestate_read_mem(state.data(), state.size()));
            EXPECT_EQ(g_generic_hooks.waiting, older ? 0 : 1);
            run_frames(3, false);
            EXPECT_EQ(runtime_wram()[0x60] - wakes, c.wakes + (older ? 1 : 0));
            EXPECT_EQ(runtime_wram()[0x20] - nmis, c.wakes);
            EXPECT_EQ(g_cpu.s, 0x1FFF);
            runtime_shutdown();
            generic_hooks_reset();
        }
    }
}

namespace {

// A coprocessor whose IRQ line rises at a master clock and stays up until
// the CPU's handler writes WRAM $70.
struct FakeCoprocessor {
    uint64_t raise_at;
    uint64_t clock; // the clock it was last run up to
};
FakeCoprocessor g_fake_coprocessor;
void fake_run_coprocessor(uint64_t clock) { g_fake_coprocessor.clock = clock; }
bool fake_coprocessor_irq() {
    return g_fake_coprocessor.clock >= g_fake_coprocessor.raise_at && runtime_wram()[0x70] == 0;
}

} // namespace

TEST_F(GenericHookTest, AWaitingCpuSeesACoprocessorsLineWithinALine) {
    // NMI and the timer off, CLI; loop: WAI, INC $60, BRA loop. The IRQ
    // handler lowers the line (STA $70), latches the counters and keeps the
    // line it runs on in $72.
    auto code = with_handler(prologue({0x9C, 0x00, 0x42, 0x58, 0xCB, 0xE6, 0x60, 0x80, 0xFB}), 0x8100, {0x40});
    code = with_handler(code, 0x8110,
                        {0xA9, 0x01, 0x85, 0x70, 0xAD, 0x37, 0x21, 0xAD, 0x3D, 0x21, 0x85, 0x72, 0xAD, 0x3D, 0x21,
                         0xE6, 0x30, 0x40});
    boot(code, 0, 0x8100, 0x8110);
    BusLinks links = g_bus_links;
    links.run_coprocessor = fake_run_coprocessor;
    links.coprocessor_irq = fake_coprocessor_irq;
    bus_set_links(&links);
    g_bus.coprocessor = 1;
    // The line rises 500 clocks into line 100 of the first frame: the wait,
    // with no timer IRQ to idle to, looks at it at least once a line.
    g_fake_coprocessor = FakeCoprocessor{g_cpu.master_clock + 100 * kClocksPerLine + 500, 0};
    runtime_run_frame(0);
    const uint8_t* w = runtime_wram();
    EXPECT_EQ(w[0x30], 1) << "the coprocessor's IRQ was not taken once";
    const int line = w[0x72];
    EXPECT_GE(line, 100) << "the coprocessor's IRQ was taken before its line rose";
    EXPECT_LE(line, 101) << "the coprocessor's IRQ was seen more than a line late";
    EXPECT_EQ(w[0x60], 1);
    g_bus.coprocessor = 0;
}
