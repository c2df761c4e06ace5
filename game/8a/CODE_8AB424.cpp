// Entry of the sample-set transfer that starts a fresh sample directory:
// directory at sound-CPU $3200, data from $3300, first index 0, list offset
// Y = 0; continues in CODE_8AB44A.
//
// Bytes reconstructed from the routine's steps; the routine ends where the
// next entry begins.
//
// free bytes: $8A:B42C $04 direct page, not absolute $0004 (shortest)
// free bytes: $8A:B431 $06 direct page, not absolute $0006 (shortest)
// free bytes: $8A:B433 $10 direct page, not absolute $0010 (shortest)
// free bytes: $8A:B435 BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $8A:B424  C2 30        REP #$30
//   $8A:B426  A0 00 00     LDY #$0000
//   $8A:B429  A9 00 32     LDA #$3200
//   $8A:B42C  85 04        STA $04
//   $8A:B42E  A9 00 33     LDA #$3300
//   $8A:B431  85 06        STA $06
//   $8A:B433  64 10        STZ $10
//   $8A:B435  80 13        BRA $B44A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8AB424_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8AB424_M0X0", 0x8AB424);

    KIT_BLOCK(0x8AB424, kit_cycles(kW16, kW16, {0xC2, 0xA0, 0xA9, 0x85, 0xA9, 0x85, 0x64, 0x80}));
    kit_rep(cpu, 0x30);                                   // $8A:B424  REP #$30
    kit_ldy16<kNoFlags>(cpu, 0x0000);                     // $8A:B426  LDY #$0000
    kit_lda16<kNoFlags>(cpu, 0x3200);                     // $8A:B429  LDA #$3200
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB424, 0x04), cpu->a); // $8A:B42C  STA $04
    kit_lda16(cpu, 0x3300);                               // $8A:B42E  LDA #$3300
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB424, 0x06), cpu->a); // $8A:B431  STA $06
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB424, 0x10), 0);      // $8A:B433  STZ $10
    KIT_JMP(lbl::CODE_8AB44A, 0x8AB435);                  // $8A:B435  BRA $B44A
}
