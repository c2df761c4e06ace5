// Animal-buddy token collected at once: X = Y (the slot the dispatcher left), state word 0, then
// the collection CODE_B683D2, which leaves it 1.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:8574) fixes their length.
// free bytes: $B6:8571-$8573 JMP $83D2 for "a jump into CODE_B683D2", BRA out of reach (mnemonic)
//
// precision: reconstructed
//
//   $B6:856D  BB           TYX
//   $B6:856E  9E 29 10     STZ $1029,X
//   $B6:8571  4C D2 83     JMP $83D2
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6856D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6856D_M0X0", 0xB6856D);

    KIT_BLOCK(0xB6856D, kit_cycles(kW16, kW16, {0xBB, 0x9E, 0x4C}));
    kit_tyx16(cpu);                           // $B6:856D  TYX
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0); // $B6:856E  STZ $1029,X
    KIT_JMP(lbl::CODE_B683D2, 0xB68571);      // $B6:8571  JMP $83D2
}
