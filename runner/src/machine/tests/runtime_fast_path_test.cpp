// The per-instruction short paths of the interpreter bridge against the
// general paths they stand for: a bridge read of a plain ROM page against the
// bus's general read, and the console's clock advance against the beam's own
// advance.
#include "runtime_fixture.h"

#include "interp/bridge_bus.h"
#include "bus.h"
#include "snes/system/io_routing.h"
#include "recomp_cpu.h"
#include "snes/system/console.h"

#include <cstring>

namespace {

struct RuntimeFastPathTest : RuntimeTest {};

// Every sampled address of every plain ROM page reads through the bridge as
// the general read does it (byte, bus address, open bus) and is charged one
// access of the console's timing at that address, in slow and fast ROM
// timing; none counts as a volatile read or a write.
TEST_F(RuntimeFastPathTest, RomPageReadsMatchTheGeneralRead) {
    std::vector<uint8_t> code(0x7FC0);
    for (size_t i = 0; i < code.size(); ++i) code[i] = static_cast<uint8_t>(i * 7 + (i >> 8));
    boot(code);
    RecompCpu* cpu = &g_cpu;
    const uint8_t saved_fastrom = g_io.fastrom;
    int pages = 0;
    for (uint8_t fastrom : {0, 1}) {
        g_io.fastrom = fastrom;
        for (uint32_t page = 0; page < 2048; ++page) {
            if (!g_bus_rom_pages[page]) continue;
            pages++;
            for (uint32_t off : {0x0000u, 0x0001u, 0x0ABCu, 0x1FFEu, 0x1FFFu}) {
                const uint32_t addr24 = page << 13 | off;
                const uint8_t bank = static_cast<uint8_t>(addr24 >> 16);
                const uint16_t addr = static_cast<uint16_t>(addr24);
                cpu->open_bus = 0x5A;
                g_bus_address = 0;
                const uint8_t want = bus_read8_slow(cpu, bank, addr);
                const uint32_t want_slot = g_bus_address;
                cpu->open_bus = 0x5A;
                g_bus_address = 0;
                const BridgeBusState before = g_bridge_bus;
                bridge_accounting_start();
                const uint8_t got = bridge_read8(cpu, addr24);
                SCOPED_TRACE(testing::Message() << "addr $" << std::hex << addr24 << " fastrom " << int(fastrom));
                EXPECT_EQ(got, want);
                EXPECT_EQ(g_bus_address, want_slot);
                EXPECT_EQ(cpu->open_bus, want);
                EXPECT_EQ(bridge_access_count(), 1u);
                EXPECT_EQ(bridge_access_clock_total(), bridge_access_clocks(addr24));
                EXPECT_EQ(g_bridge_bus.volatile_reads, before.volatile_reads);
                EXPECT_EQ(g_bridge_bus.volatile_changes, before.volatile_changes);
                EXPECT_EQ(g_bridge_bus.write_count, before.write_count);
                EXPECT_EQ(g_bridge_bus.apu_pending_clocks, before.apu_pending_clocks);
            }
        }
    }
    g_io.fastrom = saved_fastrom;
    EXPECT_GT(pages, 0);
}

// The fields the beam's advance reads or writes.
struct Beam {
    uint64_t clock_anchor;
    uint16_t hpos, vpos, htime, vtime, auto_joypad_busy;
    uint8_t h_irq_enable, v_irq_enable, auto_joypad_enable, irq_flag, in_vblank;
};

void put(ConsoleState* c, const Beam& b) {
    c->clock_anchor = b.clock_anchor;
    c->hpos = b.hpos;
    c->vpos = b.vpos;
    c->htime = b.htime;
    c->vtime = b.vtime;
    c->auto_joypad_busy = b.auto_joypad_busy;
    c->h_irq_enable = b.h_irq_enable;
    c->v_irq_enable = b.v_irq_enable;
    c->auto_joypad_enable = b.auto_joypad_enable;
    c->irq_flag = b.irq_flag;
    c->in_vblank = b.in_vblank;
}

Beam get(const ConsoleState* c) {
    return Beam{c->clock_anchor,      c->hpos,         c->vpos,         c->htime,
                c->vtime,             c->auto_joypad_busy, c->h_irq_enable, c->v_irq_enable,
                c->auto_joypad_enable, c->irq_flag,    c->in_vblank};
}

bool same(const Beam& a, const Beam& b) {
    return a.clock_anchor == b.clock_anchor && a.hpos == b.hpos && a.vpos == b.vpos && a.htime == b.htime &&
           a.vtime == b.vtime && a.auto_joypad_busy == b.auto_joypad_busy && a.h_irq_enable == b.h_irq_enable &&
           a.v_irq_enable == b.v_irq_enable && a.auto_joypad_enable == b.auto_joypad_enable &&
           a.irq_flag == b.irq_flag && a.in_vblank == b.in_vblank;
}

// The clock advance of one instruction's worth (and of longer gaps) leaves
// the beam as advancing it by the same clocks does: beam at line ends and
// frame edges, IRQ positions on and off, the auto-joypad read starting and
// running, positions out of range as a damaged snapshot may leave them.
TEST(RuntimeClockAdvance, MatchesTheBeamAdvance) {
    ConsoleState fast{}, general{};
    uint32_t seed = 12345;
    auto next = [&](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    const uint16_t hpos_picks[] = {0, 1, 8, 700, 1355, 1356, 1362, 1363, 1364, 2000};
    const uint16_t vpos_picks[] = {0, 1, 100, 224, 225, 226, 261, 262, 300};
    const uint32_t delta_picks[] = {0, 1, 6, 8, 12, 48, 1363, 1364, 1365, 3 * 1364 + 5, 2 * kClocksPerFrame + 77};
    for (int i = 0; i < 20000; ++i) {
        Beam b{};
        b.clock_anchor = 1000000 + next(1000);
        b.hpos = next(2) ? hpos_picks[next(10)] : static_cast<uint16_t>(next(kClocksPerLine));
        b.vpos = next(2) ? vpos_picks[next(9)] : static_cast<uint16_t>(next(kLinesPerFrame));
        b.htime = static_cast<uint16_t>(next(2) ? b.hpos / kClocksPerDot + next(3) : next(512));
        b.vtime = static_cast<uint16_t>(next(2) ? b.vpos : next(512));
        b.auto_joypad_busy = static_cast<uint16_t>(next(3) == 0 ? next(kAutoJoypadClocks + 1) : 0);
        b.h_irq_enable = next(4) == 0;
        b.v_irq_enable = next(4) == 0;
        b.auto_joypad_enable = next(2);
        b.irq_flag = next(2);
        b.in_vblank = next(2);
        const uint32_t delta = next(2) ? delta_picks[next(11)] : next(64);
        put(&fast, b);
        put(&general, b);
        console_advance_clock(&fast, b.clock_anchor + delta);
        if (delta) {
            console_advance_beam(&general, delta, true);
            general.clock_anchor += delta;
        }
        ASSERT_TRUE(same(get(&fast), get(&general)))
            << "case " << i << " hpos " << b.hpos << " vpos " << b.vpos << " delta " << delta;
    }
    // A target behind the anchor moves only the anchor.
    Beam b{};
    b.clock_anchor = 5000;
    b.hpos = 10;
    put(&fast, b);
    console_advance_clock(&fast, 4000);
    b.clock_anchor = 4000;
    EXPECT_TRUE(same(get(&fast), b));
}

} // namespace
