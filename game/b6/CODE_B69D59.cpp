// Minecart, state 9 on a fixed frame: every run resets the cart into state 9 (CODE_B69FA9), runs
// the ground step and shows frame $1D40. Far return.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9D6A) fixes their length.
// free bytes: none
// stated at: $B6:9D5C JSR CODE_B69FA9
// stated at: $B6:9D5F JSL CODE_BFFB46
// stated at: $B6:9D69 RTL
//
// precision: reconstructed
//
//   $B6:9D59  A9 09 00     LDA #$0009
//   $B6:9D5C  20 A9 9F     JSR $9FA9
//   $B6:9D5F  22 46 FB BF  JSL $BF:FB46
//   $B6:9D63  A9 40 1D     LDA #$1D40
//   $B6:9D66  9D 11 0D     STA $0D11,X
//   $B6:9D69  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69D59_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69D59_M0X0", 0xB69D59);

    KIT_BLOCK(0xB69D59, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0009);                        // $B6:9D59  LDA #$0009
    KIT_JSR(lbl::CODE_B69FA9, 0xB69D5C);           // $B6:9D5C  JSR $9FA9

    KIT_BLOCK(0xB69D5F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFB46, 0xB69D5F);           // $B6:9D5F  JSL $BF:FB46

    KIT_BLOCK(0xB69D63, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x1D40);                        // $B6:9D63  LDA #$1D40
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a); // $B6:9D66  STA $0D11,X
    KIT_RTL(0xB69D69);                             // $B6:9D69  RTL
}
