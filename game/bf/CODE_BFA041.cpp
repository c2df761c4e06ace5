// Keeps the current hero with the sprite whose slot is in its word $13E9
// while that sprite is of type $51 and its screen row (YReference - y -
// camera y) is above the bottom edge (bit 15 of row - $E0 set) or it is on
// the ground (bit 0 of $12A5): the hero takes its x, keeps its X speed in
// $0EBD, its own X speed 0, the camera offset $1A69 = $60 and the step
// request bit 7 of GameStateFlags. Otherwise the hero goes to state $40
// with X speed and X target speed = $0EBD. Leaves X = CurrentSpriteSlot and
// Y = the other sprite's slot.
//
// The instructions are given by the routine's blocks; the block addresses
// and the next routine at $A095 fix the branch offsets.
// extent: $BF:A041-$A094, the routine's stated addresses
// stated at: $BF:A041 block
// stated at: $BF:A04F block
// stated at: $BF:A061 block
// stated at: $BF:A070 block
// stated at: $BF:A076 block
//
// precision: instruction
//
//   $BF:A041  A6 82        LDX $82
//   $BF:A043  BD E9 13     LDA $13E9,X
//   $BF:A046  A8           TAY
//   $BF:A047  B9 45 0D     LDA $0D45,Y
//   $BF:A04A  C9 51 00     CMP #$0051
//   $BF:A04D  F0 12        BEQ $A061
//   $BF:A04F  A6 82        LDX $82
//   $BF:A051  A9 40 00     LDA #$0040
//   $BF:A054  9D 29 10     STA $1029,X
//   $BF:A057  BD BD 0E     LDA $0EBD,X
//   $BF:A05A  9D 89 0E     STA $0E89,X
//   $BF:A05D  9D 25 0F     STA $0F25,X
//   $BF:A060  60           RTS
//   $BF:A061  A5 4A        LDA $4A
//   $BF:A063  38           SEC
//   $BF:A064  F9 C1 0B     SBC $0BC1,Y
//   $BF:A067  38           SEC
//   $BF:A068  ED 95 08     SBC $0895
//   $BF:A06B  C9 E0 00     CMP #$00E0
//   $BF:A06E  30 06        BMI $A076
//   $BF:A070  B9 A5 12     LDA $12A5,Y
//   $BF:A073  4A           LSR A
//   $BF:A074  90 D9        BCC $A04F
//   $BF:A076  B9 19 0B     LDA $0B19,Y
//   $BF:A079  9D 19 0B     STA $0B19,X
//   $BF:A07C  B9 89 0E     LDA $0E89,Y
//   $BF:A07F  9D BD 0E     STA $0EBD,X
//   $BF:A082  9E 89 0E     STZ $0E89,X
//   $BF:A085  A9 60 00     LDA #$0060
//   $BF:A088  8D 69 1A     STA $1A69
//   $BF:A08B  A9 80 00     LDA #$0080
//   $BF:A08E  0D 79 05     ORA $0579
//   $BF:A091  8D 79 05     STA $0579
//   $BF:A094  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA041_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA041_M0X0", 0xBFA041);

    KIT_BLOCK(0xBFA041, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xA8, 0xB9, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA041, 0x82))); // $BF:A041  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA041, 0x13E9))); // $BF:A043  LDA $13E9,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:A046  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA041, 0x0D45))); // $BF:A047  LDA $0D45,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0051);                             // $BF:A04A  CMP #$0051
    if (kit_branch(cpu, 0xBFA041, cpu->flag_z)) goto block_A061;         // $BF:A04D  BEQ $A061

block_A04F:
    KIT_BLOCK(0xBFA04F, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xBD, 0x9D, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA04F, 0x82))); // $BF:A04F  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0040);                                    // $BF:A051  LDA #$0040
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:A054  STA $1029,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA04F, 0x0EBD)));  // $BF:A057  LDA $0EBD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:A05A  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:A05D  STA $0F25,X
    KIT_RTS(0xBFA060);                                                   // $BF:A060  RTS

block_A061:
    KIT_BLOCK(0xBFA061, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xF9, 0x38, 0xED, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA061, 0x4A))); // $BF:A061  LDA $4A
    kit_sec(cpu);                                                        // $BF:A063  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA061, 0x0BC1))); // $BF:A064  SBC $0BC1,Y
    kit_sec(cpu);                                                        // $BF:A067  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));         // $BF:A068  SBC $0895
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x00E0);                             // $BF:A06B  CMP #$00E0
    if (kit_branch(cpu, 0xBFA061, cpu->flag_n)) goto block_A076;         // $BF:A06E  BMI $A076

    KIT_BLOCK(0xBFA070, kit_cycles(kW16, kW16, {0xB9, 0x4A, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA070, 0x12A5))); // $BF:A070  LDA $12A5,Y
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:A073  LSR A
    if (kit_branch(cpu, 0xBFA070, !cpu->flag_c)) goto block_A04F;        // $BF:A074  BCC $A04F

block_A076:
    KIT_BLOCK(0xBFA076, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0xB9, 0x9D, 0x9E, 0xA9, 0x8D, 0xA9, 0x0D, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA076, 0x0B19))); // $BF:A076  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:A079  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA076, 0x0E89))); // $BF:A07C  LDA $0E89,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EBD), cpu->a);                       // $BF:A07F  STA $0EBD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:A082  STZ $0E89,X
    kit_lda16<kNoFlags>(cpu, 0x0060);                                    // $BF:A085  LDA #$0060
    kit_wr16(cpu, kit_abs(cpu, 0x1A69), cpu->a);                         // $BF:A088  STA $1A69
    kit_lda16<kNoFlags>(cpu, 0x0080);                                    // $BF:A08B  LDA #$0080
    kit_ora16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));                 // $BF:A08E  ORA $0579
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:A091  STA $0579
    KIT_RTS(0xBFA094);                                                   // $BF:A094  RTS
}
