// Restarts the partner's follow path with animation number 2 for the
// filled entries (the fill CODE_BCB895). The bytes are reconstructed from
// the routine's steps.
//
// free bytes: $BC:B870 BRA, not JMP (shortest)
// stated at: $BC:B864 block
// stated at: $BC:B864 JSL $80:9B9C
// stated at: $BC:B868 block
// stated at: $BC:B870 BRA
//
// precision: reconstructed
//
//   $BC:B864  22 9C 9B 80  JSL $80:9B9C
//   $BC:B868  98           TYA
//   $BC:B869  49 06 00     EOR #$0006
//   $BC:B86C  AA           TAX
//   $BC:B86D  A9 02 00     LDA #$0002
//   $BC:B870  80 23        BRA $B895
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB864_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB864_M0X0", 0xBCB864);

    KIT_BLOCK(0xBCB864, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBCB864); // $BC:B864  JSL $80:9B9C

    KIT_BLOCK(0xBCB868, kit_cycles(kW16, kW16, {0x98, 0x49, 0xAA, 0xA9, 0x80}));
    kit_tya16<kNoFlags>(cpu);                          // $BC:B868  TYA
    kit_eor16<kNoFlags>(cpu, 0x0006);                  // $BC:B869  EOR #$0006
    kit_tax16<kNoFlags>(cpu);                          // $BC:B86C  TAX
    kit_lda16(cpu, 0x0002);                            // $BC:B86D  LDA #$0002
    KIT_JMP(lbl::CODE_BCB895, 0xBCB870);               // $BC:B870  BRA $B895
}
