// Attribute flip toggle reached only through a script's or a slot's routine
// address (cartridge data): bit 14 (horizontal flip) of the attribute word
// $0C69,X is inverted through DB; returns A = the new word, N and Z from it.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $81:EE8A-$EE93 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $81:EE8A  BD 69 0C     LDA $0C69,X
//   $81:EE8D  49 00 40     EOR #$4000
//   $81:EE90  9D 69 0C     STA $0C69,X
//   $81:EE93  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81EE8A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81EE8A_M0X0", 0x81EE8A);

    KIT_BLOCK(0x81EE8A, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81EE8A, 0x0C69))); // $81:EE8A  LDA $0C69,X
    kit_eor16(cpu, 0x4000);                                              // $81:EE8D  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $81:EE90  STA $0C69,X
    KIT_RTL(0x81EE93);                                                   // $81:EE93  RTL
}
