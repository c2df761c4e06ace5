// Lives display, state 0 (slide in): X = Y (the slot); the position word $0B8D,X rises by $40,
// capped at $0AC0, and the frame that reaches the cap moves to state 1; the frame timer $145D,X is
// 10; one animation tick.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A8B6) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:A895  BB           TYX
//   $B6:A896  BD 8D 0B     LDA $0B8D,X
//   $B6:A899  18           CLC
//   $B6:A89A  69 40 00     ADC #$0040
//   $B6:A89D  C9 C0 0A     CMP #$0AC0
//   $B6:A8A0  90 06        BCC $A8A8
//   $B6:A8A2  A9 C0 0A     LDA #$0AC0
//   $B6:A8A5  FE 29 10     INC $1029,X
//   $B6:A8A8  9D 8D 0B     STA $0B8D,X
//   $B6:A8AB  A9 0A 00     LDA #$000A
//   $B6:A8AE  9D 5D 14     STA $145D,X
//   $B6:A8B1  22 E1 80 BE  JSL $BE:80E1
//   $B6:A8B5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A895_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A895_M0X0", 0xB6A895);

    KIT_BLOCK(0xB6A895, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x18, 0x69, 0xC9, 0x90}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:A895  TYX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A895, 0x0B8D))); // $B6:A896  LDA $0B8D,X
    kit_clc(cpu);                                                        // $B6:A899  CLC
    kit_adc16<kFlagV>(cpu, 0x0040);                                      // $B6:A89A  ADC #$0040
    kit_cmp16<kFlagC>(cpu, 0x0AC0);                                      // $B6:A89D  CMP #$0AC0
    if (kit_branch(cpu, 0xB6A895, !cpu->flag_c)) goto block_A8A8;        // $B6:A8A0  BCC $A8A8

    KIT_BLOCK(0xB6A8A2, kit_cycles(kW16, kW16, {0xA9, 0xFE}));
    kit_lda16<kNoFlags>(cpu, 0x0AC0);                                    // $B6:A8A2  LDA #$0AC0
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:A8A5  INC $1029,X

block_A8A8:
    KIT_BLOCK(0xB6A8A8, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0x9D, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $B6:A8A8  STA $0B8D,X
    kit_lda16(cpu, 0x000A);                                              // $B6:A8AB  LDA #$000A
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:A8AE  STA $145D,X
    KIT_JSL(lbl::Anim_Advance, 0xB6A8B1);                                // $B6:A8B1  JSL $BE:80E1

    KIT_BLOCK(0xB6A8B5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6A8B5);                                                   // $B6:A8B5  RTL
}
