// Boss hit check of the patrol sub-machine: nothing while the vulnerable
// flag $11A1 is 0; without a hit (CODE_BFC6C9) the contact test against the
// active hero. A hit queues sound $0F, sets sub-state 3, knocks the boss
// sideways ($0200 or $FE00 by CODE_B6E1BF's carry, target a quarter of it)
// with the facing bit set for a push to the right, gives it the y velocity
// $0300, $0200 or $0100 by its height against the anchor's reference line
// (h/2 = half the low byte of the anchor's $0E21) and counts the anchor's
// hits $116D down: with hits left y acceleration $18 and animation $19A;
// at the last hit no longer vulnerable, acceleration $28, animation $19B and
// the camera pinned (CODE_B6FC74).
//
// After the decrement of $116D the counter is loaded again (LDA $116D,X):
// the steps name no instruction there, but the block at $B6:DF84 leaves
// three bytes for one; the flags are those of the decrement either way.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: $B6:DF05 $B6:DF1E $B6:DF84 $B6:DF94 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:DF5B $B6:DF6D $4C direct page, not absolute $004C (shortest)
// stated at: $B6:DF0C JSL CODE_BFC6C9
// stated at: $B6:DF10 block
// stated at: $B6:DF12 JSL CODE_BFC6EE
// stated at: $B6:DF16 RTS
// stated at: $B6:DF17 block
// stated at: $B6:DF1A JSL Sound_QueueSFX_Alt_Far
// stated at: $B6:DF1E block
// stated at: $B6:DF26 JSR CODE_B6E1BF
// stated at: $B6:DF29 block
// stated at: $B6:DF2E block
// stated at: $B6:DF31 block
// stated at: $B6:DF51 block
// stated at: $B6:DF6A block
// stated at: $B6:DF71 block
// stated at: $B6:DF74 block
// stated at: $B6:DF84 block
// stated at: $B6:DF8F JSL Anim_Start
// stated at: $B6:DF93 RTS
// stated at: $B6:DF94 block
// stated at: $B6:DFA2 JSL Anim_Start
// stated at: $B6:DFA6 JSL CODE_B6FC74
// stated at: $B6:DFAA RTS
//
// precision: reconstructed
//
//   $B6:DF05  A6 82        LDX $82
//   $B6:DF07  BD A1 11     LDA $11A1,X
//   $B6:DF0A  F0 0A        BEQ $DF16
//   $B6:DF0C  22 C9 C6 BF  JSL $BF:C6C9
//   $B6:DF10  B0 05        BCS $DF17
//   $B6:DF12  22 EE C6 BF  JSL $BF:C6EE
//   $B6:DF16  60           RTS
//   $B6:DF17  A9 0F 00     LDA #$000F
//   $B6:DF1A  22 F6 FA BF  JSL $BF:FAF6
//   $B6:DF1E  A6 82        LDX $82
//   $B6:DF20  A9 03 00     LDA #$0003
//   $B6:DF23  9D 2D 15     STA $152D,X
//   $B6:DF26  20 BF E1     JSR $E1BF
//   $B6:DF29  A9 00 02     LDA #$0200
//   $B6:DF2C  90 03        BCC $DF31
//   $B6:DF2E  A9 00 FE     LDA #$FE00
//   $B6:DF31  9D 89 0E     STA $0E89,X
//   $B6:DF34  C9 00 80     CMP #$8000
//   $B6:DF37  6A           ROR A
//   $B6:DF38  C9 00 80     CMP #$8000
//   $B6:DF3B  6A           ROR A
//   $B6:DF3C  9D 25 0F     STA $0F25,X
//   $B6:DF3F  29 00 40     AND #$4000
//   $B6:DF42  5D 69 0C     EOR $0C69,X
//   $B6:DF45  29 00 40     AND #$4000
//   $B6:DF48  5D 69 0C     EOR $0C69,X
//   $B6:DF4B  49 00 40     EOR #$4000
//   $B6:DF4E  9D 69 0C     STA $0C69,X
//   $B6:DF51  BC ED 0D     LDY $0DED,X  // block
//   $B6:DF54  B9 21 0E     LDA $0E21,Y
//   $B6:DF57  29 FF 00     AND #$00FF
//   $B6:DF5A  4A           LSR A
//   $B6:DF5B  85 4C        STA $4C
//   $B6:DF5D  BD C1 0B     LDA $0BC1,X
//   $B6:DF60  38           SEC
//   $B6:DF61  F9 C1 0B     SBC $0BC1,Y
//   $B6:DF64  A8           TAY
//   $B6:DF65  A9 00 06     LDA #$0600
//   $B6:DF68  90 0A        BCC $DF74
//   $B6:DF6A  A9 00 04     LDA #$0400
//   $B6:DF6D  C4 4C        CPY $4C
//   $B6:DF6F  90 03        BCC $DF74
//   $B6:DF71  A9 00 02     LDA #$0200
//   $B6:DF74  4A           LSR A
//   $B6:DF75  9D F1 0E     STA $0EF1,X
//   $B6:DF78  BD ED 0D     LDA $0DED,X
//   $B6:DF7B  AA           TAX
//   $B6:DF7C  DE 6D 11     DEC $116D,X
//   $B6:DF7F  BD 6D 11     LDA $116D,X
//   $B6:DF82  F0 10        BEQ $DF94
//   $B6:DF84  A6 82        LDX $82
//   $B6:DF86  A9 18 00     LDA #$0018
//   $B6:DF89  9D 5D 14     STA $145D,X
//   $B6:DF8C  A9 9A 01     LDA #$019A
//   $B6:DF8F  22 AF 80 BE  JSL $BE:80AF
//   $B6:DF93  60           RTS
//   $B6:DF94  A6 82        LDX $82
//   $B6:DF96  9E A1 11     STZ $11A1,X
//   $B6:DF99  A9 28 00     LDA #$0028
//   $B6:DF9C  9D 5D 14     STA $145D,X
//   $B6:DF9F  A9 9B 01     LDA #$019B
//   $B6:DFA2  22 AF 80 BE  JSL $BE:80AF
//   $B6:DFA6  22 74 FC B6  JSL $B6:FC74
//   $B6:DFAA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DF05_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DF05_M0X0", 0xB6DF05);

    KIT_BLOCK(0xB6DF05, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DF05, 0x82))); // $B6:DF05  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DF05, 0x11A1)));  // $B6:DF07  LDA $11A1,X
    if (kit_branch(cpu, 0xB6DF05, cpu->flag_z)) goto block_DF16;         // $B6:DF0A  BEQ $DF16

    KIT_BLOCK(0xB6DF0C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6C9, 0xB6DF0C);                                 // $B6:DF0C  JSL $BF:C6C9

    KIT_BLOCK(0xB6DF10, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6DF10, cpu->flag_c)) goto block_DF17;         // $B6:DF10  BCS $DF17

    KIT_BLOCK(0xB6DF12, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6DF12);                                 // $B6:DF12  JSL $BF:C6EE

block_DF16:
    KIT_BLOCK(0xB6DF16, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6DF16);                                                   // $B6:DF16  RTS

block_DF17:
    KIT_BLOCK(0xB6DF17, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000F);                                              // $B6:DF17  LDA #$000F
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB6DF1A);                      // $B6:DF1A  JSL $BF:FAF6

    KIT_BLOCK(0xB6DF1E, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DF1E, 0x82))); // $B6:DF1E  LDX $82
    kit_lda16(cpu, 0x0003);                                              // $B6:DF20  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:DF23  STA $152D,X
    KIT_JSR(lbl::CODE_B6E1BF, 0xB6DF26);                                 // $B6:DF26  JSR $E1BF

    KIT_BLOCK(0xB6DF29, kit_cycles(kW16, kW16, {0xA9, 0x90}));
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $B6:DF29  LDA #$0200
    if (kit_branch(cpu, 0xB6DF29, !cpu->flag_c)) goto block_DF31;        // $B6:DF2C  BCC $DF31

    KIT_BLOCK(0xB6DF2E, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0xFE00);                                    // $B6:DF2E  LDA #$FE00

block_DF31:
    KIT_BLOCK(0xB6DF31, kit_cycles(kW16, kW16, {0x9D, 0xC9, 0x6A, 0xC9, 0x6A, 0x9D, 0x29, 0x5D, 0x29, 0x5D, 0x49, 0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:DF31  STA $0E89,X
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:DF34  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:DF37  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $B6:DF38  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:DF3B  ROR A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:DF3C  STA $0F25,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $B6:DF3F  AND #$4000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DF31, 0x0C69))); // $B6:DF42  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $B6:DF45  AND #$4000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DF31, 0x0C69))); // $B6:DF48  EOR $0C69,X
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $B6:DF4B  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:DF4E  STA $0C69,X

    KIT_BLOCK(0xB6DF51, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0x29, 0x4A, 0x85, 0xBD, 0x38, 0xF9, 0xA8, 0xA9, 0x90}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DF51, 0x0DED))); // $B6:DF51  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DF51, 0x0E21))); // $B6:DF54  LDA $0E21,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:DF57  AND #$00FF
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:DF5A  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6DF51, 0x4C), cpu->a);                // $B6:DF5B  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DF51, 0x0BC1))); // $B6:DF5D  LDA $0BC1,X
    kit_sec(cpu);                                                        // $B6:DF60  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DF51, 0x0BC1))); // $B6:DF61  SBC $0BC1,Y
    kit_tay16<kNoFlags>(cpu);                                            // $B6:DF64  TAY
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $B6:DF65  LDA #$0600
    if (kit_branch(cpu, 0xB6DF51, !cpu->flag_c)) goto block_DF74;        // $B6:DF68  BCC $DF74

    KIT_BLOCK(0xB6DF6A, kit_cycles(kW16, kW16, {0xA9, 0xC4, 0x90}));
    kit_lda16<kNoFlags>(cpu, 0x0400);                                    // $B6:DF6A  LDA #$0400
    kit_cpy16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DF6A, 0x4C))); // $B6:DF6D  CPY $4C
    if (kit_branch(cpu, 0xB6DF6A, !cpu->flag_c)) goto block_DF74;        // $B6:DF6F  BCC $DF74

    KIT_BLOCK(0xB6DF71, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $B6:DF71  LDA #$0200

block_DF74:
    KIT_BLOCK(0xB6DF74, kit_cycles(kW16, kW16, {0x4A, 0x9D, 0xBD, 0xAA, 0xDE, 0xBD, 0xF0}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:DF74  LSR A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:DF75  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DF74, 0x0DED))); // $B6:DF78  LDA $0DED,X
    kit_tax16<kNoFlags>(cpu);                                            // $B6:DF7B  TAX
    kit_dec16<kNoFlags>(cpu, kit_abs_x(cpu, 0x116D));                    // $B6:DF7C  DEC $116D,X
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DF74, 0x116D))); // $B6:DF7F  LDA $116D,X
    if (kit_branch(cpu, 0xB6DF74, cpu->flag_z)) goto block_DF94;         // $B6:DF82  BEQ $DF94

    KIT_BLOCK(0xB6DF84, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DF84, 0x82))); // $B6:DF84  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0018);                                    // $B6:DF86  LDA #$0018
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:DF89  STA $145D,X
    kit_lda16(cpu, 0x019A);                                              // $B6:DF8C  LDA #$019A
    KIT_JSL(lbl::Anim_Start, 0xB6DF8F);                                  // $B6:DF8F  JSL $BE:80AF

    KIT_BLOCK(0xB6DF93, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6DF93);                                                   // $B6:DF93  RTS

block_DF94:
    KIT_BLOCK(0xB6DF94, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DF94, 0x82))); // $B6:DF94  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B6:DF96  STZ $11A1,X
    kit_lda16<kNoFlags>(cpu, 0x0028);                                    // $B6:DF99  LDA #$0028
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:DF9C  STA $145D,X
    kit_lda16(cpu, 0x019B);                                              // $B6:DF9F  LDA #$019B
    KIT_JSL(lbl::Anim_Start, 0xB6DFA2);                                  // $B6:DFA2  JSL $BE:80AF

    KIT_BLOCK(0xB6DFA6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6FC74, 0xB6DFA6);                                 // $B6:DFA6  JSL $B6:FC74

    KIT_BLOCK(0xB6DFAA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6DFAA);                                                   // $B6:DFAA  RTS
}
