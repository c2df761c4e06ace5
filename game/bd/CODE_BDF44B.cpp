// Despawn of the current sprite that keeps its VRAM block while another main
// slot (offsets 2 to 50) holds the same type: then only the palette entry is
// released and the type and placement index words cleared; otherwise the full
// Sprite_Despawn.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F44B  A6 82        LDX $82
//   $BD:F44D  BD 45 0D     LDA $0D45,X
//   $BD:F450  A2 02 00     LDX #$0002
//   $BD:F453  DD 45 0D     CMP $0D45,X
//   $BD:F456  D0 04        BNE $F45C
//   $BD:F458  E4 82        CPX $82
//   $BD:F45A  D0 09        BNE $F465
//   $BD:F45C  E8           INX
//   $BD:F45D  E8           INX
//   $BD:F45E  E0 34 00     CPX #$0034
//   $BD:F461  90 F0        BCC $F453
//   $BD:F463  80 11        BRA $F476
//   $BD:F465  A6 82        LDX $82
//   $BD:F467  BD 69 0C     LDA $0C69,X
//   $BD:F46A  20 DA F2     JSR $F2DA
//   $BD:F46D  A6 82        LDX $82
//   $BD:F46F  9E 45 0D     STZ $0D45,X
//   $BD:F472  9E FD 15     STZ $15FD,X
//   $BD:F475  6B           RTL
#include "recomp_labels.h"

namespace CODE_BDF44B_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xA2}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x82)));  // LDX $82
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0D45, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0D45)));  // LDA $0D45,X
    kit_ldx16(cpu, 0x0002);  // LDX #$0002
l_F453:
    KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xDD, 0xD0}));
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0D45, cpu->x);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0D45)));  // CMP $0D45,X
    if (!cpu->flag_z) {  // BNE $F45C
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F45C;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xE4, 0xD0}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_cpx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x82)));  // CPX $82
    if (!cpu->flag_z) {  // BNE $F465
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F465;
    }
l_F45C:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
    kit_inx16(cpu);  // INX
    kit_inx16(cpu);  // INX
    kit_cpx16(cpu, 0x0034);  // CPX #$0034
    if (!cpu->flag_c) {  // BCC $F453
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F453;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::Sprite_Despawn, kf_.entry_addr);  // BRA $F476
l_F465:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x20}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x82)));  // LDX $82
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0C69, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0C69)));  // LDA $0C69,X
    KIT_EFFECT_JSR(lbl::CODE_BDF2DA);  // JSR $F2DA
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0x6B}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x82)));  // LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), 0);  // STZ $0D45,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x15FD), 0);  // STZ $15FD,X
    KIT_RTL(kf_.entry_addr);  // RTL
}

} // namespace CODE_BDF44B_ns

int CODE_BDF44B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF44B_M0X0", 0xBDF44B, CODE_BDF44B_ns::body);
}
