// Hittable state of the boss (Y = the boss slot, or the link on the entry
// frame): the shared movement routine $152D,Y, the animation step and a blink
// step (its end gives collision class 1 back). A hit (CODE_BFC6C9, carry set)
// starts the blink at 120, clears the saved frame, the collision classes and
// both horizontal speeds, stores state 3 and ends in Anim_Start $018F. Not
// blinking, a touch of the active hero (CODE_BFC766) turns the boss toward the
// hero (bit 14 of $0C69 = bit 15 of hero x - boss x) and ends in Anim_Start
// $0109. Otherwise a target speed $0F25 of 0 is reloaded from the magnitude
// $145D through CODE_B6DAF0; else RTL.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 30 bytes before the next label ($B6:D9F0), which stay unlisted.
//
// precision: effect
//
//   $B6:D95B  B9 2D 15     LDA $152D,Y
//   $B6:D95E  22 75 F1 BF  JSL $BF:F175
//   $B6:D962  22 E1 80 BE  JSL $BE:80E1
//   $B6:D966  20 26 DA     JSR $DA26
//   $B6:D969  B0 06        BCS $D971
//   $B6:D96B  A9 01 00     LDA #$0001
//   $B6:D96E  9D A1 11     STA $11A1,X
//   $B6:D971  22 C9 C6 BF  JSL $BF:C6C9
//   $B6:D975  90 21        BCC $D998
//   $B6:D977  A6 82        LDX $82
//   $B6:D979  A9 78 00     LDA #$0078
//   $B6:D97C  9D BD 0E     STA $0EBD,X
//   $B6:D97F  9E 59 0F     STZ $0F59,X
//   $B6:D982  9E A1 11     STZ $11A1,X
//   $B6:D985  9E 25 0F     STZ $0F25,X
//   $B6:D988  9E 89 0E     STZ $0E89,X
//   $B6:D98B  A9 03 00     LDA #$0003
//   $B6:D98E  9D 29 10     STA $1029,X
//   $B6:D991  A9 8F 01     LDA #$018F
//   $B6:D994  5C AF 80 BE  JML $BE:80AF
//   $B6:D998  A6 82        LDX $82
//   $B6:D99A  BD BD 0E     LDA $0EBD,X
//   $B6:D99D  D0 25        BNE $D9C4
//   $B6:D99F  22 66 C7 BF  JSL $BF:C766
//   $B6:D9A3  90 1F        BCC $D9C4
//   $B6:D9A5  A6 88        LDX $88
//   $B6:D9A7  A4 82        LDY $82
//   $B6:D9A9  BD 19 0B     LDA $0B19,X
//   $B6:D9AC  38           SEC
//   $B6:D9AD  F9 19 0B     SBC $0B19,Y
//   $B6:D9B0  4A           LSR A
//   $B6:D9B1  59 69 0C     EOR $0C69,Y
//   $B6:D9B4  29 00 40     AND #$4000
//   $B6:D9B7  59 69 0C     EOR $0C69,Y
//   $B6:D9BA  99 69 0C     STA $0C69,Y
//   $B6:D9BD  A9 09 01     LDA #$0109
//   $B6:D9C0  5C AF 80 BE  JML $BE:80AF
//   $B6:D9C4  A6 82        LDX $82
//   $B6:D9C6  BD 25 0F     LDA $0F25,X
//   $B6:D9C9  D0 06        BNE $D9D1
//   $B6:D9CB  BD 5D 14     LDA $145D,X
//   $B6:D9CE  4C F0 DA     JMP $DAF0
//   $B6:D9D1  6B           RTL
#include "recomp_labels.h"

namespace CODE_B6D95B_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x152D)));  // LDA $152D,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Player_CallStateRoutine_Far);  // JSL $BF:F175
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Anim_Advance);  // JSL $BE:80E1
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_B6DA26);  // JSR $DA26
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB0)); if (kit_branch(cpu, e, cpu->flag_c)) goto L_blinking;  // BCS $D971
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0001);  // LDA #$0001
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);  // STA $11A1,X
L_blinking:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::CODE_BFC6C9);  // JSL $BF:C6C9
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x90)); if (kit_branch(cpu, e, !cpu->flag_c)) goto L_nohit;  // BCC $D998
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDX $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0078);  // LDA #$0078
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0EBD), cpu->a);  // STA $0EBD,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x0F59), 0);  // STZ $0F59,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);  // STZ $11A1,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);  // STZ $0F25,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);  // STZ $0E89,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0003);  // LDA #$0003
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);  // STA $1029,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x018F);  // LDA #$018F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x5C)); KIT_JML(lbl::Anim_Start, e);  // JML $BE:80AF
L_nohit:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDX $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0EBD)));  // LDA $0EBD,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_speed;  // BNE $D9C4
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::CODE_BFC766);  // JSL $BF:C766
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x90)); if (kit_branch(cpu, e, !cpu->flag_c)) goto L_speed;  // BCC $D9C4
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x88)));  // LDX $88
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA4)); kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDY $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0B19)));  // LDA $0B19,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF9)); kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0B19)));  // SBC $0B19,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x59)); kit_eor16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0C69)));  // EOR $0C69,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x4000);  // AND #$4000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x59)); kit_eor16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0C69)));  // EOR $0C69,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);  // STA $0C69,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0109);  // LDA #$0109
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x5C)); KIT_JML(lbl::Anim_Start, e);  // JML $BE:80AF
L_speed:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDX $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0F25)));  // LDA $0F25,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_done;  // BNE $D9D1
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x145D)));  // LDA $145D,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4C)); KIT_JMP(lbl::CODE_B6DAF0, e);  // JMP $DAF0
L_done:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
}

} // namespace CODE_B6D95B_ns

int CODE_B6D95B_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D95B_M0X0", 0xB6D95B, CODE_B6D95B_ns::body); }
