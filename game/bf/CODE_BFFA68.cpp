// Far entry of the hit-chain reward (CODE_BFFA6C): one hit counted with
// effect 8, or a life once the chain holds seven hits.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:FA68  20 6C FA     JSR $FA6C
//   $BF:FA6B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFA68_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFA68_M0X0", 0xBFFA68);

    KIT_BLOCK(0xBFFA68, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFFA6C, 0xBFFA68); // $BF:FA68  JSR $FA6C

    KIT_BLOCK(0xBFFA6B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFFA6B);                   // $BF:FA6B  RTL
}
