// Line-guided platform, state 0: waits until the active hero is to its right or less than 256
// pixels to its left (platform x - hero x borrows or is below $0100). Then it despawns the first
// other sprite of its own type found in the slots 6 to $34 (CurrentSpriteSlot pointing at it for
// that call), passes to state 1 and, for a platform with fuel ($14F9,X not 0), sets the gauge to
// level 3 (rise delay 0, blink 1), FuelCounter to $4000 and loads the level's palette
// (CODE_B6B035); last it clears both speeds and the landing index and copies GameStateFlags into
// $0DED,X.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:AC8D) fixes their length.
// free bytes: $B6:AC27-$AC28 LDX $82 direct page (shortest)
// free bytes: $B6:AC3D-$AC3E CPY $82 direct page (shortest)
// free bytes: $B6:AC47-$AC48 STY $82 direct page (shortest)
// free bytes: $B6:AC4E-$AC4F STX $82 direct page (shortest)
// free bytes: $B6:AC50-$AC51 BRA $AC59 over JMP (shortest)
// free bytes: $B6:AC52 INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:AC53 INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:AC59-$AC5A LDX $82 direct page (shortest)
// free bytes: $B6:AC5E-$AC5F LDX $82 direct page (shortest)
// extent: $B6:AC23-$AC8C, the routine's stated addresses, up to the next label CODE_B6AC8D
// stated at: $B6:AC49 JSL Sprite_Despawn
// stated at: $B6:AC5B INC
// stated at: $B6:AC7A JSR CODE_B6B035
// stated at: $B6:AC8C RTL
//
// precision: reconstructed
//
//   $B6:AC23  22 9C 9B 80  JSL $80:9B9C
//   $B6:AC27  A6 82        LDX $82
//   $B6:AC29  BD 19 0B     LDA $0B19,X
//   $B6:AC2C  38           SEC
//   $B6:AC2D  F9 19 0B     SBC $0B19,Y
//   $B6:AC30  90 05        BCC $AC37
//   $B6:AC32  C9 00 01     CMP #$0100
//   $B6:AC35  B0 55        BCS $AC8C
//   $B6:AC37  BD 45 0D     LDA $0D45,X
//   $B6:AC3A  A0 06 00     LDY #$0006
//   $B6:AC3D  C4 82        CPY $82
//   $B6:AC3F  F0 11        BEQ $AC52
//   $B6:AC41  D9 45 0D     CMP $0D45,Y
//   $B6:AC44  D0 0C        BNE $AC52
//   $B6:AC46  DA           PHX
//   $B6:AC47  84 82        STY $82
//   $B6:AC49  22 76 F4 BD  JSL $BD:F476
//   $B6:AC4D  FA           PLX
//   $B6:AC4E  86 82        STX $82
//   $B6:AC50  80 07        BRA $AC59
//   $B6:AC52  C8           INY
//   $B6:AC53  C8           INY
//   $B6:AC54  C0 35 00     CPY #$0035
//   $B6:AC57  90 E4        BCC $AC3D
//   $B6:AC59  A6 82        LDX $82
//   $B6:AC5B  FE 29 10     INC $1029,X
//   $B6:AC5E  A6 82        LDX $82
//   $B6:AC60  BD F9 14     LDA $14F9,X
//   $B6:AC63  F0 18        BEQ $AC7D
//   $B6:AC65  A9 03 00     LDA #$0003
//   $B6:AC68  9D 6D 11     STA $116D,X
//   $B6:AC6B  9E 05 11     STZ $1105,X
//   $B6:AC6E  A9 01 00     LDA #$0001
//   $B6:AC71  9D 39 11     STA $1139,X
//   $B6:AC74  A9 00 40     LDA #$4000
//   $B6:AC77  8D 1B 1E     STA $1E1B
//   $B6:AC7A  20 35 B0     JSR $B035
//   $B6:AC7D  9E 89 0E     STZ $0E89,X
//   $B6:AC80  9E F1 0E     STZ $0EF1,X
//   $B6:AC83  9E C5 14     STZ $14C5,X
//   $B6:AC86  AD 79 05     LDA $0579
//   $B6:AC89  9D ED 0D     STA $0DED,X
//   $B6:AC8C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AC23_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AC23_M0X0", 0xB6AC23);

    KIT_BLOCK(0xB6AC23, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6AC23);                   // $B6:AC23  JSL $80:9B9C

    KIT_BLOCK(0xB6AC27, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xF9, 0x90}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AC27, 0x82))); // $B6:AC27  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AC27, 0x0B19))); // $B6:AC29  LDA $0B19,X
    kit_sec(cpu);                                                        // $B6:AC2C  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AC27, 0x0B19))); // $B6:AC2D  SBC $0B19,Y
    if (kit_branch(cpu, 0xB6AC27, !cpu->flag_c)) goto block_AC37;        // $B6:AC30  BCC $AC37

    KIT_BLOCK(0xB6AC32, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x0100);                                              // $B6:AC32  CMP #$0100
    if (kit_branch(cpu, 0xB6AC32, cpu->flag_c)) goto block_AC8C;         // $B6:AC35  BCS $AC8C

block_AC37:
    KIT_BLOCK(0xB6AC37, kit_cycles(kW16, kW16, {0xBD, 0xA0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AC37, 0x0D45))); // $B6:AC37  LDA $0D45,X
    kit_ldy16<kNoFlags>(cpu, 0x0006);                                    // $B6:AC3A  LDY #$0006

block_AC3D:
    KIT_BLOCK(0xB6AC3D, kit_cycles(kW16, kW16, {0xC4, 0xF0}));
    kit_cpy16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AC3D, 0x82))); // $B6:AC3D  CPY $82
    if (kit_branch(cpu, 0xB6AC3D, cpu->flag_z)) goto block_AC52;         // $B6:AC3F  BEQ $AC52

    KIT_BLOCK(0xB6AC41, kit_cycles(kW16, kW16, {0xD9, 0xD0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AC41, 0x0D45)));  // $B6:AC41  CMP $0D45,Y
    if (kit_branch(cpu, 0xB6AC41, !cpu->flag_z)) goto block_AC52;        // $B6:AC44  BNE $AC52

    KIT_BLOCK(0xB6AC46, kit_cycles(kW16, kW16, {0xDA, 0x84, 0x22}));
    kit_phx16(cpu);                                                      // $B6:AC46  PHX
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6AC46, 0x82), cpu->y);                // $B6:AC47  STY $82
    KIT_JSL(lbl::Sprite_Despawn, 0xB6AC49);                              // $B6:AC49  JSL $BD:F476

    KIT_BLOCK(0xB6AC4D, kit_cycles(kW16, kW16, {0xFA, 0x86, 0x80}));
    kit_plx16(cpu);                                                      // $B6:AC4D  PLX
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6AC4D, 0x82), cpu->x);                // $B6:AC4E  STX $82
    goto block_AC59;                                                     // $B6:AC50  BRA $AC59

block_AC52:
    KIT_BLOCK(0xB6AC52, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xC0, 0x90}));
    kit_iny16<kNoFlags>(cpu);                                            // $B6:AC52  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:AC53  INY
    kit_cpy16<kFlagC>(cpu, 0x0035);                                      // $B6:AC54  CPY #$0035
    if (kit_branch(cpu, 0xB6AC52, !cpu->flag_c)) goto block_AC3D;        // $B6:AC57  BCC $AC3D

block_AC59:
    KIT_BLOCK(0xB6AC59, kit_cycles(kW16, kW16, {0xA6, 0xFE, 0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AC59, 0x82))); // $B6:AC59  LDX $82
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:AC5B  INC $1029,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AC59, 0x82))); // $B6:AC5E  LDX $82
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AC59, 0x14F9))); // $B6:AC60  LDA $14F9,X
    if (kit_branch(cpu, 0xB6AC59, cpu->flag_z)) goto block_AC7D;         // $B6:AC63  BEQ $AC7D

    KIT_BLOCK(0xB6AC65, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x8D, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $B6:AC65  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $B6:AC68  STA $116D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), 0);                            // $B6:AC6B  STZ $1105,X
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:AC6E  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $B6:AC71  STA $1139,X
    kit_lda16(cpu, 0x4000);                                              // $B6:AC74  LDA #$4000
    kit_wr16(cpu, kit_abs(cpu, 0x1E1B), cpu->a);                         // $B6:AC77  STA $1E1B
    KIT_JSR(lbl::CODE_B6B035, 0xB6AC7A);                                 // $B6:AC7A  JSR $B035

block_AC7D:
    KIT_BLOCK(0xB6AC7D, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x9E, 0xAD, 0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $B6:AC7D  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $B6:AC80  STZ $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), 0);                            // $B6:AC83  STZ $14C5,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));                 // $B6:AC86  LDA $0579
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DED), cpu->a);                       // $B6:AC89  STA $0DED,X

block_AC8C:
    KIT_BLOCK(0xB6AC8C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6AC8C);                                                   // $B6:AC8C  RTL
}
