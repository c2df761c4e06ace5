// Placement boss, sub-state 1: puts the boss on its controller slot ($0DED),
// draws a random word (CODE_BFFA4D) and picks one of the four 8-byte entries
// of the placement table at $B6:E382 (ROM data, read with DB = $B6): target
// x = controller x + word 0 (also $1491), start x = target x + word 4 (also
// $14C5), y = controller y + word 2 (also the base y $0FF5), facing = word 6
// ORed into $0C69 after its flip bit is cleared. The travel speed is the
// controller's $0E89 (negated and a pacing target of $FFC0 while the flip
// bit is clear, else $0040), collision class and hit flags become 7, and the
// children count, vulnerable countdown and animation rate come from the
// controller. The sub-state moves on by one; RTL with X = the boss's slot,
// Y = the controller's slot and DB = $B6.
//
// Bytes reconstructed from the routine's steps; its block addresses, the
// call site $B6:E307, the return at $B6:E381 and the table at $B6:E382 fix
// the instruction lengths.
//
// free bytes: $B6:E30F $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:E2F6 block
// stated at: $B6:E307 JSL CODE_BFFA4D
// stated at: $B6:E30B block
// stated at: $B6:E352 block
// stated at: $B6:E359 block
// stated at: $B6:E381 RTL
//
// precision: reconstructed
//
//   $B6:E2F6  4B           PHK
//   $B6:E2F7  AB           PLB
//   $B6:E2F8  BE ED 0D     LDX $0DED,Y
//   $B6:E2FB  BD 19 0B     LDA $0B19,X
//   $B6:E2FE  99 19 0B     STA $0B19,Y
//   $B6:E301  BD C1 0B     LDA $0BC1,X
//   $B6:E304  99 C1 0B     STA $0BC1,Y
//   $B6:E307  22 4D FA BF  JSL $BF:FA4D
//   $B6:E30B  29 18 00     AND #$0018
//   $B6:E30E  A8           TAY
//   $B6:E30F  A6 82        LDX $82
//   $B6:E311  9D F9 14     STA $14F9,X
//   $B6:E314  B9 82 E3     LDA $E382,Y
//   $B6:E317  18           CLC
//   $B6:E318  7D 19 0B     ADC $0B19,X
//   $B6:E31B  9D C1 0F     STA $0FC1,X
//   $B6:E31E  9D 91 14     STA $1491,X
//   $B6:E321  18           CLC
//   $B6:E322  79 86 E3     ADC $E386,Y
//   $B6:E325  9D 19 0B     STA $0B19,X
//   $B6:E328  9D C5 14     STA $14C5,X
//   $B6:E32B  B9 84 E3     LDA $E384,Y
//   $B6:E32E  18           CLC
//   $B6:E32F  7D C1 0B     ADC $0BC1,X
//   $B6:E332  9D C1 0B     STA $0BC1,X
//   $B6:E335  9D F5 0F     STA $0FF5,X
//   $B6:E338  BD 69 0C     LDA $0C69,X
//   $B6:E33B  29 FF BF     AND #$BFFF
//   $B6:E33E  19 88 E3     ORA $E388,Y
//   $B6:E341  9D 69 0C     STA $0C69,X
//   $B6:E344  BC ED 0D     LDY $0DED,X
//   $B6:E347  B9 89 0E     LDA $0E89,Y
//   $B6:E34A  A0 40 00     LDY #$0040
//   $B6:E34D  3C 69 0C     BIT $0C69,X
//   $B6:E350  70 07        BVS $E359
//   $B6:E352  49 FF FF     EOR #$FFFF
//   $B6:E355  1A           INC A
//   $B6:E356  A0 C0 FF     LDY #$FFC0
//   $B6:E359  9D 89 0E     STA $0E89,X
//   $B6:E35C  98           TYA
//   $B6:E35D  9D 25 0F     STA $0F25,X
//   $B6:E360  A9 07 00     LDA #$0007
//   $B6:E363  9D A1 11     STA $11A1,X
//   $B6:E366  9D 9D 10     STA $109D,X
//   $B6:E369  BC ED 0D     LDY $0DED,X
//   $B6:E36C  B9 B9 0D     LDA $0DB9,Y
//   $B6:E36F  9D 75 13     STA $1375,X
//   $B6:E372  B9 41 13     LDA $1341,Y
//   $B6:E375  9D E9 13     STA $13E9,X
//   $B6:E378  B9 39 11     LDA $1139,Y
//   $B6:E37B  9D 39 11     STA $1139,X
//   $B6:E37E  FE 2D 15     INC $152D,X
//   $B6:E381  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E2F6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E2F6_M0X0", 0xB6E2F6);

    KIT_BLOCK(0xB6E2F6, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBE, 0xBD, 0x99, 0xBD, 0x99, 0x22}));
    kit_phk(cpu);                                                        // $B6:E2F6  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:E2F7  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E2F6, 0x0DED))); // $B6:E2F8  LDX $0DED,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E2F6, 0x0B19))); // $B6:E2FB  LDA $0B19,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $B6:E2FE  STA $0B19,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E2F6, 0x0BC1)));  // $B6:E301  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $B6:E304  STA $0BC1,Y
    KIT_JSL(lbl::CODE_BFFA4D, 0xB6E307);                                 // $B6:E307  JSL $BF:FA4D

    KIT_BLOCK(0xB6E30B, kit_cycles(kW16, kW16, {0x29, 0xA8, 0xA6, 0x9D, 0xB9, 0x18, 0x7D, 0x9D, 0x9D, 0x18, 0x79, 0x9D, 0x9D, 0xB9, 0x18, 0x7D, 0x9D, 0x9D, 0xBD, 0x29, 0x19, 0x9D, 0xBC, 0xB9, 0xA0, 0x3C, 0x70}));
    kit_and16<kNoFlags>(cpu, 0x0018);                                    // $B6:E30B  AND #$0018
    kit_tay16<kNoFlags>(cpu);                                            // $B6:E30E  TAY
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E30B, 0x82))); // $B6:E30F  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:E311  STA $14F9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E30B, 0xE382))); // $B6:E314  LDA $E382,Y
    kit_clc(cpu);                                                        // $B6:E317  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E30B, 0x0B19))); // $B6:E318  ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FC1), cpu->a);                       // $B6:E31B  STA $0FC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $B6:E31E  STA $1491,X
    kit_clc(cpu);                                                        // $B6:E321  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E30B, 0xE386))); // $B6:E322  ADC $E386,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:E325  STA $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:E328  STA $14C5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E30B, 0xE384))); // $B6:E32B  LDA $E384,Y
    kit_clc(cpu);                                                        // $B6:E32E  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E30B, 0x0BC1))); // $B6:E32F  ADC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:E332  STA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FF5), cpu->a);                       // $B6:E335  STA $0FF5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E30B, 0x0C69))); // $B6:E338  LDA $0C69,X
    kit_and16<kNoFlags>(cpu, 0xBFFF);                                    // $B6:E33B  AND #$BFFF
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E30B, 0xE388))); // $B6:E33E  ORA $E388,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B6:E341  STA $0C69,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E30B, 0x0DED))); // $B6:E344  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E30B, 0x0E89))); // $B6:E347  LDA $0E89,Y
    kit_ldy16<kNoFlags>(cpu, 0x0040);                                    // $B6:E34A  LDY #$0040
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E30B, 0x0C69))); // $B6:E34D  BIT $0C69,X
    if (kit_branch(cpu, 0xB6E30B, cpu->flag_v)) goto block_E359;         // $B6:E350  BVS $E359

    KIT_BLOCK(0xB6E352, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xA0}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:E352  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:E355  INC A
    kit_ldy16<kNoFlags>(cpu, 0xFFC0);                                    // $B6:E356  LDY #$FFC0

block_E359:
    KIT_BLOCK(0xB6E359, kit_cycles(kW16, kW16, {0x9D, 0x98, 0x9D, 0xA9, 0x9D, 0x9D, 0xBC, 0xB9, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D, 0xFE, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:E359  STA $0E89,X
    kit_tya16<kNoFlags>(cpu);                                            // $B6:E35C  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:E35D  STA $0F25,X
    kit_lda16<kNoFlags>(cpu, 0x0007);                                    // $B6:E360  LDA #$0007
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $B6:E363  STA $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x109D), cpu->a);                       // $B6:E366  STA $109D,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E359, 0x0DED))); // $B6:E369  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E359, 0x0DB9))); // $B6:E36C  LDA $0DB9,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:E36F  STA $1375,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E359, 0x1341))); // $B6:E372  LDA $1341,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:E375  STA $13E9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E359, 0x1139))); // $B6:E378  LDA $1139,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $B6:E37B  STA $1139,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x152D));                              // $B6:E37E  INC $152D,X
    KIT_RTL(0xB6E381);                                                   // $B6:E381  RTL
}
