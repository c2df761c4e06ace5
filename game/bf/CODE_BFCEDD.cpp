// Release of a steel keg that hit a sprite while carried (X = the slot; run
// on from CODE_BFCEC6, jumped to from CODE_BFD11F): collision class 0, the
// carrying hero (index $1375,X - 2) carries nothing any more ($16F5 = 0;
// the keg's own $1375 keeps the hero's slot), Y speed $0500 (straight up),
// X speed and target 0, state word 7; RTL to the sprite pass without an
// animation tick.
//
// Effect form: the description gives the instructions at $BF:CEDD-$BF:CEF1
// and $BF:CEFB-$BF:CF07 but neither bytes nor an effect for the nine bytes
// at $BF:CEF2-$BF:CEFA between them, so the listing has a gap there and
// the body is written from the described steps (no calls: it yields only
// at its entry), charging the cycles of the listed instructions.
//
// gap: $BF:CEF2-$CEFA covered by no block
//
// precision: effect
//
//   $BF:CEDD  9E A1 11     STZ $11A1,X
//   $BF:CEE0  BD 75 13     LDA $1375,X
//   $BF:CEE3  A8           TAY
//   $BF:CEE4  88           DEY
//   $BF:CEE5  88           DEY
//   $BF:CEE6  A9 00 00     LDA #$0000
//   $BF:CEE9  99 F5 16     STA $16F5,Y
//   $BF:CEEC  A9 00 05     LDA #$0500
//   $BF:CEEF  9D F1 0E     STA $0EF1,X
//
//   $BF:CEFB  9E 89 0E     STZ $0E89,X
//   $BF:CEFE  9E 25 0F     STZ $0F25,X
//   $BF:CF01  A9 07 00     LDA #$0007
//   $BF:CF04  9D 29 10     STA $1029,X
//   $BF:CF07  6B           RTL
#include "recomp_labels.h"

namespace CODE_BFCEDD_ns {

KIT_EFFECT_BODY(release) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0xBD, 0xA8, 0x88, 0x88, 0xA9, 0x99, 0xA9, 0x9D}));
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0xA9, 0x9D, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                         // STZ $11A1,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x1375)));     // LDA $1375,X
    kit_tay16(cpu);                                                   // TAY
    kit_dey16(cpu);                                                   // DEY
    kit_dey16(cpu);                                                   // DEY
    kit_lda16(cpu, 0x0000);                                           // LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F5), cpu->a);                    // STA $16F5,Y
    kit_lda16(cpu, 0x0500);                                           // LDA #$0500
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                    // STA $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                         // STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                         // STZ $0F25,X
    kit_lda16(cpu, 0x0007);                                           // LDA #$0007
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                    // STA $1029,X
    KIT_RTL(at);                                                      // RTL
}

} // namespace CODE_BFCEDD_ns

int CODE_BFCEDD_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFCEDD_M0X0", 0xBFCEDD, CODE_BFCEDD_ns::release);
}
