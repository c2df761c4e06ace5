// Tail of the two tilemap column builders: of the 36 words of
// TilemapBuildScratch it stores the 32 that cover the tilemap's rows from
// the camera's tile row t = (camera y >> 3) & 31 down, scratch word s + j
// (s = t & 3) into slot (t + j) & 31 of the column buffer at $092D + the
// section offset $08A1. Leaves dp $4E = X = the end offset, A = Y = the
// start offset.
//
// The instructions below are reconstructed from the routine's blocks, work
// and cycle counts.
//
// free bytes: $81:8824 $81:883A $4E direct page, not absolute $004E (shortest)
// stated at: $81:8826 block
// stated at: $81:883E RTL
//
// precision: reconstructed
//
//   $81:8810  AD 95 08     LDA $0895  // cycles 33
//   $81:8813  29 F8 00     AND #$00F8
//   $81:8816  4A           LSR A
//   $81:8817  4A           LSR A
//   $81:8818  0D A1 08     ORA $08A1
//   $81:881B  A8           TAY
//   $81:881C  29 06 00     AND #$0006
//   $81:881F  AA           TAX
//   $81:8820  18           CLC
//   $81:8821  69 40 00     ADC #$0040
//   $81:8824  85 4E        STA $4E
//   $81:8826  BD 2D 0A     LDA $0A2D,X  // cycles 38
//   $81:8829  99 2D 09     STA $092D,Y
//   $81:882C  98           TYA
//   $81:882D  18           CLC
//   $81:882E  69 02 00     ADC #$0002
//   $81:8831  29 3E 00     AND #$003E
//   $81:8834  0D A1 08     ORA $08A1
//   $81:8837  A8           TAY
//   $81:8838  E8           INX
//   $81:8839  E8           INX
//   $81:883A  E4 4E        CPX $4E
//   $81:883C  D0 E8        BNE $8826
//   $81:883E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818810_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818810_M0X0", 0x818810);

    KIT_BLOCK(0x818810, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x4A, 0x4A, 0x0D, 0xA8, 0x29, 0xAA, 0x18, 0x69, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $81:8810  LDA $0895
    kit_and16<kNoFlags>(cpu, 0x00F8);                                    // $81:8813  AND #$00F8
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8816  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8817  LSR A
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08A1)));       // $81:8818  ORA $08A1
    kit_tay16<kNoFlags>(cpu);                                            // $81:881B  TAY
    kit_and16<kNoFlags>(cpu, 0x0006);                                    // $81:881C  AND #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $81:881F  TAX
    kit_clc(cpu);                                                        // $81:8820  CLC
    kit_adc16<kNoFlags>(cpu, 0x0040);                                    // $81:8821  ADC #$0040
    kit_wr16(cpu, kit_dp_c(cpu, 0x818810, 0x4E), cpu->a);                // $81:8824  STA $4E

block_8826:
    KIT_BLOCK(0x818826, kit_cycles(kW16, kW16, {0xBD, 0x99, 0x98, 0x18, 0x69, 0x29, 0x0D, 0xA8, 0xE8, 0xE8, 0xE4, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x818826, 0x0A2D))); // $81:8826  LDA $0A2D,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x092D), cpu->a);                       // $81:8829  STA $092D,Y
    kit_tya16<kNoFlags>(cpu);                                            // $81:882C  TYA
    kit_clc(cpu);                                                        // $81:882D  CLC
    kit_adc16<kFlagV>(cpu, 0x0002);                                      // $81:882E  ADC #$0002
    kit_and16<kNoFlags>(cpu, 0x003E);                                    // $81:8831  AND #$003E
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08A1)));       // $81:8834  ORA $08A1
    kit_tay16<kNoFlags>(cpu);                                            // $81:8837  TAY
    kit_inx16<kNoFlags>(cpu);                                            // $81:8838  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:8839  INX
    kit_cpx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818826, 0x4E)));        // $81:883A  CPX $4E
    if (kit_branch(cpu, 0x818826, !cpu->flag_z)) goto block_8826;        // $81:883C  BNE $8826

    KIT_BLOCK(0x81883E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81883E);                                                   // $81:883E  RTL
}
