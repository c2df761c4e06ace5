// Step-script boss, animation request with contact: the contact test CODE_BFC6EE (carry not used),
// then it runs on into CODE_B6EA7F, handing over its entry frame.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6EA7F exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:EA7B  22 EE C6 BF  JSL $BF:C6EE
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6EA7B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6EA7B_M0X0", 0xB6EA7B);

    KIT_BLOCK(0xB6EA7B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6EE, 0xB6EA7B); // $B6:EA7B  JSL $BF:C6EE
    KIT_JMP(lbl::CODE_B6EA7F, 0xB6EA7B); // falls into $B6:EA7F
}
