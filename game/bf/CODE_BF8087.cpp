// Sprite type dispatch, entered with A = the type word: X = 4 x type, then
// the jump through the type table at CODE_BF808A.
//
// Bytes assembled from the routine's steps; they fit its block and call-site
// addresses.
//
// precision: instruction
//
//   $BF:8087  0A           ASL A
//   $BF:8088  0A           ASL A
//   $BF:8089  AA           TAX
#include "recomp_labels.h"

int CODE_BF8087_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8087_M0X0", 0xBF8087);

    KIT_BLOCK(0xBF8087, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0xAA}));
    kit_asl_a16(cpu);  // ASL A
    kit_asl_a16(cpu);  // ASL A
    kit_tax16(cpu);  // TAX
    KIT_JMP(lbl::CODE_BF808A, 0xBF8089);  // runs on into $BF:808A
}
