// Turn back at a wall: on a wall contact that began in this frame
// (CODE_BFD33F) bit 14 of the attribute word $0C69,X is inverted, the
// target X speed and the X speed become $0380, negated ($FC80) when the
// new bit 14 is set, the impact sound plays (CODE_BFD212) and the carry is
// set; otherwise carry clear and nothing changes. X = the slot on return.
//
// Described by its steps without block addresses: it yields
// only at its entry, and its calls push the kit's rule return address.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D1C3  20 3F D3     JSR $D33F
//   $BF:D1C6  90 20        BCC $D1E8
//   $BF:D1C8  BD 69 0C     LDA $0C69,X
//   $BF:D1CB  49 00 40     EOR #$4000
//   $BF:D1CE  9D 69 0C     STA $0C69,X
//   $BF:D1D1  A9 80 03     LDA #$0380
//   $BF:D1D4  3C 69 0C     BIT $0C69,X
//   $BF:D1D7  50 04        BVC $D1DD
//   $BF:D1D9  49 FF FF     EOR #$FFFF
//   $BF:D1DC  1A           INC A
//   $BF:D1DD  9D 25 0F     STA $0F25,X
//   $BF:D1E0  9D 89 0E     STA $0E89,X
//   $BF:D1E3  20 12 D2     JSR $D212
//   $BF:D1E6  38           SEC
//   $BF:D1E7  60           RTS
//   $BF:D1E8  18           CLC
//   $BF:D1E9  60           RTS
#include "recomp_labels.h"

namespace CODE_BFD1C3_ns {

KIT_EFFECT_BODY(turn_back) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFD33F); // JSR $D33F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (!cpu->flag_c) {               // BCC to the CLC, RTS
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x60}));
        kit_clc(cpu); // CLC
        KIT_RTS(at);  // RTS
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D, 0xA9, 0x3C, 0x50}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0C69)));   // LDA $0C69,X
    kit_eor16(cpu, 0x4000);                                          // EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                   // STA $0C69,X
    kit_lda16(cpu, 0x0380);                                          // LDA #$0380
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0C69)));   // BIT $0C69,X
    if (cpu->flag_v) {                                               // BVC not taken
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49, 0x1A}));
        kit_eor16(cpu, 0xFFFF); // EOR #$FFFF
        kit_inc_a16(cpu);       // INC A
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a); // STA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a); // STA $0E89,X
    KIT_EFFECT_JSR(lbl::CODE_BFD212);              // JSR $D212
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu); // SEC
    KIT_RTS(at);  // RTS
}

} // namespace CODE_BFD1C3_ns

int CODE_BFD1C3_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD1C3_M0X0", 0xBFD1C3, CODE_BFD1C3_ns::turn_back);
}
