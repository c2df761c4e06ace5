// Script command "sound" (two bytes: command, effect number): requests the
// effect through `Sound_QueueSFX_Alt2_Far` (command word $06nn; the entry keeps X,
// Y and DB), then stepping goes on after the command in this step.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// labels fix their lengths.
//
// precision: effect
//
//   $81:D9B4  A6 82        LDX $82
//   $81:D9B6  C8           INY
//   $81:D9B7  B9 00 00     LDA $0000,Y
//   $81:D9BA  29 FF 00     AND #$00FF
//   $81:D9BD  22 27 FB BF  JSL $BF:FB27
//   $81:D9C1  C8           INY
//   $81:D9C2  4C F9 D8     JMP $D8F9
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_81D9B4_ns {

KIT_EFFECT_BODY(sound) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xC8, 0xB9, 0x29, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));
    kit_iny16(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0000)));
    kit_and16(cpu, 0x00FF);
    KIT_EFFECT_JSL(lbl::Sound_QueueSFX_Alt2_Far);
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xC8, 0x4C}));
    kit_iny16(cpu);
    KIT_JMP(lbl::CODE_81D8F9, kf_.entry_addr);
}

} // namespace CODE_81D9B4_ns

int CODE_81D9B4_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81D9B4_M0X0", 0x81D9B4, CODE_81D9B4_ns::sound); }
