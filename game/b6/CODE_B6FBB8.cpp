// Giant banana state 0: the state goes to 1, the bounce index $1375 = 0 and
// the hero event word $1E2B = 1.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and returns fix the instruction lengths.
//
// free bytes: $B6:FBB8 $82 direct page, not absolute $0082 (shortest)
//
// precision: reconstructed
//
//   $B6:FBB8  A6 82        LDX $82
//   $B6:FBBA  FE 29 10     INC $1029,X
//   $B6:FBBD  9E 75 13     STZ $1375,X
//   $B6:FBC0  A9 01 00     LDA #$0001
//   $B6:FBC3  8D 2B 1E     STA $1E2B
//   $B6:FBC6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6FBB8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6FBB8_M0X0", 0xB6FBB8);

    KIT_BLOCK(0xB6FBB8, kit_cycles(kW16, kW16, {0xA6, 0xFE, 0x9E, 0xA9, 0x8D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6FBB8, 0x82))); // $B6:FBB8  LDX $82
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:FBBA  INC $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), 0);                            // $B6:FBBD  STZ $1375,X
    kit_lda16(cpu, 0x0001);                                              // $B6:FBC0  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1E2B), cpu->a);                         // $B6:FBC3  STA $1E2B
    KIT_RTL(0xB6FBC6);                                                   // $B6:FBC6  RTL
}
