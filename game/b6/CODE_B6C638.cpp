// A hidden breakable wall section waiting for its hit: without one ($1595,X = 0) the narrow off-
// screen check and RTL. Any non-zero hit: class and event cleared, state 4, display word $00C0,
// the break animation $0157 (Anim_Start) and the break effects CODE_B6C661; RTL without an off-
// screen check.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C661) fixes their length.
// free bytes: $B6:C638-$C639 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C638  A6 82        LDX $82
//   $B6:C63A  BD 95 15     LDA $1595,X
//   $B6:C63D  D0 05        BNE $C644
//   $B6:C63F  22 DF F4 BD  JSL $BD:F4DF
//   $B6:C643  6B           RTL
//   $B6:C644  9E A1 11     STZ $11A1,X
//   $B6:C647  9E 95 15     STZ $1595,X
//   $B6:C64A  A9 04 00     LDA #$0004
//   $B6:C64D  9D 29 10     STA $1029,X
//   $B6:C650  A9 C0 00     LDA #$00C0
//   $B6:C653  9D 8D 0B     STA $0B8D,X
//   $B6:C656  A9 57 01     LDA #$0157
//   $B6:C659  22 AF 80 BE  JSL $BE:80AF
//   $B6:C65D  20 61 C6     JSR $C661
//   $B6:C660  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C638_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C638_M0X0", 0xB6C638);

    KIT_BLOCK(0xB6C638, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C638, 0x82))); // $B6:C638  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C638, 0x1595)));  // $B6:C63A  LDA $1595,X
    if (kit_branch(cpu, 0xB6C638, !cpu->flag_z)) goto block_C644;        // $B6:C63D  BNE $C644

    KIT_BLOCK(0xB6C63F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4DF, 0xB6C63F);                                 // $B6:C63F  JSL $BD:F4DF

    KIT_BLOCK(0xB6C643, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C643);                                                   // $B6:C643  RTL

block_C644:
    KIT_BLOCK(0xB6C644, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B6:C644  STZ $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $B6:C647  STZ $1595,X
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $B6:C64A  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:C64D  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x00C0);                                    // $B6:C650  LDA #$00C0
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $B6:C653  STA $0B8D,X
    kit_lda16(cpu, 0x0157);                                              // $B6:C656  LDA #$0157
    KIT_JSL(lbl::Anim_Start, 0xB6C659);                                  // $B6:C659  JSL $BE:80AF

    KIT_BLOCK(0xB6C65D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6C661, 0xB6C65D);                                 // $B6:C65D  JSR $C661

    KIT_BLOCK(0xB6C660, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C660);                                                   // $B6:C660  RTL
}
