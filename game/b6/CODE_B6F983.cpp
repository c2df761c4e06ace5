// Timer end: the active hero gets state $4F, InidispShadow the word $820F
// (full brightness, fade down), and the timer goes back to state 2. X = the
// timer's slot.
//
// Bytes reconstructed from the routine's steps; its block addresses and
// its RTS at $B6:F99C fix the instruction lengths.
//
// free bytes: $B6:F994 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:F987 block
// stated at: $B6:F99C RTS
//
// precision: reconstructed
//
//   $B6:F983  22 9C 9B 80  JSL $80:9B9C
//   $B6:F987  BB           TYX
//   $B6:F988  A9 4F 00     LDA #$004F
//   $B6:F98B  9D 29 10     STA $1029,X
//   $B6:F98E  A9 0F 82     LDA #$820F
//   $B6:F991  8D 1A 05     STA $051A
//   $B6:F994  A6 82        LDX $82
//   $B6:F996  A9 02 00     LDA #$0002
//   $B6:F999  9D 29 10     STA $1029,X
//   $B6:F99C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F983_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F983_M0X0", 0xB6F983);

    KIT_BLOCK(0xB6F983, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6F983);                   // $B6:F983  JSL $80:9B9C

    KIT_BLOCK(0xB6F987, kit_cycles(kW16, kW16, {0xBB, 0xA9, 0x9D, 0xA9, 0x8D, 0xA6, 0xA9, 0x9D, 0x60}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:F987  TYX
    kit_lda16<kNoFlags>(cpu, 0x004F);                                    // $B6:F988  LDA #$004F
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:F98B  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x820F);                                    // $B6:F98E  LDA #$820F
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                         // $B6:F991  STA $051A
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F987, 0x82))); // $B6:F994  LDX $82
    kit_lda16(cpu, 0x0002);                                              // $B6:F996  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:F999  STA $1029,X
    KIT_RTS(0xB6F99C);                                                   // $B6:F99C  RTS
}
