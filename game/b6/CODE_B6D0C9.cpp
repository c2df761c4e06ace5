// Lane child test (JSR, Y = a lane link, the zero flag from its load): carry clear when slot Y
// holds a sprite of type $0024, carry set when the link is 0 or the slot holds anything else. RTS.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D0D7) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D0C9  F0 0A        BEQ $D0D5
//   $B6:D0CB  B9 45 0D     LDA $0D45,Y
//   $B6:D0CE  C9 24 00     CMP #$0024
//   $B6:D0D1  D0 02        BNE $D0D5
//   $B6:D0D3  18           CLC
//   $B6:D0D4  60           RTS
//   $B6:D0D5  38           SEC
//   $B6:D0D6  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D0C9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D0C9_M0X0", 0xB6D0C9);

    KIT_BLOCK(0xB6D0C9, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB6D0C9, cpu->flag_z)) goto block_D0D5;         // $B6:D0C9  BEQ $D0D5

    KIT_BLOCK(0xB6D0CB, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D0CB, 0x0D45))); // $B6:D0CB  LDA $0D45,Y
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0024);                             // $B6:D0CE  CMP #$0024
    if (kit_branch(cpu, 0xB6D0CB, !cpu->flag_z)) goto block_D0D5;        // $B6:D0D1  BNE $D0D5

    KIT_BLOCK(0xB6D0D3, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B6:D0D3  CLC
    KIT_RTS(0xB6D0D4);                                                   // $B6:D0D4  RTS

block_D0D5:
    KIT_BLOCK(0xB6D0D5, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B6:D0D5  SEC
    KIT_RTS(0xB6D0D6);                                                   // $B6:D0D6  RTS
}
