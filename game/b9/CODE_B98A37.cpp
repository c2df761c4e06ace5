// Shared graphics set-up sequence (scene mode 3, vertical reference $7000):
// tilemap layout 5, set before register preset 4; upload list 7, the shared
// lists and the scroll reset.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: $B9:8A3A $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:8A3F $4A direct page, not absolute $004A (shortest)
// stated at: $B9:8A48 block
// stated at: $B9:8A4E block
// stated at: $B9:8A54 JSR CODE_B9906B
// stated at: $B9:8A57 JSR CODE_B98FF8
// stated at: $B9:8A5A RTS
//
// precision: reconstructed
//
//   $B9:8A37  A9 03 00     LDA #$0003
//   $B9:8A3A  85 32        STA $32
//   $B9:8A3C  A9 00 70     LDA #$7000
//   $B9:8A3F  85 4A        STA $4A
//   $B9:8A41  A9 05 00     LDA #$0005
//   $B9:8A44  22 66 8C 81  JSL $81:8C66
//   $B9:8A48  A9 04 00     LDA #$0004
//   $B9:8A4B  20 DC A4     JSR $A4DC
//   $B9:8A4E  A9 07 00     LDA #$0007
//   $B9:8A51  20 24 A9     JSR $A924
//   $B9:8A54  20 6B 90     JSR $906B
//   $B9:8A57  20 F8 8F     JSR $8FF8
//   $B9:8A5A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98A37_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98A37_M0X0", 0xB98A37);

    KIT_BLOCK(0xB98A37, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                     // $B9:8A37  LDA #$0003
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98A37, 0x32), cpu->a); // $B9:8A3A  STA $32
    kit_lda16<kNoFlags>(cpu, 0x7000);                     // $B9:8A3C  LDA #$7000
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98A37, 0x4A), cpu->a); // $B9:8A3F  STA $4A
    kit_lda16(cpu, 0x0005);                               // $B9:8A41  LDA #$0005
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB98A44);     // $B9:8A44  JSL $81:8C66

    KIT_BLOCK(0xB98A48, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0004);                               // $B9:8A48  LDA #$0004
    KIT_JSR(lbl::CODE_B9A4DC, 0xB98A4B);                  // $B9:8A4B  JSR $A4DC

    KIT_BLOCK(0xB98A4E, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0007);                               // $B9:8A4E  LDA #$0007
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB98A51);        // $B9:8A51  JSR $A924

    KIT_BLOCK(0xB98A54, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB98A54);                  // $B9:8A54  JSR $906B

    KIT_BLOCK(0xB98A57, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98FF8, 0xB98A57);                  // $B9:8A57  JSR $8FF8

    KIT_BLOCK(0xB98A5A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB98A5A);                                    // $B9:8A5A  RTS
}
