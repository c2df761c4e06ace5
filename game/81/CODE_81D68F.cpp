// Release path of the credits objects' states 4 to 8 and 10: a lone jump
// to the object removal `CODE_81D894`, handing on the state's frame.
//
// The bytes follow from the instruction.
//
// stated at: $81:D68F block
// stated at: $81:D68F JMP CODE_81D894
//
// precision: instruction
//
//   $81:D68F  4C 94 D8     JMP $D894
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D68F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D68F_M0X0", 0x81D68F);

    KIT_BLOCK(0x81D68F, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_81D894, 0x81D68F); // $81:D68F  JMP $D894
}
