// Collision class of a waiting item cache (X = its slot), rewritten every
// waiting frame: a cache with parameter $1375 = 0 gets class 1 while the
// first hero is active (Player_GetIndexOffset_Far gives Y = 2) and its
// animation $10D1 is $67; otherwise D = $1B21 - y $0BC1,X decides: bit 15
// clear and D - 160 with bit 15 clear gives class 1 (found by searches whose
// mask has bit 0), anything else class 0. RTS.
//
// Bytes reconstructed from the routine's steps; its call and its stated
// addresses fix the lengths. The steps take 47 of the 49 bytes up to the next
// label; the two bytes from $BF:E18D are not placed by them (gap line below).
// gap: $BF:E18D-$E18E before the next label CODE_BFE18F: two bytes inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BF:E174-$E17A the class-1 store of step 1 placed after the animation test and reached again by the BPL of step 2 (shortest)
// free bytes: $BF:E187 BPL to the class-1 store for "160 or more" after the BMI for "negative" (shortest)
//
// precision: reconstructed
//
//   $BF:E15E  BD 75 13     LDA $1375,X
//   $BF:E161  D0 18        BNE $E17B
//   $BF:E163  22 9C 9B 80  JSL $80:9B9C
//   $BF:E167  C0 02 00     CPY #$0002
//   $BF:E16A  D0 0F        BNE $E17B
//   $BF:E16C  B9 D1 10     LDA $10D1,Y
//   $BF:E16F  C9 67 00     CMP #$0067
//   $BF:E172  D0 07        BNE $E17B
//   $BF:E174  A9 01 00     LDA #$0001
//   $BF:E177  9D A1 11     STA $11A1,X
//   $BF:E17A  60           RTS
//   $BF:E17B  AD 21 1B     LDA $1B21
//   $BF:E17E  38           SEC
//   $BF:E17F  FD C1 0B     SBC $0BC1,X
//   $BF:E182  30 05        BMI $E189
//   $BF:E184  C9 A0 00     CMP #$00A0
//   $BF:E187  10 EB        BPL $E174
//   $BF:E189  9E A1 11     STZ $11A1,X
//   $BF:E18C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE15E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE15E_M0X0", 0xBFE15E);

    KIT_BLOCK(0xBFE15E, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE15E, 0x1375)));  // $BF:E15E  LDA $1375,X
    if (kit_branch(cpu, 0xBFE15E, !cpu->flag_z)) goto block_E17B;        // $BF:E161  BNE $E17B

    KIT_BLOCK(0xBFE163, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBFE163);                   // $BF:E163  JSL $80:9B9C

    KIT_BLOCK(0xBFE167, kit_cycles(kW16, kW16, {0xC0, 0xD0}));
    kit_cpy16<kFlagZ>(cpu, 0x0002);                                      // $BF:E167  CPY #$0002
    if (kit_branch(cpu, 0xBFE167, !cpu->flag_z)) goto block_E17B;        // $BF:E16A  BNE $E17B

    KIT_BLOCK(0xBFE16C, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE16C, 0x10D1))); // $BF:E16C  LDA $10D1,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0067);                             // $BF:E16F  CMP #$0067
    if (kit_branch(cpu, 0xBFE16C, !cpu->flag_z)) goto block_E17B;        // $BF:E172  BNE $E17B

block_E174:
    KIT_BLOCK(0xBFE174, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x60}));
    kit_lda16(cpu, 0x0001);                                              // $BF:E174  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:E177  STA $11A1,X
    KIT_RTS(0xBFE17A);                                                   // $BF:E17A  RTS

block_E17B:
    KIT_BLOCK(0xBFE17B, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xFD, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B21)));       // $BF:E17B  LDA $1B21
    kit_sec(cpu);                                                        // $BF:E17E  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE17B, 0x0BC1)));  // $BF:E17F  SBC $0BC1,X
    if (kit_branch(cpu, 0xBFE17B, cpu->flag_n)) goto block_E189;         // $BF:E182  BMI $E189

    KIT_BLOCK(0xBFE184, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x00A0);                                              // $BF:E184  CMP #$00A0
    if (kit_branch(cpu, 0xBFE184, !cpu->flag_n)) goto block_E174;        // $BF:E187  BPL $E174

block_E189:
    KIT_BLOCK(0xBFE189, kit_cycles(kW16, kW16, {0x9E, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:E189  STZ $11A1,X
    KIT_RTS(0xBFE18C);                                                   // $BF:E18C  RTS
}
