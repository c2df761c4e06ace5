// First shared graphics set-up sequence (scene mode 0, vertical reference
// $0200): register preset 1, tilemap layout 0, BG1's vertical offset to -1 and
// horizontal offset to 0 (both bytes of each write-twice register, after the
// preset), VRAM $2400 and $2800 cleared, upload list 1, the shared lists, the
// 65-column initial tilemap, BG3VOFS and BG4HOFS to 0, and the 128 colours
// at $B9:A1DC into CGRAM colours 0-127.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths: the scene mode and the zero bytes of the offset
// registers are STZ stores (a load and store would not fit before $B9:85AB
// and $B9:85CA); the order X, Y, A of the palette arguments is ours.
//
// free bytes: $B9:859E $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:85A3 $4A direct page, not absolute $004A (shortest)
// stated at: $B9:85AB block
// stated at: $B9:85B2 block
// stated at: $B9:85CA block
// stated at: $B9:85D0 block
// stated at: $B9:85D6 JSR CODE_B9906B
// stated at: $B9:85D9 JSR CODE_B99412
// stated at: $B9:85DC block
// stated at: $B9:85EF RTS
//
// precision: reconstructed
//
//   $B9:859E  64 32        STZ $32
//   $B9:85A0  A9 00 02     LDA #$0200
//   $B9:85A3  85 4A        STA $4A
//   $B9:85A5  A9 01 00     LDA #$0001
//   $B9:85A8  20 DC A4     JSR $A4DC
//   $B9:85AB  A9 00 00     LDA #$0000
//   $B9:85AE  22 66 8C 81  JSL $81:8C66
//   $B9:85B2  E2 20        SEP #$20
//   $B9:85B4  A9 FF        LDA #$FF
//   $B9:85B6  8D 0E 21     STA $210E
//   $B9:85B9  8D 0E 21     STA $210E
//   $B9:85BC  9C 0D 21     STZ $210D
//   $B9:85BF  9C 0D 21     STZ $210D
//   $B9:85C2  C2 20        REP #$20
//   $B9:85C4  A9 00 24     LDA #$2400
//   $B9:85C7  20 CA 99     JSR $99CA
//   $B9:85CA  A9 00 28     LDA #$2800
//   $B9:85CD  20 CA 99     JSR $99CA
//   $B9:85D0  A9 01 00     LDA #$0001
//   $B9:85D3  20 24 A9     JSR $A924
//   $B9:85D6  20 6B 90     JSR $906B
//   $B9:85D9  20 12 94     JSR $9412
//   $B9:85DC  9C 12 21     STZ $2112
//   $B9:85DF  9C 12 21     STZ $2112
//   $B9:85E2  A2 20 00     LDX #$0020
//   $B9:85E5  A0 00 00     LDY #$0000
//   $B9:85E8  A9 DC A1     LDA #$A1DC
//   $B9:85EB  22 F1 99 B9  JSL $B9:99F1
//   $B9:85EF  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B9859E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B9859E_M0X0", 0xB9859E);

    KIT_BLOCK(0xB9859E, kit_cycles(kW16, kW16, {0x64, 0xA9, 0x85, 0xA9, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB9859E, 0x32), 0);      // $B9:859E  STZ $32
    kit_lda16<kNoFlags>(cpu, 0x0200);                     // $B9:85A0  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xB9859E, 0x4A), cpu->a); // $B9:85A3  STA $4A
    kit_lda16(cpu, 0x0001);                               // $B9:85A5  LDA #$0001
    KIT_JSR(lbl::CODE_B9A4DC, 0xB985A8);                  // $B9:85A8  JSR $A4DC

    KIT_BLOCK(0xB985AB, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0000);                               // $B9:85AB  LDA #$0000
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB985AE);     // $B9:85AE  JSL $81:8C66

    KIT_BLOCK(0xB985B2, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0x8D, 0x9C, 0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_sep(cpu, 0x20);                                   // $B9:85B2  SEP #$20
    kit_lda8(cpu, 0xFF);                                  // $B9:85B4  LDA #$FF
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);           // $B9:85B6  STA $210E
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);           // $B9:85B9  STA $210E
    kit_wr8(cpu, kit_abs(cpu, 0x210D), 0);                // $B9:85BC  STZ $210D
    kit_wr8(cpu, kit_abs(cpu, 0x210D), 0);                // $B9:85BF  STZ $210D
    kit_rep(cpu, 0x20);                                   // $B9:85C2  REP #$20
    kit_lda16(cpu, 0x2400);                               // $B9:85C4  LDA #$2400
    KIT_JSR(lbl::CODE_B999CA, 0xB985C7);                  // $B9:85C7  JSR $99CA

    KIT_BLOCK(0xB985CA, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x2800);                               // $B9:85CA  LDA #$2800
    KIT_JSR(lbl::CODE_B999CA, 0xB985CD);                  // $B9:85CD  JSR $99CA

    KIT_BLOCK(0xB985D0, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0001);                               // $B9:85D0  LDA #$0001
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB985D3);        // $B9:85D3  JSR $A924

    KIT_BLOCK(0xB985D6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB985D6);                  // $B9:85D6  JSR $906B

    KIT_BLOCK(0xB985D9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B99412, 0xB985D9);                  // $B9:85D9  JSR $9412

    KIT_BLOCK(0xB985DC, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0xA2, 0xA0, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x2112), 0);               // $B9:85DC  STZ $2112
    kit_wr16(cpu, kit_abs(cpu, 0x2112), 0);               // $B9:85DF  STZ $2112
    kit_ldx16<kNoFlags>(cpu, 0x0020);                     // $B9:85E2  LDX #$0020
    kit_ldy16<kNoFlags>(cpu, 0x0000);                     // $B9:85E5  LDY #$0000
    kit_lda16(cpu, 0xA1DC);                               // $B9:85E8  LDA #$A1DC
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0xB985EB);  // $B9:85EB  JSL $B9:99F1

    KIT_BLOCK(0xB985EF, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB985EF);                                    // $B9:85EF  RTS
}
