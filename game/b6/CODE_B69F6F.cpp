// Minecart: seats the hero in slot Y on the cart in slot X: as the first
// rider ($1375,X) when its type word meets ActiveHeroSelector, else as the
// second ($13E9,X); clears its horizontal flip, its animation script and
// timing words, hit word, speeds, X target speed and terrain contact flags,
// and gives it collision class $0001 (A = 1 on return).
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths (STY has no absolute-indexed form, so each rider word
// is stored by TYA and STA, the first with a BRA over the second).
//
// free bytes: $B6:9F7B BRA, not JMP (shortest)
// stated at: $B6:9F6F block
// stated at: $B6:9F77 block
// stated at: $B6:9F7D block
// stated at: $B6:9F81 block
// stated at: $B6:9FA8 RTS
//
// precision: reconstructed
//
//   $B6:9F6F  B9 45 0D     LDA $0D45,Y
//   $B6:9F72  2D 6F 05     AND $056F
//   $B6:9F75  F0 06        BEQ $9F7D
//   $B6:9F77  98           TYA
//   $B6:9F78  9D 75 13     STA $1375,X
//   $B6:9F7B  80 04        BRA $9F81
//   $B6:9F7D  98           TYA
//   $B6:9F7E  9D E9 13     STA $13E9,X
//   $B6:9F81  B9 69 0C     LDA $0C69,Y
//   $B6:9F84  29 FF BF     AND #$BFFF
//   $B6:9F87  99 69 0C     STA $0C69,Y
//   $B6:9F8A  A9 00 00     LDA #$0000
//   $B6:9F8D  99 6D 11     STA $116D,Y
//   $B6:9F90  99 05 11     STA $1105,Y
//   $B6:9F93  99 95 15     STA $1595,Y
//   $B6:9F96  99 89 0E     STA $0E89,Y
//   $B6:9F99  99 25 0F     STA $0F25,Y
//   $B6:9F9C  99 F1 0E     STA $0EF1,Y
//   $B6:9F9F  99 A5 12     STA $12A5,Y
//   $B6:9FA2  A9 01 00     LDA #$0001
//   $B6:9FA5  99 A1 11     STA $11A1,Y
//   $B6:9FA8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69F6F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69F6F_M0X0", 0xB69F6F);

    KIT_BLOCK(0xB69F6F, kit_cycles(kW16, kW16, {0xB9, 0x2D, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB69F6F, 0x0D45))); // $B6:9F6F  LDA $0D45,Y
    kit_and16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));         // $B6:9F72  AND $056F
    if (kit_branch(cpu, 0xB69F6F, cpu->flag_z)) goto block_9F7D;         // $B6:9F75  BEQ $9F7D

    KIT_BLOCK(0xB69F77, kit_cycles(kW16, kW16, {0x98, 0x9D, 0x80}));
    kit_tya16(cpu);                                                      // $B6:9F77  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:9F78  STA $1375,X
    goto block_9F81;                                                     // $B6:9F7B  BRA $9F81

block_9F7D:
    KIT_BLOCK(0xB69F7D, kit_cycles(kW16, kW16, {0x98, 0x9D}));
    kit_tya16<kNoFlags>(cpu);                                            // $B6:9F7D  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:9F7E  STA $13E9,X

block_9F81:
    KIT_BLOCK(0xB69F81, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x99, 0xA9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0xA9, 0x99, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB69F81, 0x0C69))); // $B6:9F81  LDA $0C69,Y
    kit_and16<kNoFlags>(cpu, 0xBFFF);                                    // $B6:9F84  AND #$BFFF
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $B6:9F87  STA $0C69,Y
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:9F8A  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x116D), cpu->a);                       // $B6:9F8D  STA $116D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1105), cpu->a);                       // $B6:9F90  STA $1105,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1595), cpu->a);                       // $B6:9F93  STA $1595,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $B6:9F96  STA $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $B6:9F99  STA $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $B6:9F9C  STA $0EF1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x12A5), cpu->a);                       // $B6:9F9F  STA $12A5,Y
    kit_lda16(cpu, 0x0001);                                              // $B6:9FA2  LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x11A1), cpu->a);                       // $B6:9FA5  STA $11A1,Y
    KIT_RTS(0xB69FA8);                                                   // $B6:9FA8  RTS
}
