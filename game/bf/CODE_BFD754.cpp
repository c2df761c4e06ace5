// Banana bunch collection: the placement entry marked used, 10 bananas to
// hand out, then the release start (fall-through into CODE_BFD760).
//
// free bytes: $BF:D758 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:D754 block
// stated at: $BF:D754 JSL CODE_BCBC37
// stated at: $BF:D758 block
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its blocks ($D754, $D758)
// and the next label at $D760 fix every instruction length.
//
//   $BF:D754  22 37 BC BC  JSL $BC:BC37
//   $BF:D758  A6 82        LDX $82
//   $BF:D75A  A9 0A 00     LDA #$000A
//   $BF:D75D  9D 75 13     STA $1375,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD754_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD754_M0X0", 0xBFD754);

    KIT_BLOCK(0xBFD754, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBC37, 0xBFD754);                                 // $BF:D754  JSL $BC:BC37

    KIT_BLOCK(0xBFD758, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD758, 0x82))); // $BF:D758  LDX $82
    kit_lda16(cpu, 0x000A);                                              // $BF:D75A  LDA #$000A
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BF:D75D  STA $1375,X
    KIT_JMP(lbl::CODE_BFD760, 0xBFD75D);                                 // falls into $BF:D760
}
