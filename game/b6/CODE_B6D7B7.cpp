// Item display command 1, set state: when addressed (selector $80 or more, or equal to ItemNumber)
// the display's state word takes the controller's DisplayCommandArg. RTS.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D7CC) fixes their length.
// free bytes: $B6:D7B9-$D7BA LDX $82 direct page (shortest)
// free bytes: $B6:D7C0-$D7C1 LDY $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D7B7  B0 07        BCS $D7C0
//   $B6:D7B9  A6 82        LDX $82
//   $B6:D7BB  DD 09 12     CMP $1209,X
//   $B6:D7BE  D0 0B        BNE $D7CB
//   $B6:D7C0  A4 82        LDY $82
//   $B6:D7C2  BE D5 11     LDX $11D5,Y
//   $B6:D7C5  BD F9 14     LDA $14F9,X
//   $B6:D7C8  99 29 10     STA $1029,Y
//   $B6:D7CB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D7B7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D7B7_M0X0", 0xB6D7B7);

    KIT_BLOCK(0xB6D7B7, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6D7B7, cpu->flag_c)) goto block_D7C0;         // $B6:D7B7  BCS $D7C0

    KIT_BLOCK(0xB6D7B9, kit_cycles(kW16, kW16, {0xA6, 0xDD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D7B9, 0x82))); // $B6:D7B9  LDX $82
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D7B9, 0x1209)));  // $B6:D7BB  CMP $1209,X
    if (kit_branch(cpu, 0xB6D7B9, !cpu->flag_z)) goto block_D7CB;        // $B6:D7BE  BNE $D7CB

block_D7C0:
    KIT_BLOCK(0xB6D7C0, kit_cycles(kW16, kW16, {0xA4, 0xBE, 0xBD, 0x99}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D7C0, 0x82))); // $B6:D7C0  LDY $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D7C0, 0x11D5))); // $B6:D7C2  LDX $11D5,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D7C0, 0x14F9)));  // $B6:D7C5  LDA $14F9,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $B6:D7C8  STA $1029,Y

block_D7CB:
    KIT_BLOCK(0xB6D7CB, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6D7CB);                                                   // $B6:D7CB  RTS
}
