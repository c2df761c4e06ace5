// Level-start hero entry with an entry object (code 12): CODE_80876D records
// the code in $0516 and asks for the object in the active hero's word
// $0512 + hero index; the hero index is pushed; the entry routine CODE_808915
// places the heroes and spawns the object (its slot offset replaces the
// request); then the routine falls through into CODE_808761, which pulls the index and puts
// the object into state 7.
//
// Bytes reconstructed from the routine's steps; its block starts fix every
// instruction length.
//
// free bytes: none
// stated at: $80:8757 block
// stated at: $80:875D block
//
// precision: reconstructed
//
//   $80:8757  A9 0C 00     LDA #$000C
//   $80:875A  20 6D 87     JSR $876D
//   $80:875D  5A           PHY
//   $80:875E  20 15 89     JSR $8915
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808757_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808757_M0X0", 0x808757);

    KIT_BLOCK(0x808757, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x000C);              // $80:8757  LDA #$000C
    KIT_JSR(lbl::CODE_80876D, 0x80875A); // $80:875A  JSR $876D

    KIT_BLOCK(0x80875D, kit_cycles(kW16, kW16, {0x5A, 0x20}));
    kit_phy16(cpu);                      // $80:875D  PHY
    KIT_JSR(lbl::CODE_808915, 0x80875E); // $80:875E  JSR $8915
    KIT_JMP(lbl::CODE_808761, 0x80875E); // falls into $80:8761
}
