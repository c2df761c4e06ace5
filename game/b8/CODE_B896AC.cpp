// Check values of the save record at A (bank) : Y: points $7A-$7C at it, and
// puts the exclusive-or ($76) and the sum ($78) of its 137 words at offsets
// 4 to $114 in the direct page. Returns A = the sum, Y = $116.
//
// Bytes assembled from the routine's steps.
//
// free bytes: $B8:96AC $7A direct page, not absolute $007A (shortest)
// free bytes: $B8:96AE $7C direct page, not absolute $007C (shortest)
// free bytes: $B8:96B0 $B8:96B9 $B8:96BB $76 direct page, not absolute $0076 (shortest)
// free bytes: $B8:96B2 $B8:96CA $B8:96CC $78 direct page, not absolute $0078 (shortest)
//
// precision: reconstructed
//
//   $B8:96AC  84 7A        STY $7A
//   $B8:96AE  85 7C        STA $7C
//   $B8:96B0  64 76        STZ $76
//   $B8:96B2  64 78        STZ $78
//   $B8:96B4  A0 04 00     LDY #$0004
//   $B8:96B7  B7 7A        LDA [$7A],Y
//   $B8:96B9  45 76        EOR $76
//   $B8:96BB  85 76        STA $76
//   $B8:96BD  C8           INY
//   $B8:96BE  C8           INY
//   $B8:96BF  C0 16 01     CPY #$0116
//   $B8:96C2  D0 F3        BNE $96B7
//   $B8:96C4  A0 04 00     LDY #$0004
//   $B8:96C7  B7 7A        LDA [$7A],Y
//   $B8:96C9  18           CLC
//   $B8:96CA  65 78        ADC $78
//   $B8:96CC  85 78        STA $78
//   $B8:96CE  C8           INY
//   $B8:96CF  C8           INY
//   $B8:96D0  C0 16 01     CPY #$0116
//   $B8:96D3  D0 F2        BNE $96C7
//   $B8:96D5  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B896AC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B896AC_M0X0", 0xB896AC);

    KIT_BLOCK(0xB896AC, kit_cycles(kW16, kW16, {0x84, 0x85, 0x64, 0x64, 0xA0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB896AC, 0x7A), cpu->y);                // $B8:96AC  STY $7A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB896AC, 0x7C), cpu->a);                // $B8:96AE  STA $7C
    kit_wr16(cpu, kit_dp_c(cpu, 0xB896AC, 0x76), 0);                     // $B8:96B0  STZ $76
    kit_wr16(cpu, kit_dp_c(cpu, 0xB896AC, 0x78), 0);                     // $B8:96B2  STZ $78
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $B8:96B4  LDY #$0004

block_96B7:
    KIT_BLOCK(0xB896B7, kit_cycles(kW16, kW16, {0xB7, 0x45, 0x85, 0xC8, 0xC8, 0xC0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB896B7, 0x7A))); // $B8:96B7  LDA [$7A],Y
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB896B7, 0x76))); // $B8:96B9  EOR $76
    kit_wr16(cpu, kit_dp_c(cpu, 0xB896B7, 0x76), cpu->a);                // $B8:96BB  STA $76
    kit_iny16<kNoFlags>(cpu);                                            // $B8:96BD  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:96BE  INY
    kit_cpy16<kFlagZ>(cpu, 0x0116);                                      // $B8:96BF  CPY #$0116
    if (kit_branch(cpu, 0xB896B7, !cpu->flag_z)) goto block_96B7;        // $B8:96C2  BNE $96B7

    KIT_BLOCK(0xB896C4, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $B8:96C4  LDY #$0004

block_96C7:
    KIT_BLOCK(0xB896C7, kit_cycles(kW16, kW16, {0xB7, 0x18, 0x65, 0x85, 0xC8, 0xC8, 0xC0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB896C7, 0x7A))); // $B8:96C7  LDA [$7A],Y
    kit_clc(cpu);                                                        // $B8:96C9  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB896C7, 0x78))); // $B8:96CA  ADC $78
    kit_wr16(cpu, kit_dp_c(cpu, 0xB896C7, 0x78), cpu->a);                // $B8:96CC  STA $78
    kit_iny16<kNoFlags>(cpu);                                            // $B8:96CE  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:96CF  INY
    kit_cpy16(cpu, 0x0116);                                              // $B8:96D0  CPY #$0116
    if (kit_branch(cpu, 0xB896C7, !cpu->flag_z)) goto block_96C7;        // $B8:96D3  BNE $96C7

    KIT_BLOCK(0xB896D5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB896D5);                                                   // $B8:96D5  RTS
}
