// Free extra sprite slot among offsets 52 to 114 (lowest first): on success
// carry clear and X = SpawnedSpriteSlot = the offset; on failure carry set
// and SpawnedSpriteSlot 0. No placement index word is written.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F4A3  A2 34 00     LDX #$0034
//   $BD:F4A6  BD 45 0D     LDA $0D45,X
//   $BD:F4A9  F0 0B        BEQ $F4B6
//   $BD:F4AB  E8           INX
//   $BD:F4AC  E8           INX
//   $BD:F4AD  E0 74 00     CPX #$0074
//   $BD:F4B0  D0 F4        BNE $F4A6
//   $BD:F4B2  64 86        STZ $86
//   $BD:F4B4  38           SEC
//   $BD:F4B5  60           RTS
//   $BD:F4B6  86 86        STX $86
//   $BD:F4B8  18           CLC
//   $BD:F4B9  60           RTS
#include "recomp_labels.h"

namespace CODE_BDF4A3_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x0034);  // LDX #$0034
l_F4A6:
    KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0D45, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0D45)));  // LDA $0D45,X
    if (cpu->flag_z) {  // BEQ $F4B6
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F4B6;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0xD0}));
    kit_inx16(cpu);  // INX
    kit_inx16(cpu);  // INX
    kit_cpx16(cpu, 0x0074);  // CPX #$0074
    if (!cpu->flag_z) {  // BNE $F4A6
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F4A6;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x64, 0x38, 0x60}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x86), 0);  // STZ $86
    kit_sec(cpu);  // SEC
    KIT_RTS(kf_.entry_addr);  // RTS
l_F4B6:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x86, 0x18, 0x60}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x86), cpu->x);  // STX $86
    kit_clc(cpu);  // CLC
    KIT_RTS(kf_.entry_addr);  // RTS
}

} // namespace CODE_BDF4A3_ns

int CODE_BDF4A3_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF4A3_M0X0", 0xBDF4A3, CODE_BDF4A3_ns::body);
}
