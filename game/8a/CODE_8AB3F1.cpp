// Sends the common sample set (the list at $8A:B245) into a fresh sample
// directory through CODE_8AB424, then keeps where it ended (directory, data
// and index) in SongSampleBase, where every song's set starts.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $8A:B3F6 $12 direct page, not absolute $0012 (shortest)
// free bytes: $8A:B3FB $14 direct page, not absolute $0014 (shortest)
// free bytes: $8A:B402 $04 direct page, not absolute $0004 (shortest)
// free bytes: $8A:B404 $16 direct page, not absolute $0016 (shortest)
// free bytes: $8A:B406 $06 direct page, not absolute $0006 (shortest)
// free bytes: $8A:B408 $18 direct page, not absolute $0018 (shortest)
// free bytes: $8A:B40A $10 direct page, not absolute $0010 (shortest)
// free bytes: $8A:B40C $1A direct page, not absolute $001A (shortest)
// stated at: $8A:B400 block
//
// precision: reconstructed
//
//   $8A:B3F1  C2 30        REP #$30
//   $8A:B3F3  A9 45 B2     LDA #$B245
//   $8A:B3F6  85 12        STA $12
//   $8A:B3F8  A9 8A 00     LDA #$008A
//   $8A:B3FB  85 14        STA $14
//   $8A:B3FD  20 24 B4     JSR $B424
//   $8A:B400  C2 20        REP #$20
//   $8A:B402  A5 04        LDA $04
//   $8A:B404  85 16        STA $16
//   $8A:B406  A5 06        LDA $06
//   $8A:B408  85 18        STA $18
//   $8A:B40A  A5 10        LDA $10
//   $8A:B40C  85 1A        STA $1A
//   $8A:B40E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8AB3F1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8AB3F1_M0X0", 0x8AB3F1);

    KIT_BLOCK(0x8AB3F1, kit_cycles(kW16, kW16, {0xC2, 0xA9, 0x85, 0xA9, 0x85, 0x20}));
    kit_rep(cpu, 0x30);                                                  // $8A:B3F1  REP #$30
    kit_lda16<kNoFlags>(cpu, 0xB245);                                    // $8A:B3F3  LDA #$B245
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB3F1, 0x12), cpu->a);                // $8A:B3F6  STA $12
    kit_lda16(cpu, 0x008A);                                              // $8A:B3F8  LDA #$008A
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB3F1, 0x14), cpu->a);                // $8A:B3FB  STA $14
    KIT_JSR(lbl::CODE_8AB424, 0x8AB3FD);                                 // $8A:B3FD  JSR $B424

    KIT_BLOCK(0x8AB400, kit_cycles(kW16, kW16, {0xC2, 0xA5, 0x85, 0xA5, 0x85, 0xA5, 0x85, 0x6B}));
    kit_rep(cpu, 0x20);                                                  // $8A:B400  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8AB400, 0x04))); // $8A:B402  LDA $04
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB400, 0x16), cpu->a);                // $8A:B404  STA $16
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8AB400, 0x06))); // $8A:B406  LDA $06
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB400, 0x18), cpu->a);                // $8A:B408  STA $18
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8AB400, 0x10)));        // $8A:B40A  LDA $10
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB400, 0x1A), cpu->a);                // $8A:B40C  STA $1A
    KIT_RTL(0x8AB40E);                                                   // $8A:B40E  RTL
}
