// Script switch reached only through a script's or a slot's routine address
// (cartridge data): script $ED9B starts on the state-16 walker, the slot
// in $7F:36C5 (stored in SpawnedSpriteSlot), by a long jump into
// `CODE_81D8BA`, whose return is this routine's; CurrentSpriteSlot stays.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs.
//
// precision: effect
//
//   $81:ED81  AF C5 36 7F  LDA $7F:36C5
//   $81:ED85  85 86        STA $86
//   $81:ED87  A9 9B ED     LDA #$ED9B
//   $81:ED8A  5C BA D8 81  JML $81:D8BA
#include "recomp_labels.h"
#include "wram/credits.h"
#include "wram/shared.h"

namespace CODE_81ED81_ns {

KIT_EFFECT_BODY(switch_script) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAF, 0x85, 0xA9, 0x5C}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, wram::CreditsWalkerSlot16)));
    kit_wr16(cpu, kit_dp(cpu, wram::SpawnedSpriteSlot), cpu->a);
    kit_lda16(cpu, 0xED9B);
    KIT_JML(lbl::CODE_81D8BA, kf_.entry_addr);
}

} // namespace CODE_81ED81_ns

int CODE_81ED81_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81ED81_M0X0", 0x81ED81, CODE_81ED81_ns::switch_script); }
