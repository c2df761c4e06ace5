// Hero-switch animation chain, per-hero step for the hero in slot X (2 or
// 4): $1375,X = $FFFF and its x speed, x target speed and y speed cleared;
// then the words DP $82 and DP $84 are pushed on the console stack, set to
// X and X - 2 for the animation choice (CODE_BFC075, JSR at $BF:C06B) and
// pulled back, so CurrentSpriteSlot and HeroIndex hold their entry values
// again and S is where it was.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:C04F-$C074, the routine's stated addresses, up to the next label CODE_BFC075
// free bytes: none
//
// stated at: $BF:C06B JSR CODE_BFC075
//
// precision: reconstructed
//
//   $BF:C04F  A9 FF FF     LDA #$FFFF
//   $BF:C052  9D 75 13     STA $1375,X
//   $BF:C055  9E 89 0E     STZ $0E89,X
//   $BF:C058  9E 25 0F     STZ $0F25,X
//   $BF:C05B  9E F1 0E     STZ $0EF1,X
//   $BF:C05E  A5 82        LDA $82
//   $BF:C060  48           PHA
//   $BF:C061  A5 84        LDA $84
//   $BF:C063  48           PHA
//   $BF:C064  86 82        STX $82
//   $BF:C066  8A           TXA
//   $BF:C067  3A           DEC A
//   $BF:C068  3A           DEC A
//   $BF:C069  85 84        STA $84
//   $BF:C06B  20 75 C0     JSR $C075
//   $BF:C06E  68           PLA
//   $BF:C06F  85 84        STA $84
//   $BF:C071  68           PLA
//   $BF:C072  85 82        STA $82
//   $BF:C074  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC04F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC04F_M0X0", 0xBFC04F);

    KIT_BLOCK(0xBFC04F, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0xA5, 0x48, 0xA5, 0x48, 0x86, 0x8A, 0x3A, 0x3A, 0x85, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:C04F  LDA #$FFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BF:C052  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:C055  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:C058  STZ $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:C05B  STZ $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC04F, 0x82))); // $BF:C05E  LDA $82
    kit_pha16(cpu);                                                      // $BF:C060  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC04F, 0x84))); // $BF:C061  LDA $84
    kit_pha16(cpu);                                                      // $BF:C063  PHA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFC04F, 0x82), cpu->x);                // $BF:C064  STX $82
    kit_txa16<kNoFlags>(cpu);                                            // $BF:C066  TXA
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:C067  DEC A
    kit_dec_a16(cpu);                                                    // $BF:C068  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFC04F, 0x84), cpu->a);                // $BF:C069  STA $84
    KIT_JSR(lbl::CODE_BFC075, 0xBFC06B);                                 // $BF:C06B  JSR $C075

    KIT_BLOCK(0xBFC06E, kit_cycles(kW16, kW16, {0x68, 0x85, 0x68, 0x85, 0x60}));
    kit_pla16<kNoFlags>(cpu);                                            // $BF:C06E  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFC06E, 0x84), cpu->a);                // $BF:C06F  STA $84
    kit_pla16(cpu);                                                      // $BF:C071  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFC06E, 0x82), cpu->a);                // $BF:C072  STA $82
    KIT_RTS(0xBFC074);                                                   // $BF:C074  RTS
}
