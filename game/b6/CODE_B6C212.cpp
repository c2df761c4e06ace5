// Barrel pieces and flying rocks (sprite types $2A and $2E), once per frame: gravity $FFC0 added
// to the vertical speed, a result that is negative and below $F800 raised to $F800 (terminal
// speed), the move, one animation tick, then a long tail jump to CODE_BDF421, which frees the slot
// outside the narrow window.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C233) fixes their length.
// free bytes: $B6:C212-$C213 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C212  A6 82        LDX $82
//   $B6:C214  A9 C0 FF     LDA #$FFC0
//   $B6:C217  18           CLC
//   $B6:C218  7D F1 0E     ADC $0EF1,X
//   $B6:C21B  10 08        BPL $C225
//   $B6:C21D  C9 00 F8     CMP #$F800
//   $B6:C220  B0 03        BCS $C225
//   $B6:C222  A9 00 F8     LDA #$F800
//   $B6:C225  9D F1 0E     STA $0EF1,X
//   $B6:C228  20 90 93     JSR $9390
//   $B6:C22B  22 E1 80 BE  JSL $BE:80E1
//   $B6:C22F  5C 21 F4 BD  JML $BD:F421
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C212_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C212_M0X0", 0xB6C212);

    KIT_BLOCK(0xB6C212, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x18, 0x7D, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C212, 0x82))); // $B6:C212  LDX $82
    kit_lda16<kNoFlags>(cpu, 0xFFC0);                                    // $B6:C214  LDA #$FFC0
    kit_clc(cpu);                                                        // $B6:C217  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C212, 0x0EF1)));  // $B6:C218  ADC $0EF1,X
    if (kit_branch(cpu, 0xB6C212, !cpu->flag_n)) goto block_C225;        // $B6:C21B  BPL $C225

    KIT_BLOCK(0xB6C21D, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xF800);                                              // $B6:C21D  CMP #$F800
    if (kit_branch(cpu, 0xB6C21D, cpu->flag_c)) goto block_C225;         // $B6:C220  BCS $C225

    KIT_BLOCK(0xB6C222, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xF800);                                              // $B6:C222  LDA #$F800

block_C225:
    KIT_BLOCK(0xB6C225, kit_cycles(kW16, kW16, {0x9D, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:C225  STA $0EF1,X
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6C228);                    // $B6:C228  JSR $9390

    KIT_BLOCK(0xB6C22B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6C22B);                                // $B6:C22B  JSL $BE:80E1

    KIT_BLOCK(0xB6C22F, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF421, 0xB6C22F);                                 // $B6:C22F  JML $BD:F421
}
