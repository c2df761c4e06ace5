// Down handler along the attached sprite (slot $1B01): unless that sprite's
// word $14C5 is negative, the hero's Y target speed $0F8D becomes $FC80 with
// the Y button held (HeroHeldButtons, dp $7E, AND $4000), $FD80 without. Y =
// the word $1B01 on return.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:B437-$B455, up to the next label CODE_BFB456
// free bytes: $BF:B43D BMI to the RTS at $B44E, the nearer return (shortest)
// free bytes: $BF:B443 AND #$4000 for "HeroHeldButtons AND $4000" (mnemonic)
//
// precision: reconstructed
//
//   $BF:B437  AC 01 1B     LDY $1B01
//   $BF:B43A  B9 C5 14     LDA $14C5,Y
//   $BF:B43D  30 0F        BMI $B44E
//   $BF:B43F  A6 82        LDX $82
//   $BF:B441  A5 7E        LDA $7E
//   $BF:B443  29 00 40     AND #$4000
//   $BF:B446  F0 07        BEQ $B44F
//   $BF:B448  A9 80 FC     LDA #$FC80
//   $BF:B44B  9D 8D 0F     STA $0F8D,X
//   $BF:B44E  60           RTS
//   $BF:B44F  A9 80 FD     LDA #$FD80
//   $BF:B452  9D 8D 0F     STA $0F8D,X
//   $BF:B455  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB437_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB437_M0X0", 0xBFB437);

    KIT_BLOCK(0xBFB437, kit_cycles(kW16, kW16, {0xAC, 0xB9, 0x30}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B01)));       // $BF:B437  LDY $1B01
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB437, 0x14C5)));  // $BF:B43A  LDA $14C5,Y
    if (kit_branch(cpu, 0xBFB437, cpu->flag_n)) goto block_B44E;         // $BF:B43D  BMI $B44E

    KIT_BLOCK(0xBFB43F, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB43F, 0x82))); // $BF:B43F  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB43F, 0x7E))); // $BF:B441  LDA $7E
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $BF:B443  AND #$4000
    if (kit_branch(cpu, 0xBFB43F, cpu->flag_z)) goto block_B44F;         // $BF:B446  BEQ $B44F

    KIT_BLOCK(0xBFB448, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, 0xFC80);                                              // $BF:B448  LDA #$FC80
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $BF:B44B  STA $0F8D,X

block_B44E:
    KIT_BLOCK(0xBFB44E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB44E);                                                   // $BF:B44E  RTS

block_B44F:
    KIT_BLOCK(0xBFB44F, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x60}));
    kit_lda16(cpu, 0xFD80);                                              // $BF:B44F  LDA #$FD80
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $BF:B452  STA $0F8D,X
    KIT_RTS(0xBFB455);                                                   // $BF:B455  RTS
}
