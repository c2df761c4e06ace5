// Collected token count display (X = Y = the slot): $1375 goes down by one per call; once negative
// the step counter $152D goes up by one: an odd step shows nothing ($14F9 = 0) for 10 more calls;
// an even step 2n shows n images ($14F9 = n) with sound $5F + min(n, 3) (CODE_BFFB3A) for 20
// calls, and step 10 or more shows three, sets state 5 with a timer of 45 and ends by a jump into
// Sound_QueueSFX_Far with sound $62. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:856D) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:851C  BB           TYX
//   $B6:851D  DE 75 13     DEC $1375,X
//   $B6:8520  10 4A        BPL $856C
//   $B6:8522  FE 2D 15     INC $152D,X
//   $B6:8525  BD 2D 15     LDA $152D,X
//   $B6:8528  4A           LSR A
//   $B6:8529  90 0A        BCC $8535
//   $B6:852B  9E F9 14     STZ $14F9,X
//   $B6:852E  A9 0A 00     LDA #$000A
//   $B6:8531  9D 75 13     STA $1375,X
//   $B6:8534  6B           RTL
//   $B6:8535  C9 05 00     CMP #$0005
//   $B6:8538  90 19        BCC $8553
//   $B6:853A  A9 03 00     LDA #$0003
//   $B6:853D  9D F9 14     STA $14F9,X
//   $B6:8540  A9 2D 00     LDA #$002D
//   $B6:8543  9D 75 13     STA $1375,X
//   $B6:8546  A9 05 00     LDA #$0005
//   $B6:8549  9D 29 10     STA $1029,X
//   $B6:854C  A9 62 00     LDA #$0062
//   $B6:854F  5C 09 FB BF  JML $BF:FB09
//   $B6:8553  9D F9 14     STA $14F9,X
//   $B6:8556  C9 03 00     CMP #$0003
//   $B6:8559  90 03        BCC $855E
//   $B6:855B  A9 03 00     LDA #$0003
//   $B6:855E  18           CLC
//   $B6:855F  69 5F 00     ADC #$005F
//   $B6:8562  22 3A FB BF  JSL $BF:FB3A
//   $B6:8566  A9 14 00     LDA #$0014
//   $B6:8569  9D 75 13     STA $1375,X
//   $B6:856C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6851C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6851C_M0X0", 0xB6851C);

    KIT_BLOCK(0xB6851C, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:851C  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $B6:851D  DEC $1375,X
    if (kit_branch(cpu, 0xB6851C, !cpu->flag_n)) goto block_856C;        // $B6:8520  BPL $856C

    KIT_BLOCK(0xB68522, kit_cycles(kW16, kW16, {0xFE, 0xBD, 0x4A, 0x90}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x152D));                    // $B6:8522  INC $152D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB68522, 0x152D))); // $B6:8525  LDA $152D,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:8528  LSR A
    if (kit_branch(cpu, 0xB68522, !cpu->flag_c)) goto block_8535;        // $B6:8529  BCC $8535

    KIT_BLOCK(0xB6852B, kit_cycles(kW16, kW16, {0x9E, 0xA9, 0x9D, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), 0);                            // $B6:852B  STZ $14F9,X
    kit_lda16(cpu, 0x000A);                                              // $B6:852E  LDA #$000A
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:8531  STA $1375,X
    KIT_RTL(0xB68534);                                                   // $B6:8534  RTL

block_8535:
    KIT_BLOCK(0xB68535, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0x0005);                                      // $B6:8535  CMP #$0005
    if (kit_branch(cpu, 0xB68535, !cpu->flag_c)) goto block_8553;        // $B6:8538  BCC $8553

    KIT_BLOCK(0xB6853A, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x5C}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $B6:853A  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:853D  STA $14F9,X
    kit_lda16<kNoFlags>(cpu, 0x002D);                                    // $B6:8540  LDA #$002D
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:8543  STA $1375,X
    kit_lda16<kNoFlags>(cpu, 0x0005);                                    // $B6:8546  LDA #$0005
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:8549  STA $1029,X
    kit_lda16(cpu, 0x0062);                                              // $B6:854C  LDA #$0062
    KIT_JML(lbl::Sound_QueueSFX_Far, 0xB6854F);                          // $B6:854F  JML $BF:FB09

block_8553:
    KIT_BLOCK(0xB68553, kit_cycles(kW16, kW16, {0x9D, 0xC9, 0x90}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:8553  STA $14F9,X
    kit_cmp16<kFlagC>(cpu, 0x0003);                                      // $B6:8556  CMP #$0003
    if (kit_branch(cpu, 0xB68553, !cpu->flag_c)) goto block_855E;        // $B6:8559  BCC $855E

    KIT_BLOCK(0xB6855B, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $B6:855B  LDA #$0003

block_855E:
    KIT_BLOCK(0xB6855E, kit_cycles(kW16, kW16, {0x18, 0x69, 0x22}));
    kit_clc(cpu);                                                        // $B6:855E  CLC
    kit_adc16(cpu, 0x005F);                                              // $B6:855F  ADC #$005F
    KIT_JSL(lbl::CODE_BFFB3A, 0xB68562);                                 // $B6:8562  JSL $BF:FB3A

    KIT_BLOCK(0xB68566, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, 0x0014);                                              // $B6:8566  LDA #$0014
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:8569  STA $1375,X

block_856C:
    KIT_BLOCK(0xB6856C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6856C);                                                   // $B6:856C  RTL
}
