// Blinking movement state of the boss (Y = the boss slot): keeps the vertical
// speed $0EF1 on the stack, runs the shared movement routine $152D and puts
// the old speed back unless the new one is negative; then the animation step
// and a blink step, whose end gives collision class 1 back. RTL.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 1 byte before the next label ($B6:DA26), which stays unlisted.
//
// precision: effect
//
//   $B6:D9FF  B9 F1 0E     LDA $0EF1,Y
//   $B6:DA02  48           PHA
//   $B6:DA03  B9 2D 15     LDA $152D,Y
//   $B6:DA06  22 75 F1 BF  JSL $BF:F175
//   $B6:DA0A  A6 82        LDX $82
//   $B6:DA0C  68           PLA
//   $B6:DA0D  BC F1 0E     LDY $0EF1,X
//   $B6:DA10  30 03        BMI $DA15
//   $B6:DA12  9D F1 0E     STA $0EF1,X
//   $B6:DA15  22 E1 80 BE  JSL $BE:80E1
//   $B6:DA19  20 26 DA     JSR $DA26
//   $B6:DA1C  B0 06        BCS $DA24
//   $B6:DA1E  A9 01 00     LDA #$0001
//   $B6:DA21  9D A1 11     STA $11A1,X
//   $B6:DA24  6B           RTL
#include "recomp_labels.h"

namespace CODE_B6D9FF_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0EF1)));  // LDA $0EF1,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x48)); kit_pha16(cpu);  // PHA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x152D)));  // LDA $152D,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Player_CallStateRoutine_Far);  // JSL $BF:F175
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDX $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x68)); kit_pla16(cpu);  // PLA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBC)); kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0EF1)));  // LDY $0EF1,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_rising;  // BMI $DA15
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);  // STA $0EF1,X
L_rising:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Anim_Advance);  // JSL $BE:80E1
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_B6DA26);  // JSR $DA26
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB0)); if (kit_branch(cpu, e, cpu->flag_c)) goto L_done;  // BCS $DA24
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0001);  // LDA #$0001
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);  // STA $11A1,X
L_done:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
}

} // namespace CODE_B6D9FF_ns

int CODE_B6D9FF_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D9FF_M0X0", 0xB6D9FF, CODE_B6D9FF_ns::body); }
