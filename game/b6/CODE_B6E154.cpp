// Boss movement step, second entry: eases the y velocity toward its target
// at the rate index in A and the x velocity at rate index 0, then continues
// into CODE_B6E15F.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $B6:E154 JSL CODE_BFB1CD
// stated at: $B6:E158 block
// stated at: $B6:E15B JSL CODE_BFB21B
//
// precision: reconstructed
//
//   $B6:E154  22 CD B1 BF  JSL $BF:B1CD
//   $B6:E158  A9 00 00     LDA #$0000
//   $B6:E15B  22 1B B2 BF  JSL $BF:B21B
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E154_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E154_M0X0", 0xB6E154);

    KIT_BLOCK(0xB6E154, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB1CD, 0xB6E154); // $B6:E154  JSL $BF:B1CD

    KIT_BLOCK(0xB6E158, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0000);              // $B6:E158  LDA #$0000
    KIT_JSL(lbl::CODE_BFB21B, 0xB6E15B); // $B6:E15B  JSL $BF:B21B
    KIT_JMP(lbl::CODE_B6E15F, 0xB6E15B); // falls into $B6:E15F
}
