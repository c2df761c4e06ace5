// Script switch reached only through a script's or a slot's routine address
// (cartridge data): script $ED9B starts on the state-16 walker, the slot
// in $7F:36C5 (stored in SpawnedSpriteSlot), by a long jump into
// `CODE_81D8BA`, whose return is this routine's; CurrentSpriteSlot stays.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $81:ED81-$ED89 the forms of the steps: the shortest that spell them (shortest)
// free bytes: $81:ED8A JML as the step names it, not JMP (mnemonic)
//
// precision: reconstructed
//
//   $81:ED81  AF C5 36 7F  LDA $7F:36C5
//   $81:ED85  85 86        STA $86
//   $81:ED87  A9 9B ED     LDA #$ED9B
//   $81:ED8A  5C BA D8 81  JML $81:D8BA
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81ED81_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81ED81_M0X0", 0x81ED81);

    KIT_BLOCK(0x81ED81, kit_cycles(kW16, kW16, {0xAF, 0x85, 0xA9, 0x5C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F36C5))); // $81:ED81  LDA $7F:36C5
    kit_wr16(cpu, kit_dp_c(cpu, 0x81ED81, 0x86), cpu->a);             // $81:ED85  STA $86
    kit_lda16(cpu, 0xED9B);                                           // $81:ED87  LDA #$ED9B
    KIT_JML(lbl::CODE_81D8BA, 0x81ED8A);                              // $81:ED8A  JML $81:D8BA
}
