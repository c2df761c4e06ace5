// Large token state 1, first half of the blink (X = Y = the slot): when
// $145D runs out, x toggles bit 14 (displaced), $145D = $1491 >> 3 and
// $1491 grows; $14C5 goes down, and when it turns negative the blink ends:
// DP $C4 = 3 with the words $00C5 and $00C9 cleared (overlapping), $1375 =
// 80, $13E9 = BananaCount, state 3 (2 + 1); else state 2. Every run the
// effect-sprite routine and $052F = 60. RTL.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and returns fix the instruction lengths.
//
// free bytes: $B6:FAA8 STZ $00C5 absolute, not direct page: the stated addresses fix its length (stated)
// free bytes: $B6:FAAB STZ $00C9 absolute, not direct page: the stated addresses fix its length (stated)
// free bytes: $B6:FAA6 $C4 direct page, not absolute $00C4 (shortest)
// stated at: $B6:FABD JSR CODE_B6FB3B
// stated at: $B6:FAC6 RTL
//
// precision: reconstructed
//
//   $B6:FA7D  BB           TYX
//   $B6:FA7E  DE 5D 14     DEC $145D,X
//   $B6:FA81  10 3A        BPL $FABD
//   $B6:FA83  BD 19 0B     LDA $0B19,X
//   $B6:FA86  49 00 40     EOR #$4000
//   $B6:FA89  9D 19 0B     STA $0B19,X
//   $B6:FA8C  BD 91 14     LDA $1491,X
//   $B6:FA8F  4A           LSR A
//   $B6:FA90  4A           LSR A
//   $B6:FA91  4A           LSR A
//   $B6:FA92  9D 5D 14     STA $145D,X
//   $B6:FA95  FE 91 14     INC $1491,X
//   $B6:FA98  DE C5 14     DEC $14C5,X
//   $B6:FA9B  10 1D        BPL $FABA
//   $B6:FA9D  A9 02 00     LDA #$0002
//   $B6:FAA0  9D 29 10     STA $1029,X
//   $B6:FAA3  A9 03 00     LDA #$0003
//   $B6:FAA6  85 C4        STA $C4
//   $B6:FAA8  9C C5 00     STZ $00C5
//   $B6:FAAB  9C C9 00     STZ $00C9
//   $B6:FAAE  A9 50 00     LDA #$0050
//   $B6:FAB1  9D 75 13     STA $1375,X
//   $B6:FAB4  AD 7B 05     LDA $057B
//   $B6:FAB7  9D E9 13     STA $13E9,X
//   $B6:FABA  FE 29 10     INC $1029,X
//   $B6:FABD  20 3B FB     JSR $FB3B
//   $B6:FAC0  A9 3C 00     LDA #$003C
//   $B6:FAC3  8D 2F 05     STA $052F
//   $B6:FAC6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6FA7D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6FA7D_M0X0", 0xB6FA7D);

    KIT_BLOCK(0xB6FA7D, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:FA7D  TYX
    kit_dec16(cpu, kit_abs_x(cpu, 0x145D));                              // $B6:FA7E  DEC $145D,X
    if (kit_branch(cpu, 0xB6FA7D, !cpu->flag_n)) goto block_FABD;        // $B6:FA81  BPL $FABD

    KIT_BLOCK(0xB6FA83, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D, 0xBD, 0x4A, 0x4A, 0x4A, 0x9D, 0xFE, 0xDE, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6FA83, 0x0B19))); // $B6:FA83  LDA $0B19,X
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $B6:FA86  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:FA89  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6FA83, 0x1491))); // $B6:FA8C  LDA $1491,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:FA8F  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:FA90  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:FA91  LSR A
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:FA92  STA $145D,X
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1491));                    // $B6:FA95  INC $1491,X
    kit_dec16<kFlagN>(cpu, kit_abs_x(cpu, 0x14C5));                      // $B6:FA98  DEC $14C5,X
    if (kit_branch(cpu, 0xB6FA83, !cpu->flag_n)) goto block_FABA;        // $B6:FA9B  BPL $FABA

    KIT_BLOCK(0xB6FA9D, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x85, 0x9C, 0x9C, 0xA9, 0x9D, 0xAD, 0x9D}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B6:FA9D  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:FAA0  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $B6:FAA3  LDA #$0003
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6FA9D, 0xC4), cpu->a);                // $B6:FAA6  STA $C4
    kit_wr16(cpu, kit_abs(cpu, 0x00C5), 0);                              // $B6:FAA8  STZ $00C5
    kit_wr16(cpu, kit_abs(cpu, 0x00C9), 0);                              // $B6:FAAB  STZ $00C9
    kit_lda16<kNoFlags>(cpu, 0x0050);                                    // $B6:FAAE  LDA #$0050
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:FAB1  STA $1375,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057B)));       // $B6:FAB4  LDA $057B
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:FAB7  STA $13E9,X

block_FABA:
    KIT_BLOCK(0xB6FABA, kit_cycles(kW16, kW16, {0xFE}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:FABA  INC $1029,X

block_FABD:
    KIT_BLOCK(0xB6FABD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6FB3B, 0xB6FABD);                                 // $B6:FABD  JSR $FB3B

    KIT_BLOCK(0xB6FAC0, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x6B}));
    kit_lda16(cpu, 0x003C);                                              // $B6:FAC0  LDA #$003C
    kit_wr16(cpu, kit_abs(cpu, 0x052F), cpu->a);                         // $B6:FAC3  STA $052F
    KIT_RTL(0xB6FAC6);                                                   // $B6:FAC6  RTL
}
