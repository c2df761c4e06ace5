// Boss dash, sub-state 0 (set-up): BossTargetX $0FC1 = the start x; the dash
// speed is the partner's x speed v (negated while the flip bit is set) into
// DashStartSpeed $13E9 and the x speed; DashAccel $145D = $0020 with the
// flip bit set, else $FFE0; the braking distance d = bits 5-12 of the
// console's 8 x 8 product of (v >> 4) and (v >> 5) + 1 (single-byte writes
// to $4202 and $4203 with 8-bit index registers, the word read at $4216);
// DashBrakeX $1491 = x + T with T = W - d (W the word $0DB9), negated when
// the new speed is negative; DashFrameCount $14C5 and DashTurnFlag $14F9 = 0;
// the sub-state moves on by one and the long jump to Anim_Advance ends the
// frame (no move, no contact test).
//
// Described by its steps without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs (the
// second operand is shifted on from the first rather than read again); they
// reach CODE_B6EFA2 exactly.
//
// precision: effect
//
//   $B6:EF35  BB           TYX
//   $B6:EF36  BD 19 0B     LDA $0B19,X
//   $B6:EF39  9D C1 0F     STA $0FC1,X
//   $B6:EF3C  BC ED 0D     LDY $0DED,X
//   $B6:EF3F  B9 89 0E     LDA $0E89,Y
//   $B6:EF42  3C 69 0C     BIT $0C69,X
//   $B6:EF45  50 04        BVC $EF4B
//   $B6:EF47  49 FF FF     EOR #$FFFF
//   $B6:EF4A  1A           INC A
//   $B6:EF4B  9D E9 13     STA $13E9,X
//   $B6:EF4E  9D 89 0E     STA $0E89,X
//   $B6:EF51  B9 89 0E     LDA $0E89,Y
//   $B6:EF54  4A           LSR A
//   $B6:EF55  4A           LSR A
//   $B6:EF56  4A           LSR A
//   $B6:EF57  4A           LSR A
//   $B6:EF58  E2 10        SEP #$10
//   $B6:EF5A  A8           TAY
//   $B6:EF5B  8C 02 42     STY $4202
//   $B6:EF5E  4A           LSR A
//   $B6:EF5F  1A           INC A
//   $B6:EF60  A8           TAY
//   $B6:EF61  8C 03 42     STY $4203
//   $B6:EF64  C2 10        REP #$10
//   $B6:EF66  A9 E0 FF     LDA #$FFE0
//   $B6:EF69  3C 69 0C     BIT $0C69,X
//   $B6:EF6C  50 03        BVC $EF71
//   $B6:EF6E  A9 20 00     LDA #$0020
//   $B6:EF71  9D 5D 14     STA $145D,X
//   $B6:EF74  AD 16 42     LDA $4216
//   $B6:EF77  0A           ASL A
//   $B6:EF78  0A           ASL A
//   $B6:EF79  0A           ASL A
//   $B6:EF7A  29 00 FF     AND #$FF00
//   $B6:EF7D  EB           XBA
//   $B6:EF7E  49 FF FF     EOR #$FFFF
//   $B6:EF81  38           SEC
//   $B6:EF82  7D B9 0D     ADC $0DB9,X
//   $B6:EF85  3C 89 0E     BIT $0E89,X
//   $B6:EF88  10 04        BPL $EF8E
//   $B6:EF8A  49 FF FF     EOR #$FFFF
//   $B6:EF8D  1A           INC A
//   $B6:EF8E  18           CLC
//   $B6:EF8F  7D 19 0B     ADC $0B19,X
//   $B6:EF92  9D 91 14     STA $1491,X
//   $B6:EF95  9E C5 14     STZ $14C5,X
//   $B6:EF98  9E F9 14     STZ $14F9,X
//   $B6:EF9B  FE 2D 15     INC $152D,X
//   $B6:EF9E  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6EF35_ns {

using namespace boss_iii;

inline constexpr uint16_t kWRMPYA = 0x4202, kWRMPYB = 0x4203, kRDMPY = 0x4216;

// TAY; STY abs with 8-bit index registers: one byte of A to a multiplier register.
inline void tay_sty8(Cpu* cpu, uint32_t e, uint16_t reg) {
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xA8));
    kit_tay8(cpu);
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x8C));
    kit_wr8(cpu, kit_abs(cpu, reg), static_cast<uint8_t>(cpu->y));
}

KIT_EFFECT_BODY(dash_setup) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    lda_x(cpu, e, kX);
    sta_x(cpu, e, kTargetX);
    ldy_x(cpu, e, kCtrl);
    lda_y(cpu, e, kXSpeed);
    bit_x(cpu, e, kAttr);
    if (!branch(cpu, e, !cpu->flag_v)) {
        eor_imm(cpu, e, 0xFFFF);
        inc_a(cpu, e);
    }
    sta_x(cpu, e, kW13E9);
    sta_x(cpu, e, kXSpeed);
    lda_y(cpu, e, kXSpeed);
    for (int i = 0; i < 4; ++i) lsr_a(cpu, e);
    op(cpu, e, 0xE2);
    kit_sep(cpu, 0x10);
    tay_sty8(cpu, e, kWRMPYA);
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x4A));
    kit_lsr_a16(cpu);
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x1A));
    kit_inc_a16(cpu);
    tay_sty8(cpu, e, kWRMPYB);
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xC2));
    kit_rep(cpu, 0x10);
    lda_imm(cpu, e, 0xFFE0);
    bit_x(cpu, e, kAttr);
    if (!branch(cpu, e, !cpu->flag_v)) lda_imm(cpu, e, 0x0020);
    sta_x(cpu, e, kW145D);
    lda_abs(cpu, e, kRDMPY);
    asl_a(cpu, e);
    asl_a(cpu, e);
    asl_a(cpu, e);
    and_imm(cpu, e, 0xFF00);
    xba(cpu, e);               // d
    eor_imm(cpu, e, 0xFFFF);
    sec(cpu, e);
    op(cpu, e, 0x7D);
    kit_adc16(cpu, rd_x(cpu, e, kXFrac)); // W - d
    bit_x(cpu, e, kXSpeed);
    if (!branch(cpu, e, !cpu->flag_n)) {
        eor_imm(cpu, e, 0xFFFF);
        inc_a(cpu, e);
    }
    clc(cpu, e);
    adc_x(cpu, e, kX);
    sta_x(cpu, e, kW1491);
    stz_x(cpu, e, kW14C5);
    stz_x(cpu, e, kW14F9);
    inc_x(cpu, e, kSubState);
    B3_JML(lbl::Anim_Advance);
}

} // namespace CODE_B6EF35_ns

int CODE_B6EF35_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6EF35_M0X0", 0xB6EF35, CODE_B6EF35_ns::dash_setup);
}
