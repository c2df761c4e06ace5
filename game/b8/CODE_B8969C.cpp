// Clears the words at offsets 8 to $114 of the save record that $7A-$7C
// points at.
//
// Bytes assembled from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B8:969C  A0 08 00     LDY #$0008
//   $B8:969F  A9 00 00     LDA #$0000
//   $B8:96A2  97 7A        STA [$7A],Y
//   $B8:96A4  C8           INY
//   $B8:96A5  C8           INY
//   $B8:96A6  C0 16 01     CPY #$0116
//   $B8:96A9  30 F4        BMI $969F
//   $B8:96AB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8969C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8969C_M0X0", 0xB8969C);

    KIT_BLOCK(0xB8969C, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16<kNoFlags>(cpu, 0x0008);                                // $B8:969C  LDY #$0008

block_969F:
    KIT_BLOCK(0xB8969F, kit_cycles(kW16, kW16, {0xA9, 0x97, 0xC8, 0xC8, 0xC0, 0x30}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                // $B8:969F  LDA #$0000
    kit_wr16(cpu, kit_dp_ind_long_y_c(cpu, 0xB8969F, 0x7A), cpu->a); // $B8:96A2  STA [$7A],Y
    kit_iny16<kNoFlags>(cpu);                                        // $B8:96A4  INY
    kit_iny16<kNoFlags>(cpu);                                        // $B8:96A5  INY
    kit_cpy16(cpu, 0x0116);                                          // $B8:96A6  CPY #$0116
    if (kit_branch(cpu, 0xB8969F, cpu->flag_n)) goto block_969F;     // $B8:96A9  BMI $969F

    KIT_BLOCK(0xB896AB, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB896AB);                                               // $B8:96AB  RTS
}
