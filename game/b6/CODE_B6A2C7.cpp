// Minecart: sets the slope and tilt indexes to A at once, clears the
// rolling timer and phase, and re-arms the step delay (CODE_B6A2D8).
//
// Bytes reconstructed from the routine's steps; its one block and the entry
// of CODE_B6A2D5 after it fix the instruction lengths.
//
// free bytes: $B6:A2D3 BRA, not JMP (shortest)
// stated at: $B6:A2C7 block
//
// precision: reconstructed
//
//   $B6:A2C7  9D D5 11     STA $11D5,X
//   $B6:A2CA  9D D1 10     STA $10D1,X
//   $B6:A2CD  9E 05 11     STZ $1105,X
//   $B6:A2D0  9E 6D 11     STZ $116D,X
//   $B6:A2D3  80 03        BRA $A2D8
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A2C7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A2C7_M0X0", 0xB6A2C7);

    KIT_BLOCK(0xB6A2C7, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0x9E, 0x9E, 0x80}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x11D5), cpu->a); // $B6:A2C7  STA $11D5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x10D1), cpu->a); // $B6:A2CA  STA $10D1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), 0);      // $B6:A2CD  STZ $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), 0);      // $B6:A2D0  STZ $116D,X
    KIT_JMP(lbl::CODE_B6A2D8, 0xB6A2D3);           // $B6:A2D3  BRA $A2D8
}
