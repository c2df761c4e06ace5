// Speed split of the path follower: the minor axis's speed from the minor
// distance m (A), the major distance M (Y) and the path speed S ($13E9,X AND
// $7FFF), with the console's multiplier and divider. m is halved until it is
// below $0100 (the scale Y, from 4, counts up), m x (S >> 4) is multiplied
// ($4202/$4203, product at $4216) and set as the dividend ($4204/$4205);
// M = 0 returns 0 undivided; M is halved until below $0100 (Y counts down)
// and divides ($4206, quotient at $4214). Y = 0 returns the quotient; a
// positive Y shifts it left Y + 1 times (Y ends $FFFF); a negative Y halves
// it once (Y ends 0). Near return; X kept.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// gap: $B6:ABBE-$ABF7 covered by no block: the stated returns at $B6:AC02, $AC06 and $AC0E fix
// the tail from the quotient read at $B6:ABF8 on (the Y test and the two shift paths, in the one
// order that meets them), and the steps from the multiplier's operand store to the divisor store
// take 37 to 49 of the 58 bytes before it (by the widths of the three byte stores); the other 9 to
// 21 bytes are no described step (the waits the multiplier and the divider need would lie there,
// but the steps do not give them), so the routine's blocks cannot be listed through it. The
// stretches that fit are listed: the scale loop $B6:ABB1-$ABBD and the tail $B6:ABF8-$AC0E.
//
// precision: effect
//
//   $B6:ABB1  5A           PHY
//   $B6:ABB2  A0 04 00     LDY #$0004
//   $B6:ABB5  C9 00 01     CMP #$0100
//   $B6:ABB8  90 04        BCC $ABBE
//   $B6:ABBA  4A           LSR A
//   $B6:ABBB  C8           INY
//   $B6:ABBC  80 F7        BRA $ABB5
//
//   $B6:ABF8  AD 14 42     LDA $4214
//   $B6:ABFB  C0 00 00     CPY #$0000
//   $B6:ABFE  30 07        BMI $AC07
//   $B6:AC00  D0 08        BNE $AC0A
//   $B6:AC02  60           RTS
//   $B6:AC03  A0 00 00     LDY #$0000
//   $B6:AC06  60           RTS
//   $B6:AC07  4A           LSR A
//   $B6:AC08  80 F9        BRA $AC03
//   $B6:AC0A  0A           ASL A
//   $B6:AC0B  88           DEY
//   $B6:AC0C  10 FC        BPL $AC0A
//   $B6:AC0E  60           RTS
#include "recomp_labels.h"
#include "wram/line_platform.h"

namespace CODE_B6ABB1_ns {

using namespace wram::line_platform;

KIT_EFFECT_BODY(speed_split) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5A, 0xA0}));
    kit_phy16(cpu);                                                         // PHY
    kit_ldy16(cpu, 0x0004);                                                 // LDY #4
    for (;;) {                                                              // at most 8 passes
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0x90}));
        kit_cmp16(cpu, 0x0100);                                             // CMP #$0100
        if (!cpu->flag_c) break;                                            // BCC
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4A, 0xC8, 0x80}));
        kit_lsr_a16(cpu);                                                   // LSR A
        kit_iny16(cpu);                                                     // INY
        kit_charge_branch(cpu, at);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW8, kW16, {0x8D}) +
                            kit_cycles(kW16, kW16, {0xBD, 0x29, 0x4A, 0x4A, 0x4A, 0x4A}) +
                            kit_cycles(kW8, kW16, {0x8D}) + kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x68, 0xD0}));
    kit_wr8(cpu, kit_abs(cpu, 0x4202), static_cast<uint8_t>(cpu->a));      // STA $4202 (byte)
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, PathMode)));                // LDA $13E9,X
    kit_and16(cpu, 0x7FFF);                                                 // AND #$7FFF
    kit_lsr_a16(cpu);                                                       // LSR A x4
    kit_lsr_a16(cpu);
    kit_lsr_a16(cpu);
    kit_lsr_a16(cpu);
    kit_wr8(cpu, kit_abs(cpu, 0x4203), static_cast<uint8_t>(cpu->a));      // STA $4203 (byte)
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));                    // LDA $4216
    kit_wr16(cpu, kit_abs(cpu, 0x4204), cpu->a);                            // STA $4204
    kit_pla16(cpu);                                                         // PLA
    if (cpu->flag_z) {                                                      // BNE divide
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(0xB6AC02);
    }
    kit_charge_branch(cpu, at);
    for (;;) {                                                              // at most 8 passes
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0x90}));
        kit_cmp16(cpu, 0x0100);                                             // CMP #$0100
        if (!cpu->flag_c) break;                                            // BCC
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4A, 0x88, 0x80}));
        kit_lsr_a16(cpu);                                                   // LSR A
        kit_dey16(cpu);                                                     // DEY
        kit_charge_branch(cpu, at);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW8, kW16, {0x8D}) + kit_cycles(kW16, kW16, {0xAD, 0xC0, 0x30}));
    kit_wr8(cpu, kit_abs(cpu, 0x4206), static_cast<uint8_t>(cpu->a));      // STA $4206 (byte)
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4214)));                    // LDA $4214
    kit_cpy16(cpu, 0x0000);                                                 // CPY #0
    if (cpu->flag_n) {                                                      // BMI halve
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4A, 0x80, 0xA0, 0x60}));
        kit_lsr_a16(cpu);                                                   // LSR A
        kit_charge_branch(cpu, at);                                         // BRA
        kit_ldy16(cpu, 0x0000);                                             // LDY #0
        KIT_RTS(0xB6AC06);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xD0}));
    if (cpu->flag_z) {                                                      // BNE shift
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(0xB6AC02);
    }
    kit_charge_branch(cpu, at);
    do {                                                                    // Y + 1 shifts, Y <= 12
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x0A, 0x88, 0x10}));
        kit_asl_a16(cpu);                                                   // ASL A
        kit_dey16(cpu);                                                     // DEY
        if (!cpu->flag_n) kit_charge_branch(cpu, at);                       // BPL
    } while (!cpu->flag_n);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6AC0E);
}

} // namespace CODE_B6ABB1_ns

int CODE_B6ABB1_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6ABB1_M0X0", 0xB6ABB1, CODE_B6ABB1_ns::speed_split);
}
