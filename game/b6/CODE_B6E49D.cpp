// Placement boss, hit and contact check (JSR from sub-states 2, 3 and 5; X
// from CurrentSpriteSlot). Carry clear and nothing done while the collision
// class $11A1 is 0. With no hit event ($1595 = 0) the result is the carry of
// the contact test CODE_BFC703. Otherwise the event is consumed and, always
// with carry set:
// - bit 2 of $109D set (repelled): a hitter ($15C9) facing the other way is
//   turned, and its x and target x speeds become its negated target speed;
//   unless a spawn is requested (bit 15 of $1375) sub-state 8, animation
//   $1A1 and the type sound (CODE_BFFA85);
// - else the boss is untouchable and stopped ($11A1, $0F8D, $0E89 = 0) and
//   the controller's hit count $14F9 goes down: a count left above 0 gives
//   y speed $FE00, the five per-hit increments of the controller's
//   parameters, sub-state 7 and animation $1A2; the last hit (count 1, left
//   at 1) gives sub-state 9, x speed $0080 toward $1491 ($FF80 when $1491 lies
//   left), y speed 0, $13E9 = 2 and animation $1A3; both request sound $66.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they end before $B6:E58B (the rest up to it stays
// unlisted).
//
// precision: effect
//
//   $B6:E49D  A6 82        LDX $82
//   $B6:E49F  18           CLC
//   $B6:E4A0  BD A1 11     LDA $11A1,X
//   $B6:E4A3  D0 01        BNE $E4A6
//   $B6:E4A5  60           RTS
//   $B6:E4A6  BD 95 15     LDA $1595,X
//   $B6:E4A9  D0 05        BNE $E4B0
//   $B6:E4AB  22 03 C7 BF  JSL $BF:C703
//   $B6:E4AF  60           RTS
//   $B6:E4B0  9E 95 15     STZ $1595,X
//   $B6:E4B3  BD 9D 10     LDA $109D,X
//   $B6:E4B6  29 04 00     AND #$0004
//   $B6:E4B9  F0 3C        BEQ $E4F7
//   $B6:E4BB  BC C9 15     LDY $15C9,X
//   $B6:E4BE  B9 69 0C     LDA $0C69,Y
//   $B6:E4C1  5D 69 0C     EOR $0C69,X
//   $B6:E4C4  29 00 40     AND #$4000
//   $B6:E4C7  F0 16        BEQ $E4DF
//   $B6:E4C9  B9 69 0C     LDA $0C69,Y
//   $B6:E4CC  49 00 40     EOR #$4000
//   $B6:E4CF  99 69 0C     STA $0C69,Y
//   $B6:E4D2  B9 25 0F     LDA $0F25,Y
//   $B6:E4D5  49 FF FF     EOR #$FFFF
//   $B6:E4D8  1A           INC A
//   $B6:E4D9  99 25 0F     STA $0F25,Y
//   $B6:E4DC  99 89 0E     STA $0E89,Y
//   $B6:E4DF  BD 75 13     LDA $1375,X
//   $B6:E4E2  30 11        BMI $E4F5
//   $B6:E4E4  A9 08 00     LDA #$0008
//   $B6:E4E7  9D 2D 15     STA $152D,X
//   $B6:E4EA  A9 A1 01     LDA #$01A1
//   $B6:E4ED  22 AF 80 BE  JSL $BE:80AF
//   $B6:E4F1  22 85 FA BF  JSL $BF:FA85
//   $B6:E4F5  38           SEC
//   $B6:E4F6  60           RTS
//   $B6:E4F7  9E A1 11     STZ $11A1,X
//   $B6:E4FA  9E 8D 0F     STZ $0F8D,X
//   $B6:E4FD  9E 89 0E     STZ $0E89,X
//   $B6:E500  BC ED 0D     LDY $0DED,X
//   $B6:E503  B9 F9 14     LDA $14F9,Y
//   $B6:E506  3A           DEC A
//   $B6:E507  F0 51        BEQ $E55A
//   $B6:E509  99 F9 14     STA $14F9,Y
//   $B6:E50C  A9 00 FE     LDA #$FE00
//   $B6:E50F  9D F1 0E     STA $0EF1,X
//   $B6:E512  B9 89 0E     LDA $0E89,Y
//   $B6:E515  18           CLC
//   $B6:E516  79 25 0F     ADC $0F25,Y
//   $B6:E519  99 89 0E     STA $0E89,Y
//   $B6:E51C  B9 41 13     LDA $1341,Y
//   $B6:E51F  18           CLC
//   $B6:E520  79 0D 13     ADC $130D,Y
//   $B6:E523  99 41 13     STA $1341,Y
//   $B6:E526  B9 05 11     LDA $1105,Y
//   $B6:E529  18           CLC
//   $B6:E52A  79 D1 10     ADC $10D1,Y
//   $B6:E52D  99 05 11     STA $1105,Y
//   $B6:E530  B9 B9 0D     LDA $0DB9,Y
//   $B6:E533  18           CLC
//   $B6:E534  79 21 0E     ADC $0E21,Y
//   $B6:E537  99 B9 0D     STA $0DB9,Y
//   $B6:E53A  B9 39 11     LDA $1139,Y
//   $B6:E53D  18           CLC
//   $B6:E53E  79 6D 11     ADC $116D,Y
//   $B6:E541  99 39 11     STA $1139,Y
//   $B6:E544  A9 07 00     LDA #$0007
//   $B6:E547  9D 2D 15     STA $152D,X
//   $B6:E54A  A9 A2 01     LDA #$01A2
//   $B6:E54D  22 AF 80 BE  JSL $BE:80AF
//   $B6:E551  A9 66 00     LDA #$0066
//   $B6:E554  22 09 FB BF  JSL $BF:FB09
//   $B6:E558  38           SEC
//   $B6:E559  60           RTS
//   $B6:E55A  A9 09 00     LDA #$0009
//   $B6:E55D  9D 2D 15     STA $152D,X
//   $B6:E560  A0 80 00     LDY #$0080
//   $B6:E563  BD 91 14     LDA $1491,X
//   $B6:E566  38           SEC
//   $B6:E567  FD 19 0B     SBC $0B19,X
//   $B6:E56A  10 03        BPL $E56F
//   $B6:E56C  A0 80 FF     LDY #$FF80
//   $B6:E56F  98           TYA
//   $B6:E570  9D 89 0E     STA $0E89,X
//   $B6:E573  9E F1 0E     STZ $0EF1,X
//   $B6:E576  A9 02 00     LDA #$0002
//   $B6:E579  9D E9 13     STA $13E9,X
//   $B6:E57C  A9 A3 01     LDA #$01A3
//   $B6:E57F  80 CC        BRA $E54D
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6E49D_ns {

using namespace boss_iii;

// A parameter of the controller (Y) stepped by its per-hit increment.
inline void step_param(Cpu* cpu, uint32_t e, uint16_t param, uint16_t inc) {
    lda_y(cpu, e, param);
    clc(cpu, e);
    adc_y(cpu, e, inc);
    sta_y(cpu, e, param);
}

KIT_EFFECT_BODY(hit_check) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, kCur);
    clc(cpu, e);
    lda_x(cpu, e, kClass);
    if (!branch(cpu, e, !cpu->flag_z)) B3_RTS();
    lda_x(cpu, e, kEvent);
    if (!branch(cpu, e, !cpu->flag_z)) {
        B3_JSL(lbl::CODE_BFC703);
        B3_RTS();
    }
    stz_x(cpu, e, kEvent);
    lda_x(cpu, e, kHitFlags);
    and_imm(cpu, e, 0x0004);
    if (!branch(cpu, e, cpu->flag_z)) {
        // Repelled.
        ldy_x(cpu, e, kEventSource);
        lda_y(cpu, e, kAttr);
        eor_x(cpu, e, kAttr);
        and_imm(cpu, e, 0x4000);
        if (!branch(cpu, e, cpu->flag_z)) {
            lda_y(cpu, e, kAttr);
            eor_imm(cpu, e, 0x4000);
            sta_y(cpu, e, kAttr);
            lda_y(cpu, e, kXTarget);
            eor_imm(cpu, e, 0xFFFF);
            inc_a(cpu, e);
            sta_y(cpu, e, kXTarget);
            sta_y(cpu, e, kXSpeed);
        }
        lda_x(cpu, e, kW1375);
        if (!branch(cpu, e, cpu->flag_n)) {
            lda_imm(cpu, e, 0x0008);
            sta_x(cpu, e, kSubState);
            lda_imm(cpu, e, 0x01A1);
            B3_JSL(lbl::Anim_Start);
            B3_JSL(lbl::CODE_BFFA85);
        }
        sec(cpu, e);
        B3_RTS();
    }
    // Damaging.
    stz_x(cpu, e, kClass);
    stz_x(cpu, e, kYTarget);
    stz_x(cpu, e, kXSpeed);
    ldy_x(cpu, e, kCtrl);
    lda_y(cpu, e, kW14F9);
    dec_a(cpu, e);
    if (!branch(cpu, e, cpu->flag_z)) {
        sta_y(cpu, e, kW14F9);
        lda_imm(cpu, e, 0xFE00);
        sta_x(cpu, e, kYSpeed);
        step_param(cpu, e, kXSpeed, kXTarget);
        step_param(cpu, e, kW1341, kW130D);
        step_param(cpu, e, kW1105, kAnimNumber);
        step_param(cpu, e, kXFrac, kW0E21);
        step_param(cpu, e, kW1139, kW116D);
        lda_imm(cpu, e, 0x0007);
        sta_x(cpu, e, kSubState);
        lda_imm(cpu, e, 0x01A2);
    } else {
        // The last hit.
        lda_imm(cpu, e, 0x0009);
        sta_x(cpu, e, kSubState);
        ldy_imm(cpu, e, 0x0080);
        lda_x(cpu, e, kW1491);
        sec(cpu, e);
        sbc_x(cpu, e, kX);
        if (!branch(cpu, e, !cpu->flag_n)) ldy_imm(cpu, e, 0xFF80);
        tya(cpu, e);
        sta_x(cpu, e, kXSpeed);
        stz_x(cpu, e, kYSpeed);
        lda_imm(cpu, e, 0x0002);
        sta_x(cpu, e, kW13E9);
        lda_imm(cpu, e, 0x01A3);
        branch(cpu, e, true);
    }
    B3_JSL(lbl::Anim_Start);
    lda_imm(cpu, e, 0x0066);
    B3_JSL(lbl::Sound_QueueSFX_Far);
    sec(cpu, e);
    B3_RTS();
}

} // namespace CODE_B6E49D_ns

int CODE_B6E49D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6E49D_M0X0", 0xB6E49D, CODE_B6E49D_ns::hit_check);
}
