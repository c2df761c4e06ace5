// Element OAM output pass, once per gameplay frame (RTL, the caller's data
// bank kept): with the data bank $B8 and OamWritePointer below $0400, points
// the WRAM data port ($2181 word, $2183 word 0) at the next free entry n,
// sets OamHighTableCursor (dp $52) = $60 + n / 4 and turns the group's
// high-table byte ($03A0 + cursor, through the mirror) into the accumulator
// form (dp $64): AND OamHighMaskTable[n AND 3] ($B8:B910), OR
// OamHighMarkerTable[n AND 3] ($B8:B914), rotated left two bits at a time
// until a pair leaves the carry set; dp $4C = n, dp $55 = $7E. Then the walk
// CODE_B8B918 (JSR at $B8:B8DB). Unless the cursor reached $80 (the shadow
// full), the partial group is flushed: its byte shifted right two bits at a
// time until the marker leaves, stored at $0400 + group, and
// OamWritePointer = the group's first entry + 4 per entry present.
//
// Described by its steps and its call site, without block addresses or
// bytes: it yields only at its entry, holds the yield barrier while it runs
// and calls the walk from its site (effect form).
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B8B89F_ns {

uint16_t dpw(RecompCpu* cpu, uint8_t off) { return kit_rd16(cpu, kit_dp(cpu, off)); }
void dps(RecompCpu* cpu, uint8_t off, uint16_t v) { kit_wr16(cpu, kit_dp(cpu, off), v); }
void dpsb(RecompCpu* cpu, uint8_t off, uint8_t v) { kit_wr8(cpu, kit_dp(cpu, off), v); }
uint8_t rd8(RecompCpu* cpu, uint16_t a) { return static_cast<uint8_t>(kit_rd8(cpu, kit_abs(cpu, a))); }

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0xA5, 0xC9, 0x90}));
    kit_phb(cpu);
    kit_phk(cpu);
    kit_plb(cpu);
    const uint16_t pointer = dpw(cpu, 0x8E);
    kit_lda16(cpu, pointer);
    if (pointer < 0x0400) {
        // 3.-8. Open the output state.
        kit_charge(cpu, e, 70);
        kit_wr16(cpu, kit_abs(cpu, 0x2181), pointer);
        kit_wr16(cpu, kit_abs(cpu, 0x2183), 0);
        const uint8_t n = static_cast<uint8_t>(static_cast<uint16_t>(pointer - 0x0200) >> 2);
        dpsb(cpu, 0x4C, n);
        const uint8_t p = n & 3;
        const uint8_t cursor = static_cast<uint8_t>(((n ^ p) >> 2) + 0x60);
        dpsb(cpu, 0x52, cursor);
        uint8_t a = static_cast<uint8_t>((rd8(cpu, static_cast<uint16_t>(0x03A0 + cursor)) & rd8(cpu, 0xB910 + p)) |
                                         rd8(cpu, 0xB914 + p));
        unsigned carry = 1;
        for (;;) {
            for (int i = 0; i < 2; ++i) {
                const unsigned out = a >> 7;
                a = static_cast<uint8_t>((a << 1) | carry);
                carry = out;
            }
            if (carry) break;
        }
        dpsb(cpu, 0x64, a);
        dpsb(cpu, 0x55, 0x7E);
        kit_ldx16(cpu, cursor);
        kit_ldy16(cpu, p);
        kit_lda16(cpu, a);
        KIT_JSR(lbl::CODE_B8B918, 0xB8B8DB);

        // 10., 11. Flush the partial group.
        kit_charge(cpu, e, 40);
        const uint16_t w = dpw(cpu, 0x52);
        if (!(w & 0x0080)) {
            const uint16_t g = static_cast<uint16_t>((w - 0x60) & 0x1F);
            uint16_t ptr = static_cast<uint16_t>(0x0200 + 16 * g);
            uint16_t x = 4;
            uint8_t acc = static_cast<uint8_t>(dpw(cpu, 0x64));
            for (;;) {
                --x;
                const unsigned out = (acc >> 1) & 1;
                acc = static_cast<uint8_t>(acc >> 2);
                if (out) break;
            }
            kit_wr8(cpu, kit_abs(cpu, static_cast<uint16_t>(0x0400 + g)), acc);
            ptr = static_cast<uint16_t>(ptr + 4 * x);
            dps(cpu, 0x8E, ptr);
            kit_ldx16(cpu, x);
            kit_ldy16(cpu, g);
            kit_lda16(cpu, ptr);
        }
    }
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);
    KIT_RTL(e);
}

} // namespace CODE_B8B89F_ns

int CODE_B8B89F_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B8B89F_M0X0", 0xB8B89F, CODE_B8B89F_ns::body); }
