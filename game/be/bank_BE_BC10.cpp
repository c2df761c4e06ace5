// Script callback, state $4D with a forward push and a sound: $1029,X = $4D
// through the entry's X; X reloaded from CurrentSpriteSlot; $0400 by facing
// into $0E89,X, then $0F25,X; then sound effect $57 by a long call of
// Sound_QueueSFX_Alt2_Far and the routine's own long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:BC16-$BC17 LDX $82 direct page (shortest)
// free bytes: $BE:BC1B-$BC1F BIT $0C69,X / BVC for "test bit 14" with A still needed (mnemonic)
// free bytes: $BE:BC23 INC A for the "add 1" of the negation as bank_BE_AECF does (stated)
//
// precision: reconstructed
//
//   $BE:BC10  A9 4D 00     LDA #$004D
//   $BE:BC13  9D 29 10     STA $1029,X
//   $BE:BC16  A6 82        LDX $82
//   $BE:BC18  A9 00 04     LDA #$0400
//   $BE:BC1B  3C 69 0C     BIT $0C69,X
//   $BE:BC1E  50 04        BVC $BC24
//   $BE:BC20  49 FF FF     EOR #$FFFF
//   $BE:BC23  1A           INC A
//   $BE:BC24  9D 89 0E     STA $0E89,X
//   $BE:BC27  9D 25 0F     STA $0F25,X
//   $BE:BC2A  A9 57 00     LDA #$0057
//   $BE:BC2D  22 27 FB BF  JSL $BF:FB27
//   $BE:BC31  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_BC10_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_BC10_M0X0", 0xBEBC10);

    KIT_BLOCK(0xBEBC10, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA6, 0xA9, 0x3C, 0x50}));
    kit_lda16<kNoFlags>(cpu, 0x004D);                                    // $BE:BC10  LDA #$004D
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BE:BC13  STA $1029,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEBC10, 0x82))); // $BE:BC16  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0400);                                    // $BE:BC18  LDA #$0400
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEBC10, 0x0C69))); // $BE:BC1B  BIT $0C69,X
    if (kit_branch(cpu, 0xBEBC10, !cpu->flag_v)) goto block_BC24;        // $BE:BC1E  BVC $BC24

    KIT_BLOCK(0xBEBC20, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:BC20  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:BC23  INC A

block_BC24:
    KIT_BLOCK(0xBEBC24, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BE:BC24  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BE:BC27  STA $0F25,X
    kit_lda16(cpu, 0x0057);                                              // $BE:BC2A  LDA #$0057
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xBEBC2D);                     // $BE:BC2D  JSL $BF:FB27

    KIT_BLOCK(0xBEBC31, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEBC31);                                                   // $BE:BC31  RTL
}
