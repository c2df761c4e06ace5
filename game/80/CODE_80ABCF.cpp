// Fade set-up of fade level 0: the targets of entries 0-31 become the ROM
// palette (CODE_80ABDA, with data bank $B9 from PEA $80B9, PLB); then the
// data bank is pulled back to $80 and the routine jumps to the fade core
// CODE_80AC54, whose RTL returns to the fade state machine.
//
// free bytes: none
// extent: $80:ABCF-$ABD9, the routine's stated addresses, up to the next label CODE_80ABDA
//
// precision: reconstructed
//
//   $80:ABCF  F4 B9 80     PEA $80B9
//   $80:ABD2  AB           PLB
//   $80:ABD3  20 DA AB     JSR $ABDA
//   $80:ABD6  AB           PLB
//   $80:ABD7  4C 54 AC     JMP $AC54
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80ABCF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80ABCF_M0X0", 0x80ABCF);

    KIT_BLOCK(0x80ABCF, kit_cycles(kW16, kW16, {0xF4, 0xAB, 0x20}));
    kit_pea(cpu, 0x80B9);                // $80:ABCF  PEA $80B9
    kit_plb(cpu);                        // $80:ABD2  PLB
    KIT_JSR(lbl::CODE_80ABDA, 0x80ABD3); // $80:ABD3  JSR $ABDA

    KIT_BLOCK(0x80ABD6, kit_cycles(kW16, kW16, {0xAB, 0x4C}));
    kit_plb(cpu);                        // $80:ABD6  PLB
    KIT_JMP(lbl::CODE_80AC54, 0x80ABD7); // $80:ABD7  JMP $AC54
}
