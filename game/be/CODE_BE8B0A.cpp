// Hero callback: with bit 0 of GameStateFlags set, the partner hero (slot
// CurrentSpriteSlot EOR 6) gets state 2 and bit 13 of GameStateFlags is
// cleared, X = CurrentSpriteSlot again; then a long jump to CODE_BE9C96 (the
// hero's animation reset).
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:8B0D-$8B0F AND #$0001 for "bit 0" (mnemonic)
// free bytes: $BE:8B12-$8B13 LDA $82 direct page (shortest)
// free bytes: $BE:8B27-$8B28 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:8B0A  AD 79 05     LDA $0579
//   $BE:8B0D  29 01 00     AND #$0001
//   $BE:8B10  F0 17        BEQ $8B29
//   $BE:8B12  A5 82        LDA $82
//   $BE:8B14  49 06 00     EOR #$0006
//   $BE:8B17  AA           TAX
//   $BE:8B18  A9 02 00     LDA #$0002
//   $BE:8B1B  9D 29 10     STA $1029,X
//   $BE:8B1E  AD 79 05     LDA $0579
//   $BE:8B21  29 FF DF     AND #$DFFF
//   $BE:8B24  8D 79 05     STA $0579
//   $BE:8B27  A6 82        LDX $82
//   $BE:8B29  5C 96 9C BE  JML $BE:9C96
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8B0A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8B0A_M0X0", 0xBE8B0A);

    KIT_BLOCK(0xBE8B0A, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BE:8B0A  LDA $0579
    kit_and16(cpu, 0x0001);                                              // $BE:8B0D  AND #$0001
    if (kit_branch(cpu, 0xBE8B0A, cpu->flag_z)) goto block_8B29;         // $BE:8B10  BEQ $8B29

    KIT_BLOCK(0xBE8B12, kit_cycles(kW16, kW16, {0xA5, 0x49, 0xAA, 0xA9, 0x9D, 0xAD, 0x29, 0x8D, 0xA6}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8B12, 0x82))); // $BE:8B12  LDA $82
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BE:8B14  EOR #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $BE:8B17  TAX
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BE:8B18  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BE:8B1B  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BE:8B1E  LDA $0579
    kit_and16<kNoFlags>(cpu, 0xDFFF);                                    // $BE:8B21  AND #$DFFF
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BE:8B24  STA $0579
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8B12, 0x82)));        // $BE:8B27  LDX $82

block_8B29:
    KIT_BLOCK(0xBE8B29, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BE9C96, 0xBE8B29);                                 // $BE:8B29  JML $BE:9C96
}
