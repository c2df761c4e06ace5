// Placement boss, sub-state 9 (defeat): the x speed is cleared once its sign
// points away from the placement's target x $1491 (so the boss overshoots
// by its last move), a non-zero y speed drops by $0050 a frame, the boss
// moves by its speeds (Sprite_ApplyVelocity_Map, no hop), and a fall stops
// (y speed 0) once the controller's y + 18 (16-bit sum) is at or above the
// boss's y. Ends by the long jump to Anim_Advance.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $B6:E470 block
// stated at: $B6:E473 block
// stated at: $B6:E478 block
// stated at: $B6:E47F JSR Sprite_ApplyVelocity_Map
// stated at: $B6:E482 block
// stated at: $B6:E487 block
// stated at: $B6:E496 block
// stated at: $B6:E499 JML Anim_Advance
//
// precision: reconstructed
//
//   $B6:E463  BB           TYX
//   $B6:E464  BD 91 14     LDA $1491,X
//   $B6:E467  38           SEC
//   $B6:E468  FD 19 0B     SBC $0B19,X
//   $B6:E46B  5D 89 0E     EOR $0E89,X
//   $B6:E46E  10 03        BPL $E473
//   $B6:E470  9E 89 0E     STZ $0E89,X
//   $B6:E473  BD F1 0E     LDA $0EF1,X
//   $B6:E476  F0 07        BEQ $E47F
//   $B6:E478  38           SEC
//   $B6:E479  E9 50 00     SBC #$0050
//   $B6:E47C  9D F1 0E     STA $0EF1,X
//   $B6:E47F  20 90 93     JSR $9390
//   $B6:E482  BD F1 0E     LDA $0EF1,X
//   $B6:E485  10 12        BPL $E499
//   $B6:E487  BC ED 0D     LDY $0DED,X
//   $B6:E48A  B9 C1 0B     LDA $0BC1,Y
//   $B6:E48D  18           CLC
//   $B6:E48E  69 12 00     ADC #$0012
//   $B6:E491  DD C1 0B     CMP $0BC1,X
//   $B6:E494  90 03        BCC $E499
//   $B6:E496  9E F1 0E     STZ $0EF1,X
//   $B6:E499  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E463_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E463_M0X0", 0xB6E463);

    KIT_BLOCK(0xB6E463, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x38, 0xFD, 0x5D, 0x10}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:E463  TYX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E463, 0x1491))); // $B6:E464  LDA $1491,X
    kit_sec(cpu);                                                        // $B6:E467  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E463, 0x0B19))); // $B6:E468  SBC $0B19,X
    kit_eor16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E463, 0x0E89))); // $B6:E46B  EOR $0E89,X
    if (kit_branch(cpu, 0xB6E463, !cpu->flag_n)) goto block_E473;        // $B6:E46E  BPL $E473

    KIT_BLOCK(0xB6E470, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $B6:E470  STZ $0E89,X

block_E473:
    KIT_BLOCK(0xB6E473, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E473, 0x0EF1)));  // $B6:E473  LDA $0EF1,X
    if (kit_branch(cpu, 0xB6E473, cpu->flag_z)) goto block_E47F;         // $B6:E476  BEQ $E47F

    KIT_BLOCK(0xB6E478, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x9D}));
    kit_sec(cpu);                                                        // $B6:E478  SEC
    kit_sbc16(cpu, 0x0050);                                              // $B6:E479  SBC #$0050
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:E47C  STA $0EF1,X

block_E47F:
    KIT_BLOCK(0xB6E47F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6E47F);                    // $B6:E47F  JSR $9390

    KIT_BLOCK(0xB6E482, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E482, 0x0EF1)));  // $B6:E482  LDA $0EF1,X
    if (kit_branch(cpu, 0xB6E482, !cpu->flag_n)) goto block_E499;        // $B6:E485  BPL $E499

    KIT_BLOCK(0xB6E487, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0x18, 0x69, 0xDD, 0x90}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E487, 0x0DED))); // $B6:E487  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E487, 0x0BC1))); // $B6:E48A  LDA $0BC1,Y
    kit_clc(cpu);                                                        // $B6:E48D  CLC
    kit_adc16<kFlagV>(cpu, 0x0012);                                      // $B6:E48E  ADC #$0012
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E487, 0x0BC1)));  // $B6:E491  CMP $0BC1,X
    if (kit_branch(cpu, 0xB6E487, !cpu->flag_c)) goto block_E499;        // $B6:E494  BCC $E499

    KIT_BLOCK(0xB6E496, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $B6:E496  STZ $0EF1,X

block_E499:
    KIT_BLOCK(0xB6E499, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6E499);                                // $B6:E499  JML $BE:80E1
}
