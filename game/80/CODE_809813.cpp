// Pause-check entry with a sound: clears the minecart sound memo, requests
// sound effect 0 and continues in the pause handler (every paused frame of
// CODE_8097EC and CODE_809821).
// extent: $80:9813-$9820, the routine's stated addresses, up to the next label CODE_809821
// stated at: $80:9816 STA
// stated at: $80:981A JSL Sound_QueueSFX_Alt_Far
// stated at: $80:981E JMP CODE_809AFF
//
// precision: instruction
//
//   $80:9813  A9 00 00     LDA #$0000
//   $80:9816  8F 69 37 7F  STA $7F:3769
//   $80:981A  22 F6 FA BF  JSL $BF:FAF6
//   $80:981E  4C FF 9A     JMP $9AFF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809813_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809813_M0X0", 0x809813);

    KIT_BLOCK(0x809813, kit_cycles(kW16, kW16, {0xA9, 0x8F, 0x22}));
    kit_lda16(cpu, 0x0000);                         // $80:9813  LDA #$0000
    kit_wr16(cpu, kit_long(cpu, 0x7F3769), cpu->a); // $80:9816  STA $7F:3769
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0x80981A); // $80:981A  JSL $BF:FAF6

    KIT_BLOCK(0x80981E, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_809AFF, 0x80981E);            // $80:981E  JMP $9AFF
}
