// One hero (slot in X) stops and shows animation 1: both speeds cleared;
// CurrentSpriteSlot and HeroIndex pushed, set to X and X - 2 for
// Player_SetAnimation with A = 1, and pulled back.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:8BB8)
// fixes the length, which these forms fill exactly (the pushes through A).
//
// free bytes: $BF:8B9D $BF:8BA3 $BF:8BB5 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:8BA0 $BF:8BA8 $BF:8BB2 $84 direct page, not absolute $0084 (shortest)
//
// precision: reconstructed
//
//   $BF:8B97  9E 89 0E     STZ $0E89,X
//   $BF:8B9A  9E F1 0E     STZ $0EF1,X
//   $BF:8B9D  A5 82        LDA $82
//   $BF:8B9F  48           PHA
//   $BF:8BA0  A5 84        LDA $84
//   $BF:8BA2  48           PHA
//   $BF:8BA3  86 82        STX $82
//   $BF:8BA5  8A           TXA
//   $BF:8BA6  3A           DEC A
//   $BF:8BA7  3A           DEC A
//   $BF:8BA8  85 84        STA $84
//   $BF:8BAA  A9 01 00     LDA #$0001
//   $BF:8BAD  22 A4 80 BE  JSL $BE:80A4
//   $BF:8BB1  68           PLA
//   $BF:8BB2  85 84        STA $84
//   $BF:8BB4  68           PLA
//   $BF:8BB5  85 82        STA $82
//   $BF:8BB7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8B97_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8B97_M0X0", 0xBF8B97);

    KIT_BLOCK(0xBF8B97, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0xA5, 0x48, 0xA5, 0x48, 0x86, 0x8A, 0x3A, 0x3A, 0x85, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:8B97  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:8B9A  STZ $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8B97, 0x82))); // $BF:8B9D  LDA $82
    kit_pha16(cpu);                                                      // $BF:8B9F  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8B97, 0x84))); // $BF:8BA0  LDA $84
    kit_pha16(cpu);                                                      // $BF:8BA2  PHA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8B97, 0x82), cpu->x);                // $BF:8BA3  STX $82
    kit_txa16<kNoFlags>(cpu);                                            // $BF:8BA5  TXA
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:8BA6  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:8BA7  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8B97, 0x84), cpu->a);                // $BF:8BA8  STA $84
    kit_lda16(cpu, 0x0001);                                              // $BF:8BAA  LDA #$0001
    KIT_JSL(lbl::Player_SetAnimation, 0xBF8BAD);                         // $BF:8BAD  JSL $BE:80A4

    KIT_BLOCK(0xBF8BB1, kit_cycles(kW16, kW16, {0x68, 0x85, 0x68, 0x85, 0x60}));
    kit_pla16<kNoFlags>(cpu);                                            // $BF:8BB1  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8BB1, 0x84), cpu->a);                // $BF:8BB2  STA $84
    kit_pla16(cpu);                                                      // $BF:8BB4  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8BB1, 0x82), cpu->a);                // $BF:8BB5  STA $82
    KIT_RTS(0xBF8BB7);                                                   // $BF:8BB7  RTS
}
