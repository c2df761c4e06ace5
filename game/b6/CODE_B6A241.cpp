// Minecart: sound $5F through Sound_QueueSFX_Alt2_Far. X kept.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths.
//
// free bytes: none
// stated at: $B6:A241 block
// stated at: $B6:A244 JSL Sound_QueueSFX_Alt2_Far
// stated at: $B6:A248 block
// stated at: $B6:A248 RTS
//
// precision: reconstructed
//
//   $B6:A241  A9 5F 00     LDA #$005F
//   $B6:A244  22 27 FB BF  JSL $BF:FB27
//   $B6:A248  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A241_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A241_M0X0", 0xB6A241);

    KIT_BLOCK(0xB6A241, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x005F);                          // $B6:A241  LDA #$005F
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xB6A244); // $B6:A244  JSL $BF:FB27

    KIT_BLOCK(0xB6A248, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6A248);                               // $B6:A248  RTS
}
