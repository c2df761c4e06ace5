// Script switch reached only through a script's or a slot's routine address
// (cartridge data): script $EBAC, which follows the routine, starts on the
// current object by a long jump into `CODE_81D8CB`, whose return is this
// routine's.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $81:EBA5-$EBA7 the forms of the steps: the shortest that spell them (shortest)
// free bytes: $81:EBA8 JML as the step names it, which also ends the routine before the script at $81:EBAC (mnemonic)
//
// precision: reconstructed
//
//   $81:EBA5  A9 AC EB     LDA #$EBAC
//   $81:EBA8  5C CB D8 81  JML $81:D8CB
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81EBA5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81EBA5_M0X0", 0x81EBA5);

    KIT_BLOCK(0x81EBA5, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0xEBAC);              // $81:EBA5  LDA #$EBAC
    KIT_JML(lbl::CODE_81D8CB, 0x81EBA8); // $81:EBA8  JML $81:D8CB
}
