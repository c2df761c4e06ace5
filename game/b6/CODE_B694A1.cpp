// Small flier hit reaction (reached by the hit test's BCS): state 5, Y speed $0500, collision
// class 0, animation $0100 and a long jump to Sound_QueueSFX_Far with sound $66, whose RTL ends
// the frame.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths.
//
// free bytes: $B6:94A1 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:94A1 block
// stated at: $B6:94B9 block
//
// precision: reconstructed
//
//   $B6:94A1  A6 82        LDX $82
//   $B6:94A3  A9 05 00     LDA #$0005
//   $B6:94A6  9D 29 10     STA $1029,X
//   $B6:94A9  A9 00 05     LDA #$0500
//   $B6:94AC  9D F1 0E     STA $0EF1,X
//   $B6:94AF  9E A1 11     STZ $11A1,X
//   $B6:94B2  A9 00 01     LDA #$0100
//   $B6:94B5  22 AF 80 BE  JSL $BE:80AF
//   $B6:94B9  A9 66 00     LDA #$0066
//   $B6:94BC  5C 09 FB BF  JML $BF:FB09
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B694A1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B694A1_M0X0", 0xB694A1);

    KIT_BLOCK(0xB694A1, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x9D, 0x9E, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB694A1, 0x82))); // $B6:94A1  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0005);                                    // $B6:94A3  LDA #$0005
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:94A6  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0500);                                    // $B6:94A9  LDA #$0500
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:94AC  STA $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B6:94AF  STZ $11A1,X
    kit_lda16(cpu, 0x0100);                                              // $B6:94B2  LDA #$0100
    KIT_JSL(lbl::Anim_Start, 0xB694B5);                                  // $B6:94B5  JSL $BE:80AF

    KIT_BLOCK(0xB694B9, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0066);                                              // $B6:94B9  LDA #$0066
    KIT_JML(lbl::Sound_QueueSFX_Far, 0xB694BC);                          // $B6:94BC  JML $BF:FB09
}
