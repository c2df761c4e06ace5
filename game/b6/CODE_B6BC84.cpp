// Revealed item, final phase: the slot (also in SpawnedSpriteSlot) releases
// its palette reference (CODE_BDF2D6), is initialised again with the init
// script that the kind table at $B6:BCA8 names for its item kind $1375
// (CODE_B58052), and is detached from its placement ($15FD = $8000).
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BC84 $B6:BC8F $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:BC86 $B6:BC9F $86 direct page, not absolute $0086 (shortest)
// stated at: $B6:BC8F block
// stated at: $B6:BC9F block
//
// precision: reconstructed
//
//   $B6:BC84  A6 82        LDX $82
//   $B6:BC86  86 86        STX $86
//   $B6:BC88  BD 69 0C     LDA $0C69,X
//   $B6:BC8B  22 D6 F2 BD  JSL $BD:F2D6
//   $B6:BC8F  A6 82        LDX $82
//   $B6:BC91  BD 75 13     LDA $1375,X
//   $B6:BC94  0A           ASL A
//   $B6:BC95  AA           TAX
//   $B6:BC96  BF A8 BC B6  LDA $B6:BCA8,X
//   $B6:BC9A  A8           TAY
//   $B6:BC9B  22 52 80 B5  JSL $B5:8052
//   $B6:BC9F  A6 86        LDX $86
//   $B6:BCA1  A9 00 80     LDA #$8000
//   $B6:BCA4  9D FD 15     STA $15FD,X
//   $B6:BCA7  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BC84_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BC84_M0X0", 0xB6BC84);

    KIT_BLOCK(0xB6BC84, kit_cycles(kW16, kW16, {0xA6, 0x86, 0xBD, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BC84, 0x82))); // $B6:BC84  LDX $82
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6BC84, 0x86), cpu->x);                // $B6:BC86  STX $86
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BC84, 0x0C69)));  // $B6:BC88  LDA $0C69,X
    KIT_JSL(lbl::CODE_BDF2D6, 0xB6BC8B);                                 // $B6:BC8B  JSL $BD:F2D6

    KIT_BLOCK(0xB6BC8F, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x0A, 0xAA, 0xBF, 0xA8, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BC8F, 0x82))); // $B6:BC8F  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BC8F, 0x1375))); // $B6:BC91  LDA $1375,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:BC94  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B6:BC95  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB6BCA8)));  // $B6:BC96  LDA $B6:BCA8,X
    kit_tay16(cpu);                                                      // $B6:BC9A  TAY
    KIT_JSL(lbl::CODE_B58052, 0xB6BC9B);                                 // $B6:BC9B  JSL $B5:8052

    KIT_BLOCK(0xB6BC9F, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BC9F, 0x86))); // $B6:BC9F  LDX $86
    kit_lda16(cpu, 0x8000);                                              // $B6:BCA1  LDA #$8000
    kit_wr16(cpu, kit_abs_x(cpu, 0x15FD), cpu->a);                       // $B6:BCA4  STA $15FD,X
    KIT_RTL(0xB6BCA7);                                                   // $B6:BCA7  RTL
}
