// Contact reaction of a hero's attack: the overlap search (CODE_BBA58D) with
// the caller's mask finds the struck sprite; heroes, entrance $68 and the
// entrances from $E0, and a non-zero ContactEffectCount end it. A listed
// enemy type (CODE_B8808E) first gets a second effect sprite spawned as the
// current sprite ($B5:F463; a failed spawn ends the reaction), animation
// $190, and the hero's position; ContactEffectCount goes up. Then the
// struck sprite's event 1 with the hero as its source, hero word $16E5 = 2,
// the impact effect ($B5:884B), SpritePassFlags $FFFE and a new hit chain
// (HitChainCount 0, CODE_BFFA68). Without an overlap it returns through the
// RTL of CODE_B88000.
//
// Bytes reconstructed from the routine's steps; they fill the stated range
// $B8:8001-$808D up to CODE_B8808E exactly, and the no-overlap exit branches
// to the RTL of CODE_B88000.
// free bytes: $B8:800C-$801F BMI, BCS, BEQ and BNE to the one RTL for the four early exits (shortest)
// free bytes: $B8:8038-$8040 LDA, INC A, STA long for the effect count (shortest)
// extent: $B8:8001-$808D, the routine's stated addresses, up to the next label CODE_B8808E
// stated at: $B8:808D RTL
//
// precision: reconstructed
//
//   $B8:8001  22 8D A5 BB  JSL $BB:A58D
//   $B8:8005  90 F9        BCC $8000
//   $B8:8007  A5 88        LDA $88
//   $B8:8009  C9 06 00     CMP #$0006
//   $B8:800C  30 7F        BMI $808D
//   $B8:800E  A5 3E        LDA $3E
//   $B8:8010  C9 E0 00     CMP #$00E0
//   $B8:8013  B0 78        BCS $808D
//   $B8:8015  C9 68 00     CMP #$0068
//   $B8:8018  F0 73        BEQ $808D
//   $B8:801A  AF 75 37 7F  LDA $7F:3775
//   $B8:801E  D0 6D        BNE $808D
//   $B8:8020  20 8E 80     JSR $808E
//   $B8:8023  B0 3F        BCS $8064
//   $B8:8025  A5 82        LDA $82
//   $B8:8027  48           PHA
//   $B8:8028  A5 88        LDA $88
//   $B8:802A  85 82        STA $82
//   $B8:802C  A0 63 F4     LDY #$F463
//   $B8:802F  22 4C 80 B5  JSL $B5:804C
//   $B8:8033  68           PLA
//   $B8:8034  85 82        STA $82
//   $B8:8036  B0 55        BCS $808D
//   $B8:8038  AF 75 37 7F  LDA $7F:3775
//   $B8:803C  1A           INC A
//   $B8:803D  8F 75 37 7F  STA $7F:3775
//   $B8:8041  A9 90 01     LDA #$0190
//   $B8:8044  22 2F 80 BE  JSL $BE:802F
//   $B8:8048  A6 86        LDX $86
//   $B8:804A  A4 82        LDY $82
//   $B8:804C  A9 00 09     LDA #$0900
//   $B8:804F  9D F1 0E     STA $0EF1,X
//   $B8:8052  A9 0C 00     LDA #$000C
//   $B8:8055  9D 29 10     STA $1029,X
//   $B8:8058  B9 19 0B     LDA $0B19,Y
//   $B8:805B  9D C1 0F     STA $0FC1,X
//   $B8:805E  B9 C1 0B     LDA $0BC1,Y
//   $B8:8061  9D F5 0F     STA $0FF5,X
//   $B8:8064  A4 88        LDY $88
//   $B8:8066  A9 01 00     LDA #$0001
//   $B8:8069  99 95 15     STA $1595,Y
//   $B8:806C  A5 82        LDA $82
//   $B8:806E  99 C9 15     STA $15C9,Y
//   $B8:8071  A4 84        LDY $84
//   $B8:8073  A9 02 00     LDA #$0002
//   $B8:8076  99 E5 16     STA $16E5,Y
//   $B8:8079  A0 4B 88     LDY #$884B
//   $B8:807C  22 2F 80 B5  JSL $B5:802F
//   $B8:8080  A9 FE FF     LDA #$FFFE
//   $B8:8083  8D 29 19     STA $1929
//   $B8:8086  9C 17 1E     STZ $1E17
//   $B8:8089  22 68 FA BF  JSL $BF:FA68
//   $B8:808D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B88001_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B88001_M0X0", 0xB88001);

    KIT_BLOCK(0xB88001, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BBA58D, 0xB88001);                                 // $B8:8001  JSL $BB:A58D

    KIT_BLOCK(0xB88005, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB88005, !cpu->flag_c)) KIT_JMP(lbl::CODE_B88000, 0xB88005); // $B8:8005  BCC $8000

    KIT_BLOCK(0xB88007, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88007, 0x88))); // $B8:8007  LDA $88
    kit_cmp16(cpu, 0x0006);                                              // $B8:8009  CMP #$0006
    if (kit_branch(cpu, 0xB88007, cpu->flag_n)) goto block_808D;         // $B8:800C  BMI $808D

    KIT_BLOCK(0xB8800E, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8800E, 0x3E))); // $B8:800E  LDA $3E
    kit_cmp16(cpu, 0x00E0);                                              // $B8:8010  CMP #$00E0
    if (kit_branch(cpu, 0xB8800E, cpu->flag_c)) goto block_808D;         // $B8:8013  BCS $808D

    KIT_BLOCK(0xB88015, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0068);                                              // $B8:8015  CMP #$0068
    if (kit_branch(cpu, 0xB88015, cpu->flag_z)) goto block_808D;         // $B8:8018  BEQ $808D

    KIT_BLOCK(0xB8801A, kit_cycles(kW16, kW16, {0xAF, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F3775)));              // $B8:801A  LDA $7F:3775
    if (kit_branch(cpu, 0xB8801A, !cpu->flag_z)) goto block_808D;        // $B8:801E  BNE $808D

    KIT_BLOCK(0xB88020, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B8808E, 0xB88020);                                 // $B8:8020  JSR $808E

    KIT_BLOCK(0xB88023, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB88023, cpu->flag_c)) goto block_8064;         // $B8:8023  BCS $8064

    KIT_BLOCK(0xB88025, kit_cycles(kW16, kW16, {0xA5, 0x48, 0xA5, 0x85, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88025, 0x82))); // $B8:8025  LDA $82
    kit_pha16(cpu);                                                      // $B8:8027  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88025, 0x88))); // $B8:8028  LDA $88
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88025, 0x82), cpu->a);                // $B8:802A  STA $82
    kit_ldy16(cpu, 0xF463);                                              // $B8:802C  LDY #$F463
    KIT_JSL(lbl::CODE_B5804C, 0xB8802F);                                 // $B8:802F  JSL $B5:804C

    KIT_BLOCK(0xB88033, kit_cycles(kW16, kW16, {0x68, 0x85, 0xB0}));
    kit_pla16(cpu);                                                      // $B8:8033  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88033, 0x82), cpu->a);                // $B8:8034  STA $82
    if (kit_branch(cpu, 0xB88033, cpu->flag_c)) goto block_808D;         // $B8:8036  BCS $808D

    KIT_BLOCK(0xB88038, kit_cycles(kW16, kW16, {0xAF, 0x1A, 0x8F, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F3775)));    // $B8:8038  LDA $7F:3775
    kit_inc_a16<kNoFlags>(cpu);                                          // $B8:803C  INC A
    kit_wr16(cpu, kit_long(cpu, 0x7F3775), cpu->a);                      // $B8:803D  STA $7F:3775
    kit_lda16(cpu, 0x0190);                                              // $B8:8041  LDA #$0190
    KIT_JSL(lbl::CODE_BE802F, 0xB88044);                                 // $B8:8044  JSL $BE:802F

    KIT_BLOCK(0xB88048, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xA9, 0x9D, 0xA9, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88048, 0x86))); // $B8:8048  LDX $86
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88048, 0x82))); // $B8:804A  LDY $82
    kit_lda16<kNoFlags>(cpu, 0x0900);                                    // $B8:804C  LDA #$0900
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B8:804F  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x000C);                                    // $B8:8052  LDA #$000C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B8:8055  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB88048, 0x0B19))); // $B8:8058  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FC1), cpu->a);                       // $B8:805B  STA $0FC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB88048, 0x0BC1))); // $B8:805E  LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FF5), cpu->a);                       // $B8:8061  STA $0FF5,X

block_8064:
    KIT_BLOCK(0xB88064, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0xA5, 0x99, 0xA4, 0xA9, 0x99, 0xA0, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88064, 0x88))); // $B8:8064  LDY $88
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B8:8066  LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x1595), cpu->a);                       // $B8:8069  STA $1595,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88064, 0x82))); // $B8:806C  LDA $82
    kit_wr16(cpu, kit_abs_y(cpu, 0x15C9), cpu->a);                       // $B8:806E  STA $15C9,Y
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88064, 0x84))); // $B8:8071  LDY $84
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B8:8073  LDA #$0002
    kit_wr16(cpu, kit_abs_y(cpu, 0x16E5), cpu->a);                       // $B8:8076  STA $16E5,Y
    kit_ldy16(cpu, 0x884B);                                              // $B8:8079  LDY #$884B
    KIT_JSL(lbl::CODE_B5802F, 0xB8807C);                                 // $B8:807C  JSL $B5:802F

    KIT_BLOCK(0xB88080, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x9C, 0x22}));
    kit_lda16(cpu, 0xFFFE);                                              // $B8:8080  LDA #$FFFE
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $B8:8083  STA $1929
    kit_wr16(cpu, kit_abs(cpu, 0x1E17), 0);                              // $B8:8086  STZ $1E17
    KIT_JSL(lbl::CODE_BFFA68, 0xB88089);                                 // $B8:8089  JSL $BF:FA68

block_808D:
    KIT_BLOCK(0xB8808D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB8808D);                                                   // $B8:808D  RTL
}
