#include "runtime_fixture.h"

#include "bus.h"
#include "recomp_cpu.h"
#include "runtime_state.h"
#include "savestate.h"
#include "snes/system/console.h"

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

TEST_F(GenericHookTest, AStateSavedAfterStpLoadsStopped) {
    // INC $50, STP, then INC $60 that must never run.
    const std::vector<uint8_t> code = prologue({0xE6, 0x50, 0xDB, 0xE6, 0x60, 0x80, 0xFE});
    boot(code);
    for (int i = 0; i < 2; ++i) runtime_run_frame(0);
    ASSERT_TRUE(g_generic_hooks.stopped);
    std::vector<uint8_t> state(savestate_write_mem(nullptr, 0));
    ASSERT_FALSE(state.empty());
    ASSERT_EQ(savestate_write_mem(state.data(), state.size()), state.size());
    const uint64_t saved_clock = g_cpu.master_clock;
    // The same cartridge booted anew, not yet run: the state alone says that
    // the CPU stopped, and where.
    runtime_shutdown();
    generic_hooks_reset();
    boot(code);
    ASSERT_TRUE(savestate_read_mem(state.data(), state.size()));
    EXPECT_TRUE(g_generic_hooks.stopped);
    for (int i = 0; i < 3; ++i) runtime_run_frame(0);
    EXPECT_TRUE(g_generic_hooks.stopped);
    EXPECT_EQ(runtime_wram()[0x50], 1);
    EXPECT_EQ(runtime_wram()[0x60], 0) << "the code behind the STP ran after the load";
    EXPECT_EQ(g_cpu.master_clock - saved_clock, 3u * kClocksPerFrame) << "the frames did not go on from the state";
    EXPECT_TRUE(generic_is_running());
}
