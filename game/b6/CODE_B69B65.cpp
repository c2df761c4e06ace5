// Barrel-throwing ape, start of a throw (X = the ape's slot, as the waiting state left it): state
// 2 and a long jump to Anim_Start with animation $0167, whose return ends the frame's main
// routine; no animation tick and no contact test in this frame.
//
// Bytes reconstructed from the routine's steps; they end 7 bytes before the next label ($B6:9B79),
// which stay unlisted.
// extent: $B6:9B65-$9B78, up to the next label CODE_B69B79
// gap: $B6:9B72-$9B78 before the next label: bytes the steps' forms leave over, not known
// free bytes: none
//
// precision: reconstructed
//
//   $B6:9B65  A9 02 00     LDA #$0002
//   $B6:9B68  9D 29 10     STA $1029,X
//   $B6:9B6B  A9 67 01     LDA #$0167
//   $B6:9B6E  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69B65_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69B65_M0X0", 0xB69B65);

    KIT_BLOCK(0xB69B65, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x5C}));
    kit_lda16<kNoFlags>(cpu, 0x0002);              // $B6:9B65  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a); // $B6:9B68  STA $1029,X
    kit_lda16(cpu, 0x0167);                        // $B6:9B6B  LDA #$0167
    KIT_JML(lbl::Anim_Start, 0xB69B6E);            // $B6:9B6E  JML $BE:80AF
}
