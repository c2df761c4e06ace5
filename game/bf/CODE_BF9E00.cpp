// Slow-sinking hero state: the reduced event check (events 1 and $20 end the
// frame; any other event is cleared), then a jump to CODE_BF8658 (the weak
// gravity step, X acceleration index 2 and the motion step with terrain
// collision), which takes over this state's frame and ends it with RTL.
// Entered by the hero state dispatcher's tail jump.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9E00-$9E08, up to the next label CODE_BF9E09
// free bytes: none
//
// precision: reconstructed
//
//   $BF:9E00  20 8F A3     JSR $A38F
//   $BF:9E03  90 01        BCC $9E06
//   $BF:9E05  6B           RTL
//   $BF:9E06  4C 58 86     JMP $8658
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9E00_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9E00_M0X0", 0xBF9E00);

    KIT_BLOCK(0xBF9E00, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA38F, 0xBF9E00);                          // $BF:9E00  JSR $A38F

    KIT_BLOCK(0xBF9E03, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBF9E03, !cpu->flag_c)) goto block_9E06; // $BF:9E03  BCC $9E06

    KIT_BLOCK(0xBF9E05, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9E05);                                            // $BF:9E05  RTL

block_9E06:
    KIT_BLOCK(0xBF9E06, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BF8658, 0xBF9E06);                          // $BF:9E06  JMP $8658
}
