// Sprite type dispatch, entered with A = the type word: X = 4 x type, then
// the jump through the type table at CODE_BF808A.
//
// Bytes assembled from the routine's steps; they fit its block and call-site
// addresses.
//
// extent: $BF:8087-$8089, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BF:8087  0A           ASL A
//   $BF:8088  0A           ASL A
//   $BF:8089  AA           TAX
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8087_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8087_M0X0", 0xBF8087);

    KIT_BLOCK(0xBF8087, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0xAA}));
    kit_asl_a16<kNoFlags>(cpu);          // $BF:8087  ASL A
    kit_asl_a16<kFlagC>(cpu);            // $BF:8088  ASL A
    kit_tax16(cpu);                      // $BF:8089  TAX
    KIT_JMP(lbl::CODE_BF808A, 0xBF8089); // falls into $BF:808A
}
