// Entry of the sample-set transfer that continues from SongSampleBase: the
// directory pointer, data pointer and index counter take its three words,
// list offset Y = 0; continues in CODE_8AB44A.
//
// Bytes reconstructed from the routine's steps; the routine ends where the
// transfer begins.
//
// free bytes: $8A:B43C $16 direct page, not absolute $0016 (shortest)
// free bytes: $8A:B43E $04 direct page, not absolute $0004 (shortest)
// free bytes: $8A:B440 $18 direct page, not absolute $0018 (shortest)
// free bytes: $8A:B442 $06 direct page, not absolute $0006 (shortest)
// free bytes: $8A:B444 $1A direct page, not absolute $001A (shortest)
// free bytes: $8A:B446 $10 direct page, not absolute $0010 (shortest)
// free bytes: $8A:B448 BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $8A:B437  C2 30        REP #$30
//   $8A:B439  A0 00 00     LDY #$0000
//   $8A:B43C  A5 16        LDA $16
//   $8A:B43E  85 04        STA $04
//   $8A:B440  A5 18        LDA $18
//   $8A:B442  85 06        STA $06
//   $8A:B444  A5 1A        LDA $1A
//   $8A:B446  85 10        STA $10
//   $8A:B448  80 00        BRA $B44A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8AB437_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8AB437_M0X0", 0x8AB437);

    KIT_BLOCK(0x8AB437, kit_cycles(kW16, kW16, {0xC2, 0xA0, 0xA5, 0x85, 0xA5, 0x85, 0xA5, 0x85, 0x80}));
    kit_rep(cpu, 0x30);                                                  // $8A:B437  REP #$30
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $8A:B439  LDY #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8AB437, 0x16))); // $8A:B43C  LDA $16
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB437, 0x04), cpu->a);                // $8A:B43E  STA $04
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8AB437, 0x18))); // $8A:B440  LDA $18
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB437, 0x06), cpu->a);                // $8A:B442  STA $06
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x8AB437, 0x1A)));        // $8A:B444  LDA $1A
    kit_wr16(cpu, kit_dp_c(cpu, 0x8AB437, 0x10), cpu->a);                // $8A:B446  STA $10
    KIT_JMP(lbl::CODE_8AB44A, 0x8AB448);                                 // $8A:B448  BRA $B44A
}
