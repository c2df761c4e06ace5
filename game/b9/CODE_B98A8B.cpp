// Graphics set-up handler (scene mode 4): tilemap layout 7, set before
// register preset 5; VRAM $5C00 cleared, upload list 8, the shared lists and
// the 65-column initial tilemap; then BG3HOFS and BG3VOFS to 0 (two word
// stores at $2111), the camera words $0889, $088B, $0895 and $0897 to 0 in
// that order, and the 512 bytes at $B9:9B1C into all 256 CGRAM colours; RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths: the zero word stores are STZ stores, the form that
// fills the block from $B9:8AB4 to $B9:8AD3 exactly.
//
// free bytes: $B9:8A8E $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:8A93 $4A direct page, not absolute $004A (shortest)
// stated at: $B9:8A9C block
// stated at: $B9:8AA2 block
// stated at: $B9:8AA8 block
// stated at: $B9:8AAE JSR CODE_B9906B
// stated at: $B9:8AB1 JSR CODE_B99100
// stated at: $B9:8AB4 block
// stated at: $B9:8AD3 RTL
//
// precision: reconstructed
//
//   $B9:8A8B  A9 04 00     LDA #$0004
//   $B9:8A8E  85 32        STA $32
//   $B9:8A90  A9 00 02     LDA #$0200
//   $B9:8A93  85 4A        STA $4A
//   $B9:8A95  A9 07 00     LDA #$0007
//   $B9:8A98  22 66 8C 81  JSL $81:8C66
//   $B9:8A9C  A9 05 00     LDA #$0005
//   $B9:8A9F  20 DC A4     JSR $A4DC
//   $B9:8AA2  A9 00 5C     LDA #$5C00
//   $B9:8AA5  20 CA 99     JSR $99CA
//   $B9:8AA8  A9 08 00     LDA #$0008
//   $B9:8AAB  20 24 A9     JSR $A924
//   $B9:8AAE  20 6B 90     JSR $906B
//   $B9:8AB1  20 00 91     JSR $9100
//   $B9:8AB4  9C 11 21     STZ $2111
//   $B9:8AB7  9C 11 21     STZ $2111
//   $B9:8ABA  9C 89 08     STZ $0889
//   $B9:8ABD  9C 8B 08     STZ $088B
//   $B9:8AC0  9C 95 08     STZ $0895
//   $B9:8AC3  9C 97 08     STZ $0897
//   $B9:8AC6  A9 1C 9B     LDA #$9B1C
//   $B9:8AC9  A2 40 00     LDX #$0040
//   $B9:8ACC  A0 00 00     LDY #$0000
//   $B9:8ACF  22 F1 99 B9  JSL $B9:99F1
//   $B9:8AD3  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98A8B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98A8B_M0X0", 0xB98A8B);

    KIT_BLOCK(0xB98A8B, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0004);                     // $B9:8A8B  LDA #$0004
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98A8B, 0x32), cpu->a); // $B9:8A8E  STA $32
    kit_lda16<kNoFlags>(cpu, 0x0200);                     // $B9:8A90  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98A8B, 0x4A), cpu->a); // $B9:8A93  STA $4A
    kit_lda16(cpu, 0x0007);                               // $B9:8A95  LDA #$0007
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB98A98);     // $B9:8A98  JSL $81:8C66

    KIT_BLOCK(0xB98A9C, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0005);                               // $B9:8A9C  LDA #$0005
    KIT_JSR(lbl::CODE_B9A4DC, 0xB98A9F);                  // $B9:8A9F  JSR $A4DC

    KIT_BLOCK(0xB98AA2, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x5C00);                               // $B9:8AA2  LDA #$5C00
    KIT_JSR(lbl::CODE_B999CA, 0xB98AA5);                  // $B9:8AA5  JSR $99CA

    KIT_BLOCK(0xB98AA8, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0008);                               // $B9:8AA8  LDA #$0008
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB98AAB);        // $B9:8AAB  JSR $A924

    KIT_BLOCK(0xB98AAE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB98AAE);                  // $B9:8AAE  JSR $906B

    KIT_BLOCK(0xB98AB1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B99100, 0xB98AB1);                  // $B9:8AB1  JSR $9100

    KIT_BLOCK(0xB98AB4, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0xA9, 0xA2, 0xA0, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x2111), 0);               // $B9:8AB4  STZ $2111
    kit_wr16(cpu, kit_abs(cpu, 0x2111), 0);               // $B9:8AB7  STZ $2111
    kit_wr16(cpu, kit_abs(cpu, 0x0889), 0);               // $B9:8ABA  STZ $0889
    kit_wr16(cpu, kit_abs(cpu, 0x088B), 0);               // $B9:8ABD  STZ $088B
    kit_wr16(cpu, kit_abs(cpu, 0x0895), 0);               // $B9:8AC0  STZ $0895
    kit_wr16(cpu, kit_abs(cpu, 0x0897), 0);               // $B9:8AC3  STZ $0897
    kit_lda16<kNoFlags>(cpu, 0x9B1C);                     // $B9:8AC6  LDA #$9B1C
    kit_ldx16<kNoFlags>(cpu, 0x0040);                     // $B9:8AC9  LDX #$0040
    kit_ldy16(cpu, 0x0000);                               // $B9:8ACC  LDY #$0000
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB98ACF);  // $B9:8ACF  JSL $B9:99F1

    KIT_BLOCK(0xB98AD3, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB98AD3);                                    // $B9:8AD3  RTL
}
