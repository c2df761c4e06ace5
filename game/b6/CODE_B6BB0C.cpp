// Nut-throwing Baldwing, throw step (animation callback through
// bank_BE_CEB4): the throw record at $B6:$13E9 (an end record, negative word
// 0, names the record to use instead) gives the next delay $1375; a nut from
// the init script $B5:86FF takes the record's x and y speeds and the pointer
// moves past the record. A failed spawn keeps the pointer. DB is left $B6.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths (the pointer loaded into Y through A).
//
// free bytes: $B6:BB0E $B6:BB3E $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:BB30 $86 direct page, not absolute $0086 (shortest)
// stated at: $B6:BB0C block
// stated at: $B6:BB19 block
// stated at: $B6:BB20 block
// stated at: $B6:BB2B block
// stated at: $B6:BB30 block
// stated at: $B6:BB48 block
//
// precision: reconstructed
//
//   $B6:BB0C  4B           PHK
//   $B6:BB0D  AB           PLB
//   $B6:BB0E  A6 82        LDX $82
//   $B6:BB10  BD E9 13     LDA $13E9,X
//   $B6:BB13  A8           TAY
//   $B6:BB14  B9 00 00     LDA $0000,Y
//   $B6:BB17  10 07        BPL $BB20
//   $B6:BB19  B9 02 00     LDA $0002,Y
//   $B6:BB1C  A8           TAY
//   $B6:BB1D  B9 00 00     LDA $0000,Y
//   $B6:BB20  9D 75 13     STA $1375,X
//   $B6:BB23  5A           PHY
//   $B6:BB24  A0 FF 86     LDY #$86FF
//   $B6:BB27  22 4C 80 B5  JSL $B5:804C
//   $B6:BB2B  7A           PLY
//   $B6:BB2C  4B           PHK
//   $B6:BB2D  AB           PLB
//   $B6:BB2E  B0 18        BCS $BB48
//   $B6:BB30  A6 86        LDX $86
//   $B6:BB32  B9 02 00     LDA $0002,Y
//   $B6:BB35  9D 89 0E     STA $0E89,X
//   $B6:BB38  B9 04 00     LDA $0004,Y
//   $B6:BB3B  9D F1 0E     STA $0EF1,X
//   $B6:BB3E  A6 82        LDX $82
//   $B6:BB40  98           TYA
//   $B6:BB41  18           CLC
//   $B6:BB42  69 06 00     ADC #$0006
//   $B6:BB45  9D E9 13     STA $13E9,X
//   $B6:BB48  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BB0C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BB0C_M0X0", 0xB6BB0C);

    KIT_BLOCK(0xB6BB0C, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0xBD, 0xA8, 0xB9, 0x10}));
    kit_phk(cpu);                                                        // $B6:BB0C  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:BB0D  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BB0C, 0x82))); // $B6:BB0E  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BB0C, 0x13E9))); // $B6:BB10  LDA $13E9,X
    kit_tay16<kNoFlags>(cpu);                                            // $B6:BB13  TAY
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BB0C, 0x0000))); // $B6:BB14  LDA $0000,Y
    if (kit_branch(cpu, 0xB6BB0C, !cpu->flag_n)) goto block_BB20;        // $B6:BB17  BPL $BB20

    KIT_BLOCK(0xB6BB19, kit_cycles(kW16, kW16, {0xB9, 0xA8, 0xB9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BB19, 0x0002))); // $B6:BB19  LDA $0002,Y
    kit_tay16<kNoFlags>(cpu);                                            // $B6:BB1C  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BB19, 0x0000))); // $B6:BB1D  LDA $0000,Y

block_BB20:
    KIT_BLOCK(0xB6BB20, kit_cycles(kW16, kW16, {0x9D, 0x5A, 0xA0, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:BB20  STA $1375,X
    kit_phy16(cpu);                                                      // $B6:BB23  PHY
    kit_ldy16(cpu, 0x86FF);                                              // $B6:BB24  LDY #$86FF
    KIT_JSL(lbl::CODE_B5804C, 0xB6BB27);                                 // $B6:BB27  JSL $B5:804C

    KIT_BLOCK(0xB6BB2B, kit_cycles(kW16, kW16, {0x7A, 0x4B, 0xAB, 0xB0}));
    kit_ply16<kNoFlags>(cpu);                                            // $B6:BB2B  PLY
    kit_phk(cpu);                                                        // $B6:BB2C  PHK
    kit_plb(cpu);                                                        // $B6:BB2D  PLB
    if (kit_branch(cpu, 0xB6BB2B, cpu->flag_c)) goto block_BB48;         // $B6:BB2E  BCS $BB48

    KIT_BLOCK(0xB6BB30, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x9D, 0xB9, 0x9D, 0xA6, 0x98, 0x18, 0x69, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BB30, 0x86))); // $B6:BB30  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BB30, 0x0002))); // $B6:BB32  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:BB35  STA $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BB30, 0x0004))); // $B6:BB38  LDA $0004,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:BB3B  STA $0EF1,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BB30, 0x82))); // $B6:BB3E  LDX $82
    kit_tya16<kNoFlags>(cpu);                                            // $B6:BB40  TYA
    kit_clc(cpu);                                                        // $B6:BB41  CLC
    kit_adc16(cpu, 0x0006);                                              // $B6:BB42  ADC #$0006
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:BB45  STA $13E9,X

block_BB48:
    KIT_BLOCK(0xB6BB48, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6BB48);                                                   // $B6:BB48  RTL
}
