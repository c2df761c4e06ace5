// Target-speed hero state with the contact strike: the movement of
// CODE_BF9E2B (hero_approach_state.h), then, every frame it is not cut short
// by an event, the strike on the first sprite the hero touches
// (CODE_BF9E66). Entered by the hero state dispatcher's tail jump; its RTL
// returns into the sprite pass.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9E47-$9E65, up to the next label CODE_BF9E66
// free bytes: $BF:9E4A BCS to the routine's final RTL for "RTL when the event check sets the carry"; by the extent (stated)
//
// stated at: $BF:9E5E block
//
// precision: reconstructed
//
//   $BF:9E47  20 8F A3     JSR $A38F
//   $BF:9E4A  B0 19        BCS $9E65
//   $BF:9E4C  A6 82        LDX $82
//   $BF:9E4E  A9 02 00     LDA #$0002
//   $BF:9E51  9D D5 11     STA $11D5,X
//   $BF:9E54  22 8C B1 BF  JSL $BF:B18C
//   $BF:9E58  A9 02 00     LDA #$0002
//   $BF:9E5B  20 E5 B1     JSR $B1E5
//   $BF:9E5E  22 67 86 BF  JSL $BF:8667
//   $BF:9E62  20 66 9E     JSR $9E66
//   $BF:9E65  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9E47_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9E47_M0X0", 0xBF9E47);

    KIT_BLOCK(0xBF9E47, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA38F, 0xBF9E47);                                 // $BF:9E47  JSR $A38F

    KIT_BLOCK(0xBF9E4A, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF9E4A, cpu->flag_c)) goto block_9E65;         // $BF:9E4A  BCS $9E65

    KIT_BLOCK(0xBF9E4C, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9E4C, 0x82))); // $BF:9E4C  LDX $82
    kit_lda16(cpu, 0x0002);                                              // $BF:9E4E  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x11D5), cpu->a);                       // $BF:9E51  STA $11D5,X
    KIT_JSL(lbl::CODE_BFB18C, 0xBF9E54);                                 // $BF:9E54  JSL $BF:B18C

    KIT_BLOCK(0xBF9E58, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0002);                                              // $BF:9E58  LDA #$0002
    KIT_JSR(lbl::CODE_BFB1E5, 0xBF9E5B);                                 // $BF:9E5B  JSR $B1E5

    KIT_BLOCK(0xBF9E5E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8667, 0xBF9E5E);                                 // $BF:9E5E  JSL $BF:8667

    KIT_BLOCK(0xBF9E62, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF9E66, 0xBF9E62);                                 // $BF:9E62  JSR $9E66

block_9E65:
    KIT_BLOCK(0xBF9E65, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9E65);                                                   // $BF:9E65  RTL
}
