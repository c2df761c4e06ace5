// The palette upload queue's consumer, once per VBlank: when the read index
// $1ACF differs from the write index $1AD1 it advances the read index
// (modulo 16) and sends the entry's 30 bytes (15 colours) by DMA channel 0
// to CGRAM from the entry's first colour index. It then reads the beam
// position and compares the line with 224 and 248; nothing follows from the
// comparisons. $1E43 counts the entries uploaded by the call (0 or 1).
//
// Bytes reconstructed from the routine's steps; its block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $80:A2CD block
// stated at: $80:A2D8 block
// stated at: $80:A327 block
// stated at: $80:A32A block
//
// precision: reconstructed
//
//   $80:A2CD  9C 43 1E     STZ $1E43
//   $80:A2D0  AD CF 1A     LDA $1ACF
//   $80:A2D3  CD D1 1A     CMP $1AD1
//   $80:A2D6  F0 52        BEQ $A32A
//   $80:A2D8  0A           ASL A
//   $80:A2D9  0A           ASL A
//   $80:A2DA  AA           TAX
//   $80:A2DB  AD CF 1A     LDA $1ACF
//   $80:A2DE  1A           INC A
//   $80:A2DF  29 0F 00     AND #$000F
//   $80:A2E2  8D CF 1A     STA $1ACF
//   $80:A2E5  EE 43 1E     INC $1E43
//   $80:A2E8  A9 00 22     LDA #$2200
//   $80:A2EB  8D 00 43     STA $4300
//   $80:A2EE  A9 1E 00     LDA #$001E
//   $80:A2F1  8D 05 43     STA $4305
//   $80:A2F4  BD 8F 1A     LDA $1A8F,X
//   $80:A2F7  8D 02 43     STA $4302
//   $80:A2FA  BD 91 1A     LDA $1A91,X
//   $80:A2FD  E2 20        SEP #$20
//   $80:A2FF  8D 04 43     STA $4304
//   $80:A302  EB           XBA
//   $80:A303  8D 21 21     STA $2121
//   $80:A306  A9 01        LDA #$01
//   $80:A308  8D 0B 42     STA $420B
//   $80:A30B  C2 20        REP #$20
//   $80:A30D  E2 20        SEP #$20
//   $80:A30F  AD 37 21     LDA $2137
//   $80:A312  AD 3F 21     LDA $213F
//   $80:A315  AD 3D 21     LDA $213D
//   $80:A318  EB           XBA
//   $80:A319  AD 3D 21     LDA $213D
//   $80:A31C  EB           XBA
//   $80:A31D  C2 20        REP #$20
//   $80:A31F  29 FF 01     AND #$01FF
//   $80:A322  C9 E0 00     CMP #$00E0
//   $80:A325  90 03        BCC $A32A
//   $80:A327  C9 F8 00     CMP #$00F8
//   $80:A32A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A2CD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A2CD_M0X0", 0x80A2CD);

    KIT_BLOCK(0x80A2CD, kit_cycles(kW16, kW16, {0x9C, 0xAD, 0xCD, 0xF0}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E43), 0);                              // $80:A2CD  STZ $1E43
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1ACF)));       // $80:A2D0  LDA $1ACF
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AD1)));                 // $80:A2D3  CMP $1AD1
    if (kit_branch(cpu, 0x80A2CD, cpu->flag_z)) goto block_A32A;         // $80:A2D6  BEQ $A32A

    KIT_BLOCK(0x80A2D8, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0xAA, 0xAD, 0x1A, 0x29, 0x8D, 0xEE, 0xA9, 0x8D, 0xA9, 0x8D, 0xBD, 0x8D, 0xBD, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0xAD, 0xAD, 0xEB, 0xAD, 0xEB, 0xC2}) + kit_cycles(kW16, kW16, {0x29, 0xC9, 0x90}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:A2D8  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $80:A2D9  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $80:A2DA  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1ACF)));       // $80:A2DB  LDA $1ACF
    kit_inc_a16<kNoFlags>(cpu);                                          // $80:A2DE  INC A
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $80:A2DF  AND #$000F
    kit_wr16(cpu, kit_abs(cpu, 0x1ACF), cpu->a);                         // $80:A2E2  STA $1ACF
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x1E43));                      // $80:A2E5  INC $1E43
    kit_lda16<kNoFlags>(cpu, 0x2200);                                    // $80:A2E8  LDA #$2200
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a);                         // $80:A2EB  STA $4300
    kit_lda16<kNoFlags>(cpu, 0x001E);                                    // $80:A2EE  LDA #$001E
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->a);                         // $80:A2F1  STA $4305
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A2D8, 0x1A8F))); // $80:A2F4  LDA $1A8F,X
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a);                         // $80:A2F7  STA $4302
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A2D8, 0x1A91)));  // $80:A2FA  LDA $1A91,X
    kit_sep(cpu, 0x20);                                                  // $80:A2FD  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x4304), cpu->a);                          // $80:A2FF  STA $4304
    kit_xba<kNoFlags>(cpu);                                              // $80:A302  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2121), cpu->a);                          // $80:A303  STA $2121
    kit_lda8(cpu, 0x01);                                                 // $80:A306  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $80:A308  STA $420B
    kit_rep(cpu, 0x20);                                                  // $80:A30B  REP #$20
    kit_sep(cpu, 0x20);                                                  // $80:A30D  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2137)));         // $80:A30F  LDA $2137
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x213F)));         // $80:A312  LDA $213F
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x213D)));         // $80:A315  LDA $213D
    kit_xba<kNoFlags>(cpu);                                              // $80:A318  XBA
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x213D)));         // $80:A319  LDA $213D
    kit_xba(cpu);                                                        // $80:A31C  XBA
    kit_rep(cpu, 0x20);                                                  // $80:A31D  REP #$20
    kit_and16<kNoFlags>(cpu, 0x01FF);                                    // $80:A31F  AND #$01FF
    kit_cmp16(cpu, 0x00E0);                                              // $80:A322  CMP #$00E0
    if (kit_branch(cpu, 0x80A2D8, !cpu->flag_c)) goto block_A32A;        // $80:A325  BCC $A32A

    KIT_BLOCK(0x80A327, kit_cycles(kW16, kW16, {0xC9}));
    kit_cmp16(cpu, 0x00F8);                                              // $80:A327  CMP #$00F8

block_A32A:
    KIT_BLOCK(0x80A32A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80A32A);                                                   // $80:A32A  RTS
}
