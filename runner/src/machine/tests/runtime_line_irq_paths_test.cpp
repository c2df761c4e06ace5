// A program that takes a timer IRQ and runs a general DMA on every line, run
// with the short paths of that work and without them: the machine ends the
// same. The short paths: an interpreted I/O access brings the beam up only
// when it reads the beam or may change what the beam watches (the system
// bus's answer against every access asking), an interpreted I/O register
// access served by the system bus at once (against the bridge's general
// path through the bus links), the APU cycles of the bridge's
// credits run in batches (against at once), and a DMA reads WRAM and plain
// ROM directly (against the general A-bus read).
#include "runtime_fixture.h"

#include "interp/bridge_bus.h"
#include "interp/interp_bridge.h"
#include "savestate.h"
#include "util/state_stream.h"
#include "snes/system/console.h"
#include "snes/system/dma.h"
#include "snes/system/system_bus.h"
#include "bus.h"

#include <cstring>

namespace {

// Native mode, 8-bit A, 16-bit X, stack at $1FFF. HTIME 200, NMI, the H
// timer IRQ and the auto-joypad read on; then a loop that waits for an
// interrupt, counts it, reads HVBJOY, latches and reads the H counter and
// writes it to APU port 0 and reads the port back. The IRQ handler ($8100)
// acknowledges, counts, sets up two 4-byte DMAs to CGRAM (from ROM and from
// the WRAM counters) and runs them, keeps HVBJOY and the latched H counter
// in two rings indexed by the count, and moves HTIME on; the NMI handler
// ($8200) acknowledges and counts.
std::vector<uint8_t> line_irq_program() {
    std::vector<uint8_t> code = {
        0x18, 0xFB, 0xC2, 0x30, 0xA2, 0xFF, 0x1F, 0x9A, 0xE2, 0x20, // CLC XCE REP #$30 LDX #$1FFF TXS SEP #$20
        0xA9, 0xC8, 0x8D, 0x07, 0x42,                               // LDA #200 STA $4207
        0x9C, 0x08, 0x42,                                           // STZ $4208
        0xA9, 0x91, 0x8D, 0x00, 0x42,                               // LDA #$91 STA $4200
        0x58,                                                       // CLI
        // loop:
        0xCB,             // WAI
        0xE6, 0x10,       // INC $10
        0xAD, 0x12, 0x42, // LDA $4212
        0x85, 0x12,       // STA $12
        0xAD, 0x37, 0x21, // LDA $2137
        0xAD, 0x3C, 0x21, // LDA $213C
        0x85, 0x14,       // STA $14
        0x8D, 0x40, 0x21, // STA $2140
        0xAD, 0x40, 0x21, // LDA $2140
        0x85, 0x16,       // STA $16
        0x80, 0xE6,       // BRA loop
    };
    const std::vector<uint8_t> irq = {
        0x48,                                     // PHA
        0xAD, 0x11, 0x42,                         // LDA $4211
        0xE6, 0x20,                               // INC $20
        0x9C, 0x21, 0x21,                         // STZ $2121
        0xA9, 0x00, 0x8D, 0x10, 0x43,             // channel 1: A to B, one register
        0xA9, 0x22, 0x8D, 0x11, 0x43,             // CGRAM data
        0xA2, 0x00, 0x80, 0x8E, 0x12, 0x43,       // from $00:8000
        0x9C, 0x14, 0x43,                         //
        0xA2, 0x04, 0x00, 0x8E, 0x15, 0x43,       // 4 bytes
        0xA9, 0x00, 0x8D, 0x20, 0x43,             // channel 2: A to B, one register
        0xA9, 0x22, 0x8D, 0x21, 0x43,             // CGRAM data
        0xA2, 0x10, 0x00, 0x8E, 0x22, 0x43,       // from $7E:0010
        0xA9, 0x7E, 0x8D, 0x24, 0x43,             //
        0xA2, 0x04, 0x00, 0x8E, 0x25, 0x43,       // 4 bytes
        0xA9, 0x06, 0x8D, 0x0B, 0x42,             // LDA #$06 STA $420B
        0xA6, 0x20,                               // LDX $20
        0xAD, 0x12, 0x42, 0x9D, 0x00, 0x04,       // LDA $4212 STA $0400,X
        0xAD, 0x37, 0x21, 0xAD, 0x3C, 0x21,       // LDA $2137 LDA $213C
        0x9D, 0x00, 0x05,                         // STA $0500,X
        0xA5, 0x20, 0x0A, 0x69, 0x14,             // LDA $20 ASL ADC #20
        0x8D, 0x07, 0x42,                         // STA $4207
        0x68, 0x40,                               // PLA RTI
    };
    const std::vector<uint8_t> nmi = {0x48, 0xAD, 0x10, 0x42, 0xE6, 0x30, 0x68, 0x40};
    code.resize(0x100, 0xEA);
    code.insert(code.end(), irq.begin(), irq.end());
    code.resize(0x200, 0xEA);
    code.insert(code.end(), nmi.begin(), nmi.end());
    return code;
}

struct Paths {
    const char* name;
    bool io_asks, io_direct, apu_later, dma_plain;
};

struct Outcome {
    std::vector<uint8_t> state;
    uint64_t steps, catch_up_calls, catch_up_cycles;
    uint32_t irqs;
};

using LineIrqPathsTest = RuntimeTest;

// The system bus's own I/O register accesses for the bridge, installed by
// the boot: taken away by off() (the bridge's general path then serves
// every access) and put back when the guard ends.
struct IoDirectAccesses {
    decltype(g_bridge_io_write8) write8 = g_bridge_io_write8;
    decltype(g_bridge_io_read8) read8 = g_bridge_io_read8;
    decltype(g_bridge_io_write16) write16 = g_bridge_io_write16;
    void off() {
        g_bridge_io_write8 = nullptr;
        g_bridge_io_read8 = nullptr;
        g_bridge_io_write16 = nullptr;
    }
    ~IoDirectAccesses() {
        g_bridge_io_write8 = write8;
        g_bridge_io_read8 = read8;
        g_bridge_io_write16 = write16;
    }
};

// The console part of a snapshot of the machine (the host section after it
// holds the frame deadline, a clock that runs on from machine to machine).
void console_state(std::vector<uint8_t>* out) {
    std::vector<uint8_t> image(savestate_write_mem(nullptr, 0));
    ASSERT_FALSE(image.empty());
    ASSERT_EQ(savestate_write_mem(image.data(), image.size()), image.size());
    const size_t console = savestate_console_bytes(savestate_version());
    ASSERT_GT(console, 0u);
    ASSERT_LE(console, image.size());
    out->assign(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(console));
}

TEST_F(LineIrqPathsTest, ShortPathsEndTheMachineAsTheGeneralOnes) {
    const Paths kPaths[] = {
        {"general", false, false, false, false},
        {"all short", true, true, true, true},
        {"I/O accesses", true, false, false, false},
        {"I/O registers served at once", true, true, false, false},
        {"APU batches", false, false, true, false},
        {"DMA sources", false, false, false, true},
    };
    std::vector<Outcome> outcomes;
    for (const Paths& p : kPaths) {
        SCOPED_TRACE(p.name);
        boot(line_irq_program(), 0, 0x8200, 0x8100);
        auto* const asks = g_bridge_io_asks;
        ASSERT_NE(asks, nullptr);
        if (!p.io_asks) g_bridge_io_asks = nullptr;
        IoDirectAccesses direct;
        ASSERT_NE(direct.write8, nullptr);
        if (!p.io_direct) direct.off();
        console_apu_set_later_for_tests(p.apu_later);
        dma_set_plain_sources_for_tests(p.dma_plain);
        Outcome o;
        const uint64_t steps = interp_step_count();
        uint64_t calls0, cycles0;
        console_catch_up_stats(&calls0, &cycles0);
        for (int frame = 0; frame < 40; ++frame) runtime_run_frame(0);
        o.steps = interp_step_count() - steps;
        console_catch_up_stats(&o.catch_up_calls, &o.catch_up_cycles);
        o.catch_up_calls -= calls0;
        o.catch_up_cycles -= cycles0;
        o.irqs = g_generic_hooks.irq_count;
        ASSERT_NO_FATAL_FAILURE(console_state(&o.state));
        g_bridge_io_asks = asks;
        console_apu_set_later_for_tests(true);
        dma_set_plain_sources_for_tests(true);
        // An IRQ a line, the DMAs run, the APU fed.
        EXPECT_GT(o.irqs, 40u * 200u);
        EXPECT_GT(runtime_wram()[0x20] + 0, 0);
        EXPECT_GT(o.catch_up_cycles, 40u * 10000u);
        outcomes.push_back(o);
        runtime_shutdown();
        generic_hooks_reset();
    }
    for (size_t i = 1; i < outcomes.size(); ++i) {
        SCOPED_TRACE(kPaths[i].name);
        EXPECT_EQ(outcomes[i].steps, outcomes[0].steps);
        EXPECT_EQ(outcomes[i].irqs, outcomes[0].irqs);
        EXPECT_EQ(outcomes[i].catch_up_calls, outcomes[0].catch_up_calls);
        EXPECT_EQ(outcomes[i].catch_up_cycles, outcomes[0].catch_up_cycles);
        EXPECT_TRUE(outcomes[i].state == outcomes[0].state);
    }
}

// The machine booted again after a shutdown runs as it did the first time:
// the program writes and reads an APU port every line, and the counts of
// I/O and APU-port accesses that the sound CPU is paced against (kept in the
// snapshot's host section) start afresh with each machine, so the second
// machine's snapshot holds the first one's bytes.
TEST_F(LineIrqPathsTest, AMachineBootedAfterAnotherRunsAsTheFirst) {
    std::vector<uint8_t> states[2], images[2];
    for (int machine = 0; machine < 2; ++machine) {
        boot(line_irq_program(), 0, 0x8200, 0x8100);
        for (int frame = 0; frame < 4; ++frame) runtime_run_frame(0);
        ASSERT_NO_FATAL_FAILURE(console_state(&states[machine]));
        images[machine].resize(savestate_write_mem(nullptr, 0));
        ASSERT_EQ(savestate_write_mem(images[machine].data(), images[machine].size()), images[machine].size());
        runtime_shutdown();
        generic_hooks_reset();
    }
    EXPECT_TRUE(states[1] == states[0]);
    EXPECT_TRUE(images[1] == images[0]) << "the second machine's snapshot differs from the first's";
}

// One interpreted access to an I/O register, served by the system bus at
// once and through the bridge's general path: the bridge's accounting and
// step-loop state, the bus address, open bus and touch counts, and the
// console end the same. The beam is left behind the clock, as the step loop
// leaves it, so that the accesses that bring it up do.
struct IoAccess {
    const char* name;
    uint32_t addr;
    uint16_t value;
    enum { kRead, kWrite, kWord } kind;
};

struct IoAccessOutcome {
    std::vector<uint8_t> state;
    uint32_t access_acc, code_page, bus_address;
    // io_touch: what the access added.
    uint64_t write_count, progress, volatile_reads, volatile_changes, beam_horizon, look_clock, io_touch;
    uint8_t open_bus, read;
};

TEST_F(LineIrqPathsTest, IoRegisterAccessesServedAtOnceMatchTheGeneralPath) {
    const IoAccess kAccesses[] = {
        {"PPU register", 0x002121, 0x05, IoAccess::kWrite},
        {"PPU register, high system bank", 0x802100, 0x8F, IoAccess::kWrite},
        {"DMA register", 0x004315, 0x04, IoAccess::kWrite},
        {"DMA word", 0x004312, 0x8123, IoAccess::kWord},
        {"WRAM port address", 0x002181, 0x40, IoAccess::kWrite},
        {"multiplier", 0x004203, 0x21, IoAccess::kWrite},
        {"interrupt enables", 0x004200, 0x31, IoAccess::kWrite},
        {"IRQ position word", 0x004207, 0x0040, IoAccess::kWord},
        {"FastROM", 0x00420D, 0x01, IoAccess::kWrite},
        {"general DMA", 0x00420B, 0x01, IoAccess::kWrite},
        {"joypad latch", 0x004016, 0x01, IoAccess::kWrite},
        {"VRAM data word", 0x002118, 0x1234, IoAccess::kWord},
        {"no register", 0x005000, 0x77, IoAccess::kWrite},
        {"IRQ flag", 0x004211, 0, IoAccess::kRead},
        {"HVBJOY", 0x004212, 0, IoAccess::kRead},
        {"counter latch", 0x002137, 0, IoAccess::kRead},
        {"NMI flag", 0x004210, 0, IoAccess::kRead},
        {"DMA register read", 0x004301, 0, IoAccess::kRead},
        {"no DMA register", 0x00430C, 0, IoAccess::kRead},
        {"WRAM port", 0x002180, 0, IoAccess::kRead},
    };
    for (const IoAccess& a : kAccesses) {
        SCOPED_TRACE(a.name);
        IoAccessOutcome outcomes[2];
        for (int direct = 0; direct < 2; ++direct) {
            boot(line_irq_program(), 0, 0x8200, 0x8100);
            IoDirectAccesses accesses;
            ASSERT_NE(accesses.write8, nullptr);
            ASSERT_NE(accesses.read8, nullptr);
            ASSERT_NE(accesses.write16, nullptr);
            if (!direct) accesses.off();
            for (int frame = 0; frame < 2; ++frame) runtime_run_frame(0);
            // DMA channel 0: 4 ROM bytes to CGRAM, for the general DMA.
            ConsoleState* con = console_instance();
            ASSERT_NE(con, nullptr);
            dma_write(con->dma, 0x4300, 0x00);
            dma_write(con->dma, 0x4301, 0x22);
            dma_write(con->dma, 0x4305, 0x04);
            dma_write(con->dma, 0x4306, 0x00);
            BridgeBusState& b = g_bridge_bus;
            g_cpu.master_clock += 700;
            b.beam_lazy = 1;
            b.beam_horizon = g_cpu.master_clock + 5000;
            b.look_clock = g_cpu.master_clock + 5000;
            b.code_page = 4;
            b.access_acc = 0;
            const uint64_t touch = g_bus.io_touch;
            IoAccessOutcome& o = outcomes[direct];
            o.read = 0;
            if (a.kind == IoAccess::kRead)
                o.read = bridge_read8(&g_cpu, a.addr);
            else if (a.kind == IoAccess::kWrite)
                bridge_write8(&g_cpu, a.addr, static_cast<uint8_t>(a.value));
            else
                bridge_write16(&g_cpu, a.addr, a.addr + 1, a.value, 0);
            o.access_acc = b.access_acc;
            o.code_page = b.code_page;
            o.bus_address = g_bus_address;
            o.write_count = b.write_count;
            o.progress = b.progress;
            o.volatile_reads = b.volatile_reads;
            o.volatile_changes = b.volatile_changes;
            o.beam_horizon = b.beam_horizon;
            o.look_clock = b.look_clock;
            o.io_touch = g_bus.io_touch - touch;
            o.open_bus = g_cpu.open_bus;
            b.beam_lazy = 0;
            ASSERT_NO_FATAL_FAILURE(console_state(&o.state));
            runtime_shutdown();
            generic_hooks_reset();
        }
        const IoAccessOutcome &g = outcomes[0], &d = outcomes[1];
        EXPECT_EQ(d.read, g.read);
        EXPECT_EQ(d.access_acc, g.access_acc);
        EXPECT_NE(d.access_acc, 0u);
        EXPECT_EQ(d.code_page, g.code_page);
        EXPECT_EQ(d.bus_address, g.bus_address);
        EXPECT_EQ(d.write_count, g.write_count);
        EXPECT_EQ(d.progress, g.progress);
        EXPECT_EQ(d.volatile_reads, g.volatile_reads);
        EXPECT_EQ(d.volatile_changes, g.volatile_changes);
        EXPECT_EQ(d.beam_horizon, g.beam_horizon);
        EXPECT_EQ(d.look_clock, g.look_clock);
        EXPECT_EQ(d.io_touch, g.io_touch);
        EXPECT_EQ(d.open_bus, g.open_bus);
        EXPECT_TRUE(d.state == g.state);
    }
}

} // namespace
