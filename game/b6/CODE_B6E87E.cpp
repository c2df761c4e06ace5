// Step-script boss, lead-in: clears the boss's x fraction $0DB9, moves the sub-state on by one and
// starts animation $1A6 by the long jump to Anim_Start.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6E88C exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:E87E  BB           TYX
//   $B6:E87F  9E B9 0D     STZ $0DB9,X
//   $B6:E882  FE 2D 15     INC $152D,X
//   $B6:E885  A9 A6 01     LDA #$01A6
//   $B6:E888  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E87E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E87E_M0X0", 0xB6E87E);

    KIT_BLOCK(0xB6E87E, kit_cycles(kW16, kW16, {0xBB, 0x9E, 0xFE, 0xA9, 0x5C}));
    kit_tyx16<kNoFlags>(cpu);                         // $B6:E87E  TYX
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), 0);         // $B6:E87F  STZ $0DB9,X
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x152D)); // $B6:E882  INC $152D,X
    kit_lda16(cpu, 0x01A6);                           // $B6:E885  LDA #$01A6
    KIT_JML(lbl::Anim_Start, 0xB6E888);               // $B6:E888  JML $BE:80AF
}
