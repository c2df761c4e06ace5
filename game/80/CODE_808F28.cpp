// VBlank handler with a hero position floor: the standard VBlank work; the
// brightness; BG1 at the camera, BG2 at half camera x and vertically at 4.
// While bit 0 of $05EB is set, an active hero whose x word is $B080 or less
// (unsigned) is put at $B080 with the fraction $8000.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: none
// stated at: $80:8F28 block
// stated at: $80:8F32 block
// stated at: $80:8F36 block
// stated at: $80:8F3A block
// stated at: $80:8F3D block
// stated at: $80:8F86 block
// stated at: $80:8F8A block
// stated at: $80:8F92 block
// stated at: $80:8F9B block
//
// precision: reconstructed
//
//   $80:8F28  AD 03 1B     LDA $1B03
//   $80:8F2B  8D 0B 42     STA $420B
//   $80:8F2E  22 B0 8C 81  JSL $81:8CB0
//   $80:8F32  22 3F 88 81  JSL $81:883F
//   $80:8F36  22 6F 8A 81  JSL $81:8A6F
//   $80:8F3A  20 CD A2     JSR $A2CD
//
//   $80:8F3D  E2 20        SEP #$20
//   $80:8F3F  AD 1A 05     LDA $051A
//   $80:8F42  8D 00 21     STA $2100
//   $80:8F45  E2 20        SEP #$20
//   $80:8F47  AD 8B 08     LDA $088B
//   $80:8F4A  8D 0D 21     STA $210D
//   $80:8F4D  AD 8C 08     LDA $088C
//   $80:8F50  8D 0D 21     STA $210D
//   $80:8F53  AD 95 08     LDA $0895
//   $80:8F56  8D 0E 21     STA $210E
//   $80:8F59  AD 96 08     LDA $0896
//   $80:8F5C  8D 0E 21     STA $210E
//   $80:8F5F  C2 20        REP #$20
//   $80:8F61  AD 8B 08     LDA $088B
//   $80:8F64  4A           LSR A
//   $80:8F65  E2 20        SEP #$20
//   $80:8F67  8D 0F 21     STA $210F
//   $80:8F6A  EB           XBA
//   $80:8F6B  8D 0F 21     STA $210F
//   $80:8F6E  C2 20        REP #$20
//   $80:8F70  A9 04 00     LDA #$0004
//   $80:8F73  E2 20        SEP #$20
//   $80:8F75  8D 10 21     STA $2110
//   $80:8F78  EB           XBA
//   $80:8F79  8D 10 21     STA $2110
//   $80:8F7C  C2 20        REP #$20
//   $80:8F7E  AD EB 05     LDA $05EB
//   $80:8F81  29 01 00     AND #$0001
//   $80:8F84  F0 15        BEQ $8F9B
//   $80:8F86  22 9C 9B 80  JSL $80:9B9C
//   $80:8F8A  A9 80 B0     LDA #$B080
//   $80:8F8D  D9 19 0B     CMP $0B19,Y
//   $80:8F90  90 09        BCC $8F9B
//   $80:8F92  99 19 0B     STA $0B19,Y
//   $80:8F95  A9 00 80     LDA #$8000
//   $80:8F98  99 B9 0D     STA $0DB9,Y
//   $80:8F9B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808F28_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808F28_M0X0", 0x808F28);

    KIT_BLOCK(0x808F28, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));                // $80:8F28  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                        // $80:8F2B  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x808F2E);             // $80:8F2E  JSL $81:8CB0

    KIT_BLOCK(0x808F32, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x808F32);               // $80:8F32  JSL $81:883F

    KIT_BLOCK(0x808F36, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x808F36);                                // $80:8F36  JSL $81:8A6F

    KIT_BLOCK(0x808F3A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x808F3A);                                // $80:8F3A  JSR $A2CD

    KIT_BLOCK(0x808F3D, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xE2, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_sep(cpu, 0x20);                                                 // $80:8F3D  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));                  // $80:8F3F  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                         // $80:8F42  STA $2100
    kit_sep(cpu, 0x20);                                                 // $80:8F45  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));        // $80:8F47  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                         // $80:8F4A  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));        // $80:8F4D  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                         // $80:8F50  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));        // $80:8F53  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                         // $80:8F56  STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));                  // $80:8F59  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                         // $80:8F5C  STA $210E
    kit_rep(cpu, 0x20);                                                 // $80:8F5F  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));      // $80:8F61  LDA $088B
    kit_lsr_a16(cpu);                                                   // $80:8F64  LSR A
    kit_sep(cpu, 0x20);                                                 // $80:8F65  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                         // $80:8F67  STA $210F
    kit_xba(cpu);                                                       // $80:8F6A  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                         // $80:8F6B  STA $210F
    kit_rep(cpu, 0x20);                                                 // $80:8F6E  REP #$20
    kit_lda16(cpu, 0x0004);                                             // $80:8F70  LDA #$0004
    kit_sep(cpu, 0x20);                                                 // $80:8F73  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                         // $80:8F75  STA $2110
    kit_xba(cpu);                                                       // $80:8F78  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                         // $80:8F79  STA $2110
    kit_rep(cpu, 0x20);                                                 // $80:8F7C  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x05EB)));      // $80:8F7E  LDA $05EB
    kit_and16(cpu, 0x0001);                                             // $80:8F81  AND #$0001
    if (kit_branch(cpu, 0x808F3D, cpu->flag_z)) goto block_8F9B;        // $80:8F84  BEQ $8F9B

    KIT_BLOCK(0x808F86, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0x808F86);                  // $80:8F86  JSL $80:9B9C

    KIT_BLOCK(0x808F8A, kit_cycles(kW16, kW16, {0xA9, 0xD9, 0x90}));
    kit_lda16<kNoFlags>(cpu, 0xB080);                                   // $80:8F8A  LDA #$B080
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x808F8A, 0x0B19))); // $80:8F8D  CMP $0B19,Y
    if (kit_branch(cpu, 0x808F8A, !cpu->flag_c)) goto block_8F9B;       // $80:8F90  BCC $8F9B

    KIT_BLOCK(0x808F92, kit_cycles(kW16, kW16, {0x99, 0xA9, 0x99}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                      // $80:8F92  STA $0B19,Y
    kit_lda16(cpu, 0x8000);                                             // $80:8F95  LDA #$8000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0DB9), cpu->a);                      // $80:8F98  STA $0DB9,Y

block_8F9B:
    KIT_BLOCK(0x808F9B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x808F9B);                                                  // $80:8F9B  RTS
}
