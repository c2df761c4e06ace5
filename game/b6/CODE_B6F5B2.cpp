// State 2 of the parrot buddy, re-entry: x = camera x ($088B) + $80, the
// middle of the view, and the state word back to 0; nothing else in that
// frame. RTL to the sprite pass.
//
// Bytes reconstructed from the routine's steps; its block starts and call sites
// fix every instruction length.
//
// free bytes: $B6:F5B2 $82 direct page, not absolute $0082 (shortest)
//
// precision: reconstructed
//
//   $B6:F5B2  A6 82        LDX $82
//   $B6:F5B4  AD 8B 08     LDA $088B
//   $B6:F5B7  18           CLC
//   $B6:F5B8  69 80 00     ADC #$0080
//   $B6:F5BB  9D 19 0B     STA $0B19,X
//   $B6:F5BE  9E 29 10     STZ $1029,X
//   $B6:F5C1  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F5B2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F5B2_M0X0", 0xB6F5B2);

    KIT_BLOCK(0xB6F5B2, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0x18, 0x69, 0x9D, 0x9E, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F5B2, 0x82))); // $B6:F5B2  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $B6:F5B4  LDA $088B
    kit_clc(cpu);                                                        // $B6:F5B7  CLC
    kit_adc16(cpu, 0x0080);                                              // $B6:F5B8  ADC #$0080
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:F5BB  STA $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $B6:F5BE  STZ $1029,X
    KIT_RTL(0xB6F5C1);                                                   // $B6:F5C1  RTL
}
