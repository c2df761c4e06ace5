// Blinking cursor of four mirrored 8 x 8 quarters centred on the packed screen
// position P in X, written as four OAM entries at Y (through the data bank): W
// = $3062 XOR (FrameCounter bit 2 moved to bit 9), kept in dp $76; entries {P,
// W}, {P - $0007, W | $4000}, {P - $0700, W | $8000} and {P - $0707, W |
// $C000}. Y = A = Y + 16; X kept. RTS.
//
// At a full buffer no entry is written that would start at or past $0400: the
// drawer stops there, and Y and A give the end of the entries written. The
// console's code has no such test (the listed bytes are its steps); the body
// adds it.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 200 bytes before the next label ($BC:B4A6), which stay unlisted.
//
// precision: effect
//
//   $BC:B392  A5 28        LDA $28
//   $BC:B394  29 04 00     AND #$0004
//   $BC:B397  EB           XBA
//   $BC:B398  4A           LSR A
//   $BC:B399  49 62 30     EOR #$3062
//   $BC:B39C  85 76        STA $76
//   $BC:B39E  8A           TXA
//   $BC:B39F  99 00 00     STA $0000,Y
//   $BC:B3A2  A5 76        LDA $76
//   $BC:B3A4  99 02 00     STA $0002,Y
//   $BC:B3A7  8A           TXA
//   $BC:B3A8  38           SEC
//   $BC:B3A9  E9 07 00     SBC #$0007
//   $BC:B3AC  99 04 00     STA $0004,Y
//   $BC:B3AF  A5 76        LDA $76
//   $BC:B3B1  09 00 40     ORA #$4000
//   $BC:B3B4  99 06 00     STA $0006,Y
//   $BC:B3B7  8A           TXA
//   $BC:B3B8  38           SEC
//   $BC:B3B9  E9 00 07     SBC #$0700
//   $BC:B3BC  99 08 00     STA $0008,Y
//   $BC:B3BF  A5 76        LDA $76
//   $BC:B3C1  09 00 80     ORA #$8000
//   $BC:B3C4  99 0A 00     STA $000A,Y
//   $BC:B3C7  8A           TXA
//   $BC:B3C8  38           SEC
//   $BC:B3C9  E9 07 07     SBC #$0707
//   $BC:B3CC  99 0C 00     STA $000C,Y
//   $BC:B3CF  A5 76        LDA $76
//   $BC:B3D1  09 00 C0     ORA #$C000
//   $BC:B3D4  99 0E 00     STA $000E,Y
//   $BC:B3D7  98           TYA
//   $BC:B3D8  18           CLC
//   $BC:B3D9  69 10 00     ADC #$0010
//   $BC:B3DC  A8           TAY
//   $BC:B3DD  60           RTS
#include "recomp_labels.h"

namespace CODE_BCB392_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x28)));  // LDA $28
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0004);  // AND #$0004
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xEB)); kit_xba(cpu);  // XBA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x49)); kit_eor16(cpu, 0x3062);  // EOR #$3062
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x76), cpu->a);  // STA $76
    if (cpu->y >= 0x0400) goto L_full;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8A)); kit_txa16(cpu);  // TXA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);  // STA $0000,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x76)));  // LDA $76
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);  // STA $0002,Y
    if (cpu->y + 4u >= 0x0400) { kit_ldy16(cpu, static_cast<uint16_t>(cpu->y + 4)); goto L_full; }
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8A)); kit_txa16(cpu);  // TXA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE9)); kit_sbc16(cpu, 0x0007);  // SBC #$0007
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0004), cpu->a);  // STA $0004,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x76)));  // LDA $76
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x09)); kit_ora16(cpu, 0x4000);  // ORA #$4000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0006), cpu->a);  // STA $0006,Y
    if (cpu->y + 8u >= 0x0400) { kit_ldy16(cpu, static_cast<uint16_t>(cpu->y + 8)); goto L_full; }
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8A)); kit_txa16(cpu);  // TXA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE9)); kit_sbc16(cpu, 0x0700);  // SBC #$0700
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0008), cpu->a);  // STA $0008,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x76)));  // LDA $76
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x09)); kit_ora16(cpu, 0x8000);  // ORA #$8000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x000A), cpu->a);  // STA $000A,Y
    if (cpu->y + 12u >= 0x0400) { kit_ldy16(cpu, static_cast<uint16_t>(cpu->y + 12)); goto L_full; }
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8A)); kit_txa16(cpu);  // TXA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE9)); kit_sbc16(cpu, 0x0707);  // SBC #$0707
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x000C), cpu->a);  // STA $000C,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x76)));  // LDA $76
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x09)); kit_ora16(cpu, 0xC000);  // ORA #$C000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x000E), cpu->a);  // STA $000E,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x98)); kit_tya16(cpu);  // TYA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x69)); kit_adc16(cpu, 0x0010);  // ADC #$0010
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA8)); kit_tay16(cpu);  // TAY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
    L_full:  // the buffer is full: Y ends the entries written
        kit_tya16(cpu);
        KIT_RTS(e);
}

} // namespace CODE_BCB392_ns

int CODE_BCB392_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB392_M0X0", 0xBCB392, CODE_BCB392_ns::body); }
