// Caption measure: with an 8-bit accumulator, n = the cells of the line at
// DP $7A (bank DB) up to its first byte with bit 7 set; then, 16-bit, DP
// $4C = $0080 - 4n (formed as 4n negated plus $0080 plus the carry of the
// second shift), the x that centres the line. Every pass of the search is a
// pass at the label's address: a line without an end byte ends in the frame
// watchdog's abort.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// labels fix their lengths.
//
// precision: effect
//
//   $81:D39B  E2 20        SEP #$20
//   $81:D39D  A0 00 00     LDY #$0000
//   $81:D3A0  B1 7A        LDA ($7A),Y
//   $81:D3A2  30 03        BMI $D3A7
//   $81:D3A4  C8           INY
//   $81:D3A5  80 F9        BRA $D3A0
//   $81:D3A7  C8           INY
//   $81:D3A8  C2 20        REP #$20
//   $81:D3AA  98           TYA
//   $81:D3AB  0A           ASL A
//   $81:D3AC  0A           ASL A
//   $81:D3AD  49 FF FF     EOR #$FFFF
//   $81:D3B0  1A           INC A
//   $81:D3B1  69 80 00     ADC #$0080
//   $81:D3B4  85 4C        STA $4C
//   $81:D3B6  60           RTS
#include "recomp_labels.h"

namespace CODE_81D39B_ns {

KIT_EFFECT_BODY(measure) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW8, kW16, {0xE2, 0xA0}));
    kit_sep(cpu, 0x20);
    kit_ldy16(cpu, 0x0000);
    for (;;) {
        KIT_BLOCK(kf_.entry_addr, kit_cycles(kW8, kW16, {0xB2, 0x30}));
        kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_y(cpu, 0x7A)));
        if (cpu->flag_n) break;
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW8, kW16, {0xC8, 0x80}) + 1);
        kit_iny16(cpu);
    }
    kit_charge(cpu, kf_.entry_addr,
               1 + kit_cycles(kW8, kW16, {0xC8, 0xC2}) + kit_cycles(kW16, kW16, {0x98, 0x0A, 0x0A, 0x49, 0x1A, 0x69, 0x85, 0x60}));
    kit_iny16(cpu);
    kit_rep(cpu, 0x20);
    kit_tya16(cpu);
    kit_asl_a16(cpu);
    kit_asl_a16(cpu);
    kit_eor16(cpu, 0xFFFF);
    kit_inc_a16(cpu);
    kit_adc16(cpu, 0x0080);
    kit_wr16(cpu, kit_dp(cpu, 0x4C), cpu->a);
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_81D39B_ns

int CODE_81D39B_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81D39B_M0X0", 0x81D39B, CODE_81D39B_ns::measure); }
