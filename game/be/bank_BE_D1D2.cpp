// Hero contact callback: unless the current sprite has type $1C, its y word
// is raised by 2 (kept on the stack) for the contact test with the active
// hero (CODE_BFDC04) and restored. Contact with a hero not in state $27:
// the hero gets event $0080 and vertical speed $0600, bit 8 of its $1699
// cleared and its $1701 cleared; ScratchPosition = $0600 plus, for a press
// stamp 0 to 39 frames old, the contact timing word at $BE:D28E + 2 x age;
// the sprite gets $1375 = 8 and state 2. Otherwise the sprite gets state 0.
// State 4 is never changed.
//
// Bytes reconstructed from the routine's steps. The code is stated to end
// right before the contact timing table at $BE:D28E, so it fills
// $BE:D1D2-$D28D (188 bytes), while the steps in their shortest forms come to
// 135 bytes; where in the routine the other 53 bytes lie, and so the address
// of every stretch after the first test, is not known. The listing is
// partial: it holds the type test at the entry (in the bank's forms), and the
// interpreter runs the rest through the cartridge's own bytes.
// gap: $BE:D1D8-$D28D: the branch of the type test and the contact
// reactions, 53 of its 182 bytes unaccounted for
// free bytes: $BE:D1D2-$D1D7 the type test by LDA / CMP # (shortest)
//
// precision: reconstructed
//
//   $BE:D1D2  BD 45 0D     LDA $0D45,X
//   $BE:D1D5  C9 1C 00     CMP #$001C  // interpret
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_D1D2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_D1D2_M0X0", 0xBED1D2);

    KIT_BLOCK(0xBED1D2, kit_cycles(kW16, kW16, {0xBD, 0xC9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED1D2, 0x0D45))); // $BE:D1D2  LDA $0D45,X
    kit_cmp16(cpu, 0x001C);                                              // $BE:D1D5  CMP #$001C
    KIT_JMP_OTHER(0xBED1D8, 0xBED1D8);                                   // the interpreter runs on from $BE:D1D8
}
