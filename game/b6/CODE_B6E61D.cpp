// Placement boss, spawn on request (JSR with X = the boss's slot): when bit
// 15 of $1375 requests a child, one is created from the init script that the
// controller's $145D names (CODE_B5804C; on failure nothing changes and the
// request stays). Then $1375 = (its bits 0-14) - 1, the draw order is placed
// (CODE_B6E775), sound $67 is requested, the child gets the boss's
// controller, and it is thrown: with the hero ahead of the boss's facing
// and at least 48 pixels from the child, x speed 8 x (hero x - child x)
// (dp $4C the difference, $4E its size, $50 = 0); otherwise the fixed step
// $0030 (flip bit set) or $FFD0, x speed 8 x that, animation rate $0180 and
// $50 = 1. The child turns ($14F9 shifted left, flip bit toggled) when bit 13
// of $4C differs from $50, and gets the y speed $01C0.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they end before $B6:E6B6 (the rest up to it stays
// unlisted).
//
// precision: effect
//
//   $B6:E61D  BD 75 13     LDA $1375,X
//   $B6:E620  10 0D        BPL $E62F
//   $B6:E622  BC ED 0D     LDY $0DED,X
//   $B6:E625  B9 5D 14     LDA $145D,Y
//   $B6:E628  A8           TAY
//   $B6:E629  22 4C 80 B5  JSL $B5:804C
//   $B6:E62D  90 01        BCC $E630
//   $B6:E62F  60           RTS
//   $B6:E630  A6 82        LDX $82
//   $B6:E632  BD 75 13     LDA $1375,X
//   $B6:E635  29 FF 7F     AND #$7FFF
//   $B6:E638  3A           DEC A
//   $B6:E639  9D 75 13     STA $1375,X
//   $B6:E63C  20 75 E7     JSR $E775
//   $B6:E63F  A9 67 00     LDA #$0067
//   $B6:E642  22 09 FB BF  JSL $BF:FB09
//   $B6:E646  A6 86        LDX $86
//   $B6:E648  A4 82        LDY $82
//   $B6:E64A  B9 ED 0D     LDA $0DED,Y
//   $B6:E64D  9D ED 0D     STA $0DED,X
//   $B6:E650  22 9C 9B 80  JSL $80:9B9C
//   $B6:E654  64 50        STZ $50
//   $B6:E656  B9 19 0B     LDA $0B19,Y
//   $B6:E659  38           SEC
//   $B6:E65A  FD 19 0B     SBC $0B19,X
//   $B6:E65D  85 4C        STA $4C
//   $B6:E65F  10 04        BPL $E665
//   $B6:E661  49 FF FF     EOR #$FFFF
//   $B6:E664  1A           INC A
//   $B6:E665  85 4E        STA $4E
//   $B6:E667  A4 82        LDY $82
//   $B6:E669  B9 69 0C     LDA $0C69,Y
//   $B6:E66C  0A           ASL A
//   $B6:E66D  45 4C        EOR $4C
//   $B6:E66F  10 07        BPL $E678
//   $B6:E671  A5 4E        LDA $4E
//   $B6:E673  C9 30 00     CMP #$0030
//   $B6:E676  B0 17        BCS $E68F
//   $B6:E678  E6 50        INC $50
//   $B6:E67A  B9 69 0C     LDA $0C69,Y
//   $B6:E67D  0A           ASL A
//   $B6:E67E  0A           ASL A
//   $B6:E67F  A9 D0 FF     LDA #$FFD0
//   $B6:E682  90 03        BCC $E687
//   $B6:E684  A9 30 00     LDA #$0030
//   $B6:E687  85 4C        STA $4C
//   $B6:E689  A9 80 01     LDA #$0180
//   $B6:E68C  9D 39 11     STA $1139,X
//   $B6:E68F  A5 4C        LDA $4C
//   $B6:E691  0A           ASL A
//   $B6:E692  0A           ASL A
//   $B6:E693  0A           ASL A
//   $B6:E694  9D 89 0E     STA $0E89,X
//   $B6:E697  A5 50        LDA $50
//   $B6:E699  69 00 00     ADC #$0000
//   $B6:E69C  4A           LSR A
//   $B6:E69D  90 0C        BCC $E6AB
//   $B6:E69F  1E F9 14     ASL $14F9,X
//   $B6:E6A2  BD 69 0C     LDA $0C69,X
//   $B6:E6A5  49 00 40     EOR #$4000
//   $B6:E6A8  9D 69 0C     STA $0C69,X
//   $B6:E6AB  A9 C0 01     LDA #$01C0
//   $B6:E6AE  9D F1 0E     STA $0EF1,X
//   $B6:E6B1  60           RTS
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6E61D_ns {

using namespace boss_iii;

inline constexpr uint16_t kDiff = kPtr;          // dp $4C: hero x - child x, then the step
inline constexpr uint16_t kSize = kPtr + 2;      // dp $4E: its magnitude
inline constexpr uint16_t kFixed = kPtr + 4;     // dp $50: 1 on the fixed-step path

KIT_EFFECT_BODY(spawn) {
    const uint32_t e = kf_.entry_addr;
    lda_x(cpu, e, kW1375);
    if (branch(cpu, e, !cpu->flag_n)) B3_RTS();
    ldy_x(cpu, e, kCtrl);
    lda_y(cpu, e, kW145D);
    tay(cpu, e);
    B3_JSL(lbl::CODE_B5804C);
    if (!branch(cpu, e, !cpu->flag_c)) B3_RTS();
    ldx_dp(cpu, e, kCur);
    lda_x(cpu, e, kW1375);
    and_imm(cpu, e, 0x7FFF);
    dec_a(cpu, e);
    sta_x(cpu, e, kW1375);
    B3_JSR(lbl::CODE_B6E775);
    lda_imm(cpu, e, 0x0067);
    B3_JSL(lbl::Sound_QueueSFX_Far);
    ldx_dp(cpu, e, kSpawned);
    ldy_dp(cpu, e, kCur);
    lda_y(cpu, e, kCtrl);
    sta_x(cpu, e, kCtrl);
    B3_JSL(lbl::Player_GetIndexOffset_Far);
    stz_dp(cpu, e, kFixed);
    lda_y(cpu, e, kX);
    sec(cpu, e);
    sbc_x(cpu, e, kX);
    sta_dp(cpu, e, kDiff);
    if (!branch(cpu, e, !cpu->flag_n)) {
        eor_imm(cpu, e, 0xFFFF);
        inc_a(cpu, e);
    }
    sta_dp(cpu, e, kSize);
    ldy_dp(cpu, e, kCur);
    lda_y(cpu, e, kAttr);
    asl_a(cpu, e);
    eor_dp(cpu, e, kDiff);
    bool aimed = false;
    if (!branch(cpu, e, !cpu->flag_n)) { // the hero ahead of the boss's facing
        lda_dp(cpu, e, kSize);
        cmp_imm(cpu, e, 0x0030);
        aimed = branch(cpu, e, cpu->flag_c);
    }
    if (!aimed) {
        inc_dp(cpu, e, kFixed);
        lda_y(cpu, e, kAttr);
        asl_a(cpu, e);
        asl_a(cpu, e);
        lda_imm(cpu, e, 0xFFD0);
        if (!branch(cpu, e, !cpu->flag_c)) lda_imm(cpu, e, 0x0030);
        sta_dp(cpu, e, kDiff);
        lda_imm(cpu, e, 0x0180);
        sta_x(cpu, e, kW1139);
    }
    lda_dp(cpu, e, kDiff);
    asl_a(cpu, e);
    asl_a(cpu, e);
    asl_a(cpu, e); // C = bit 13 of the step
    sta_x(cpu, e, kXSpeed);
    lda_dp(cpu, e, kFixed);
    adc_imm(cpu, e, 0x0000);
    lsr_a(cpu, e);
    if (!branch(cpu, e, !cpu->flag_c)) { // bit 13 differs from $50: the child turns
        asl_x(cpu, e, kW14F9);
        lda_x(cpu, e, kAttr);
        eor_imm(cpu, e, 0x4000);
        sta_x(cpu, e, kAttr);
    }
    lda_imm(cpu, e, 0x01C0);
    sta_x(cpu, e, kYSpeed);
    B3_RTS();
}

} // namespace CODE_B6E61D_ns

int CODE_B6E61D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6E61D_M0X0", 0xB6E61D, CODE_B6E61D_ns::spawn);
}
