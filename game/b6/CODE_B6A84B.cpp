// Lives counter, add a life: makes sure the lives display exists (CODE_B6A804, X = its slot), then
// LivesCounter + 1 and the display's count still to show $1375,X + 1. Neither is limited. A
// display created here starts from the old count, so it shows the count rising by one. Returns X =
// LivesDisplaySlot.
//
// Where the display's spawn failed (LivesDisplaySlot still 0 after CODE_B6A804) the life is added
// and the count to show is left out (mend no_lives_display at $B6:A852, on to the RTL): X names no
// display then. The console's bytes add to the word of whatever slot X names.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A856) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:A84B  22 04 A8 B6  JSL $B6:A804
//   $B6:A84F  EE 75 05     INC $0575
//   $B6:A852  FE 75 13     INC $1375,X  // mend no_lives_display $A855
//   $B6:A855  6B           RTL
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A84B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A84B_M0X0", 0xB6A84B);

    KIT_BLOCK(0xB6A84B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6A804, 0xB6A84B);              // $B6:A84B  JSL $B6:A804

    KIT_BLOCK(0xB6A84F, kit_cycles(kW16, kW16, {0xEE}));
    kit_inc16(cpu, kit_abs(cpu, 0x0575));             // $B6:A84F  INC $0575
    if (mend::no_lives_display(cpu)) goto block_A855; // mend no_lives_display
    kit_charge(cpu, 0xB6A84F, kit_cycles(kW16, kW16, {0xFE}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1375));           // $B6:A852  INC $1375,X

block_A855:
    KIT_BLOCK(0xB6A855, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6A855);                                // $B6:A855  RTL
}
