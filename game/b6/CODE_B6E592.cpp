// Placement boss, movement step (X from CurrentSpriteSlot, Y = the
// controller slot): below its hop floor ($0BC1 - $0FF5 + the controller's
// $0FF5 negative) the boss hops (sound $59 through the alternative entry,
// target y speed = the controller's $0EF1); the target y speed drops by 4;
// the y speed follows it by a sixteenth (CODE_BFB1CD, index 1); the boss
// moves (Sprite_ApplyVelocity_Map); it is held on its side of the placement's
// target x $1491 (x := $1491 when ($1491 >= x) XOR the flip bit); on reaching
// or passing the pacing turn point $0FC1 in the direction of $0F25 it turns
// ($0F25 negative: $0040 and the point + 12, else $FFC0 and the point - 12);
// then Player_GetIndexOffset_Far, and the random step CODE_BFFA4D unless
// (x + FrameCounter) AND 3 is 0 (A = 0 then). RTS with X = the boss's slot.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they end before $B6:E61D (the rest up to it stays
// unlisted).
//
// precision: effect
//
//   $B6:E592  A6 82        LDX $82
//   $B6:E594  BC ED 0D     LDY $0DED,X
//   $B6:E597  BD C1 0B     LDA $0BC1,X
//   $B6:E59A  38           SEC
//   $B6:E59B  FD F5 0F     SBC $0FF5,X
//   $B6:E59E  18           CLC
//   $B6:E59F  79 F5 0F     ADC $0FF5,Y
//   $B6:E5A2  10 0D        BPL $E5B1
//   $B6:E5A4  A9 59 00     LDA #$0059
//   $B6:E5A7  22 F6 FA BF  JSL $BF:FAF6
//   $B6:E5AB  B9 F1 0E     LDA $0EF1,Y
//   $B6:E5AE  9D 8D 0F     STA $0F8D,X
//   $B6:E5B1  BD 8D 0F     LDA $0F8D,X
//   $B6:E5B4  38           SEC
//   $B6:E5B5  E9 04 00     SBC #$0004
//   $B6:E5B8  9D 8D 0F     STA $0F8D,X
//   $B6:E5BB  A9 01 00     LDA #$0001
//   $B6:E5BE  22 CD B1 BF  JSL $BF:B1CD
//   $B6:E5C2  20 90 93     JSR $9390
//   $B6:E5C5  A6 82        LDX $82
//   $B6:E5C7  BD 91 14     LDA $1491,X
//   $B6:E5CA  DD 19 0B     CMP $0B19,X
//   $B6:E5CD  6A           ROR A
//   $B6:E5CE  4A           LSR A
//   $B6:E5CF  5D 69 0C     EOR $0C69,X
//   $B6:E5D2  0A           ASL A
//   $B6:E5D3  10 06        BPL $E5DB
//   $B6:E5D5  BD 91 14     LDA $1491,X
//   $B6:E5D8  9D 19 0B     STA $0B19,X
//   $B6:E5DB  BD 19 0B     LDA $0B19,X
//   $B6:E5DE  DD C1 0F     CMP $0FC1,X
//   $B6:E5E1  F0 06        BEQ $E5E9
//   $B6:E5E3  6A           ROR A
//   $B6:E5E4  5D 25 0F     EOR $0F25,X
//   $B6:E5E7  10 1C        BPL $E605
//   $B6:E5E9  A9 40 00     LDA #$0040
//   $B6:E5EC  A0 0C 00     LDY #$000C
//   $B6:E5EF  3C 25 0F     BIT $0F25,X
//   $B6:E5F2  30 06        BMI $E5FA
//   $B6:E5F4  A9 C0 FF     LDA #$FFC0
//   $B6:E5F7  A0 F4 FF     LDY #$FFF4
//   $B6:E5FA  9D 25 0F     STA $0F25,X
//   $B6:E5FD  98           TYA
//   $B6:E5FE  18           CLC
//   $B6:E5FF  7D C1 0F     ADC $0FC1,X
//   $B6:E602  9D C1 0F     STA $0FC1,X
//   $B6:E605  22 9C 9B 80  JSL $80:9B9C
//   $B6:E609  BD 19 0B     LDA $0B19,X
//   $B6:E60C  18           CLC
//   $B6:E60D  65 28        ADC $28
//   $B6:E60F  29 03 00     AND #$0003
//   $B6:E612  F0 04        BEQ $E618
//   $B6:E614  22 4D FA BF  JSL $BF:FA4D
//   $B6:E618  60           RTS
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6E592_ns {

using namespace boss_iii;

inline constexpr uint16_t kBaseY = wram::SpriteSeriesGrowth; // $0FF5: base y (the controller: sink depth)

KIT_EFFECT_BODY(move) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, kCur);
    ldy_x(cpu, e, kCtrl);
    lda_x(cpu, e, kY);
    sec(cpu, e);
    sbc_x(cpu, e, kBaseY);
    clc(cpu, e);
    adc_y(cpu, e, kBaseY);
    if (!branch(cpu, e, !cpu->flag_n)) { // below the hop floor: hop
        lda_imm(cpu, e, 0x0059);
        B3_JSL(lbl::Sound_QueueSFX_Alt_Far);
        lda_y(cpu, e, kYSpeed);
        sta_x(cpu, e, kYTarget);
    }
    lda_x(cpu, e, kYTarget);
    sec(cpu, e);
    sbc_imm(cpu, e, 0x0004);
    sta_x(cpu, e, kYTarget);
    lda_imm(cpu, e, 0x0001);
    B3_JSL(lbl::CODE_BFB1CD);
    B3_JSR(lbl::Sprite_ApplyVelocity_Map);
    ldx_dp(cpu, e, kCur);
    // The x limit: the comparison's carry into bit 14, against the flip bit.
    lda_x(cpu, e, kW1491);
    cmp_x(cpu, e, kX);
    ror_a(cpu, e);
    lsr_a(cpu, e);
    eor_x(cpu, e, kAttr);
    asl_a(cpu, e);
    if (!branch(cpu, e, !cpu->flag_n)) {
        lda_x(cpu, e, kW1491);
        sta_x(cpu, e, kX);
    }
    // The pacing turn.
    lda_x(cpu, e, kX);
    cmp_x(cpu, e, kTargetX);
    bool turn = branch(cpu, e, cpu->flag_z);
    if (!turn) {
        ror_a(cpu, e);
        eor_x(cpu, e, kXTarget);
        turn = !branch(cpu, e, !cpu->flag_n);
    }
    if (turn) {
        lda_imm(cpu, e, 0x0040);
        ldy_imm(cpu, e, 0x000C);
        bit_x(cpu, e, kXTarget);
        if (!branch(cpu, e, cpu->flag_n)) {
            lda_imm(cpu, e, 0xFFC0);
            ldy_imm(cpu, e, 0xFFF4);
        }
        sta_x(cpu, e, kXTarget);
        tya(cpu, e);
        clc(cpu, e);
        adc_x(cpu, e, kTargetX);
        sta_x(cpu, e, kTargetX);
    }
    B3_JSL(lbl::Player_GetIndexOffset_Far);
    lda_x(cpu, e, kX);
    clc(cpu, e);
    adc_dp(cpu, e, wram::FrameCounter);
    and_imm(cpu, e, 0x0003);
    if (!branch(cpu, e, cpu->flag_z)) B3_JSL(lbl::CODE_BFFA4D);
    B3_RTS();
}

} // namespace CODE_B6E592_ns

int CODE_B6E592_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6E592_M0X0", 0xB6E592, CODE_B6E592_ns::move);
}
