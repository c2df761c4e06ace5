// Diagonal velocity from the flip bits: state 0; X speed = $1375,X, negated
// when bit 14 of $0C69,X is set; Y speed = $1375,X, negated when bit 15 is
// set; then sound effect $57 while the window test (CODE_BDF7D0) finds the
// sprite inside the window around the camera.
//
// Bytes reconstructed from the routine's steps. Its stated range
// $BE:DFD9-$E00D is 53 bytes, while its steps in the forms the bank's other
// listings use (BIT / BVC and BIT / BPL with EOR #$FFFF, INC A for the two
// signs, the window test and the sound) come to 47; the six bytes left over
// could sit in several places, so no stretch after the first store has a
// known address. The listing is partial: it holds the store of the state
// word at the entry, and the interpreter runs the rest through the
// cartridge's own bytes.
// extent: $BE:DFD9-$E00D, the routine's stated addresses
// gap: $BE:DFDC-$E00D: the velocity, the window test and the sound, 6 of its
// 50 bytes unaccounted for
// free bytes: $BE:DFD9 STZ for the state word 0 (shortest)
//
// precision: reconstructed
//
//   $BE:DFD9  9E 29 10     STZ $1029,X  // interpret
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_DFD9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_DFD9_M0X0", 0xBEDFD9);

    KIT_BLOCK(0xBEDFD9, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0); // $BE:DFD9  STZ $1029,X
    KIT_JMP_OTHER(0xBEDFDC, 0xBEDFDC);        // the interpreter runs on from $BE:DFDC
}
