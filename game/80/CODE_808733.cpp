// Level-start hero entry with an entry object (code 9): CODE_80876D records
// the code in $0516 and asks for the object in the active hero's word
// $0512 + hero index; the hero index is pushed; the entry routine CODE_80877B
// places the heroes and spawns the object (its slot offset replaces the
// request); then the routine branches to CODE_808761, which pulls the index and puts
// the object into state 7.
//
// Bytes reconstructed from the routine's steps; its block starts fix every
// instruction length.
//
// free bytes: $80:873D BRA, not JMP (shortest)
// stated at: $80:8733 block
// stated at: $80:8739 block
// stated at: $80:873D block
// stated at: $80:873D BRA
//
// precision: reconstructed
//
//   $80:8733  A9 09 00     LDA #$0009
//   $80:8736  20 6D 87     JSR $876D
//   $80:8739  5A           PHY
//   $80:873A  20 7B 87     JSR $877B
//   $80:873D  80 22        BRA $8761
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808733_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808733_M0X0", 0x808733);

    KIT_BLOCK(0x808733, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0009);              // $80:8733  LDA #$0009
    KIT_JSR(lbl::CODE_80876D, 0x808736); // $80:8736  JSR $876D

    KIT_BLOCK(0x808739, kit_cycles(kW16, kW16, {0x5A, 0x20}));
    kit_phy16(cpu);                      // $80:8739  PHY
    KIT_JSR(lbl::CODE_80877B, 0x80873A); // $80:873A  JSR $877B

    KIT_BLOCK(0x80873D, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_808761, 0x80873D); // $80:873D  BRA $8761
}
