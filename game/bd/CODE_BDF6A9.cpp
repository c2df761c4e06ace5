// Lets the current placed sprite go: its PlacementFlags byte (DB:$192B +
// PlacementIndex, one byte, in the caller's data bank) is cleared, then the
// slot is freed by Sprite_Despawn, which returns to this routine's caller.
// The record address computed on the way (as CODE_BDF693) is not used; dp
// $76 keeps the entrance's list address. The bytes are reconstructed from the
// routine's steps.
//
// free bytes: $BD:F6A9 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BD:F6AE $3E direct page, not absolute $003E (shortest)
// free bytes: $BD:F6B5 $BD:F6BE $76 direct page, not absolute $0076 (shortest)
// stated at: $BD:F6A9 block
// stated at: $BD:F6D0 JML Sprite_Despawn
//
// precision: reconstructed
//
//   $BD:F6A9  A6 82        LDX $82
//   $BD:F6AB  8B           PHB
//   $BD:F6AC  4B           PHK
//   $BD:F6AD  AB           PLB
//   $BD:F6AE  A5 3E        LDA $3E
//   $BD:F6B0  0A           ASL A
//   $BD:F6B1  A8           TAY
//   $BD:F6B2  B9 00 80     LDA $8000,Y
//   $BD:F6B5  85 76        STA $76
//   $BD:F6B7  BD FD 15     LDA $15FD,X
//   $BD:F6BA  0A           ASL A
//   $BD:F6BB  0A           ASL A
//   $BD:F6BC  0A           ASL A
//   $BD:F6BD  18           CLC
//   $BD:F6BE  65 76        ADC $76
//   $BD:F6C0  A8           TAY
//   $BD:F6C1  AB           PLB
//   $BD:F6C2  BD FD 15     LDA $15FD,X
//   $BD:F6C5  A8           TAY
//   $BD:F6C6  A9 00 00     LDA #$0000
//   $BD:F6C9  E2 20        SEP #$20
//   $BD:F6CB  99 2B 19     STA $192B,Y
//   $BD:F6CE  C2 20        REP #$20
//   $BD:F6D0  5C 76 F4 BD  JML $BD:F476
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF6A9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF6A9_M0X0", 0xBDF6A9);

    KIT_BLOCK(0xBDF6A9, kit_cycles(kW16, kW16, {0xA6, 0x8B, 0x4B, 0xAB, 0xA5, 0x0A, 0xA8, 0xB9, 0x85, 0xBD, 0x0A, 0x0A, 0x0A, 0x18, 0x65, 0xA8, 0xAB, 0xBD, 0xA8, 0xA9, 0xE2}) + kit_cycles(kW8, kW16, {0x99, 0xC2}) + kit_cycles(kW16, kW16, {0x5C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF6A9, 0x82))); // $BD:F6A9  LDX $82
    kit_phb(cpu);                                                        // $BD:F6AB  PHB
    kit_phk(cpu);                                                        // $BD:F6AC  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BD:F6AD  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF6A9, 0x3E))); // $BD:F6AE  LDA $3E
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F6B0  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $BD:F6B1  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF6A9, 0x8000))); // $BD:F6B2  LDA $8000,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF6A9, 0x76), cpu->a);                // $BD:F6B5  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF6A9, 0x15FD))); // $BD:F6B7  LDA $15FD,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F6BA  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F6BB  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F6BC  ASL A
    kit_clc(cpu);                                                        // $BD:F6BD  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF6A9, 0x76))); // $BD:F6BE  ADC $76
    kit_tay16<kNoFlags>(cpu);                                            // $BD:F6C0  TAY
    kit_plb<kNoFlags>(cpu);                                              // $BD:F6C1  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF6A9, 0x15FD))); // $BD:F6C2  LDA $15FD,X
    kit_tay16<kNoFlags>(cpu);                                            // $BD:F6C5  TAY
    kit_lda16(cpu, 0x0000);                                              // $BD:F6C6  LDA #$0000
    kit_sep(cpu, 0x20);                                                  // $BD:F6C9  SEP #$20
    kit_wr8(cpu, kit_abs_y(cpu, 0x192B), cpu->a);                        // $BD:F6CB  STA $192B,Y
    kit_rep(cpu, 0x20);                                                  // $BD:F6CE  REP #$20
    KIT_JML(lbl::Sprite_Despawn, 0xBDF6D0);                              // $BD:F6D0  JML $BD:F476
}
