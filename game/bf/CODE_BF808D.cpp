// Frozen sprite pass: SpritePassFlags counts up by one (a negative value -n
// freezes n passes); nothing else runs.
//
// Bytes assembled from the routine's steps; they fit its block and call-site
// addresses.
//
// free bytes: none
// stated at: $BF:8090 RTL
//
// precision: reconstructed
//
//   $BF:808D  EE 29 19     INC $1929
//   $BF:8090  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF808D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF808D_M0X0", 0xBF808D);

    KIT_BLOCK(0xBF808D, kit_cycles(kW16, kW16, {0xEE, 0x6B}));
    kit_inc16(cpu, kit_abs(cpu, 0x1929)); // $BF:808D  INC $1929
    KIT_RTL(0xBF8090);                    // $BF:8090  RTL
}
