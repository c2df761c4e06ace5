// In-place hero entry: the active hero's set-up CODE_8085B7 with entry kind
// 0, DP $82 XOR 6 (the partner), the partner's set-up CODE_80855D with entry
// kind 0, then on into the entrance's extra sprite CODE_8088F8. Entered by
// the hero entry dispatch's jump, in its frame.
//
// Bytes reconstructed from the routine's steps; the continuation into
// CODE_8088F8 is a JMP, the one form that meets the next label's address.
// free bytes: $80:88F5 JMP $88F8 for the continuation into the next label (shortest)
//
// precision: reconstructed
//
//   $80:88E2  A9 00 00     LDA #$0000
//   $80:88E5  20 B7 85     JSR $85B7
//   $80:88E8  A5 82        LDA $82
//   $80:88EA  49 06 00     EOR #$0006
//   $80:88ED  85 82        STA $82
//   $80:88EF  A9 00 00     LDA #$0000
//   $80:88F2  20 5D 85     JSR $855D
//   $80:88F5  4C F8 88     JMP $88F8
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8088E2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8088E2_M0X0", 0x8088E2);

    KIT_BLOCK(0x8088E2, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0000);                                              // $80:88E2  LDA #$0000
    KIT_JSR(lbl::CODE_8085B7, 0x8088E5);                                 // $80:88E5  JSR $85B7

    KIT_BLOCK(0x8088E8, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8088E8, 0x82))); // $80:88E8  LDA $82
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $80:88EA  EOR #$0006
    kit_wr16(cpu, kit_dp_c(cpu, 0x8088E8, 0x82), cpu->a);                // $80:88ED  STA $82
    kit_lda16(cpu, 0x0000);                                              // $80:88EF  LDA #$0000
    KIT_JSR(lbl::CODE_80855D, 0x8088F2);                                 // $80:88F2  JSR $855D

    KIT_BLOCK(0x8088F5, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_8088F8, 0x8088F5);                                 // $80:88F5  JMP $88F8
}
