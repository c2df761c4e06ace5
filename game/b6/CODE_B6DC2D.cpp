// Drop sub-machine, sub-state 1 (before each drop): arms the 17-frame
// approach timer $1375 and counts one drop off $145D. While drops remain it
// stores sub-state 2; when the count goes negative the series is over: the
// boss goes back to its home x, $145D = 19 (first step of the wave),
// $1375 = 0 (no hold pending), $13E9 = 2 and sub-state 5.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $B6:DC3C block
// stated at: $B6:DC54 block
// stated at: $B6:DC57 RTL
//
// precision: reconstructed
//
//   $B6:DC2D  BB           TYX
//   $B6:DC2E  A9 11 00     LDA #$0011
//   $B6:DC31  9D 75 13     STA $1375,X
//   $B6:DC34  A9 02 00     LDA #$0002
//   $B6:DC37  DE 5D 14     DEC $145D,X
//   $B6:DC3A  10 18        BPL $DC54
//   $B6:DC3C  BD C1 0F     LDA $0FC1,X
//   $B6:DC3F  9D 19 0B     STA $0B19,X
//   $B6:DC42  A9 13 00     LDA #$0013
//   $B6:DC45  9D 5D 14     STA $145D,X
//   $B6:DC48  9E 75 13     STZ $1375,X
//   $B6:DC4B  A9 02 00     LDA #$0002
//   $B6:DC4E  9D E9 13     STA $13E9,X
//   $B6:DC51  A9 05 00     LDA #$0005
//   $B6:DC54  9D 2D 15     STA $152D,X
//   $B6:DC57  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DC2D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DC2D_M0X0", 0xB6DC2D);

    KIT_BLOCK(0xB6DC2D, kit_cycles(kW16, kW16, {0xBB, 0xA9, 0x9D, 0xA9, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:DC2D  TYX
    kit_lda16<kNoFlags>(cpu, 0x0011);                                    // $B6:DC2E  LDA #$0011
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:DC31  STA $1375,X
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B6:DC34  LDA #$0002
    kit_dec16(cpu, kit_abs_x(cpu, 0x145D));                              // $B6:DC37  DEC $145D,X
    if (kit_branch(cpu, 0xB6DC2D, !cpu->flag_n)) goto block_DC54;        // $B6:DC3A  BPL $DC54

    KIT_BLOCK(0xB6DC3C, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DC3C, 0x0FC1))); // $B6:DC3C  LDA $0FC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:DC3F  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, 0x0013);                                    // $B6:DC42  LDA #$0013
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:DC45  STA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), 0);                            // $B6:DC48  STZ $1375,X
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B6:DC4B  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:DC4E  STA $13E9,X
    kit_lda16(cpu, 0x0005);                                              // $B6:DC51  LDA #$0005

block_DC54:
    KIT_BLOCK(0xB6DC54, kit_cycles(kW16, kW16, {0x9D, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:DC54  STA $152D,X
    KIT_RTL(0xB6DC57);                                                   // $B6:DC57  RTL
}
