// Step-script boss, spawn run: the contact test CODE_BFC6EE (carry not
// used); the boss's $1375 counts down, and when it goes negative it is
// reloaded from the controller's interval $11D5 and a sprite of template
// $FCE3 is spawned (CODE_B5804C, carry not tested: a failed spawn writes the
// words of SpawnedSpriteSlot's offset all the same). The new sprite gets the
// boss's controller, x = the controller's x + the next word of the
// controller's list ($145D advanced by 2; bank in the low byte of $1491; dp
// $4C-$4E) and the controller's y speed $0EF1. When the controller's count
// $14F9 reaches 0 its $11D5 takes the delay $1631 and the sub-state moves on
// by one. The long jump to Anim_Advance ends the frame.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6EA63 exactly.
//
// precision: effect
//
//   $B6:EA0A  22 EE C6 BF  JSL $BF:C6EE
//   $B6:EA0E  A6 82        LDX $82
//   $B6:EA10  DE 75 13     DEC $1375,X
//   $B6:EA13  10 4A        BPL $EA5F
//   $B6:EA15  BC ED 0D     LDY $0DED,X
//   $B6:EA18  B9 D5 11     LDA $11D5,Y
//   $B6:EA1B  9D 75 13     STA $1375,X
//   $B6:EA1E  A0 E3 FC     LDY #$FCE3
//   $B6:EA21  22 4C 80 B5  JSL $B5:804C
//   $B6:EA25  A6 82        LDX $82
//   $B6:EA27  BC ED 0D     LDY $0DED,X
//   $B6:EA2A  A6 86        LDX $86
//   $B6:EA2C  98           TYA
//   $B6:EA2D  9D ED 0D     STA $0DED,X
//   $B6:EA30  B9 5D 14     LDA $145D,Y
//   $B6:EA33  85 4C        STA $4C
//   $B6:EA35  1A           INC A
//   $B6:EA36  1A           INC A
//   $B6:EA37  99 5D 14     STA $145D,Y
//   $B6:EA3A  B9 91 14     LDA $1491,Y
//   $B6:EA3D  85 4E        STA $4E
//   $B6:EA3F  A7 4C        LDA [$4C]
//   $B6:EA41  18           CLC
//   $B6:EA42  79 19 0B     ADC $0B19,Y
//   $B6:EA45  9D 19 0B     STA $0B19,X
//   $B6:EA48  B9 F1 0E     LDA $0EF1,Y
//   $B6:EA4B  9D F1 0E     STA $0EF1,X
//   $B6:EA4E  BB           TYX
//   $B6:EA4F  DE F9 14     DEC $14F9,X
//   $B6:EA52  D0 0B        BNE $EA5F
//   $B6:EA54  A6 82        LDX $82
//   $B6:EA56  B9 31 16     LDA $1631,Y
//   $B6:EA59  99 D5 11     STA $11D5,Y
//   $B6:EA5C  FE 2D 15     INC $152D,X
//   $B6:EA5F  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6EA0A_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(spawn_run) {
    const uint32_t e = kf_.entry_addr;
    B3_JSL(lbl::CODE_BFC6EE);
    ldx_dp(cpu, e, kCur);
    dec_x(cpu, e, kW1375);
    if (!branch(cpu, e, !cpu->flag_n)) {
        ldy_x(cpu, e, kCtrl);
        lda_y(cpu, e, kW11D5);
        sta_x(cpu, e, kW1375);
        ldy_imm(cpu, e, 0xFCE3);
        B3_JSL(lbl::CODE_B5804C);
        ldx_dp(cpu, e, kCur);
        ldy_x(cpu, e, kCtrl);
        ldx_dp(cpu, e, kSpawned);
        tya(cpu, e);
        sta_x(cpu, e, kCtrl);
        lda_y(cpu, e, kW145D);
        sta_dp(cpu, e, kPtr);
        inc_a(cpu, e);
        inc_a(cpu, e);
        sta_y(cpu, e, kW145D);
        lda_y(cpu, e, kW1491);
        sta_dp(cpu, e, kPtr + 2);
        lda_long_ind(cpu, e, kPtr);
        clc(cpu, e);
        adc_y(cpu, e, kX);
        sta_x(cpu, e, kX);
        lda_y(cpu, e, kYSpeed);
        sta_x(cpu, e, kYSpeed);
        tyx(cpu, e);
        dec_x(cpu, e, kW14F9);
        if (!branch(cpu, e, !cpu->flag_z)) {
            ldx_dp(cpu, e, kCur);
            lda_y(cpu, e, kW1631);
            sta_y(cpu, e, kW11D5);
            inc_x(cpu, e, kSubState);
        }
    }
    B3_JML(lbl::Anim_Advance);
}

} // namespace CODE_B6EA0A_ns

int CODE_B6EA0A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6EA0A_M0X0", 0xB6EA0A, CODE_B6EA0A_ns::spawn_run);
}
