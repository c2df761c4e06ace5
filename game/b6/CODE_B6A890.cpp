// Lives display, back to state 0: Y = CurrentSpriteSlot, the state word $1029,X = 0 (X is the slot
// as Anim_Advance left it in CODE_B6A901), then falls into the slide-in CODE_B6A895 in the same
// frame.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A895) fixes their length.
// free bytes: $B6:A890-$A891 LDY $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:A890  A4 82        LDY $82
//   $B6:A892  9E 29 10     STZ $1029,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A890_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A890_M0X0", 0xB6A890);

    KIT_BLOCK(0xB6A890, kit_cycles(kW16, kW16, {0xA4, 0x9E}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A890, 0x82))); // $B6:A890  LDY $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                     // $B6:A892  STZ $1029,X
    KIT_JMP(lbl::CODE_B6A895, 0xB6A892);                          // falls into $B6:A895
}
