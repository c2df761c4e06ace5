// Minecart: display priority %10 (bits 13-12) for the cart and its two links, each through
// CODE_B69E57; a link word of 0 is not skipped (the bits then go into the attribute word at slot
// offset 0). Returns with X = the second link, Y = the cart.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9E57) fixes their length.
// free bytes: $B6:9E42-$9E43 LDX $82 direct page (shortest)
// free bytes: $B6:9E48-$9E4B LDA $1375,Y, TAX for "X = the first link": LDX $1375,Y is a byte short of the stated call at $B6:9E4C (stated)
// free bytes: $B6:9E4F-$9E52 LDA $13E9,Y, TAX for "X = the second link": the same form, for the stated call at $B6:9E53 (stated)
// stated at: $B6:9E44 JSR CODE_B69E57
// stated at: $B6:9E4C JSR CODE_B69E57
// stated at: $B6:9E53 JSR CODE_B69E57
// stated at: $B6:9E56 RTS
//
// precision: reconstructed
//
//   $B6:9E42  A6 82        LDX $82
//   $B6:9E44  20 57 9E     JSR $9E57
//   $B6:9E47  9B           TXY
//   $B6:9E48  B9 75 13     LDA $1375,Y
//   $B6:9E4B  AA           TAX
//   $B6:9E4C  20 57 9E     JSR $9E57
//   $B6:9E4F  B9 E9 13     LDA $13E9,Y
//   $B6:9E52  AA           TAX
//   $B6:9E53  20 57 9E     JSR $9E57
//   $B6:9E56  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69E42_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69E42_M0X0", 0xB69E42);

    KIT_BLOCK(0xB69E42, kit_cycles(kW16, kW16, {0xA6, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69E42, 0x82)));        // $B6:9E42  LDX $82
    KIT_JSR(lbl::CODE_B69E57, 0xB69E44);                                 // $B6:9E44  JSR $9E57

    KIT_BLOCK(0xB69E47, kit_cycles(kW16, kW16, {0x9B, 0xB9, 0xAA, 0x20}));
    kit_txy16<kNoFlags>(cpu);                                            // $B6:9E47  TXY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB69E47, 0x1375))); // $B6:9E48  LDA $1375,Y
    kit_tax16(cpu);                                                      // $B6:9E4B  TAX
    KIT_JSR(lbl::CODE_B69E57, 0xB69E4C);                                 // $B6:9E4C  JSR $9E57

    KIT_BLOCK(0xB69E4F, kit_cycles(kW16, kW16, {0xB9, 0xAA, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB69E4F, 0x13E9))); // $B6:9E4F  LDA $13E9,Y
    kit_tax16(cpu);                                                      // $B6:9E52  TAX
    KIT_JSR(lbl::CODE_B69E57, 0xB69E53);                                 // $B6:9E53  JSR $9E57

    KIT_BLOCK(0xB69E56, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB69E56);                                                   // $B6:9E56  RTS
}
