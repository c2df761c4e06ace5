// Barrel cannon launch velocity: DB = $BF (PHK, PLB); dp $76 = the launch
// speed (low byte of $0FF5) x 256; Y = the carried hero ($152D); the aim
// angle $1491 + $0AAA, AND $F000, bytes exchanged, into dp $78 (16 x the
// direction); the sine (CODE_BCBCD0) scaled (CODE_BFE8CB) is the hero's X
// velocity, its sign the facing bit 14 of $0C69; the cosine (CODE_BCBCD4)
// scaled is the hero's Y velocity.
//
// Bytes reconstructed from the routine's steps; its calls and its extent up
// to the next label fix the lengths.
// extent: $BF:E887-$E8CA, up to the next label CODE_BFE8CB
// free bytes: $BF:E894-$E897 LDA $152D,X and TAY for the carried hero's slot into Y, the bank's form
// of a slot word into Y in 6 of its 7 instruction-level uses, where LDY $152D,X would leave the
// byte at $BF:E8CA over (bank form: CODE_BFC8CB)
//
// precision: reconstructed
//
//   $BF:E887  4B           PHK
//   $BF:E888  AB           PLB
//   $BF:E889  A6 82        LDX $82
//   $BF:E88B  BD F5 0F     LDA $0FF5,X
//   $BF:E88E  EB           XBA
//   $BF:E88F  29 00 FF     AND #$FF00
//   $BF:E892  85 76        STA $76
//   $BF:E894  BD 2D 15     LDA $152D,X
//   $BF:E897  A8           TAY
//   $BF:E898  A6 82        LDX $82
//   $BF:E89A  BD 91 14     LDA $1491,X
//   $BF:E89D  18           CLC
//   $BF:E89E  69 AA 0A     ADC #$0AAA
//   $BF:E8A1  29 00 F0     AND #$F000
//   $BF:E8A4  EB           XBA
//   $BF:E8A5  85 78        STA $78
//   $BF:E8A7  22 D0 BC BC  JSL $BC:BCD0
//   $BF:E8AB  20 CB E8     JSR $E8CB
//   $BF:E8AE  99 89 0E     STA $0E89,Y
//   $BF:E8B1  4A           LSR A
//   $BF:E8B2  59 69 0C     EOR $0C69,Y
//   $BF:E8B5  29 00 40     AND #$4000
//   $BF:E8B8  59 69 0C     EOR $0C69,Y
//   $BF:E8BB  99 69 0C     STA $0C69,Y
//   $BF:E8BE  A5 78        LDA $78
//   $BF:E8C0  22 D4 BC BC  JSL $BC:BCD4
//   $BF:E8C4  20 CB E8     JSR $E8CB
//   $BF:E8C7  99 F1 0E     STA $0EF1,Y
//   $BF:E8CA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE887_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE887_M0X0", 0xBFE887);

    KIT_BLOCK(0xBFE887, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0xBD, 0xEB, 0x29, 0x85, 0xBD, 0xA8, 0xA6, 0xBD, 0x18, 0x69, 0x29, 0xEB, 0x85, 0x22}));
    kit_phk(cpu);                                                        // $BF:E887  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BF:E888  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE887, 0x82))); // $BF:E889  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE887, 0x0FF5))); // $BF:E88B  LDA $0FF5,X
    kit_xba<kNoFlags>(cpu);                                              // $BF:E88E  XBA
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BF:E88F  AND #$FF00
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFE887, 0x76), cpu->a);                // $BF:E892  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE887, 0x152D))); // $BF:E894  LDA $152D,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:E897  TAY
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE887, 0x82))); // $BF:E898  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE887, 0x1491))); // $BF:E89A  LDA $1491,X
    kit_clc(cpu);                                                        // $BF:E89D  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0AAA);                             // $BF:E89E  ADC #$0AAA
    kit_and16<kNoFlags>(cpu, 0xF000);                                    // $BF:E8A1  AND #$F000
    kit_xba(cpu);                                                        // $BF:E8A4  XBA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFE887, 0x78), cpu->a);                // $BF:E8A5  STA $78
    KIT_JSL(lbl::CODE_BCBCD0, 0xBFE8A7);                                 // $BF:E8A7  JSL $BC:BCD0

    KIT_BLOCK(0xBFE8AB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE8CB, 0xBFE8AB);                                 // $BF:E8AB  JSR $E8CB

    KIT_BLOCK(0xBFE8AE, kit_cycles(kW16, kW16, {0x99, 0x4A, 0x59, 0x29, 0x59, 0x99, 0xA5, 0x22}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BF:E8AE  STA $0E89,Y
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:E8B1  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE8AE, 0x0C69))); // $BF:E8B2  EOR $0C69,Y
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $BF:E8B5  AND #$4000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE8AE, 0x0C69))); // $BF:E8B8  EOR $0C69,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $BF:E8BB  STA $0C69,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE8AE, 0x78)));        // $BF:E8BE  LDA $78
    KIT_JSL(lbl::CODE_BCBCD4, 0xBFE8C0);                                 // $BF:E8C0  JSL $BC:BCD4

    KIT_BLOCK(0xBFE8C4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFE8CB, 0xBFE8C4);                                 // $BF:E8C4  JSR $E8CB

    KIT_BLOCK(0xBFE8C7, kit_cycles(kW16, kW16, {0x99, 0x60}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BF:E8C7  STA $0EF1,Y
    KIT_RTS(0xBFE8CA);                                                   // $BF:E8CA  RTS
}
