// Life balloon, state 3 (arrival): one animation tick; with a lives display ($1E25 not 0) the
// balloon waits while the display's position word $0B8D is below $0AC0, then clears the display's
// link $14F9 when it names this balloon; then (or at once without a display) Sprite_Despawn frees
// the balloon's slot.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A7D0) fixes their length.
// free bytes: $B6:A7C1-$A7C2 LDA $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:A7B0  22 E1 80 BE  JSL $BE:80E1
//   $B6:A7B4  AE 25 1E     LDX $1E25
//   $B6:A7B7  F0 12        BEQ $A7CB
//   $B6:A7B9  BD 8D 0B     LDA $0B8D,X
//   $B6:A7BC  C9 C0 0A     CMP #$0AC0
//   $B6:A7BF  90 0E        BCC $A7CF
//   $B6:A7C1  A5 82        LDA $82
//   $B6:A7C3  DD F9 14     CMP $14F9,X
//   $B6:A7C6  D0 03        BNE $A7CB
//   $B6:A7C8  9E F9 14     STZ $14F9,X
//   $B6:A7CB  22 76 F4 BD  JSL $BD:F476
//   $B6:A7CF  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A7B0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A7B0_M0X0", 0xB6A7B0);

    KIT_BLOCK(0xB6A7B0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6A7B0);                                // $B6:A7B0  JSL $BE:80E1

    KIT_BLOCK(0xB6A7B4, kit_cycles(kW16, kW16, {0xAE, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E25)));                 // $B6:A7B4  LDX $1E25
    if (kit_branch(cpu, 0xB6A7B4, cpu->flag_z)) goto block_A7CB;         // $B6:A7B7  BEQ $A7CB

    KIT_BLOCK(0xB6A7B9, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A7B9, 0x0B8D))); // $B6:A7B9  LDA $0B8D,X
    kit_cmp16(cpu, 0x0AC0);                                              // $B6:A7BC  CMP #$0AC0
    if (kit_branch(cpu, 0xB6A7B9, !cpu->flag_c)) goto block_A7CF;        // $B6:A7BF  BCC $A7CF

    KIT_BLOCK(0xB6A7C1, kit_cycles(kW16, kW16, {0xA5, 0xDD, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A7C1, 0x82))); // $B6:A7C1  LDA $82
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A7C1, 0x14F9)));  // $B6:A7C3  CMP $14F9,X
    if (kit_branch(cpu, 0xB6A7C1, !cpu->flag_z)) goto block_A7CB;        // $B6:A7C6  BNE $A7CB

    KIT_BLOCK(0xB6A7C8, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), 0);                            // $B6:A7C8  STZ $14F9,X

block_A7CB:
    KIT_BLOCK(0xB6A7CB, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_Despawn, 0xB6A7CB);                              // $B6:A7CB  JSL $BD:F476

block_A7CF:
    KIT_BLOCK(0xB6A7CF, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6A7CF);                                                   // $B6:A7CF  RTL
}
