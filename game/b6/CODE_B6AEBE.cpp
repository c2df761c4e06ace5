// Line-guided platform: applies the next landing offset: DB := $B6 (left so); with the index
// $14C5,X not 0, the word at $B6:AEFE + index is added to $0BC1,X and the index advances by 2, or,
// for the end mark $8000, the index is cleared and nothing is added. Near return, X kept.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:AEDF) fixes their length.
// free bytes: none
// extent: $B6:AEBE-$AEDE, the routine's stated addresses, up to the next label CODE_B6AEDF
// stated at: $B6:AEDE RTS
//
// precision: reconstructed
//
//   $B6:AEBE  4B           PHK
//   $B6:AEBF  AB           PLB
//   $B6:AEC0  BC C5 14     LDY $14C5,X
//   $B6:AEC3  F0 19        BEQ $AEDE
//   $B6:AEC5  B9 FE AE     LDA $AEFE,Y
//   $B6:AEC8  C9 00 80     CMP #$8000
//   $B6:AECB  D0 04        BNE $AED1
//   $B6:AECD  9E C5 14     STZ $14C5,X
//   $B6:AED0  60           RTS
//   $B6:AED1  18           CLC
//   $B6:AED2  7D C1 0B     ADC $0BC1,X
//   $B6:AED5  9D C1 0B     STA $0BC1,X
//   $B6:AED8  FE C5 14     INC $14C5,X
//   $B6:AEDB  FE C5 14     INC $14C5,X
//   $B6:AEDE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AEBE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AEBE_M0X0", 0xB6AEBE);

    KIT_BLOCK(0xB6AEBE, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBC, 0xF0}));
    kit_phk(cpu);                                                        // $B6:AEBE  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:AEBF  PLB
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AEBE, 0x14C5)));  // $B6:AEC0  LDY $14C5,X
    if (kit_branch(cpu, 0xB6AEBE, cpu->flag_z)) goto block_AEDE;         // $B6:AEC3  BEQ $AEDE

    KIT_BLOCK(0xB6AEC5, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AEC5, 0xAEFE))); // $B6:AEC5  LDA $AEFE,Y
    kit_cmp16(cpu, 0x8000);                                              // $B6:AEC8  CMP #$8000
    if (kit_branch(cpu, 0xB6AEC5, !cpu->flag_z)) goto block_AED1;        // $B6:AECB  BNE $AED1

    KIT_BLOCK(0xB6AECD, kit_cycles(kW16, kW16, {0x9E, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), 0);                            // $B6:AECD  STZ $14C5,X
    KIT_RTS(0xB6AED0);                                                   // $B6:AED0  RTS

block_AED1:
    KIT_BLOCK(0xB6AED1, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0xFE, 0xFE}));
    kit_clc(cpu);                                                        // $B6:AED1  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AED1, 0x0BC1))); // $B6:AED2  ADC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:AED5  STA $0BC1,X
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x14C5));                    // $B6:AED8  INC $14C5,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x14C5));                              // $B6:AEDB  INC $14C5,X

block_AEDE:
    KIT_BLOCK(0xB6AEDE, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6AEDE);                                                   // $B6:AEDE  RTS
}
