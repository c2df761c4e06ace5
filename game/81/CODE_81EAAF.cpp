// Script switch reached only through a script's or a slot's routine address
// (cartridge data): the object in X gets the x speed $FE00, then script
// $E1BC starts on the current object (`CODE_81D8CB`), whose first step
// may still replace the speed.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $81:EAAF-$EABC the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $81:EAAF  A9 00 FE     LDA #$FE00
//   $81:EAB2  9D 89 0E     STA $0E89,X
//   $81:EAB5  A9 BC E1     LDA #$E1BC
//   $81:EAB8  22 CB D8 81  JSL $81:D8CB
//   $81:EABC  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81EAAF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81EAAF_M0X0", 0x81EAAF);

    KIT_BLOCK(0x81EAAF, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xFE00);              // $81:EAAF  LDA #$FE00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a); // $81:EAB2  STA $0E89,X
    kit_lda16(cpu, 0xE1BC);                        // $81:EAB5  LDA #$E1BC
    KIT_JSL(lbl::CODE_81D8CB, 0x81EAB8);           // $81:EAB8  JSL $81:D8CB

    KIT_BLOCK(0x81EABC, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81EABC);                             // $81:EABC  RTL
}
