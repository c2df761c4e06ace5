// Graphics set-up handler (scene mode 2) of a colour-gradient screen: register
// preset 11, tilemap layout 3, VRAM $7800 and $7C00 cleared, upload list 12,
// the shared lists, the scroll reset, the 128 colours at $B9:A3DC into CGRAM
// colours 0-127, the derived colour table CODE_819A07 and the gradient HDMA
// set-up CODE_819AF2; DP $DD = $FE00 (no raster anchor); RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths; the order A, X, Y of the palette arguments is ours.
//
// free bytes: $B9:8946 $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:894B $4A direct page, not absolute $004A (shortest)
// free bytes: $B9:898A $DD direct page, not absolute $00DD (shortest)
// stated at: $B9:8953 block
// stated at: $B9:895A block
// stated at: $B9:8960 block
// stated at: $B9:8966 block
// stated at: $B9:896C JSR CODE_B9906B
// stated at: $B9:896F JSR CODE_B98FF8
// stated at: $B9:8972 block
// stated at: $B9:897F JSL CODE_819A07
// stated at: $B9:8983 JSL CODE_819AF2
// stated at: $B9:8987 block
//
// precision: reconstructed
//
//   $B9:8943  A9 02 00     LDA #$0002
//   $B9:8946  85 32        STA $32
//   $B9:8948  A9 00 02     LDA #$0200
//   $B9:894B  85 4A        STA $4A
//   $B9:894D  A9 0B 00     LDA #$000B
//   $B9:8950  20 DC A4     JSR $A4DC
//   $B9:8953  A9 03 00     LDA #$0003
//   $B9:8956  22 66 8C 81  JSL $81:8C66
//   $B9:895A  A9 00 78     LDA #$7800
//   $B9:895D  20 CA 99     JSR $99CA
//   $B9:8960  A9 00 7C     LDA #$7C00
//   $B9:8963  20 CA 99     JSR $99CA
//   $B9:8966  A9 0C 00     LDA #$000C
//   $B9:8969  20 24 A9     JSR $A924
//   $B9:896C  20 6B 90     JSR $906B
//   $B9:896F  20 F8 8F     JSR $8FF8
//   $B9:8972  A9 DC A3     LDA #$A3DC
//   $B9:8975  A2 20 00     LDX #$0020
//   $B9:8978  A0 00 00     LDY #$0000
//   $B9:897B  22 F1 99 B9  JSL $B9:99F1
//   $B9:897F  22 07 9A 81  JSL $81:9A07
//   $B9:8983  22 F2 9A 81  JSL $81:9AF2
//   $B9:8987  A9 00 FE     LDA #$FE00
//   $B9:898A  85 DD        STA $DD
//   $B9:898C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98943_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98943_M0X0", 0xB98943);

    KIT_BLOCK(0xB98943, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                     // $B9:8943  LDA #$0002
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98943, 0x32), cpu->a); // $B9:8946  STA $32
    kit_lda16<kNoFlags>(cpu, 0x0200);                     // $B9:8948  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98943, 0x4A), cpu->a); // $B9:894B  STA $4A
    kit_lda16(cpu, 0x000B);                               // $B9:894D  LDA #$000B
    KIT_JSR(lbl::CODE_B9A4DC, 0xB98950);                  // $B9:8950  JSR $A4DC

    KIT_BLOCK(0xB98953, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0003);                               // $B9:8953  LDA #$0003
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB98956);     // $B9:8956  JSL $81:8C66

    KIT_BLOCK(0xB9895A, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7800);                               // $B9:895A  LDA #$7800
    KIT_JSR(lbl::CODE_B999CA, 0xB9895D);                  // $B9:895D  JSR $99CA

    KIT_BLOCK(0xB98960, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7C00);                               // $B9:8960  LDA #$7C00
    KIT_JSR(lbl::CODE_B999CA, 0xB98963);                  // $B9:8963  JSR $99CA

    KIT_BLOCK(0xB98966, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x000C);                               // $B9:8966  LDA #$000C
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB98969);        // $B9:8969  JSR $A924

    KIT_BLOCK(0xB9896C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB9896C);                  // $B9:896C  JSR $906B

    KIT_BLOCK(0xB9896F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98FF8, 0xB9896F);                  // $B9:896F  JSR $8FF8

    KIT_BLOCK(0xB98972, kit_cycles(kW16, kW16, {0xA9, 0xA2, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xA3DC);                     // $B9:8972  LDA #$A3DC
    kit_ldx16<kNoFlags>(cpu, 0x0020);                     // $B9:8975  LDX #$0020
    kit_ldy16(cpu, 0x0000);                               // $B9:8978  LDY #$0000
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB9897B);  // $B9:897B  JSL $B9:99F1

    KIT_BLOCK(0xB9897F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_819A07, 0xB9897F);                  // $B9:897F  JSL $81:9A07

    KIT_BLOCK(0xB98983, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_819AF2, 0xB98983);                  // $B9:8983  JSL $81:9AF2

    KIT_BLOCK(0xB98987, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x6B}));
    kit_lda16(cpu, 0xFE00);                               // $B9:8987  LDA #$FE00
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98987, 0xDD), cpu->a); // $B9:898A  STA $DD
    KIT_RTL(0xB9898C);                                    // $B9:898C  RTL
}
