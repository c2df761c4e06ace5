#include <gtest/gtest.h>

#include "snes/apu/apu.h"

#include <cmath>

#include "snes/system/console.h"
#include "console_test_support.h"
#include "interp/scheduler.h"

namespace {

using ConsoleRegisters = ConsoleTest;

// Puts the beam at a position without running the lines between, so no IRQ fires and no
// auto-joypad read starts on the way. in_vblank is a stored field and has to be set to agree with
// the line; irq_flag, auto_joypad_busy and clock_anchor keep their old values.
void beam_to(ConsoleState* c, uint16_t v, uint16_t h) {
    c->vpos = v;
    c->hpos = h;
    c->in_vblank = v >= kVblankLine;
}

} // namespace

// Results are expected right after the last operand is written, with no clocks advanced. The
// second factor ($4203) and the divisor ($4206) go last because their writes do the arithmetic.
// Products and remainders share $4216/$4217, so each must be read before the next operation.
TEST_F(ConsoleRegisters, MultiplierAndDivider) {
    // Reset values: quotient $0101, product $FE01.
    EXPECT_EQ(read(0x4214), 0x01);
    EXPECT_EQ(read(0x4215), 0x01);
    EXPECT_EQ(read(0x4216), 0x01);
    EXPECT_EQ(read(0x4217), 0xFE);

    struct Mul {
        uint8_t a, b;
        uint16_t product;
    } muls[] = {{0xFF, 0xFF, 0xFE01}, {12, 34, 408}, {0x80, 0x02, 0x0100}, {7, 0, 0}};
    for (const Mul& m : muls) {
        write(0x4202, m.a);
        write(0x4203, m.b);
        EXPECT_EQ(read(0x4216) | (read(0x4217) << 8), m.product) << (int)m.a << "x" << (int)m.b;
    }

    // The rows cover an uneven division (142 x 7 + 6 = 1000), a quotient above 8 bits, a dividend
    // smaller than the divisor, and a divisor of 0, which gives quotient $FFFF and the dividend as
    // remainder.
    struct Div {
        uint16_t dividend;
        uint8_t divisor;
        uint16_t quotient, remainder;
    } divs[] = {{1000, 7, 142, 6}, {0xFFFF, 0xFF, 0x0101, 0}, {5, 9, 0, 5}, {0x1234, 0, 0xFFFF, 0x1234}};
    for (const Div& d : divs) {
        write(0x4204, (uint8_t)d.dividend);
        write(0x4205, (uint8_t)(d.dividend >> 8));
        write(0x4206, d.divisor);
        EXPECT_EQ(read(0x4214) | (read(0x4215) << 8), d.quotient) << d.dividend << "/" << (int)d.divisor;
        EXPECT_EQ(read(0x4216) | (read(0x4217) << 8), d.remainder) << d.dividend << "/" << (int)d.divisor;
    }
}

TEST_F(ConsoleRegisters, NmiAndIrqFlagsClearOnRead) {
    // Only bit 7 follows the flag; the $02 in $4210 stays. A read hands back the flag and lowers
    // it, so the second read shows the cleared state.
    console->nmi_flag = 1;
    EXPECT_EQ(read(0x4210), 0x82);
    EXPECT_EQ(read(0x4210), 0x02);
    console->irq_flag = 1;
    EXPECT_EQ(read(0x4211), 0x80);
    EXPECT_EQ(read(0x4211), 0x00);
}

TEST_F(ConsoleRegisters, IrqFlagRules) {
    // H-IRQ at HTIME 100 (clock 400): an advance ending at 400 does not fire,
    // the next one starting there does.
    write(0x4207, 100);
    write(0x4208, 0);
    write(0x4200, 0x10);
    console_advance_beam(console, 400, true);
    EXPECT_EQ(console->irq_flag, 0);
    console_advance_beam(console, 1, true);
    EXPECT_EQ(console->irq_flag, 1);
    // Without detection nothing fires.
    EXPECT_EQ(read(0x4211), 0x80);
    // The read of $4211 has just lowered the flag and the beam stands at clock 401, so this full
    // line passes clock 400 of the next line. A 0 here is due to the false argument, not to the
    // position.
    console_advance_beam(console, kClocksPerLine, false);
    EXPECT_EQ(console->irq_flag, 0);
    // H-IRQ alone fires on every line.
    console_advance_beam(console, kClocksPerLine, true);
    EXPECT_EQ(console->irq_flag, 1);

    // A $4200 write keeping one timer keeps the flag; disabling both clears it.
    write(0x4200, 0x20);
    EXPECT_EQ(console->irq_flag, 1);
    write(0x4200, 0x80);
    EXPECT_EQ(console->irq_flag, 0);

    // HTIME 341 and above never fires (target past the line's end).
    write(0x4207, 0x55);
    // HTIME is nine bits over two registers: $01 and $55 make 341, and 341 x 4 = 1364 is one past
    // the line's last clock, 1363. A full frame shows that it fires on no line.
    write(0x4208, 0x01);
    write(0x4200, 0x10);
    console_advance_beam(console, kClocksPerFrame, true);
    EXPECT_EQ(console->irq_flag, 0);

    // V-IRQ alone: at the start of line VTIME.
    write(0x4200, 0x00);
    beam_to(console, 9, 1000);
    write(0x4209, 10);
    write(0x420A, 0);
    write(0x4200, 0x20);
    console_advance_beam(console, 363, true);
    EXPECT_EQ(console->irq_flag, 0); // now at line 9, clock 1363
    console_advance_beam(console, 2, true);
    EXPECT_EQ(console->irq_flag, 1);

    // Both: at HTIME on line VTIME only.
    write(0x4200, 0x00);
    beam_to(console, 9, 0);
    write(0x4207, 50);
    write(0x4208, 0);
    write(0x4200, 0x30);
    console_advance_beam(console, kClocksPerLine + 200, true);
    EXPECT_EQ(console->irq_flag, 0); // line 10, clock 200
    console_advance_beam(console, 1, true);
    EXPECT_EQ(console->irq_flag, 1);

    // Whole frames skipped at once still pass the IRQ position.
    write(0x4200, 0x00);
    write(0x4200, 0x30);
    beam_to(console, 11, 0);
    console_advance_beam(console, 5 * kClocksPerFrame, true);
    EXPECT_EQ(console->irq_flag, 1);
    EXPECT_EQ(console->vpos, 11);
    EXPECT_EQ(console->hpos, 0);
}

TEST_F(ConsoleRegisters, BeamFrameAndAutoJoypadBusyWindow) {
    write(0x4200, 0x01);
    console_advance_beam(console, kClocksPerLine * kVblankLine, true);
    EXPECT_EQ(console->vpos, kVblankLine);
    EXPECT_EQ(console->in_vblank, 1);
    EXPECT_EQ(read(0x4212) & 0x81, 0x80); // busy starts with the first step of line 225
    console_advance_beam(console, 1, true);
    EXPECT_EQ(console->auto_joypad_busy, kAutoJoypadClocks - 1);
    EXPECT_EQ(read(0x4212) & 0x81, 0x81);
    // One clock of the count is left after this, so busy still reads 1; the next clock ends it.
    // The $4212 reads in between cost no clocks because bridge_active is 1.
    console_advance_beam(console, kAutoJoypadClocks - 2, true);
    EXPECT_EQ(read(0x4212) & 0x01, 0x01);
    console_advance_beam(console, 1, true);
    EXPECT_EQ(read(0x4212) & 0x01, 0x00);

    // A whole frame from 0,0 returns to 0,0 having passed line 225.
    beam_to(console, 0, 0);
    console_advance_beam(console, kClocksPerFrame, true);
    EXPECT_EQ(console->vpos, 0);
    EXPECT_EQ(console->hpos, 0);
    EXPECT_EQ(console->in_vblank, 0);
    EXPECT_EQ(console->auto_joypad_busy, 0);

    // Disabling the read ends the busy time.
    beam_to(console, kVblankLine, 0);
    console_advance_beam(console, 10, true);
    EXPECT_NE(console->auto_joypad_busy, 0);
    write(0x4200, 0x00);
    EXPECT_EQ(console->auto_joypad_busy, 0);
}

// With bridge_active at 0, a read of $4212 first moves the beam 64 clocks and then answers, with
// H-blank in bit 6. Six more polls from 1024 make 1408, which is clock 44 of the next line.
TEST_F(ConsoleRegisters, HvbjoyPollingMovesTheBeamOutsideTheInterpreter) {
    beam_to(console, 100, 960);
    EXPECT_EQ(read(0x4212) & 0x40, 0x00); // interpreter active: the beam stays
    EXPECT_EQ(console->hpos, 960);
    g_sched.bridge_active = 0;
    uint64_t anchor = console->clock_anchor;
    EXPECT_EQ(read(0x4212) & 0x40, 0x40); // 960 + 64 = 1024
    EXPECT_EQ(console->hpos, 1024);
    EXPECT_EQ(console->clock_anchor, anchor);
    for (int i = 0; i < 6; i++) read(0x4212);
    EXPECT_EQ(console->vpos, 101);
    EXPECT_EQ(console->hpos, 1024 + 6 * 64 - kClocksPerLine);
}

TEST_F(ConsoleRegisters, AdvanceClockFollowsTheAnchor) {
    // console_advance_clock takes an absolute clock: the beam moves by its distance from
    // clock_anchor, and the anchor then becomes that clock. Here the distance is one line and 5
    // clocks.
    console->clock_anchor = 1000;
    console_advance_clock(console, 1000 + kClocksPerLine + 5);
    EXPECT_EQ(console->vpos, 1);
    EXPECT_EQ(console->hpos, 5);
    EXPECT_EQ(console->clock_anchor, 1000u + kClocksPerLine + 5);
    console_advance_clock(console, 10); // backwards: only the anchor moves
    EXPECT_EQ(console->vpos, 1);
    EXPECT_EQ(console->hpos, 5);
    EXPECT_EQ(console->clock_anchor, 10u);
    console_advance_clock(console, 20);
    EXPECT_EQ(console->hpos, 15);
    // More than 32 bits of clocks go in chunks.
    uint64_t span = 3ull * 0xFFFFFFFFull + 12345;
    console_advance_clock(console, 20 + span);
    uint64_t at = (kClocksPerLine + 15 + span) % kClocksPerFrame;
    EXPECT_EQ(console->vpos, at / kClocksPerLine);
    EXPECT_EQ(console->hpos, at % kClocksPerLine);
    EXPECT_EQ(console->clock_anchor, 20 + span);
}

// The clock's catch-up (its short paths within a line and into the next)
// leaves the beam, the IRQ flag and the auto-joypad count as the beam's own
// stepping does, around line ends, the IRQ's position, the vblank line and
// the frame's end.
TEST_F(ConsoleRegisters, AdvanceClockMatchesTheBeamsStepping) {
    struct Irq {
        uint8_t h, v;
        uint16_t htime, vtime;
    };
    const Irq irqs[] = {{0, 0, 0, 0},     {1, 0, 0, 0},     {1, 0, 100, 0},   {1, 0, 340, 0}, {1, 0, 341, 0},
                        {0, 1, 0, 101},   {0, 1, 0, 100},   {1, 1, 200, 101}, {1, 1, 5, 0},   {1, 1, 5, 262},
                        {0, 1, 0, 225}};
    const uint16_t lines[] = {0, 100, 224, 225, 226, 261};
    const uint16_t dots[] = {0, 1, 400, 1363};
    const uint32_t extra[] = {0, 1, 399, 400, 401, kClocksPerLine - 1, kClocksPerLine, kClocksPerLine + 7};
    for (const Irq& irq : irqs)
        for (uint16_t v : lines)
            for (uint16_t h : dots)
                for (int joypad = 0; joypad < 3; joypad++)
                    for (uint32_t more : extra)
                        for (int within = 0; within < 2; within++) {
                            // With within set, the length runs from 1 to the rest of the line: h =
                            // 400 and more = 1364 give 1364 % 964 + 1 = 401. Otherwise it is the
                            // rest of the line plus more. It is never 0.
                            const uint32_t left = within ? (more % (kClocksPerLine - h)) + 1 : kClocksPerLine - h + more;
                            beam_to(console, v, h);
                            console->h_irq_enable = irq.h;
                            console->v_irq_enable = irq.v;
                            console->htime = irq.htime;
                            console->vtime = irq.vtime;
                            console->irq_flag = 0;
                            console->auto_joypad_enable = joypad != 0;
                            console->auto_joypad_busy = joypad == 2 ? 300 : 0;
                            console->clock_anchor = 5000;
                            // The copy must be taken after the setup and before the console moves.
                            // It copies pointers, not what they point to, so both share one APU,
                            // DMA unit and cartridge; the checks below keep to plain fields.
                            ConsoleState ref = *console;
                            console_advance_beam(&ref, left, true);
                            console_advance_clock(console, 5000 + left);
                            SCOPED_TRACE(testing::Message() << "v=" << v << " h=" << h << " left=" << left
                                                            << " joypad=" << joypad << " htime=" << irq.htime
                                                            << " vtime=" << irq.vtime);
                            ASSERT_EQ(console->hpos, ref.hpos);
                            ASSERT_EQ(console->vpos, ref.vpos);
                            ASSERT_EQ(console->in_vblank, ref.in_vblank);
                            ASSERT_EQ(console->irq_flag, ref.irq_flag);
                            ASSERT_EQ(console->auto_joypad_busy, ref.auto_joypad_busy);
                            ASSERT_EQ(console->clock_anchor, 5000u + left);
                        }
}

TEST_F(ConsoleRegisters, WramPortReadsAndWrites) {
    // The markers sit on the last and first byte of the 128 KiB, so the two reads show the address
    // wrapping from $1FFFF to 0.
    wram[0x1FFFF] = 0xAB;
    wram[0] = 0xCD;
    write(0x2181, 0xFF);
    write(0x2182, 0xFF);
    write(0x2183, 0x03); // only bit 0 counts
    EXPECT_EQ(console->wram_port_address, 0x1FFFFu);
    EXPECT_EQ(read(0x2180), 0xAB);
    EXPECT_EQ(console->wram_port_address, 0u);
    EXPECT_EQ(read(0x2180), 0xCD);
    write(0x2180, 0x77);
    EXPECT_EQ(wram[1], 0x77);
    EXPECT_EQ(console->wram_port_address, 2u);

    // A port address beyond 17 bits (loaded or imported) is masked.
    console->wram_port_address = 0xFFFFFFFFu;
    EXPECT_EQ(read(0x2180), 0xAB);
    EXPECT_EQ(console->wram_port_address, 0u);
    console->wram_port_address = 0x12345678u;
    write(0x2180, 0x66);
    EXPECT_EQ(wram[0x05678], 0x66);
    EXPECT_EQ(console->wram_port_address, 0x05679u);
    EXPECT_EQ(read(0x2184), 0);
}

TEST_F(ConsoleRegisters, BbusAndBusRouting) {
    TestRom spec; // LoROM, 2 KiB SRAM
    load(spec);
    // PPU registers.
    write(0x2105, 0x09);
    g_links.ppu_read_values[0x3F] = 0x42;
    EXPECT_EQ(read(0x213F), 0x42);
    ASSERT_EQ(g_links.ppu_writes.size(), 1u);
    EXPECT_EQ(g_links.ppu_writes[0], (RegisterWrite{0x05, 0x09}));
    // APU ports: the sound CPU sees the port of the address, four mirrored
    // over $2140-$217F.
    write(0x2140, 0x11);
    write(0x217F, 0x22);
    EXPECT_EQ(g_links.apu_port_writes, (std::vector<LinkRecord>{{0, 0x11}, {3, 0x22}}));
    console->apu->out_ports[1] = 0x99;
    EXPECT_EQ(console_bus_read(console, 0x802145), 0x99);
    EXPECT_EQ(g_links.apu_port_reads, 1);

    // WRAM, its low mirror and the other banks.
    console_bus_write(console, 0x001234, 0x5A);
    EXPECT_EQ(wram[0x1234], 0x5A);
    EXPECT_EQ(console_bus_read(console, 0xBF1234), 0x5A);
    // $1234 & $7FF = $234 is where the byte would land had the write reached the 2 KiB SRAM.
    EXPECT_EQ(console->cart->sram[0x1234 & 0x7FF], 0); // the cartridge ignores it
    console_bus_write(console, 0x7F0001, 0x6B);
    EXPECT_EQ(wram[0x10001], 0x6B);
    EXPECT_EQ(console_bus_read(console, 0x7F0001), 0x6B);
    // Cartridge: SRAM and ROM.
    console_bus_write(console, 0x700010, 0x3C);
    EXPECT_EQ(console->cart->sram[0x10], 0x3C);
    EXPECT_EQ(console_bus_read(console, 0xF00010), 0x3C);
    EXPECT_EQ(console_bus_read(console, 0x008000), console->cart->rom[0]);
    // DMA registers and CPU registers.
    console_bus_write(console, 0x004372, 0x21);
    EXPECT_EQ(console->dma->channels[7].a1_address & 0xFF, 0x21);
    EXPECT_EQ(console_bus_read(console, 0x804372), 0x21);
    console_bus_write(console, 0x804202, 3);
    console_bus_write(console, 0x804203, 5);
    EXPECT_EQ(console_bus_read(console, 0x004216), 15);
    // Open addresses read 0.
    EXPECT_EQ(console_bus_read(console, 0x002190), 0);
    EXPECT_EQ(console_bus_read(console, 0x00421C), 0);
}

TEST_F(ConsoleRegisters, WrioReleaseLatchesTheCounters) {
    // A fall of bit 7 from 1 to 0 latches, which shows up as one read of $2137. The second write
    // of 0 has no edge and adds none.
    write(0x4201, 0x80);
    write(0x4201, 0x00);
    write(0x4201, 0x00);
    EXPECT_EQ(g_links.ppu_reads, std::vector<uint8_t>{0x37});
    EXPECT_EQ(read(0x4213), 0x00);
    write(0x4201, 0xFF);
    EXPECT_EQ(read(0x4213), 0x80);
}

TEST_F(ConsoleRegisters, HdmaEnableGoesToShadowAndChannels) {
    write(0x420C, 0x81);
    EXPECT_EQ(g_io.hdma_enable_shadow, 0x81);
    EXPECT_EQ(console->dma->channels[0].hdma_enable, 1);
    EXPECT_EQ(console->dma->channels[1].hdma_enable, 0);
    EXPECT_EQ(console->dma->channels[7].hdma_enable, 1);
    EXPECT_EQ(console->dma->pending, 0);
}

TEST_F(ConsoleRegisters, ApuCatchUpRunsWholeCycles) {
    // Whole cycles run and the fraction stays as credit. One call runs at most 10000 cycles and
    // drops the excess, so 25000 leaves 0; a negative or NaN credit becomes 0 with nothing run.
    struct Case {
        double credit;
        uint64_t steps;
        double left;
    } cases[] = {
        {2.75, 2, 0.75}, {0.5, 0, 0.5}, {-3.0, 0, 0.0}, {25000.0, 10000, 0.0}, {NAN, 0, 0.0},
    };
    for (const Case& c : cases) {
        const uint64_t apu_cycles = console->apu->total_cycles;
        console->apu_credit = c.credit;
        uint64_t calls0, cycles0, calls1, cycles1;
        console_catch_up_stats(&calls0, &cycles0);
        console_apu_catch_up(console);
        console_catch_up_stats(&calls1, &cycles1);
        EXPECT_EQ(console->apu->total_cycles - apu_cycles, c.steps) << c.credit;
        EXPECT_DOUBLE_EQ(console->apu_credit, c.left) << c.credit;
        EXPECT_EQ(calls1 - calls0, 1u);
        EXPECT_EQ(cycles1 - cycles0, c.steps);
    }
}

TEST_F(ConsoleRegisters, ResetValues) {
    console->pad1 = 0x0123;
    console->clock_anchor = 77;
    wram[5] = 9;
    console->htime = 3;
    console->wram_port_address = 99;
    // The argument 0 asks for a soft reset: WRAM, pad1 and the clock anchor survive, while the
    // timers go back to 511 and the port address to 0.
    console_reset(console, 0);
    EXPECT_EQ(wram[5], 9); // soft: WRAM kept
    EXPECT_EQ(console->htime, 511);
    EXPECT_EQ(console->vtime, 511);
    EXPECT_EQ(console->wram_port_address, 0u);
    EXPECT_EQ(console->pad1, 0x0123);
    EXPECT_EQ(console->clock_anchor, 77u);
    EXPECT_EQ(console->cpu->sp, 0x0100);
    EXPECT_EQ(console->cpu->flag_e, 1);
    EXPECT_EQ(console_read_status_io(0x4214), 0x01);
    console_write_status_io(0x4202, 2);
    console_write_status_io(0x4203, 4);
    EXPECT_EQ(console->product, 8);
    console_reset(console, 1);
    EXPECT_EQ(wram[5], 0);
}
