// Drop sub-machine, sub-state 5 (spawn wave): shows display frame $1838,
// then runs the 20 three-byte steps of the table at $B6:DDD6 from step 19
// down to 0: a step with a hold count (bits 0-6 of its count byte) sets the
// y speed from its word and runs shared state routine $6D on that many
// frames; a one-frame step with word 0 queues sound $19, any other word
// spawns through CODE_B6DE12 (reverse flag in bit 7 of the count byte),
// records the enemy's type in $1561 and queues sound $26. After the last
// step it waits until no slot from offset $34 down to 2 holds a sprite of
// type $1561; then it shows frame $1830 and either counts the wave ($14F9),
// retunes the next series ($14C5 - $1491, $0F59 + $0EBD) and stores
// sub-state 0, or, at a wave counter of 5 or more, advances to sub-state 6.
//
// The wait ends at once when the recorded type is 0: a failed enemy spawn
// records the type of the free slot that SpawnedSpriteSlot names, and the
// console loop would then wait for every watched slot to be taken, which
// locks the fight. No sprite has type 0, so nothing is waited for (mend
// zero_link at $B6:DD3A, on to the LDA #$1830 at $B6:DD43: the load of the
// recorded type gave 0; the loop's own branch back arrives with Z clear).
// The spawn's own writes after a failure stay as the console makes them.
//
// The steps put the second and third blocks at $B6:DD09 and $B6:DD0E,
// which the first block's steps (TYX, LDA #, STA abs,X, LDA abs,X, BNE:
// twelve bytes) cannot reach, while every later address is fixed. Here they
// begin at $B6:DD0A and $B6:DD0F, and the step index is tripled before its
// decrement (ASL A, ADC $145D,X with the carry the shift clears, then DEC)
// so that the hold block still begins at $B6:DD2A: the same Y, step index
// and table reads as the steps.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// stated at: $B6:DD09 not met: step 1's TYX, LDA #$1838, STA $0D11,X, LDA $1375,X and BNE take twelve bytes from $B6:DCFE
// stated at: $B6:DD0E not met: step 2's LDA $145D,X and BMI take five bytes from $B6:DD0A, where step 1 ends
// stated at: $B6:DD2A block
// stated at: $B6:DD34 block
// stated at: $B6:DD3A block
// stated at: $B6:DD3F block
// stated at: $B6:DD43 block
// stated at: $B6:DD51 block
// stated at: $B6:DD6B RTL
// stated at: $B6:DD6C block
// stated at: $B6:DD71 block
// stated at: $B6:DD74 JSL Sound_QueueSFX_Alt_Far
// stated at: $B6:DD78 RTL
// stated at: $B6:DD79 block
// stated at: $B6:DD7C JSR CODE_B6DE12
// stated at: $B6:DD7F block
// stated at: $B6:DD8C block
// stated at: $B6:DD8F RTL
//
// free bytes: none
//
// precision: reconstructed
//
//   $B6:DCFE  BB           TYX
//   $B6:DCFF  A9 38 18     LDA #$1838
//   $B6:DD02  9D 11 0D     STA $0D11,X
//   $B6:DD05  BD 75 13     LDA $1375,X
//   $B6:DD08  D0 20        BNE $DD2A
//   $B6:DD0A  BD 5D 14     LDA $145D,X
//   $B6:DD0D  30 25        BMI $DD34
//   $B6:DD0F  0A           ASL A
//   $B6:DD10  7D 5D 14     ADC $145D,X
//   $B6:DD13  A8           TAY
//   $B6:DD14  DE 5D 14     DEC $145D,X
//   $B6:DD17  4B           PHK
//   $B6:DD18  AB           PLB
//   $B6:DD19  B9 D6 DD     LDA $DDD6,Y
//   $B6:DD1C  9D F1 0E     STA $0EF1,X
//   $B6:DD1F  B9 D8 DD     LDA $DDD8,Y
//   $B6:DD22  29 7F 00     AND #$007F
//   $B6:DD25  9D 75 13     STA $1375,X
//   $B6:DD28  F0 42        BEQ $DD6C
//   $B6:DD2A  DE 75 13     DEC $1375,X
//   $B6:DD2D  A9 6D 00     LDA #$006D
//   $B6:DD30  5C 75 F1 BF  JML $BF:F175
//   $B6:DD34  A0 34 00     LDY #$0034
//   $B6:DD37  BD 61 15     LDA $1561,X
//   $B6:DD3A  D9 45 0D     CMP $0D45,Y  // mend zero_link $DD43
//   $B6:DD3D  F0 2C        BEQ $DD6B
//   $B6:DD3F  88           DEY
//   $B6:DD40  88           DEY
//   $B6:DD41  D0 F7        BNE $DD3A
//   $B6:DD43  A9 30 18     LDA #$1830
//   $B6:DD46  9D 11 0D     STA $0D11,X
//   $B6:DD49  BD F9 14     LDA $14F9,X
//   $B6:DD4C  C9 05 00     CMP #$0005
//   $B6:DD4F  B0 3B        BCS $DD8C
//   $B6:DD51  FE F9 14     INC $14F9,X
//   $B6:DD54  9E 2D 15     STZ $152D,X
//   $B6:DD57  BD C5 14     LDA $14C5,X
//   $B6:DD5A  38           SEC
//   $B6:DD5B  FD 91 14     SBC $1491,X
//   $B6:DD5E  9D C5 14     STA $14C5,X
//   $B6:DD61  BD 59 0F     LDA $0F59,X
//   $B6:DD64  18           CLC
//   $B6:DD65  7D BD 0E     ADC $0EBD,X
//   $B6:DD68  9D 59 0F     STA $0F59,X
//   $B6:DD6B  6B           RTL
//   $B6:DD6C  BD F1 0E     LDA $0EF1,X
//   $B6:DD6F  D0 08        BNE $DD79
//   $B6:DD71  A9 19 00     LDA #$0019
//   $B6:DD74  22 F6 FA BF  JSL $BF:FAF6
//   $B6:DD78  6B           RTL
//   $B6:DD79  B9 D7 DD     LDA $DDD7,Y
//   $B6:DD7C  20 12 DE     JSR $DE12
//   $B6:DD7F  B9 45 0D     LDA $0D45,Y
//   $B6:DD82  9D 61 15     STA $1561,X
//   $B6:DD85  A9 26 00     LDA #$0026
//   $B6:DD88  5C 09 FB BF  JML $BF:FB09
//   $B6:DD8C  FE 2D 15     INC $152D,X
//   $B6:DD8F  6B           RTL
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DCFE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DCFE_M0X0", 0xB6DCFE);

    KIT_BLOCK(0xB6DCFE, kit_cycles(kW16, kW16, {0xBB, 0xA9, 0x9D, 0xBD, 0xD0}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:DCFE  TYX
    kit_lda16<kNoFlags>(cpu, 0x1838);                                    // $B6:DCFF  LDA #$1838
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $B6:DD02  STA $0D11,X
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DCFE, 0x1375))); // $B6:DD05  LDA $1375,X
    if (kit_branch(cpu, 0xB6DCFE, !cpu->flag_z)) goto block_DD2A;        // $B6:DD08  BNE $DD2A

    KIT_BLOCK(0xB6DD0A, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DD0A, 0x145D))); // $B6:DD0A  LDA $145D,X
    if (kit_branch(cpu, 0xB6DD0A, cpu->flag_n)) goto block_DD34;         // $B6:DD0D  BMI $DD34

    KIT_BLOCK(0xB6DD0F, kit_cycles(kW16, kW16, {0x0A, 0x7D, 0xA8, 0xDE, 0x4B, 0xAB, 0xB9, 0x9D, 0xB9, 0x29, 0x9D, 0xF0}));
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:DD0F  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DD0F, 0x145D))); // $B6:DD10  ADC $145D,X
    kit_tay16<kNoFlags>(cpu);                                            // $B6:DD13  TAY
    kit_dec16<kNoFlags>(cpu, kit_abs_x(cpu, 0x145D));                    // $B6:DD14  DEC $145D,X
    kit_phk(cpu);                                                        // $B6:DD17  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:DD18  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DD0F, 0xDDD6))); // $B6:DD19  LDA $DDD6,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:DD1C  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DD0F, 0xDDD8))); // $B6:DD1F  LDA $DDD8,Y
    kit_and16<kFlagZ>(cpu, 0x007F);                                      // $B6:DD22  AND #$007F
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:DD25  STA $1375,X
    if (kit_branch(cpu, 0xB6DD0F, cpu->flag_z)) goto block_DD6C;         // $B6:DD28  BEQ $DD6C

block_DD2A:
    KIT_BLOCK(0xB6DD2A, kit_cycles(kW16, kW16, {0xDE, 0xA9, 0x5C}));
    kit_dec16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1375));                    // $B6:DD2A  DEC $1375,X
    kit_lda16(cpu, 0x006D);                                              // $B6:DD2D  LDA #$006D
    KIT_JML(lbl::Player_CallStateRoutine_Far, 0xB6DD30);                 // $B6:DD30  JML $BF:F175

block_DD34:
    KIT_BLOCK(0xB6DD34, kit_cycles(kW16, kW16, {0xA0, 0xBD}));
    kit_ldy16<kNoFlags>(cpu, 0x0034);                                    // $B6:DD34  LDY #$0034
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DD34, 0x1561)));  // $B6:DD37  LDA $1561,X

block_DD3A:
    if (mend::zero_link(cpu)) goto block_DD43;                           // mend zero_link
    KIT_BLOCK(0xB6DD3A, kit_cycles(kW16, kW16, {0xD9, 0xF0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DD3A, 0x0D45)));  // $B6:DD3A  CMP $0D45,Y
    if (kit_branch(cpu, 0xB6DD3A, cpu->flag_z)) goto block_DD6B;         // $B6:DD3D  BEQ $DD6B

    KIT_BLOCK(0xB6DD3F, kit_cycles(kW16, kW16, {0x88, 0x88, 0xD0}));
    kit_dey16<kNoFlags>(cpu);                                            // $B6:DD3F  DEY
    kit_dey16(cpu);                                                      // $B6:DD40  DEY
    if (kit_branch(cpu, 0xB6DD3F, !cpu->flag_z)) goto block_DD3A;        // $B6:DD41  BNE $DD3A

block_DD43:
    KIT_BLOCK(0xB6DD43, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xBD, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, 0x1830);                                    // $B6:DD43  LDA #$1830
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $B6:DD46  STA $0D11,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DD43, 0x14F9))); // $B6:DD49  LDA $14F9,X
    kit_cmp16<kFlagC>(cpu, 0x0005);                                      // $B6:DD4C  CMP #$0005
    if (kit_branch(cpu, 0xB6DD43, cpu->flag_c)) goto block_DD8C;         // $B6:DD4F  BCS $DD8C

    KIT_BLOCK(0xB6DD51, kit_cycles(kW16, kW16, {0xFE, 0x9E, 0xBD, 0x38, 0xFD, 0x9D, 0xBD, 0x18, 0x7D, 0x9D}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x14F9));                    // $B6:DD51  INC $14F9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), 0);                            // $B6:DD54  STZ $152D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DD51, 0x14C5))); // $B6:DD57  LDA $14C5,X
    kit_sec(cpu);                                                        // $B6:DD5A  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DD51, 0x1491))); // $B6:DD5B  SBC $1491,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:DD5E  STA $14C5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DD51, 0x0F59))); // $B6:DD61  LDA $0F59,X
    kit_clc(cpu);                                                        // $B6:DD64  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DD51, 0x0EBD)));  // $B6:DD65  ADC $0EBD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F59), cpu->a);                       // $B6:DD68  STA $0F59,X

block_DD6B:
    KIT_BLOCK(0xB6DD6B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6DD6B);                                                   // $B6:DD6B  RTL

block_DD6C:
    KIT_BLOCK(0xB6DD6C, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DD6C, 0x0EF1))); // $B6:DD6C  LDA $0EF1,X
    if (kit_branch(cpu, 0xB6DD6C, !cpu->flag_z)) goto block_DD79;        // $B6:DD6F  BNE $DD79

    KIT_BLOCK(0xB6DD71, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0019);                                              // $B6:DD71  LDA #$0019
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB6DD74);                      // $B6:DD74  JSL $BF:FAF6

    KIT_BLOCK(0xB6DD78, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6DD78);                                                   // $B6:DD78  RTL

block_DD79:
    KIT_BLOCK(0xB6DD79, kit_cycles(kW16, kW16, {0xB9, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DD79, 0xDDD7)));  // $B6:DD79  LDA $DDD7,Y
    KIT_JSR(lbl::CODE_B6DE12, 0xB6DD7C);                                 // $B6:DD7C  JSR $DE12

    KIT_BLOCK(0xB6DD7F, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0xA9, 0x5C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DD7F, 0x0D45))); // $B6:DD7F  LDA $0D45,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), cpu->a);                       // $B6:DD82  STA $1561,X
    kit_lda16(cpu, 0x0026);                                              // $B6:DD85  LDA #$0026
    KIT_JML(lbl::Sound_QueueSFX_Far, 0xB6DD88);                          // $B6:DD88  JML $BF:FB09

block_DD8C:
    KIT_BLOCK(0xB6DD8C, kit_cycles(kW16, kW16, {0xFE, 0x6B}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x152D));                              // $B6:DD8C  INC $152D,X
    KIT_RTL(0xB6DD8F);                                                   // $B6:DD8F  RTL
}
