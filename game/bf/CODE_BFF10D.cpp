// Defeat set-up of the basic reptile grunt, entered by a jump from its
// active and dormant states: state 1, collision class 0 (no overlap search
// finds it any more), Y speed $0600 (upward), display word $00F4, then the
// defeat animation $EA through Anim_Start and RTL to the sprite pass.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:F10D-$F12B, up to the next label CODE_BFF12C
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F10D  A6 82        LDX $82
//   $BF:F10F  A9 01 00     LDA #$0001
//   $BF:F112  9D 29 10     STA $1029,X
//   $BF:F115  9E A1 11     STZ $11A1,X
//   $BF:F118  A9 00 06     LDA #$0600
//   $BF:F11B  9D F1 0E     STA $0EF1,X
//   $BF:F11E  A9 F4 00     LDA #$00F4
//   $BF:F121  9D 8D 0B     STA $0B8D,X
//   $BF:F124  A9 EA 00     LDA #$00EA
//   $BF:F127  22 AF 80 BE  JSL $BE:80AF
//   $BF:F12B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF10D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF10D_M0X0", 0xBFF10D);

    KIT_BLOCK(0xBFF10D, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF10D, 0x82))); // $BF:F10D  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:F10F  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:F112  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:F115  STZ $11A1,X
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $BF:F118  LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:F11B  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x00F4);                                    // $BF:F11E  LDA #$00F4
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:F121  STA $0B8D,X
    kit_lda16(cpu, 0x00EA);                                              // $BF:F124  LDA #$00EA
    KIT_JSL(lbl::Anim_Start, 0xBFF127);                                  // $BF:F127  JSL $BE:80AF

    KIT_BLOCK(0xBFF12B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFF12B);                                                   // $BF:F12B  RTL
}
