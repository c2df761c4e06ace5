// Elevator-lift spawner: the delay $13E9 goes down by one per frame. While
// it is not negative the spawner is freed with its placement (CODE_BDF6D4)
// once the window test CODE_BDF845 finds it away from the camera. When it
// runs out, with DB = $B6, the record at $1375 hands its words +2, +6, +8
// and +4 to $0EF1, $0E89, $0F25 and $13E9, its routine (word +0) is called
// with X = Y = the record, and the list pointer moves to the next record
// (an end marker, word +0 = 0, names the restart record in its word +2).
//
// Bytes reconstructed from the routine's steps; its block addresses and
// call sites fix the instruction lengths. The record's routine is an
// address of ROM data: the call runs whatever the dispatch table or the
// interpreter has there.
//
// free bytes: $B6:879F $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:87A6 JSL CODE_BDF845
// stated at: $B6:87AA BCC $87B0
// stated at: $B6:87AC JSL CODE_BDF6D4
// stated at: $B6:87B0 RTL
// stated at: $B6:87B1 block
// stated at: $B6:87D2 JSR
// stated at: $B6:87D5 block
// stated at: $B6:87E4 block
// stated at: $B6:87E8 block
// stated at: $B6:87EC RTL
//
// precision: reconstructed
//
//   $B6:879F  A6 82        LDX $82
//   $B6:87A1  DE E9 13     DEC $13E9,X
//   $B6:87A4  30 0B        BMI $87B1
//   $B6:87A6  22 45 F8 BD  JSL $BD:F845
//   $B6:87AA  90 04        BCC $87B0
//   $B6:87AC  22 D4 F6 BD  JSL $BD:F6D4
//   $B6:87B0  6B           RTL
//   $B6:87B1  4B           PHK
//   $B6:87B2  AB           PLB
//   $B6:87B3  BD 75 13     LDA $1375,X
//   $B6:87B6  A8           TAY
//   $B6:87B7  B9 02 00     LDA $0002,Y
//   $B6:87BA  9D F1 0E     STA $0EF1,X
//   $B6:87BD  B9 06 00     LDA $0006,Y
//   $B6:87C0  9D 89 0E     STA $0E89,X
//   $B6:87C3  B9 08 00     LDA $0008,Y
//   $B6:87C6  9D 25 0F     STA $0F25,X
//   $B6:87C9  B9 04 00     LDA $0004,Y
//   $B6:87CC  9D E9 13     STA $13E9,X
//   $B6:87CF  5A           PHY
//   $B6:87D0  DA           PHX
//   $B6:87D1  BB           TYX
//   $B6:87D2  FC 00 00     JSR ($0000,X)
//   $B6:87D5  FA           PLX
//   $B6:87D6  7A           PLY
//   $B6:87D7  4B           PHK
//   $B6:87D8  AB           PLB
//   $B6:87D9  98           TYA
//   $B6:87DA  18           CLC
//   $B6:87DB  69 0A 00     ADC #$000A
//   $B6:87DE  A8           TAY
//   $B6:87DF  B9 00 00     LDA $0000,Y
//   $B6:87E2  D0 04        BNE $87E8
//   $B6:87E4  B9 02 00     LDA $0002,Y
//   $B6:87E7  A8           TAY
//   $B6:87E8  98           TYA
//   $B6:87E9  9D 75 13     STA $1375,X
//   $B6:87EC  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6879F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6879F_M0X0", 0xB6879F);

    KIT_BLOCK(0xB6879F, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6879F, 0x82))); // $B6:879F  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x13E9));                              // $B6:87A1  DEC $13E9,X
    if (kit_branch(cpu, 0xB6879F, cpu->flag_n)) goto block_87B1;         // $B6:87A4  BMI $87B1

    KIT_BLOCK(0xB687A6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF845, 0xB687A6);                                 // $B6:87A6  JSL $BD:F845

    KIT_BLOCK(0xB687AA, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB687AA, !cpu->flag_c)) goto block_87B0;        // $B6:87AA  BCC $87B0

    KIT_BLOCK(0xB687AC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF6D4, 0xB687AC);                                 // $B6:87AC  JSL $BD:F6D4

block_87B0:
    KIT_BLOCK(0xB687B0, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB687B0);                                                   // $B6:87B0  RTL

block_87B1:
    KIT_BLOCK(0xB687B1, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBD, 0xA8, 0xB9, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D, 0x5A, 0xDA, 0xBB, 0xFC}));
    kit_phk(cpu);                                                        // $B6:87B1  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:87B2  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB687B1, 0x1375))); // $B6:87B3  LDA $1375,X
    kit_tay16<kNoFlags>(cpu);                                            // $B6:87B6  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB687B1, 0x0002))); // $B6:87B7  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:87BA  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB687B1, 0x0006))); // $B6:87BD  LDA $0006,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:87C0  STA $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB687B1, 0x0008))); // $B6:87C3  LDA $0008,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:87C6  STA $0F25,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB687B1, 0x0004))); // $B6:87C9  LDA $0004,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:87CC  STA $13E9,X
    kit_phy16(cpu);                                                      // $B6:87CF  PHY
    kit_phx16(cpu);                                                      // $B6:87D0  PHX
    kit_tyx16(cpu);                                                      // $B6:87D1  TYX
    KIT_JSR_DISPATCH(static_cast<uint32_t>(cpu->pb) << 16 | kit_table_word<0x0000>(cpu), 0xB687D2); // $B6:87D2  JSR ($0000,X)

    KIT_BLOCK(0xB687D5, kit_cycles(kW16, kW16, {0xFA, 0x7A, 0x4B, 0xAB, 0x98, 0x18, 0x69, 0xA8, 0xB9, 0xD0}));
    kit_plx16<kNoFlags>(cpu);                                            // $B6:87D5  PLX
    kit_ply16<kNoFlags>(cpu);                                            // $B6:87D6  PLY
    kit_phk(cpu);                                                        // $B6:87D7  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:87D8  PLB
    kit_tya16<kNoFlags>(cpu);                                            // $B6:87D9  TYA
    kit_clc(cpu);                                                        // $B6:87DA  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x000A);                             // $B6:87DB  ADC #$000A
    kit_tay16<kNoFlags>(cpu);                                            // $B6:87DE  TAY
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB687D5, 0x0000))); // $B6:87DF  LDA $0000,Y
    if (kit_branch(cpu, 0xB687D5, !cpu->flag_z)) goto block_87E8;        // $B6:87E2  BNE $87E8

    KIT_BLOCK(0xB687E4, kit_cycles(kW16, kW16, {0xB9, 0xA8}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB687E4, 0x0002))); // $B6:87E4  LDA $0002,Y
    kit_tay16<kNoFlags>(cpu);                                            // $B6:87E7  TAY

block_87E8:
    KIT_BLOCK(0xB687E8, kit_cycles(kW16, kW16, {0x98, 0x9D, 0x6B}));
    kit_tya16(cpu);                                                      // $B6:87E8  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:87E9  STA $1375,X
    KIT_RTL(0xB687EC);                                                   // $B6:87EC  RTL
}
