// Placement boss, sub-state 0 (its first appearance): reseeds the random
// state (dp $34 = $05BB, $36 = $0D11, so that the next draw is $0B27), places
// the boss through the placement state CODE_B6E2F6 (long call), which moves
// the sub-state from 0 to 1 and leaves X = the boss's slot, then gives it the
// travel speed 2 x its pacing target speed ($0080 or $FF80) and moves the
// sub-state on to 2.
//
// Bytes reconstructed from the routine's steps; its block addresses, the
// call site $B6:E2E7 and the return at $B6:E2F5 fix the instruction lengths.
//
// free bytes: $B6:E2E0 $34 direct page, not absolute $0034 (shortest)
// free bytes: $B6:E2E5 $36 direct page, not absolute $0036 (shortest)
// stated at: $B6:E2DD block
// stated at: $B6:E2E7 JSL CODE_B6E2F6
// stated at: $B6:E2EB block
// stated at: $B6:E2F5 RTL
//
// precision: reconstructed
//
//   $B6:E2DD  A9 BB 05     LDA #$05BB
//   $B6:E2E0  85 34        STA $34
//   $B6:E2E2  A9 11 0D     LDA #$0D11
//   $B6:E2E5  85 36        STA $36
//   $B6:E2E7  22 F6 E2 B6  JSL $B6:E2F6
//   $B6:E2EB  BD 25 0F     LDA $0F25,X
//   $B6:E2EE  0A           ASL A
//   $B6:E2EF  9D 89 0E     STA $0E89,X
//   $B6:E2F2  FE 2D 15     INC $152D,X
//   $B6:E2F5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E2DD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E2DD_M0X0", 0xB6E2DD);

    KIT_BLOCK(0xB6E2DD, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x05BB);                                    // $B6:E2DD  LDA #$05BB
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E2DD, 0x34), cpu->a);                // $B6:E2E0  STA $34
    kit_lda16(cpu, 0x0D11);                                              // $B6:E2E2  LDA #$0D11
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E2DD, 0x36), cpu->a);                // $B6:E2E5  STA $36
    KIT_JSL(lbl::CODE_B6E2F6, 0xB6E2E7);                                 // $B6:E2E7  JSL $B6:E2F6

    KIT_BLOCK(0xB6E2EB, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0x9D, 0xFE, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E2EB, 0x0F25))); // $B6:E2EB  LDA $0F25,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:E2EE  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:E2EF  STA $0E89,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x152D));                              // $B6:E2F2  INC $152D,X
    KIT_RTL(0xB6E2F5);                                                   // $B6:E2F5  RTL
}
