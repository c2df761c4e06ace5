// Second-controller move: the sprite in SelectedSpriteSlot, when its type word
// $0D45 is 3, gets its x word $0B19 lowered by one (16 bits, no bound), and
// CODE_BDF67D stores the new value into its placement record. X = the slot; A
// = the new value, or the type word when nothing moved. RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:ADFA-$AE13 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:ADFA  AE 45 1E     LDX $1E45
//   $BC:ADFD  BD 45 0D     LDA $0D45,X
//   $BC:AE00  C9 03 00     CMP #$0003
//   $BC:AE03  D0 0E        BNE $AE13
//   $BC:AE05  BD 19 0B     LDA $0B19,X
//   $BC:AE08  38           SEC
//   $BC:AE09  E9 01 00     SBC #$0001
//   $BC:AE0C  9D 19 0B     STA $0B19,X
//   $BC:AE0F  22 7D F6 BD  JSL $BD:F67D
//   $BC:AE13  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCADFA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCADFA_M0X0", 0xBCADFA);

    KIT_BLOCK(0xBCADFA, kit_cycles(kW16, kW16, {0xAE, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));       // $BC:ADFA  LDX $1E45
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCADFA, 0x0D45))); // $BC:ADFD  LDA $0D45,X
    kit_cmp16(cpu, 0x0003);                                              // $BC:AE00  CMP #$0003
    if (kit_branch(cpu, 0xBCADFA, !cpu->flag_z)) goto block_AE13;        // $BC:AE03  BNE $AE13

    KIT_BLOCK(0xBCAE05, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x9D, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCAE05, 0x0B19))); // $BC:AE05  LDA $0B19,X
    kit_sec(cpu);                                                        // $BC:AE08  SEC
    kit_sbc16(cpu, 0x0001);                                              // $BC:AE09  SBC #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BC:AE0C  STA $0B19,X
    KIT_JSL(lbl::CODE_BDF67D, 0xBCAE0F);                                 // $BC:AE0F  JSL $BD:F67D

block_AE13:
    KIT_BLOCK(0xBCAE13, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCAE13);                                                   // $BC:AE13  RTS
}
