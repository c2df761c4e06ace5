// World-map type $14, the jumping hero: each frame its animation script
// (CODE_BCEF9A), the vertical step (CODE_80D0ED), the horizontal step
// (CODE_80D02F), then gravity: Y speed $0EF1,X minus $0180. While falling
// (speed negative) and below slot offset 4's y $0BC5 (unsigned) it lands:
// slot 4's Y speed $0EF5 = $F800, sound effect $26, its own type word
// cleared, then slot offset 2's script selector $1107 advances by 4 when
// slot 2 holds type $04 (tested after the clear), else the screen fades out
// ($051B = $0082).
//
// Bytes reconstructed from the routine's steps; the landing's tests and
// stores are in the order the steps give them.
// free bytes: $80:CFFB-$D027 BPL and BCS to the one RTS, BNE to the second store (shortest)
//
// precision: reconstructed
//
//   $80:CFE7  22 9A EF BC  JSL $BC:EF9A
//   $80:CFEB  20 ED D0     JSR $D0ED
//   $80:CFEE  20 2F D0     JSR $D02F
//   $80:CFF1  BD F1 0E     LDA $0EF1,X
//   $80:CFF4  38           SEC
//   $80:CFF5  E9 80 01     SBC #$0180
//   $80:CFF8  9D F1 0E     STA $0EF1,X
//   $80:CFFB  10 2A        BPL $D027
//   $80:CFFD  BD C1 0B     LDA $0BC1,X
//   $80:D000  CD C5 0B     CMP $0BC5
//   $80:D003  B0 22        BCS $D027
//   $80:D005  A9 00 F8     LDA #$F800
//   $80:D008  8D F5 0E     STA $0EF5
//   $80:D00B  A9 26 00     LDA #$0026
//   $80:D00E  22 09 FB BF  JSL $BF:FB09
//   $80:D012  9E 45 0D     STZ $0D45,X
//   $80:D015  AD 47 0D     LDA $0D47
//   $80:D018  C9 04 00     CMP #$0004
//   $80:D01B  D0 0B        BNE $D028
//   $80:D01D  AD 07 11     LDA $1107
//   $80:D020  18           CLC
//   $80:D021  69 04 00     ADC #$0004
//   $80:D024  8D 07 11     STA $1107
//   $80:D027  60           RTS
//   $80:D028  A9 82 00     LDA #$0082
//   $80:D02B  8D 1B 05     STA $051B
//   $80:D02E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_OWSpr14_JumpingSimia_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_OWSpr14_JumpingSimia_Main_M0X0", 0x80CFE7);

    KIT_BLOCK(0x80CFE7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCEF9A, 0x80CFE7);                                 // $80:CFE7  JSL $BC:EF9A

    KIT_BLOCK(0x80CFEB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80D0ED, 0x80CFEB);                                 // $80:CFEB  JSR $D0ED

    KIT_BLOCK(0x80CFEE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80D02F, 0x80CFEE);                                 // $80:CFEE  JSR $D02F

    KIT_BLOCK(0x80CFF1, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x9D, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80CFF1, 0x0EF1))); // $80:CFF1  LDA $0EF1,X
    kit_sec(cpu);                                                        // $80:CFF4  SEC
    kit_sbc16(cpu, 0x0180);                                              // $80:CFF5  SBC #$0180
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $80:CFF8  STA $0EF1,X
    if (kit_branch(cpu, 0x80CFF1, !cpu->flag_n)) goto block_D027;        // $80:CFFB  BPL $D027

    KIT_BLOCK(0x80CFFD, kit_cycles(kW16, kW16, {0xBD, 0xCD, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80CFFD, 0x0BC1))); // $80:CFFD  LDA $0BC1,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0BC5)));                 // $80:D000  CMP $0BC5
    if (kit_branch(cpu, 0x80CFFD, cpu->flag_c)) goto block_D027;         // $80:D003  BCS $D027

    KIT_BLOCK(0x80D005, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xF800);                                    // $80:D005  LDA #$F800
    kit_wr16(cpu, kit_abs(cpu, 0x0EF5), cpu->a);                         // $80:D008  STA $0EF5
    kit_lda16(cpu, 0x0026);                                              // $80:D00B  LDA #$0026
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0x80D00E);                          // $80:D00E  JSL $BF:FB09

    KIT_BLOCK(0x80D012, kit_cycles(kW16, kW16, {0x9E, 0xAD, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), 0);                            // $80:D012  STZ $0D45,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0D47)));       // $80:D015  LDA $0D47
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0004);                             // $80:D018  CMP #$0004
    if (kit_branch(cpu, 0x80D012, !cpu->flag_z)) goto block_D028;        // $80:D01B  BNE $D028

    KIT_BLOCK(0x80D01D, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1107)));       // $80:D01D  LDA $1107
    kit_clc(cpu);                                                        // $80:D020  CLC
    kit_adc16(cpu, 0x0004);                                              // $80:D021  ADC #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x1107), cpu->a);                         // $80:D024  STA $1107

block_D027:
    KIT_BLOCK(0x80D027, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80D027);                                                   // $80:D027  RTS

block_D028:
    KIT_BLOCK(0x80D028, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x0082);                                              // $80:D028  LDA #$0082
    kit_wr16(cpu, kit_abs(cpu, 0x051B), cpu->a);                         // $80:D02B  STA $051B
    KIT_RTS(0x80D02E);                                                   // $80:D02E  RTS
}
