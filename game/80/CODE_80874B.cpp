// Level-start hero entry with an entry object (code 10): CODE_80876D records
// the code in $0516 and asks for the object in the active hero's word
// $0512 + hero index; the hero index is pushed; the entry routine CODE_80877B
// places the heroes and spawns the object (its slot offset replaces the
// request); then the routine branches to CODE_808761, which pulls the index and puts
// the object into state 7.
//
// Bytes reconstructed from the routine's steps; its block starts fix every
// instruction length.
//
// free bytes: $80:8755 BRA, not JMP (shortest)
// stated at: $80:874B block
// stated at: $80:8751 block
// stated at: $80:8755 block
// stated at: $80:8755 BRA
//
// precision: reconstructed
//
//   $80:874B  A9 0A 00     LDA #$000A
//   $80:874E  20 6D 87     JSR $876D
//   $80:8751  5A           PHY
//   $80:8752  20 7B 87     JSR $877B
//   $80:8755  80 0A        BRA $8761
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80874B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80874B_M0X0", 0x80874B);

    KIT_BLOCK(0x80874B, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x000A);              // $80:874B  LDA #$000A
    KIT_JSR(lbl::CODE_80876D, 0x80874E); // $80:874E  JSR $876D

    KIT_BLOCK(0x808751, kit_cycles(kW16, kW16, {0x5A, 0x20}));
    kit_phy16(cpu);                      // $80:8751  PHY
    KIT_JSR(lbl::CODE_80877B, 0x808752); // $80:8752  JSR $877B

    KIT_BLOCK(0x808755, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_808761, 0x808755); // $80:8755  BRA $8761
}
