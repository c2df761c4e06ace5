// Large token state 2, second half of the blink (X = Y = the slot): when
// $145D runs out, x toggles bit 14 back, $145D = $14C5 >> 3 and the state
// goes back to 1. Every run the effect-sprite routine and $052F = 60. RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and returns fix the instruction lengths.
//
// free bytes: none
// stated at: $B6:FAE2 JSR CODE_B6FB3B
// stated at: $B6:FAEB RTL
//
// precision: reconstructed
//
//   $B6:FAC7  BB           TYX
//   $B6:FAC8  DE 5D 14     DEC $145D,X
//   $B6:FACB  10 15        BPL $FAE2
//   $B6:FACD  BD 19 0B     LDA $0B19,X
//   $B6:FAD0  49 00 40     EOR #$4000
//   $B6:FAD3  9D 19 0B     STA $0B19,X
//   $B6:FAD6  BD C5 14     LDA $14C5,X
//   $B6:FAD9  4A           LSR A
//   $B6:FADA  4A           LSR A
//   $B6:FADB  4A           LSR A
//   $B6:FADC  9D 5D 14     STA $145D,X
//   $B6:FADF  DE 29 10     DEC $1029,X
//   $B6:FAE2  20 3B FB     JSR $FB3B
//   $B6:FAE5  A9 3C 00     LDA #$003C
//   $B6:FAE8  8D 2F 05     STA $052F
//   $B6:FAEB  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6FAC7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6FAC7_M0X0", 0xB6FAC7);

    KIT_BLOCK(0xB6FAC7, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:FAC7  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x145D));                              // $B6:FAC8  DEC $145D,X
    if (kit_branch(cpu, 0xB6FAC7, !cpu->flag_n)) goto block_FAE2;        // $B6:FACB  BPL $FAE2

    KIT_BLOCK(0xB6FACD, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D, 0xBD, 0x4A, 0x4A, 0x4A, 0x9D, 0xDE}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6FACD, 0x0B19))); // $B6:FACD  LDA $0B19,X
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $B6:FAD0  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:FAD3  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6FACD, 0x14C5))); // $B6:FAD6  LDA $14C5,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:FAD9  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:FADA  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:FADB  LSR A
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:FADC  STA $145D,X
    kit_dec16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:FADF  DEC $1029,X

block_FAE2:
    KIT_BLOCK(0xB6FAE2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6FB3B, 0xB6FAE2);                                 // $B6:FAE2  JSR $FB3B

    KIT_BLOCK(0xB6FAE5, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x6B}));
    kit_lda16(cpu, 0x003C);                                              // $B6:FAE5  LDA #$003C
    kit_wr16(cpu, kit_abs(cpu, 0x052F), cpu->a);                         // $B6:FAE8  STA $052F
    KIT_RTL(0xB6FAEB);                                                   // $B6:FAEB  RTL
}
