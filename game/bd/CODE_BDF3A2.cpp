// Free sprite slot among offsets 2 to 28 (lowest first): on success carry
// clear, X = SpawnedSpriteSlot = the offset and its placement index word
// $8000; on failure carry set and SpawnedSpriteSlot 0.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F3A2  A2 02 00     LDX #$0002
//   $BD:F3A5  BD 45 0D     LDA $0D45,X
//   $BD:F3A8  F0 0B        BEQ $F3B5
//   $BD:F3AA  E8           INX
//   $BD:F3AB  E8           INX
//   $BD:F3AC  E0 1E 00     CPX #$001E
//   $BD:F3AF  D0 F4        BNE $F3A5
//   $BD:F3B1  64 86        STZ $86
//   $BD:F3B3  38           SEC
//   $BD:F3B4  60           RTS
//   $BD:F3B5  86 86        STX $86
//   $BD:F3B7  A9 00 80     LDA #$8000
//   $BD:F3BA  9D FD 15     STA $15FD,X
//   $BD:F3BD  18           CLC
//   $BD:F3BE  60           RTS
#include "recomp_labels.h"

namespace CODE_BDF3A2_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x0002);  // LDX #$0002
l_F3A5:
    KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0D45, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0D45)));  // LDA $0D45,X
    if (cpu->flag_z) {  // BEQ $F3B5
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F3B5;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0xD0}));
    kit_inx16(cpu);  // INX
    kit_inx16(cpu);  // INX
    kit_cpx16(cpu, 0x001E);  // CPX #$001E
    if (!cpu->flag_z) {  // BNE $F3A5
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F3A5;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x64, 0x38, 0x60}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x86), 0);  // STZ $86
    kit_sec(cpu);  // SEC
    KIT_RTS(kf_.entry_addr);  // RTS
l_F3B5:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x86, 0xA9, 0x9D, 0x18, 0x60}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, 0x86), cpu->x);  // STX $86
    kit_lda16(cpu, 0x8000);  // LDA #$8000
    kit_wr16(cpu, kit_abs_x(cpu, 0x15FD), cpu->a);  // STA $15FD,X
    kit_clc(cpu);  // CLC
    KIT_RTS(kf_.entry_addr);  // RTS
}

} // namespace CODE_BDF3A2_ns

int CODE_BDF3A2_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF3A2_M0X0", 0xBDF3A2, CODE_BDF3A2_ns::body);
}
