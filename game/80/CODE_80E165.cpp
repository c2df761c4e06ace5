// Leaves a screen for the world-map set-up: display off (CODE_80C955, which
// also sets DB = $80), FrameCounter = 0, the next-level-start mark $0527 = 1,
// then jumps to CODE_80E225 with map screen 0, handing the entry frame over.
//
// Bytes reconstructed from the routine's steps; its block addresses
// ($80:E165, $80:E168) fix the call's length, the rest follows from the
// steps' operands.
//
// free bytes: $80:E168 $28 direct page, not absolute $0028 (shortest)
// stated at: $80:E165 JSR CODE_80C955
// stated at: $80:E168 block
//
// precision: reconstructed
//
//   $80:E165  20 55 C9     JSR $C955
//   $80:E168  64 28        STZ $28
//   $80:E16A  A9 01 00     LDA #$0001
//   $80:E16D  8D 27 05     STA $0527
//   $80:E170  A9 00 00     LDA #$0000
//   $80:E173  4C 25 E2     JMP $E225
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80E165_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80E165_M0X0", 0x80E165);

    KIT_BLOCK(0x80E165, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80E165);             // $80:E165  JSR $C955

    KIT_BLOCK(0x80E168, kit_cycles(kW16, kW16, {0x64, 0xA9, 0x8D, 0xA9, 0x4C}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80E168, 0x28), 0); // $80:E168  STZ $28
    kit_lda16<kNoFlags>(cpu, 0x0001);                // $80:E16A  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x0527), cpu->a);     // $80:E16D  STA $0527
    kit_lda16(cpu, 0x0000);                          // $80:E170  LDA #$0000
    KIT_JMP(lbl::CODE_80E225, 0x80E173);             // $80:E173  JMP $E225
}
