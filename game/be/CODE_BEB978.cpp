// Starts animation $F6 on the current sprite: A = the number and a jump to
// Anim_Start, whose long return ends the callback and the old script.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:B97B-$B97D JMP $80AF for the jump to Anim_Start, the bank-$BE entry (shortest)
//
// precision: reconstructed
//
//   $BE:B978  A9 F6 00     LDA #$00F6
//   $BE:B97B  4C AF 80     JMP $80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEB978_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEB978_M0X0", 0xBEB978);

    KIT_BLOCK(0xBEB978, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0x00F6);             // $BE:B978  LDA #$00F6
    KIT_JMP(lbl::Anim_Start, 0xBEB97B); // $BE:B97B  JMP $80AF
}
