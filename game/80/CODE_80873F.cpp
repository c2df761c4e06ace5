// Level-start hero entry with an entry object (code 11): CODE_80876D records
// the code in $0516 and asks for the object in the active hero's word
// $0512 + hero index; the hero index is pushed; the entry routine CODE_808725
// places the heroes and spawns the object (its slot offset replaces the
// request); then the routine branches to CODE_808761, which pulls the index and puts
// the object into state 7.
//
// Bytes reconstructed from the routine's steps; its block starts fix every
// instruction length.
//
// free bytes: $80:8749 BRA, not JMP (shortest)
// stated at: $80:873F block
// stated at: $80:8745 block
// stated at: $80:8749 block
// stated at: $80:8749 BRA
//
// precision: reconstructed
//
//   $80:873F  A9 0B 00     LDA #$000B
//   $80:8742  20 6D 87     JSR $876D
//   $80:8745  5A           PHY
//   $80:8746  20 25 87     JSR $8725
//   $80:8749  80 16        BRA $8761
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80873F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80873F_M0X0", 0x80873F);

    KIT_BLOCK(0x80873F, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x000B);              // $80:873F  LDA #$000B
    KIT_JSR(lbl::CODE_80876D, 0x808742); // $80:8742  JSR $876D

    KIT_BLOCK(0x808745, kit_cycles(kW16, kW16, {0x5A, 0x20}));
    kit_phy16(cpu);                      // $80:8745  PHY
    KIT_JSR(lbl::CODE_808725, 0x808746); // $80:8746  JSR $8725

    KIT_BLOCK(0x808749, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_808761, 0x808749); // $80:8749  BRA $8761
}
