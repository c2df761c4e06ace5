// Register set-up helpers of bank $B8: the PPU, CPU I/O and DMA register
// reset (CODE_B8819F), the effect-state and mode-7 clear (CODE_B88133) and
// the restart into the power-on sequence (CODE_B89618).
#include "listing_check.h"
#include "routine_harness.h"

#include "snes/system/console.h"
#include "snes/ppu/ppu.h"

#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;

// Each test fills registers or memory with non-zero values, runs one helper and compares the I/O
// writes in their exact order, then the state they leave in the console. The order matters because
// several PPU registers take two writes or share a latch, and because the later writes replace
// values that an earlier loop cleared.
class RegisterResetTest : public routine_test::RoutineTest {
protected:
    // A has $FF in its low byte and $12 in its high byte, so an 8-bit clear of A can be told from
    // a 16-bit one.
    static Entry long_entry() {
        Entry e;
        e.jsl = true;
        e.db = 0x80;
        e.a = 0x12FF;
        e.x = 0x3456;
        e.y = 0x789A;
        return e;
    }
};

TEST_F(RegisterResetTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_B8819F", "CODE_B88133", "CODE_B89618"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(RegisterResetTest, PpuAndDmaResetWritesTheFixedState) {
    // The non-zero start values make each cleared register visible. tmw and tsw belong to $212E
    // and $212F, just past the cleared range, and must survive.
    console_init([](ConsoleState* c) {
        c->ppu->tmw = 0x1F;
        c->ppu->tsw = 0x0E;
        c->ppu->hofs[3] = 0x0123;
        c->ppu->m7_matrix[0] = 0x0456;
        c->ppu->mem.cgram[0] = 0x7FFF;
    });
    Entry e = long_entry();
    Outcome o = run_differential(lbl::CODE_B8819F, e);

    std::vector<IoWrite> want;
    // Each of the 45 registers is written twice in a row, which completes the write-twice ones
    // such as the scrolls. As $2121 is 0 by the time $2122 gets its pair, colour 0 becomes 0.
    for (uint16_t r = 0x2101; r <= 0x212D; ++r) want.insert(want.end(), {{r, 0x00}, {r, 0x00}});
    // The range takes in the multiplier and divider operands, so it also starts a multiplication
    // and a division by zero, whose results are checked below.
    for (uint16_t r = 0x4202; r <= 0x420C; ++r) want.push_back({r, 0x00});
    // These come after the clearing loops because they set registers to their resting values,
    // $2100 = $8F being forced blank; before the loops, those inside the cleared range would be
    // zeroed again.
    want.insert(want.end(), {{0x2100, 0x8F}, {0x2115, 0x80}, {0x211A, 0x80}, {0x2131, 0x00}, {0x2133, 0x00},
                             {0x4200, 0x00}, {0x4201, 0xFF}, {0x2132, 0xE0}, {0x2130, 0x30}, {0x2106, 0x00}});
    for (uint16_t r : {0x210D, 0x210F, 0x2111, 0x210E, 0x2110, 0x2112})
        want.insert(want.end(), {{r, 0x00}, {r, 0x00}});
    // The register number is the outer loop and counts down, the channel the inner one: $430A,
    // $431A to $437A, then $4309, and $4370 last.
    for (int reg = 10; reg >= 0; --reg)
        for (int ch = 0; ch < 8; ++ch) want.push_back({static_cast<uint16_t>(0x4300 + 16 * ch + reg), 0x00});
    EXPECT_EQ(o.io, want);

    EXPECT_EQ(o.cpu.a, 0x1200); // low byte 0, high byte kept
    // X and the N flag fit a counter that ran from 10 down past 0.
    EXPECT_EQ(o.cpu.x, 0xFFFF);
    EXPECT_EQ(o.cpu.y, 0x009A); // 8-bit index registers clear the high byte
    EXPECT_TRUE(o.cpu.flag_n);
    EXPECT_FALSE(o.cpu.flag_z);
    EXPECT_FALSE(o.cpu.flag_m);
    EXPECT_FALSE(o.cpu.flag_x);

    const PpuState* p = console->ppu;
    EXPECT_EQ(p->inidisp, 0x8F);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p->hofs[i], 0) << i;
        EXPECT_EQ(p->vofs[i], 0) << i;
        EXPECT_EQ(p->m7_matrix[i], 0) << i;
    }
    EXPECT_EQ(p->tmw, 0x1F);
    EXPECT_EQ(p->tsw, 0x0E);
    EXPECT_EQ(p->mem.cgram[0], 0);
    EXPECT_EQ(console->quotient, 0xFFFF); // 0 / 0
    EXPECT_EQ(console->product, 0);
    expect_every_yield_resumes(lbl::CODE_B8819F, e);

    // 5, 45 x 16 (44 taken), 2, 11 x 11 (10 taken), 109, 11 x 44 (10 taken), 9.
    Outcome d = run_direct(CODE_B8819F_M0X0, lbl::CODE_B8819F, e);
    // A loop's branch is taken once less than its passes, so 45 passes add 44 cycles and 11 add
    // 10. The sum is 1514 cycles, 9084 clocks.
    EXPECT_EQ(d.clocks, (5 + 45 * 16 + 44 + 2 + 11 * 11 + 10 + 109 + 11 * 44 + 10 + 9) * 6ull);
}

TEST_F(RegisterResetTest, EffectStateAndMode7Clear) {
    // Each filled range reaches past the part to be cleared on both sides, so a clear that is one
    // byte too long or too short fails.
    for (uint32_t a = 0x1DF1; a <= 0x1E02; a += 2) wram_word(a, 0xA5A5);
    for (uint32_t a = 0xE0; a <= 0xEF; ++a) wram_byte(a, 0x5C);
    for (uint32_t a = 0x4C; a <= 0x53; ++a) wram_byte(a, 0x3D);
    console_init([](ConsoleState* c) {
        // The mode-7 registers share this latch: the first write combines its 0 as the high byte
        // with the old $5A as the low byte, then leaves 0 in the latch for the writes that follow.
        c->ppu->m7_latch = 0x5A;
        c->ppu->cgram_addr = 0x33;
        c->ppu->m7_matrix[1] = 0x1111;
    });
    Entry e = long_entry();
    Outcome o = run_differential(lbl::CODE_B88133, e);
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x211B, 0}, {0x211C, 0}, {0x211D, 0}, {0x211E, 0}, {0x211F, 0},
                                          {0x2120, 0}, {0x2120, 0}, {0x2121, 0}}));
    for (uint32_t a = 0x1DF1; a <= 0x1E02; ++a) {
        // Twelve bytes, $1DF5-$1E00, are cleared; the four before and the two after keep $A5.
        bool cleared = a >= 0x1DF5 && a <= 0x1E00;
        EXPECT_EQ(o.wram[a], cleared ? 0x00 : 0xA5) << std::hex << a;
    }
    for (uint32_t a = 0xE0; a <= 0xEF; ++a) EXPECT_EQ(o.wram[a], a >= 0xE1 && a <= 0xEE ? 0 : 0x5C) << std::hex << a;
    for (uint32_t a = 0x4C; a <= 0x53; ++a) EXPECT_EQ(o.wram[a], a <= 0x51 ? 0 : 0x3D) << std::hex << a;
    // The routine gives A, X and Y back unchanged.
    EXPECT_EQ(o.cpu.a, e.a);
    EXPECT_EQ(o.cpu.x, e.x);
    EXPECT_EQ(o.cpu.y, e.y);
    const PpuState* p = console->ppu;
    EXPECT_EQ(p->m7_matrix[0], 0x005A); // the old latch as the low byte
    EXPECT_EQ(p->m7_matrix[1], 0);
    EXPECT_EQ(p->m7_matrix[2], 0);
    EXPECT_EQ(p->m7_matrix[3], 0);
    EXPECT_EQ(p->m7_centre[0], 0);
    EXPECT_EQ(p->m7_centre[1], 0);
    EXPECT_EQ(p->m7_latch, 0);
    EXPECT_EQ(p->cgram_addr, 0);
    expect_every_yield_resumes(lbl::CODE_B88133, e);
}

TEST_F(RegisterResetTest, RestartJumpsIntoThePowerOnStart) {
    Entry e = long_entry();
    e.tail_jump = true; // entered by a jump, as from the sequencer
    // Stop after stop, as the yield walk does, until the run stops at the
    // power-on start (the start itself runs on into the power-on sequence).
    Outcome o;
    // Each turn enters the routine again with a deadline one clock past the last stop, so it gets
    // at least one yield further. The cap of four ends the loop if the start is never reached, and
    // the check of stop_pc then fails.
    uint64_t deadline = 1;
    for (int stop = 0; stop < 4; ++stop) {
        o = run_translated(lbl::CODE_B89618, e, deadline);
        if (o.stop_pc == 0x808047) break;
        deadline = o.cpu.master_clock + 1;
    }
    EXPECT_EQ(o.stop_pc, 0x808047u);
    // HDMA is switched off first, then interrupts, with automatic joypad reading left on, and
    // after that the screen is blanked.
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x420C, 0x00}, {0x4200, 0x01}, {0x2100, 0x8F}, {0x2101, 0x00},
                                          {0x2133, 0x00}}));
    EXPECT_EQ(o.cpu.s, 0x01FC); // the caller's JSL frame only: nothing pushed or pulled
    EXPECT_FALSE(o.cpu.flag_m);
    EXPECT_FALSE(o.cpu.flag_x);
    EXPECT_EQ(o.cpu.db, 0x80);
}

} // namespace
