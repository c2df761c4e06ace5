// Shellspit behaviour script, play $0181: as play $017F.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BDE2 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:BDF0 BRA, not JMP (shortest)
// stated at: $B6:BDE2 block
// stated at: $B6:BDEA block
//
// precision: reconstructed
//
//   $B6:BDE2  A6 82        LDX $82
//   $B6:BDE4  A9 81 01     LDA #$0181
//   $B6:BDE7  20 17 BE     JSR $BE17
//   $B6:BDEA  A9 03 00     LDA #$0003
//   $B6:BDED  9D 29 10     STA $1029,X
//   $B6:BDF0  80 9B        BRA $BD8D
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BDE2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BDE2_M0X0", 0xB6BDE2);

    KIT_BLOCK(0xB6BDE2, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BDE2, 0x82))); // $B6:BDE2  LDX $82
    kit_lda16(cpu, 0x0181);                                              // $B6:BDE4  LDA #$0181
    KIT_JSR(lbl::CODE_B6BE17, 0xB6BDE7);                                 // $B6:BDE7  JSR $BE17

    KIT_BLOCK(0xB6BDEA, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x80}));
    kit_lda16(cpu, 0x0003);                                              // $B6:BDEA  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:BDED  STA $1029,X
    KIT_JMP(lbl::CODE_B6BD8D, 0xB6BDF0);                                 // $B6:BDF0  BRA $BD8D
}
