// Target-speed hero state: after the reduced event check the hero's X and Y
// speeds approach their targets at rate index 2 and it moves with terrain
// collision (hero_approach_state.h). Entered by the hero state dispatcher's
// tail jump; its RTL returns into the sprite pass.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9E2B-$9E46, up to the next label CODE_BF9E47
// free bytes: $BF:9E2E BCS to the routine's final RTL for "RTL when the event check sets the carry"; by the extent (stated)
//
// stated at: $BF:9E42 block
//
// precision: reconstructed
//
//   $BF:9E2B  20 8F A3     JSR $A38F
//   $BF:9E2E  B0 16        BCS $9E46
//   $BF:9E30  A6 82        LDX $82
//   $BF:9E32  A9 02 00     LDA #$0002
//   $BF:9E35  9D D5 11     STA $11D5,X
//   $BF:9E38  22 8C B1 BF  JSL $BF:B18C
//   $BF:9E3C  A9 02 00     LDA #$0002
//   $BF:9E3F  20 E5 B1     JSR $B1E5
//   $BF:9E42  22 67 86 BF  JSL $BF:8667
//   $BF:9E46  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9E2B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9E2B_M0X0", 0xBF9E2B);

    KIT_BLOCK(0xBF9E2B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA38F, 0xBF9E2B);                                 // $BF:9E2B  JSR $A38F

    KIT_BLOCK(0xBF9E2E, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF9E2E, cpu->flag_c)) goto block_9E46;         // $BF:9E2E  BCS $9E46

    KIT_BLOCK(0xBF9E30, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9E30, 0x82))); // $BF:9E30  LDX $82
    kit_lda16(cpu, 0x0002);                                              // $BF:9E32  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x11D5), cpu->a);                       // $BF:9E35  STA $11D5,X
    KIT_JSL(lbl::CODE_BFB18C, 0xBF9E38);                                 // $BF:9E38  JSL $BF:B18C

    KIT_BLOCK(0xBF9E3C, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0002);                                              // $BF:9E3C  LDA #$0002
    KIT_JSR(lbl::CODE_BFB1E5, 0xBF9E3F);                                 // $BF:9E3F  JSR $B1E5

    KIT_BLOCK(0xBF9E42, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8667, 0xBF9E42);                                 // $BF:9E42  JSL $BF:8667

block_9E46:
    KIT_BLOCK(0xBF9E46, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9E46);                                                   // $BF:9E46  RTL
}
