// Script switch reached only through a script's or a slot's routine address
// (cartridge data): starts script $E1BC on the current object
// (`CODE_81D8CB`, which runs its first step), then gives it the x speed
// $0200, or $FE00 when its horizontal flip (bit 14 of $0C69,X, by BIT
// into V) is set, with X as the script start leaves it.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $81:E889-$E89E the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $81:E889  A9 BC E1     LDA #$E1BC
//   $81:E88C  22 CB D8 81  JSL $81:D8CB
//   $81:E890  A9 00 02     LDA #$0200
//   $81:E893  3C 69 0C     BIT $0C69,X
//   $81:E896  50 03        BVC $E89B
//   $81:E898  A9 00 FE     LDA #$FE00
//   $81:E89B  9D 89 0E     STA $0E89,X
//   $81:E89E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81E889_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81E889_M0X0", 0x81E889);

    KIT_BLOCK(0x81E889, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0xE1BC);                                             // $81:E889  LDA #$E1BC
    KIT_JSL(lbl::CODE_81D8CB, 0x81E88C);                                // $81:E88C  JSL $81:D8CB

    KIT_BLOCK(0x81E890, kit_cycles(kW16, kW16, {0xA9, 0x3C, 0x50}));
    kit_lda16<kNoFlags>(cpu, 0x0200);                                   // $81:E890  LDA #$0200
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81E890, 0x0C69))); // $81:E893  BIT $0C69,X
    if (kit_branch(cpu, 0x81E890, !cpu->flag_v)) goto block_E89B;       // $81:E896  BVC $E89B

    KIT_BLOCK(0x81E898, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xFE00);                                             // $81:E898  LDA #$FE00

block_E89B:
    KIT_BLOCK(0x81E89B, kit_cycles(kW16, kW16, {0x9D, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                      // $81:E89B  STA $0E89,X
    KIT_RTL(0x81E89E);                                                  // $81:E89E  RTL
}
