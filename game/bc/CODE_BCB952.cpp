// Records the entrance at which the current level starts when next entered:
// the low byte of dp $2E goes to the level's ResumeEntranceTable byte (one
// byte store with an 8-bit accumulator). The bytes are reconstructed from the
// routine's steps.
//
// free bytes: $BC:B952 $3E direct page, not absolute $003E (shortest)
// free bytes: $BC:B958 $2E direct page, not absolute $002E (shortest)
// stated at: $BC:B952 block
// stated at: $BC:B954 JSR CODE_BCBAB1
// stated at: $BC:B957 block
// stated at: $BC:B962 RTL
//
// precision: reconstructed
//
//   $BC:B952  A5 3E        LDA $3E  // cycles 10
//   $BC:B954  20 B1 BA     JSR $BAB1
//   $BC:B957  AA           TAX  // cycles 23
//   $BC:B958  A5 2E        LDA $2E
//   $BC:B95A  E2 20        SEP #$20
//   $BC:B95C  9F FC F9 7E  STA $7E:F9FC,X
//   $BC:B960  C2 20        REP #$20
//   $BC:B962  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB952_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB952_M0X0", 0xBCB952);

    KIT_BLOCK(0xBCB952, kit_cycles(kW16, kW16, {0xA5, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB952, 0x3E))); // $BC:B952  LDA $3E
    KIT_JSR(lbl::CODE_BCBAB1, 0xBCB954);                          // $BC:B954  JSR $BAB1

    KIT_BLOCK(0xBCB957, kit_cycles(kW16, kW16, {0xAA, 0xA5, 0xE2}) + kit_cycles(kW8, kW16, {0x9F, 0xC2}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_tax16<kNoFlags>(cpu);                                     // $BC:B957  TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB957, 0x2E))); // $BC:B958  LDA $2E
    kit_sep(cpu, 0x20);                                           // $BC:B95A  SEP #$20
    kit_wr8(cpu, kit_long_x(cpu, 0x7EF9FC), cpu->a);              // $BC:B95C  STA $7E:F9FC,X
    kit_rep(cpu, 0x20);                                           // $BC:B960  REP #$20
    KIT_RTL(0xBCB962);                                            // $BC:B962  RTL
}
