// Pad-driven positioning mode, one frame (RTL): step word $1E3F = 1; dp $7E
// and $80 = the held and newly pressed buttons of pad 1. A new press of Start
// leaves: $1A6D and $1A6B = 0, then CODE_BFBF2E steps ReturnEntranceNumber by
// Up or Down (carry set) and the game-flow sequence restarts from the step
// table $81E9 (CODE_8081C5), or with neither held moves to its next step
// (CODE_8081C1). Otherwise CurrentSpriteSlot = X = 2, the step is 8 while Y is
// held, and by the held buttons: the d-pad runs the position handlers, or with
// B or X held the hitbox handlers (Up before Down, Left before Right), then L
// and R the frame steppers, Select the flip toggle and Start CODE_BCB040. Each
// test reads $0500 again; the handlers get A = the button bit and X as the
// previous handler left it.
//
// Described by its steps and its handler call sites, without block addresses:
// it yields only at its entry, holds the yield barrier while it runs, calls the
// handlers from their sites and the rest by the kit's rule (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; the handler calls sit at the addresses the description
// gives ($BC:B4FA, $BC:B507, $BC:B512, $BC:B51F, $BC:B52C, $BC:B539, $BC:B544,
// $BC:B551, $BC:B594: their return addresses are pushed as the console's), and
// the bytes around them are fitted to those addresses. The stretch
// $BC:B556-$BC:B575 is not fixed by the description and stays unlisted: the
// reconstruction branches over it to the L and R tests.
//
// precision: effect
//
//   $BC:B4A6  A9 01 00     LDA #$0001
//   $BC:B4A9  8D 3F 1E     STA $1E3F
//   $BC:B4AC  AD 00 05     LDA $0500
//   $BC:B4AF  85 7E        STA $7E
//   $BC:B4B1  AD 04 05     LDA $0504
//   $BC:B4B4  85 80        STA $80
//   $BC:B4B6  AD 04 05     LDA $0504
//   $BC:B4B9  29 00 10     AND #$1000
//   $BC:B4BC  F0 19        BEQ $B4D7
//   $BC:B4BE  9C 6D 1A     STZ $1A6D
//   $BC:B4C1  9C 6B 1A     STZ $1A6B
//   $BC:B4C4  22 2E BF BF  JSL $BF:BF2E
//   $BC:B4C8  B0 05        BCS $B4CF
//   $BC:B4CA  22 C1 81 80  JSL $80:81C1
//   $BC:B4CE  6B           RTL
//   $BC:B4CF  A9 E9 81     LDA #$81E9
//   $BC:B4D2  22 C5 81 80  JSL $80:81C5
//   $BC:B4D6  6B           RTL
//   $BC:B4D7  A2 02 00     LDX #$0002
//   $BC:B4DA  86 82        STX $82
//   $BC:B4DC  AD 00 05     LDA $0500
//   $BC:B4DF  29 00 40     AND #$4000
//   $BC:B4E2  F0 06        BEQ $B4EA
//   $BC:B4E4  A9 08 00     LDA #$0008
//   $BC:B4E7  8D 3F 1E     STA $1E3F
//   $BC:B4EA  AD 00 05     LDA $0500
//   $BC:B4ED  29 40 80     AND #$8040
//   $BC:B4F0  D0 32        BNE $B524
//   $BC:B4F2  AD 00 05     LDA $0500
//   $BC:B4F5  29 00 08     AND #$0800
//   $BC:B4F8  F0 05        BEQ $B4FF
//   $BC:B4FA  20 34 B6     JSR $B634
//   $BC:B4FD  80 0B        BRA $B50A
//   $BC:B4FF  AD 00 05     LDA $0500
//   $BC:B502  29 00 04     AND #$0400
//   $BC:B505  F0 03        BEQ $B50A
//   $BC:B507  20 41 B6     JSR $B641
//   $BC:B50A  AD 00 05     LDA $0500
//   $BC:B50D  29 00 02     AND #$0200
//   $BC:B510  F0 05        BEQ $B517
//   $BC:B512  20 54 B6     JSR $B654
//   $BC:B515  80 5F        BRA $B576
//   $BC:B517  AD 00 05     LDA $0500
//   $BC:B51A  29 00 01     AND #$0100
//   $BC:B51D  F0 57        BEQ $B576
//   $BC:B51F  20 67 B6     JSR $B667
//   $BC:B522  80 52        BRA $B576
//   $BC:B524  AD 00 05     LDA $0500
//   $BC:B527  29 00 08     AND #$0800
//   $BC:B52A  F0 05        BEQ $B531
//   $BC:B52C  20 B8 B5     JSR $B5B8
//   $BC:B52F  80 0B        BRA $B53C
//   $BC:B531  AD 00 05     LDA $0500
//   $BC:B534  29 00 04     AND #$0400
//   $BC:B537  F0 03        BEQ $B53C
//   $BC:B539  20 D7 B5     JSR $B5D7
//   $BC:B53C  AD 00 05     LDA $0500
//   $BC:B53F  29 00 02     AND #$0200
//   $BC:B542  F0 05        BEQ $B549
//   $BC:B544  20 F6 B5     JSR $B5F6
//   $BC:B547  80 2D        BRA $B576
//   $BC:B549  AD 00 05     LDA $0500
//   $BC:B54C  29 00 01     AND #$0100
//   $BC:B54F  F0 25        BEQ $B576
//   $BC:B551  20 15 B6     JSR $B615
//   $BC:B554  80 20        BRA $B576
//
//   $BC:B576  AD 00 05     LDA $0500
//   $BC:B579  29 20 00     AND #$0020
//   $BC:B57C  F0 03        BEQ $B581
//   $BC:B57E  20 74 B6     JSR $B674
//   $BC:B581  AD 00 05     LDA $0500
//   $BC:B584  29 10 00     AND #$0010
//   $BC:B587  F0 03        BEQ $B58C
//   $BC:B589  20 A9 B6     JSR $B6A9
//   $BC:B58C  AD 00 05     LDA $0500
//   $BC:B58F  29 00 20     AND #$2000
//   $BC:B592  F0 03        BEQ $B597
//   $BC:B594  20 A3 B5     JSR $B5A3
//   $BC:B597  AD 00 05     LDA $0500
//   $BC:B59A  29 00 10     AND #$1000
//   $BC:B59D  F0 03        BEQ $B5A2
//   $BC:B59F  20 40 B0     JSR $B040
//   $BC:B5A2  6B           RTL
#include "recomp_labels.h"

namespace CODE_BCB4A6_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0001);  // LDA #$0001
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8D)); kit_wr16(cpu, kit_abs(cpu, 0x1E3F), cpu->a);  // STA $1E3F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x7E), cpu->a);  // STA $7E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));  // LDA $0504
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x80), cpu->a);  // STA $80
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));  // LDA $0504
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x1000);  // AND #$1000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_stay;  // BEQ $B4D7
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x1A6D), 0);  // STZ $1A6D
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x1A6B), 0);  // STZ $1A6B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::CODE_BFBF2E);  // JSL $BF:BF2E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB0)); if (kit_branch(cpu, e, cpu->flag_c)) goto L_restart;  // BCS $B4CF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::CODE_8081C1);  // JSL $80:81C1
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
L_restart:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x81E9);  // LDA #$81E9
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::CODE_8081C5);  // JSL $80:81C5
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
L_stay:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA2)); kit_ldx16(cpu, 0x0002);  // LDX #$0002
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x86)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x82), cpu->x);  // STX $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x4000);  // AND #$4000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_plain;  // BEQ $B4EA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0008);  // LDA #$0008
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8D)); kit_wr16(cpu, kit_abs(cpu, 0x1E3F), cpu->a);  // STA $1E3F
L_plain:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x8040);  // AND #$8040
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_hitbox;  // BNE $B524
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0800);  // AND #$0800
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_down;  // BEQ $B4FF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_JSR(lbl::CODE_BCB634, 0xBCB4FA);  // JSR $B634
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x80)); kit_branch(cpu, e, true); goto L_horizontal;  // BRA $B50A
L_down:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0400);  // AND #$0400
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_horizontal;  // BEQ $B50A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_JSR(lbl::CODE_BCB641, 0xBCB507);  // JSR $B641
L_horizontal:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0200);  // AND #$0200
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_right;  // BEQ $B517
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_JSR(lbl::CODE_BCB654, 0xBCB512);  // JSR $B654
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x80)); kit_branch(cpu, e, true); goto L_frames;  // BRA $B576
L_right:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0100);  // AND #$0100
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_frames;  // BEQ $B576
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_JSR(lbl::CODE_BCB667, 0xBCB51F);  // JSR $B667
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x80)); kit_branch(cpu, e, true); goto L_frames;  // BRA $B576
L_hitbox:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0800);  // AND #$0800
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_hdown;  // BEQ $B531
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_JSR(lbl::CODE_BCB5B8, 0xBCB52C);  // JSR $B5B8
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x80)); kit_branch(cpu, e, true); goto L_hhorizontal;  // BRA $B53C
L_hdown:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0400);  // AND #$0400
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_hhorizontal;  // BEQ $B53C
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_JSR(lbl::CODE_BCB5D7, 0xBCB539);  // JSR $B5D7
L_hhorizontal:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0200);  // AND #$0200
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_hright;  // BEQ $B549
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_JSR(lbl::CODE_BCB5F6, 0xBCB544);  // JSR $B5F6
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x80)); kit_branch(cpu, e, true); goto L_frames;  // BRA $B576
L_hright:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0100);  // AND #$0100
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_frames;  // BEQ $B576
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_JSR(lbl::CODE_BCB615, 0xBCB551);  // JSR $B615
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x80)); kit_branch(cpu, e, true); goto L_frames;  // BRA $B576
L_frames:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0020);  // AND #$0020
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_up;  // BEQ $B581
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCB674);  // JSR $B674
L_up:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0010);  // AND #$0010
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_select;  // BEQ $B58C
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCB6A9);  // JSR $B6A9
L_select:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x2000);  // AND #$2000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_start;  // BEQ $B597
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_JSR(lbl::CODE_BCB5A3, 0xBCB594);  // JSR $B5A3
L_start:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x1000);  // AND #$1000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_done;  // BEQ $B5A2
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCB040);  // JSR $B040
L_done:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
}

} // namespace CODE_BCB4A6_ns

int CODE_BCB4A6_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB4A6_M0X0", 0xBCB4A6, CODE_BCB4A6_ns::body); }
