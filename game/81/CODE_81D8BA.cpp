// Script start on the slot spawned last: CurrentSpriteSlot is saved on the
// stack and replaced by SpawnedSpriteSlot for the long call of
// `CODE_81D8CB` (A unchanged; the call pushes $81:D8C4), then restored;
// returns X = SpawnedSpriteSlot.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// labels and the addresses the description gives fix their lengths.
//
// precision: effect
//
//   $81:D8BA  A6 82        LDX $82
//   $81:D8BC  DA           PHX
//   $81:D8BD  A6 86        LDX $86
//   $81:D8BF  86 82        STX $82
//   $81:D8C1  22 CB D8 81  JSL $81:D8CB
//   $81:D8C5  FA           PLX
//   $81:D8C6  86 82        STX $82
//   $81:D8C8  A6 86        LDX $86
//   $81:D8CA  6B           RTL
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_81D8BA_ns {

KIT_EFFECT_BODY(start_spawned) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xDA, 0xA6, 0x86, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));
    kit_phx16(cpu);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::SpawnedSpriteSlot)));
    kit_wr16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot), cpu->x);
    KIT_JSL(lbl::CODE_81D8CB, 0x81D8C1);
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xFA, 0x86, 0xA6, 0x6B}));
    kit_plx16(cpu);
    kit_wr16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot), cpu->x);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::SpawnedSpriteSlot)));
    KIT_RTL(kf_.entry_addr);
}

} // namespace CODE_81D8BA_ns

int CODE_81D8BA_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81D8BA_M0X0", 0x81D8BA, CODE_81D8BA_ns::start_spawned); }
