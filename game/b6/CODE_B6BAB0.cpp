// Nut-throwing Baldwing, knock-out: state 2, y speed $0500, x speed, target
// x speed and collision class 0, sound $67, and the knocked-out animation
// $FD by a long jump into Anim_Start.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BAB0 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BAB0 block
// stated at: $B6:BACE block
//
// precision: reconstructed
//
//   $B6:BAB0  A6 82        LDX $82
//   $B6:BAB2  A9 02 00     LDA #$0002
//   $B6:BAB5  9D 29 10     STA $1029,X
//   $B6:BAB8  A9 00 05     LDA #$0500
//   $B6:BABB  9D F1 0E     STA $0EF1,X
//   $B6:BABE  9E 89 0E     STZ $0E89,X
//   $B6:BAC1  9E 25 0F     STZ $0F25,X
//   $B6:BAC4  9E A1 11     STZ $11A1,X
//   $B6:BAC7  A9 67 00     LDA #$0067
//   $B6:BACA  22 09 FB BF  JSL $BF:FB09
//   $B6:BACE  A9 FD 00     LDA #$00FD
//   $B6:BAD1  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BAB0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BAB0_M0X0", 0xB6BAB0);

    KIT_BLOCK(0xB6BAB0, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BAB0, 0x82))); // $B6:BAB0  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B6:BAB2  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:BAB5  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0500);                                    // $B6:BAB8  LDA #$0500
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:BABB  STA $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $B6:BABE  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $B6:BAC1  STZ $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B6:BAC4  STZ $11A1,X
    kit_lda16(cpu, 0x0067);                                              // $B6:BAC7  LDA #$0067
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6BACA);                          // $B6:BACA  JSL $BF:FB09

    KIT_BLOCK(0xB6BACE, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x00FD);                                              // $B6:BACE  LDA #$00FD
    KIT_JML(lbl::Anim_Start, 0xB6BAD1);                                  // $B6:BAD1  JML $BE:80AF
}
