// Lets the current placed sprite go as CODE_BDF6A9 does, freeing the slot
// through CODE_BDF488 (type word and PlacementIndex cleared, palette slot and
// VRAM block kept). The bytes are reconstructed from the routine's steps.
//
// free bytes: $BD:F6D4 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BD:F6D9 $3E direct page, not absolute $003E (shortest)
// free bytes: $BD:F6E0 $BD:F6E9 $76 direct page, not absolute $0076 (shortest)
// stated at: $BD:F6D4 block
// stated at: $BD:F6FB JML CODE_BDF488
//
// precision: reconstructed
//
//   $BD:F6D4  A6 82        LDX $82
//   $BD:F6D6  8B           PHB
//   $BD:F6D7  4B           PHK
//   $BD:F6D8  AB           PLB
//   $BD:F6D9  A5 3E        LDA $3E
//   $BD:F6DB  0A           ASL A
//   $BD:F6DC  A8           TAY
//   $BD:F6DD  B9 00 80     LDA $8000,Y
//   $BD:F6E0  85 76        STA $76
//   $BD:F6E2  BD FD 15     LDA $15FD,X
//   $BD:F6E5  0A           ASL A
//   $BD:F6E6  0A           ASL A
//   $BD:F6E7  0A           ASL A
//   $BD:F6E8  18           CLC
//   $BD:F6E9  65 76        ADC $76
//   $BD:F6EB  A8           TAY
//   $BD:F6EC  AB           PLB
//   $BD:F6ED  BD FD 15     LDA $15FD,X
//   $BD:F6F0  A8           TAY
//   $BD:F6F1  A9 00 00     LDA #$0000
//   $BD:F6F4  E2 20        SEP #$20
//   $BD:F6F6  99 2B 19     STA $192B,Y
//   $BD:F6F9  C2 20        REP #$20
//   $BD:F6FB  5C 88 F4 BD  JML $BD:F488
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF6D4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF6D4_M0X0", 0xBDF6D4);

    KIT_BLOCK(0xBDF6D4, kit_cycles(kW16, kW16, {0xA6, 0x8B, 0x4B, 0xAB, 0xA5, 0x0A, 0xA8, 0xB9, 0x85, 0xBD, 0x0A, 0x0A, 0x0A, 0x18, 0x65, 0xA8, 0xAB, 0xBD, 0xA8, 0xA9, 0xE2}) + kit_cycles(kW8, kW16, {0x99, 0xC2}) + kit_cycles(kW16, kW16, {0x5C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF6D4, 0x82))); // $BD:F6D4  LDX $82
    kit_phb(cpu);                                                        // $BD:F6D6  PHB
    kit_phk(cpu);                                                        // $BD:F6D7  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BD:F6D8  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF6D4, 0x3E))); // $BD:F6D9  LDA $3E
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F6DB  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $BD:F6DC  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF6D4, 0x8000))); // $BD:F6DD  LDA $8000,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF6D4, 0x76), cpu->a);                // $BD:F6E0  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF6D4, 0x15FD))); // $BD:F6E2  LDA $15FD,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F6E5  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F6E6  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F6E7  ASL A
    kit_clc(cpu);                                                        // $BD:F6E8  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF6D4, 0x76))); // $BD:F6E9  ADC $76
    kit_tay16<kNoFlags>(cpu);                                            // $BD:F6EB  TAY
    kit_plb<kNoFlags>(cpu);                                              // $BD:F6EC  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF6D4, 0x15FD))); // $BD:F6ED  LDA $15FD,X
    kit_tay16<kNoFlags>(cpu);                                            // $BD:F6F0  TAY
    kit_lda16(cpu, 0x0000);                                              // $BD:F6F1  LDA #$0000
    kit_sep(cpu, 0x20);                                                  // $BD:F6F4  SEP #$20
    kit_wr8(cpu, kit_abs_y(cpu, 0x192B), cpu->a);                        // $BD:F6F6  STA $192B,Y
    kit_rep(cpu, 0x20);                                                  // $BD:F6F9  REP #$20
    KIT_JML(lbl::CODE_BDF488, 0xBDF6FB);                                 // $BD:F6FB  JML $BD:F488
}
