// Mounted contact attack. Mount type 9: the box of hitbox record 5 is
// searched against class mask $23; a touched sprite of type $2C is hit, any
// other touched sprite starts the mount animation $3A on the hero unless the
// hero's animation word already holds $3A. Mount type $0B: the box of the
// current frame, its lower edge (DP $AC) 16 further down, searched against
// mask $22; every touched sprite is hit. Other mount types, or no mount, do
// nothing. Touched slots below 6 (the heroes) and the hero's own mount are
// ignored. A hit gives the touched sprite event 1 with the hero's slot as
// its source and twice the hero's X velocity as X velocity and X target,
// queues sound effect $58, spawns the object of init script $B5:884B and
// throws the hero up (Y velocity $0A00).
// extent: $BF:90B3-$9150, the routine's stated addresses
// stated at: $BF:90B3 LDY
// stated at: $BF:90C1 CMP
// stated at: $BF:90C6 RTS
// stated at: $BF:90C7 LDA
// stated at: $BF:90CA JSL CODE_BBA4C8
// stated at: $BF:90CE LDA
// stated at: $BF:90D1 JSL CODE_BBA58D
// stated at: $BF:90D5 BCC $BF:90C6
// stated at: $BF:90D7 LDX
// stated at: $BF:90E0 CMP
// stated at: $BF:90E5 LDY
// stated at: $BF:90EF LDA
// stated at: $BF:90F7 LDA
// stated at: $BF:90FA JSL CODE_BE8092
// stated at: $BF:90FE RTS
// stated at: $BF:90FF JSL Sprite_ComputeHitbox
// stated at: $BF:9103 LDA
// stated at: $BF:910E JSL CODE_BBA58D
// stated at: $BF:9112 BCC $BF:90C6
// stated at: $BF:9114 LDX
// stated at: $BF:911D CMP
// stated at: $BF:9122 LDY
// stated at: $BF:913E JSR CODE_BFFB2B
// stated at: $BF:9141 LDY
// stated at: $BF:9144 JSL CODE_B5802F
// stated at: $BF:9148 LDX
// stated at: $BF:9150 RTS
//
// precision: instruction
//
//   $BF:90B3  A4 84        LDY $84
//   $BF:90B5  B9 12 05     LDA $0512,Y
//   $BF:90B8  A8           TAY
//   $BF:90B9  B9 45 0D     LDA $0D45,Y
//   $BF:90BC  C9 09 00     CMP #$0009
//   $BF:90BF  F0 06        BEQ $90C7
//   $BF:90C1  C9 0B 00     CMP #$000B
//   $BF:90C4  F0 39        BEQ $90FF
//   $BF:90C6  60           RTS
//   $BF:90C7  A9 05 00     LDA #$0005
//   $BF:90CA  22 C8 A4 BB  JSL $BB:A4C8
//   $BF:90CE  A9 23 00     LDA #$0023
//   $BF:90D1  22 8D A5 BB  JSL $BB:A58D
//   $BF:90D5  90 EF        BCC $90C6
//   $BF:90D7  A6 84        LDX $84
//   $BF:90D9  A5 88        LDA $88
//   $BF:90DB  C9 06 00     CMP #$0006
//   $BF:90DE  30 E6        BMI $90C6
//   $BF:90E0  DD 12 05     CMP $0512,X
//   $BF:90E3  F0 E1        BEQ $90C6
//   $BF:90E5  A4 88        LDY $88
//   $BF:90E7  B9 45 0D     LDA $0D45,Y
//   $BF:90EA  C9 2C 00     CMP #$002C
//   $BF:90ED  F0 33        BEQ $9122
//   $BF:90EF  BD AD 16     LDA $16AD,X
//   $BF:90F2  C9 3A 00     CMP #$003A
//   $BF:90F5  F0 CF        BEQ $90C6
//   $BF:90F7  A9 3A 00     LDA #$003A
//   $BF:90FA  22 92 80 BE  JSL $BE:8092
//   $BF:90FE  60           RTS
//   $BF:90FF  22 D5 A4 BB  JSL $BB:A4D5
//   $BF:9103  A5 AC        LDA $AC
//   $BF:9105  38           SEC
//   $BF:9106  E9 10 00     SBC #$0010
//   $BF:9109  85 AC        STA $AC
//   $BF:910B  A9 22 00     LDA #$0022
//   $BF:910E  22 8D A5 BB  JSL $BB:A58D
//   $BF:9112  90 B2        BCC $90C6
//   $BF:9114  A6 84        LDX $84
//   $BF:9116  A5 88        LDA $88
//   $BF:9118  C9 06 00     CMP #$0006
//   $BF:911B  30 A9        BMI $90C6
//   $BF:911D  DD 12 05     CMP $0512,X
//   $BF:9120  F0 A4        BEQ $90C6
//   $BF:9122  A4 88        LDY $88
//   $BF:9124  A9 01 00     LDA #$0001
//   $BF:9127  99 95 15     STA $1595,Y
//   $BF:912A  A5 82        LDA $82
//   $BF:912C  99 C9 15     STA $15C9,Y
//   $BF:912F  A6 82        LDX $82
//   $BF:9131  BD 89 0E     LDA $0E89,X
//   $BF:9134  0A           ASL A
//   $BF:9135  99 89 0E     STA $0E89,Y
//   $BF:9138  99 25 0F     STA $0F25,Y
//   $BF:913B  A9 58 00     LDA #$0058
//   $BF:913E  20 2B FB     JSR $FB2B
//   $BF:9141  A0 4B 88     LDY #$884B
//   $BF:9144  22 2F 80 B5  JSL $B5:802F
//   $BF:9148  A6 82        LDX $82
//   $BF:914A  A9 00 0A     LDA #$0A00
//   $BF:914D  9D F1 0E     STA $0EF1,X
//   $BF:9150  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF90B3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF90B3_M0X0", 0xBF90B3);

    KIT_BLOCK(0xBF90B3, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xA8, 0xB9, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF90B3, 0x84))); // $BF:90B3  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF90B3, 0x0512))); // $BF:90B5  LDA $0512,Y
    kit_tay16<kNoFlags>(cpu);                                            // $BF:90B8  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF90B3, 0x0D45))); // $BF:90B9  LDA $0D45,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0009);                             // $BF:90BC  CMP #$0009
    if (kit_branch(cpu, 0xBF90B3, cpu->flag_z)) goto block_90C7;         // $BF:90BF  BEQ $90C7

    KIT_BLOCK(0xBF90C1, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x000B);                                              // $BF:90C1  CMP #$000B
    if (kit_branch(cpu, 0xBF90C1, cpu->flag_z)) goto block_90FF;         // $BF:90C4  BEQ $90FF

block_90C6:
    KIT_BLOCK(0xBF90C6, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF90C6);                                                   // $BF:90C6  RTS

block_90C7:
    KIT_BLOCK(0xBF90C7, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0005);                                              // $BF:90C7  LDA #$0005
    KIT_JSL(lbl::CODE_BBA4C8, 0xBF90CA);                                 // $BF:90CA  JSL $BB:A4C8

    KIT_BLOCK(0xBF90CE, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0023);                                              // $BF:90CE  LDA #$0023
    KIT_JSL(lbl::CODE_BBA58D, 0xBF90D1);                                 // $BF:90D1  JSL $BB:A58D

    KIT_BLOCK(0xBF90D5, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBF90D5, !cpu->flag_c)) goto block_90C6;        // $BF:90D5  BCC $90C6

    KIT_BLOCK(0xBF90D7, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0xC9, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF90D7, 0x84))); // $BF:90D7  LDX $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF90D7, 0x88))); // $BF:90D9  LDA $88
    kit_cmp16(cpu, 0x0006);                                              // $BF:90DB  CMP #$0006
    if (kit_branch(cpu, 0xBF90D7, cpu->flag_n)) goto block_90C6;         // $BF:90DE  BMI $90C6

    KIT_BLOCK(0xBF90E0, kit_cycles(kW16, kW16, {0xDD, 0xF0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF90E0, 0x0512)));  // $BF:90E0  CMP $0512,X
    if (kit_branch(cpu, 0xBF90E0, cpu->flag_z)) goto block_90C6;         // $BF:90E3  BEQ $90C6

    KIT_BLOCK(0xBF90E5, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF90E5, 0x88))); // $BF:90E5  LDY $88
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF90E5, 0x0D45))); // $BF:90E7  LDA $0D45,Y
    kit_cmp16<kFlagZ>(cpu, 0x002C);                                      // $BF:90EA  CMP #$002C
    if (kit_branch(cpu, 0xBF90E5, cpu->flag_z)) goto block_9122;         // $BF:90ED  BEQ $9122

    KIT_BLOCK(0xBF90EF, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF90EF, 0x16AD))); // $BF:90EF  LDA $16AD,X
    kit_cmp16(cpu, 0x003A);                                              // $BF:90F2  CMP #$003A
    if (kit_branch(cpu, 0xBF90EF, cpu->flag_z)) goto block_90C6;         // $BF:90F5  BEQ $90C6

    KIT_BLOCK(0xBF90F7, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x003A);                                              // $BF:90F7  LDA #$003A
    KIT_JSL(lbl::CODE_BE8092, 0xBF90FA);                                 // $BF:90FA  JSL $BE:8092

    KIT_BLOCK(0xBF90FE, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF90FE);                                                   // $BF:90FE  RTS

block_90FF:
    KIT_BLOCK(0xBF90FF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xBF90FF);                        // $BF:90FF  JSL $BB:A4D5

    KIT_BLOCK(0xBF9103, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9103, 0xAC))); // $BF:9103  LDA $AC
    kit_sec(cpu);                                                        // $BF:9105  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0010);                             // $BF:9106  SBC #$0010
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF9103, 0xAC), cpu->a);                // $BF:9109  STA $AC
    kit_lda16(cpu, 0x0022);                                              // $BF:910B  LDA #$0022
    KIT_JSL(lbl::CODE_BBA58D, 0xBF910E);                                 // $BF:910E  JSL $BB:A58D

    KIT_BLOCK(0xBF9112, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBF9112, !cpu->flag_c)) goto block_90C6;        // $BF:9112  BCC $90C6

    KIT_BLOCK(0xBF9114, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0xC9, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9114, 0x84))); // $BF:9114  LDX $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9114, 0x88))); // $BF:9116  LDA $88
    kit_cmp16(cpu, 0x0006);                                              // $BF:9118  CMP #$0006
    if (kit_branch(cpu, 0xBF9114, cpu->flag_n)) goto block_90C6;         // $BF:911B  BMI $90C6

    KIT_BLOCK(0xBF911D, kit_cycles(kW16, kW16, {0xDD, 0xF0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF911D, 0x0512)));  // $BF:911D  CMP $0512,X
    if (kit_branch(cpu, 0xBF911D, cpu->flag_z)) goto block_90C6;         // $BF:9120  BEQ $90C6

block_9122:
    KIT_BLOCK(0xBF9122, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0xA5, 0x99, 0xA6, 0xBD, 0x0A, 0x99, 0x99, 0xA9, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9122, 0x88))); // $BF:9122  LDY $88
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:9124  LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x1595), cpu->a);                       // $BF:9127  STA $1595,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9122, 0x82))); // $BF:912A  LDA $82
    kit_wr16(cpu, kit_abs_y(cpu, 0x15C9), cpu->a);                       // $BF:912C  STA $15C9,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9122, 0x82))); // $BF:912F  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9122, 0x0E89))); // $BF:9131  LDA $0E89,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:9134  ASL A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BF:9135  STA $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $BF:9138  STA $0F25,Y
    kit_lda16(cpu, 0x0058);                                              // $BF:913B  LDA #$0058
    KIT_JSR(lbl::CODE_BFFB2B, 0xBF913E);                                 // $BF:913E  JSR $FB2B

    KIT_BLOCK(0xBF9141, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x884B);                                              // $BF:9141  LDY #$884B
    KIT_JSL(lbl::CODE_B5802F, 0xBF9144);                                 // $BF:9144  JSL $B5:802F

    KIT_BLOCK(0xBF9148, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9148, 0x82))); // $BF:9148  LDX $82
    kit_lda16(cpu, 0x0A00);                                              // $BF:914A  LDA #$0A00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:914D  STA $0EF1,X
    KIT_RTS(0xBF9150);                                                   // $BF:9150  RTS
}
