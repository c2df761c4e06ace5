// Sound driver upload: sends the $0D7E driver bytes of $8A:A36A to sound-CPU
// $04E0 on (the block sender is given $8A:A366, as it skips four header
// bytes), then the upload block at $C9:2D95, which names its own count and
// address. The caller's status register comes back.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $8A:B136 $8A:B14C $4C direct page, not absolute $004C (shortest)
// free bytes: $8A:B13A $8A:B150 $4E direct page, not absolute $004E (shortest)
// free bytes: $8A:B13F $4F direct page, not absolute $004F (shortest)
// stated at: $8A:B149 block
// stated at: $8A:B155 block
//
// precision: reconstructed
//
//   $8A:B12E  08           PHP
//   $8A:B12F  E2 20        SEP #$20
//   $8A:B131  C2 10        REP #$10
//   $8A:B133  A2 66 A3     LDX #$A366
//   $8A:B136  86 4C        STX $4C
//   $8A:B138  A9 8A        LDA #$8A
//   $8A:B13A  85 4E        STA $4E
//   $8A:B13C  A2 7E 0D     LDX #$0D7E
//   $8A:B13F  86 4F        STX $4F
//   $8A:B141  A9 E0        LDA #$E0
//   $8A:B143  EB           XBA
//   $8A:B144  A9 04        LDA #$04
//   $8A:B146  20 FF B4     JSR $B4FF
//   $8A:B149  A2 95 2D     LDX #$2D95
//   $8A:B14C  86 4C        STX $4C
//   $8A:B14E  A9 C9        LDA #$C9
//   $8A:B150  85 4E        STA $4E
//   $8A:B152  20 E6 B4     JSR $B4E6
//   $8A:B155  28           PLP
//   $8A:B156  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8AB12E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8AB12E_M0X0", 0x8AB12E);

    KIT_BLOCK(0x8AB12E, kit_cycles(kW16, kW16, {0x08, 0xE2}) + kit_cycles(kW8, kW16, {0xC2, 0xA2, 0x86, 0xA9, 0x85, 0xA2, 0x86, 0xA9, 0xEB, 0xA9, 0x20}));
    kit_php(cpu);                                         // $8A:B12E  PHP
    kit_sep(cpu, 0x20);                                   // $8A:B12F  SEP #$20
    kit_rep(cpu, 0x10);                                   // $8A:B131  REP #$10
    kit_ldx16<kNoFlags>(cpu, 0xA366);                     // $8A:B133  LDX #$A366
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB12E, 0x4C), cpu->x); // $8A:B136  STX $4C
    kit_lda8<kNoFlags>(cpu, 0x8A);                        // $8A:B138  LDA #$8A
    kit_wr8(cpu, kit_dp_c(cpu, 0x8AB12E, 0x4E), cpu->a);  // $8A:B13A  STA $4E
    kit_ldx16<kNoFlags>(cpu, 0x0D7E);                     // $8A:B13C  LDX #$0D7E
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB12E, 0x4F), cpu->x); // $8A:B13F  STX $4F
    kit_lda8<kNoFlags>(cpu, 0xE0);                        // $8A:B141  LDA #$E0
    kit_xba<kNoFlags>(cpu);                               // $8A:B143  XBA
    kit_lda8(cpu, 0x04);                                  // $8A:B144  LDA #$04
    KIT_JSR(lbl::CODE_8AB4FF, 0x8AB146);                  // $8A:B146  JSR $B4FF

    KIT_BLOCK(0x8AB149, kit_cycles(kW8, kW16, {0xA2, 0x86, 0xA9, 0x85, 0x20}));
    kit_ldx16<kNoFlags>(cpu, 0x2D95);                     // $8A:B149  LDX #$2D95
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB149, 0x4C), cpu->x); // $8A:B14C  STX $4C
    kit_lda8(cpu, 0xC9);                                  // $8A:B14E  LDA #$C9
    kit_wr8(cpu, kit_dp_c(cpu, 0x8AB149, 0x4E), cpu->a);  // $8A:B150  STA $4E
    KIT_JSR(lbl::CODE_8AB4E6, 0x8AB152);                  // $8A:B152  JSR $B4E6

    KIT_BLOCK(0x8AB155, kit_cycles(kW8, kW16, {0x28}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_plp(cpu);                                         // $8A:B155  PLP
    KIT_RTL(0x8AB156);                                    // $8A:B156  RTL
}
