// Span editor: on a new press of R ($0504 bit 4) CameraSpanIndex steps forward
// by one unless the next record (X + 8 from CODE_BCB041, through the data
// bank) is the end record $FFFF; then it falls into CODE_BCB040, which
// returns.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:B02A-$B03F the forms of the steps: the shortest that spell them (shortest)
// extent: $BC:B02A-$B03F, the routine's stated addresses, up to the next label CODE_BCB040
//
// precision: reconstructed
//
//   $BC:B02A  AD 04 05     LDA $0504
//   $BC:B02D  29 10 00     AND #$0010
//   $BC:B030  F0 0E        BEQ $B040
//   $BC:B032  20 41 B0     JSR $B041
//   $BC:B035  BD 08 00     LDA $0008,X
//   $BC:B038  C9 FF FF     CMP #$FFFF
//   $BC:B03B  F0 03        BEQ $B040
//   $BC:B03D  EE F9 1A     INC $1AF9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB02A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB02A_M0X0", 0xBCB02A);

    KIT_BLOCK(0xBCB02A, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));       // $BC:B02A  LDA $0504
    kit_and16(cpu, 0x0010);                                              // $BC:B02D  AND #$0010
    if (kit_branch(cpu, 0xBCB02A, cpu->flag_z)) KIT_JMP(lbl::CODE_BCB040, 0xBCB030); // $BC:B030  BEQ $B040

    KIT_BLOCK(0xBCB032, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB041, 0xBCB032);                                 // $BC:B032  JSR $B041

    KIT_BLOCK(0xBCB035, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB035, 0x0008))); // $BC:B035  LDA $0008,X
    kit_cmp16(cpu, 0xFFFF);                                              // $BC:B038  CMP #$FFFF
    if (kit_branch(cpu, 0xBCB035, cpu->flag_z)) KIT_JMP(lbl::CODE_BCB040, 0xBCB03B); // $BC:B03B  BEQ $B040

    KIT_BLOCK(0xBCB03D, kit_cycles(kW16, kW16, {0xEE}));
    kit_inc16(cpu, kit_abs(cpu, 0x1AF9));                                // $BC:B03D  INC $1AF9
    KIT_JMP(lbl::CODE_BCB040, 0xBCB03D);                                 // falls into $BC:B040
}
