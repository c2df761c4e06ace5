// Per-frame palette work of every level frame: CODE_80AFCF (the brightness
// fade step, then one step of the flash sequencer, which leaves data bank
// $80); then, when the palette change word $1E01 is not zero and bit 2 of
// $1DF1 is clear (no scripted flash), CODE_B6B092 queues the colours of the
// flagged sprite palette rows for CGRAM. $1E01 is only read here.
//
// Bytes assembled from the routine's steps; the extent ($80:AFBA-$80:AFCE)
// fixes them but for the bit test, written AND #$0004 as described.
//
// free bytes: none
// extent: $80:AFBA-$AFCE, the routine's stated addresses, up to the next label CODE_80AFCF
// stated at: $80:AFCE RTS
//
// precision: reconstructed
//
//   $80:AFBA  20 CF AF     JSR $AFCF
//   $80:AFBD  AD 01 1E     LDA $1E01
//   $80:AFC0  F0 0C        BEQ $AFCE
//   $80:AFC2  AD F1 1D     LDA $1DF1
//   $80:AFC5  29 04 00     AND #$0004
//   $80:AFC8  D0 04        BNE $AFCE
//   $80:AFCA  22 92 B0 B6  JSL $B6:B092
//   $80:AFCE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80AFBA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80AFBA_M0X0", 0x80AFBA);

    KIT_BLOCK(0x80AFBA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80AFCF, 0x80AFBA);                           // $80:AFBA  JSR $AFCF

    KIT_BLOCK(0x80AFBD, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E01)));           // $80:AFBD  LDA $1E01
    if (kit_branch(cpu, 0x80AFBD, cpu->flag_z)) goto block_AFCE;   // $80:AFC0  BEQ $AFCE

    KIT_BLOCK(0x80AFC2, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1))); // $80:AFC2  LDA $1DF1
    kit_and16(cpu, 0x0004);                                        // $80:AFC5  AND #$0004
    if (kit_branch(cpu, 0x80AFC2, !cpu->flag_z)) goto block_AFCE;  // $80:AFC8  BNE $AFCE

    KIT_BLOCK(0x80AFCA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6B092, 0x80AFCA);                           // $80:AFCA  JSL $B6:B092

block_AFCE:
    KIT_BLOCK(0x80AFCE, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80AFCE);                                             // $80:AFCE  RTS
}
