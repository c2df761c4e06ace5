// Rolling tyre, state 0: the tyre contact test (CODE_BFDC08); on contact it
// continues in the contact response CODE_BFDE6F, with OtherSpriteSlot and
// HitboxScratch as the test left them, otherwise it runs on into
// CODE_BFDE63 and the movement step. It writes no word itself.
//
// stated at: $BF:DE5E JSR CODE_BFDC08
// stated at: $BF:DE61 BCS CODE_BFDE6F
//
// precision: instruction
//
//   $BF:DE5E  20 08 DC     JSR $DC08
//   $BF:DE61  B0 0C        BCS $DE6F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDE5E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDE5E_M0X0", 0xBFDE5E);

    KIT_BLOCK(0xBFDE5E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDC08, 0xBFDE5E);                                 // $BF:DE5E  JSR $DC08

    KIT_BLOCK(0xBFDE61, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFDE61, cpu->flag_c)) KIT_JMP(lbl::CODE_BFDE6F, 0xBFDE61); // $BF:DE61  BCS $DE6F
    KIT_JMP(lbl::CODE_BFDE63, 0xBFDE61);                                 // falls into $BF:DE63
}
