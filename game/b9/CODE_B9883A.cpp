// Graphics set-up handler: the second shared sequence, the derived colour
// table CODE_81992F, then a tail jump to the palette upload of the 128 colours
// at $B9:A01C into CGRAM colours 0-127, after TM and TS ($212C/$212D) are set
// to $13 (BG1, BG2 and sprites on both screens); its RTL returns to the level
// load chain.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B9:883A block
// stated at: $B9:883D block
// stated at: $B9:8841 block
//
// precision: reconstructed
//
//   $B9:883A  20 54 88     JSR $8854
//   $B9:883D  22 2F 99 81  JSL $81:992F
//   $B9:8841  A9 13 13     LDA #$1313
//   $B9:8844  8D 2C 21     STA $212C
//   $B9:8847  A2 20 00     LDX #$0020
//   $B9:884A  A0 00 00     LDY #$0000
//   $B9:884D  A9 1C A0     LDA #$A01C
//   $B9:8850  5C F1 99 B9  JML $B9:99F1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B9883A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B9883A_M0X0", 0xB9883A);

    KIT_BLOCK(0xB9883A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98854, 0xB9883A);                 // $B9:883A  JSR $8854

    KIT_BLOCK(0xB9883D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81992F, 0xB9883D);                 // $B9:883D  JSL $81:992F

    KIT_BLOCK(0xB98841, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA0, 0xA9, 0x5C}));
    kit_lda16<kNoFlags>(cpu, 0x1313);                    // $B9:8841  LDA #$1313
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);         // $B9:8844  STA $212C
    kit_ldx16<kNoFlags>(cpu, 0x0020);                    // $B9:8847  LDX #$0020
    kit_ldy16<kNoFlags>(cpu, 0x0000);                    // $B9:884A  LDY #$0000
    kit_lda16(cpu, 0xA01C);                              // $B9:884D  LDA #$A01C
    KIT_JML(lbl::Palette_DMAUploadFromBankB9, 0xB98850); // $B9:8850  JML $B9:99F1
}
