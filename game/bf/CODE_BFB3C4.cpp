// Up handler along the attached sprite (slot $1B01): unless that sprite's word
// $14C5 is positive (1 to $7FFF), the hero's Y target speed $0F8D becomes
// $0280 with the Y button held (HeroHeldButtons, dp $7E, AND $4000), $0180
// without. Also the tail of CODE_BFBA6F when no direction is held. Y = the
// word $1B01 on return.
//
// The test "non-zero and bit 15 clear" is a BEQ over a BPL to a return.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:B3C4-$B3E4, up to the next label CODE_BFB3E5
// free bytes: $BF:B3C7 LDA $14C5,Y then BEQ, BPL for "non-zero and bit 15 clear" (shortest)
// free bytes: $BF:B3CC BPL to the RTS at $B3DD, the nearer return (shortest)
// free bytes: $BF:B3D2 AND #$4000 for "HeroHeldButtons AND $4000" (mnemonic)
//
// precision: reconstructed
//
//   $BF:B3C4  AC 01 1B     LDY $1B01
//   $BF:B3C7  B9 C5 14     LDA $14C5,Y
//   $BF:B3CA  F0 02        BEQ $B3CE
//   $BF:B3CC  10 0F        BPL $B3DD
//   $BF:B3CE  A6 82        LDX $82
//   $BF:B3D0  A5 7E        LDA $7E
//   $BF:B3D2  29 00 40     AND #$4000
//   $BF:B3D5  F0 07        BEQ $B3DE
//   $BF:B3D7  A9 80 02     LDA #$0280
//   $BF:B3DA  9D 8D 0F     STA $0F8D,X
//   $BF:B3DD  60           RTS
//   $BF:B3DE  A9 80 01     LDA #$0180
//   $BF:B3E1  9D 8D 0F     STA $0F8D,X
//   $BF:B3E4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB3C4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB3C4_M0X0", 0xBFB3C4);

    KIT_BLOCK(0xBFB3C4, kit_cycles(kW16, kW16, {0xAC, 0xB9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B01)));       // $BF:B3C4  LDY $1B01
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB3C4, 0x14C5)));  // $BF:B3C7  LDA $14C5,Y
    if (kit_branch(cpu, 0xBFB3C4, cpu->flag_z)) goto block_B3CE;         // $BF:B3CA  BEQ $B3CE

    KIT_BLOCK(0xBFB3CC, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xBFB3CC, !cpu->flag_n)) goto block_B3DD;        // $BF:B3CC  BPL $B3DD

block_B3CE:
    KIT_BLOCK(0xBFB3CE, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB3CE, 0x82))); // $BF:B3CE  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB3CE, 0x7E))); // $BF:B3D0  LDA $7E
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $BF:B3D2  AND #$4000
    if (kit_branch(cpu, 0xBFB3CE, cpu->flag_z)) goto block_B3DE;         // $BF:B3D5  BEQ $B3DE

    KIT_BLOCK(0xBFB3D7, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, 0x0280);                                              // $BF:B3D7  LDA #$0280
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $BF:B3DA  STA $0F8D,X

block_B3DD:
    KIT_BLOCK(0xBFB3DD, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB3DD);                                                   // $BF:B3DD  RTS

block_B3DE:
    KIT_BLOCK(0xBFB3DE, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x60}));
    kit_lda16(cpu, 0x0180);                                              // $BF:B3DE  LDA #$0180
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $BF:B3E1  STA $0F8D,X
    KIT_RTS(0xBFB3E4);                                                   // $BF:B3E4  RTS
}
