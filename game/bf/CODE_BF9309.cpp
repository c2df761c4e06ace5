// Puts one slot (X) at display priority 2: bits 12-13 of its attribute
// word $0C69 become 2 ($3A40 becomes $2A40), every other bit stays. A
// returns the new word.
//
// extent: $BF:9309-$9315, the routine's stated addresses
// free bytes: none
// stated at: $BF:9315 RTS
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; the range $9309-$9315 fixes
// their lengths.
//
//   $BF:9309  BD 69 0C     LDA $0C69,X
//   $BF:930C  29 FF CF     AND #$CFFF
//   $BF:930F  09 00 20     ORA #$2000
//   $BF:9312  9D 69 0C     STA $0C69,X
//   $BF:9315  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9309_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9309_M0X0", 0xBF9309);

    KIT_BLOCK(0xBF9309, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x09, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9309, 0x0C69))); // $BF:9309  LDA $0C69,X
    kit_and16<kNoFlags>(cpu, 0xCFFF);                                    // $BF:930C  AND #$CFFF
    kit_ora16(cpu, 0x2000);                                              // $BF:930F  ORA #$2000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:9312  STA $0C69,X
    KIT_RTS(0xBF9315);                                                   // $BF:9315  RTS
}
