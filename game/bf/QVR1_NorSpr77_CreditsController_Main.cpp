// Main routine of sprite type $77: the sprite-type table can only name bank
// $BF, so this entry is a long jump to the object sequencer's entry in bank
// $81. It changes only the program bank; the sequencer's step ends with RTL
// back to the sprite pass's JSL, whose return address stays on the stack.
//
// precision: instruction
//
//   $BF:835F  5C 07 D3 81  JML $81:D307
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr77_CreditsController_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr77_CreditsController_Main_M0X0", 0xBF835F);

    KIT_BLOCK(0xBF835F, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_81D307, 0xBF835F); // $BF:835F  JML $81:D307
}
