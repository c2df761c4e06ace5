// Second shared graphics set-up sequence (scene mode 1, vertical reference
// $0200): register preset 2, tilemap layout 1, upload list 2, the shared lists
// and the 33-column initial tilemap; then runs on into CODE_B98877 (the scroll
// reset), whose RTS returns to this sequence's caller.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: $B9:8857 $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:885C $4A direct page, not absolute $004A (shortest)
// stated at: $B9:8864 block
// stated at: $B9:886B block
// stated at: $B9:8871 JSR CODE_B9906B
// stated at: $B9:8874 JSR CODE_B991BC
//
// precision: reconstructed
//
//   $B9:8854  A9 01 00     LDA #$0001
//   $B9:8857  85 32        STA $32
//   $B9:8859  A9 00 02     LDA #$0200
//   $B9:885C  85 4A        STA $4A
//   $B9:885E  A9 02 00     LDA #$0002
//   $B9:8861  20 DC A4     JSR $A4DC
//   $B9:8864  A9 01 00     LDA #$0001
//   $B9:8867  22 66 8C 81  JSL $81:8C66
//   $B9:886B  A9 02 00     LDA #$0002
//   $B9:886E  20 24 A9     JSR $A924
//   $B9:8871  20 6B 90     JSR $906B
//   $B9:8874  20 BC 91     JSR $91BC
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98854_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98854_M0X0", 0xB98854);

    KIT_BLOCK(0xB98854, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                     // $B9:8854  LDA #$0001
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98854, 0x32), cpu->a); // $B9:8857  STA $32
    kit_lda16<kNoFlags>(cpu, 0x0200);                     // $B9:8859  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98854, 0x4A), cpu->a); // $B9:885C  STA $4A
    kit_lda16(cpu, 0x0002);                               // $B9:885E  LDA #$0002
    KIT_JSR(lbl::CODE_B9A4DC, 0xB98861);                  // $B9:8861  JSR $A4DC

    KIT_BLOCK(0xB98864, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                               // $B9:8864  LDA #$0001
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB98867);     // $B9:8867  JSL $81:8C66

    KIT_BLOCK(0xB9886B, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0002);                               // $B9:886B  LDA #$0002
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB9886E);        // $B9:886E  JSR $A924

    KIT_BLOCK(0xB98871, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB98871);                  // $B9:8871  JSR $906B

    KIT_BLOCK(0xB98874, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B991BC, 0xB98874);                  // $B9:8874  JSR $91BC
    KIT_JMP(lbl::CODE_B98877, 0xB98874);                  // falls into $B9:8877
}
