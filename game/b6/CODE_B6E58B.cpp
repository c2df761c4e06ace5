// Placement boss, pacing movement: eases the x speed $0E89 an eighth of the way toward the pacing
// target speed $0F25 (CODE_BFB21B with index 0), then runs on into the movement step CODE_B6E592,
// handing over its entry frame.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6E592 exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:E58B  A9 00 00     LDA #$0000
//   $B6:E58E  22 1B B2 BF  JSL $BF:B21B
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E58B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E58B_M0X0", 0xB6E58B);

    KIT_BLOCK(0xB6E58B, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0000);              // $B6:E58B  LDA #$0000
    KIT_JSL(lbl::CODE_BFB21B, 0xB6E58E); // $B6:E58E  JSL $BF:B21B
    KIT_JMP(lbl::CODE_B6E592, 0xB6E58E); // falls into $B6:E592
}
