// Barrel cannon movement step: while travelling (bit $0040 of $145D) the
// barrel moves along its axis (bit $0008: vertical) between the limits
// L = home - high byte of $13E9 and R = home + low byte. Only the limit the
// travel speed points to is tested (a speed of 0 counts as positive): past
// it, the position word is set to the limit and the speed is negated. In
// diagonal travel (bit $0010) the other velocity is recomputed from the
// first (negated for horizontal travel, copied for vertical). Then the
// velocities move the barrel (Sprite_ApplyVelocity) and the first velocity
// approaches the speed at index 2 (CODE_BFB21F / CODE_BFB1E5). dp $76
// holds L while a negative speed is tested.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE8F1_ns {

using namespace barrel_cannon;

// One axis: the limit test on the side the speed points to, and the turn.
void axis(RecompCpu* cpu, KitFrame& kf_, uint16_t pos, uint16_t speed) {
    const uint32_t at = kf_.entry_addr;
    charge<0xB9, 0x10>(cpu, kf_);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, speed)));                     // LDA speed,Y
    bool turn;
    if (cpu->flag_n) {
        charge<0xB9, 0xEB, 0x29, 0x85, 0xB9, 0x38, 0xE5, 0x85, 0xB9, 0x38, 0xE5, 0x10>(cpu, kf_);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kExtents)));              // LDA $13E9,Y
        kit_xba(cpu);                                                         // XBA
        kit_and16(cpu, 0x00FF);                                               // AND #$00FF
        kit_wr16(cpu, kit_dp_c(cpu, at, wram::ScratchPosition), cpu->a);      // STA $76
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kHome)));                 // LDA $1375,Y
        kit_sec(cpu);                                                         // SEC
        kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::ScratchPosition))); // SBC $76
        kit_wr16(cpu, kit_dp_c(cpu, at, wram::ScratchPosition), cpu->a);      // STA $76 (L)
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, pos)));                   // LDA pos,Y
        kit_sec(cpu);                                                         // SEC
        kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::ScratchPosition))); // SBC $76
        turn = cpu->flag_n;
        if (turn) {
            charge<0xA5, 0x99>(cpu, kf_);
            kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::ScratchPosition))); // LDA $76
            kit_wr16(cpu, kit_abs_y(cpu, pos), cpu->a);                       // STA pos,Y
        }
    } else {
        charge<0xB9, 0x29, 0x18, 0x79, 0x38, 0xF9, 0x10>(cpu, kf_);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kExtents)));              // LDA $13E9,Y
        kit_and16(cpu, 0x00FF);                                               // AND #$00FF
        kit_clc(cpu);                                                         // CLC
        kit_adc16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kHome)));                 // ADC $1375,Y (R)
        const uint16_t r = cpu->a;
        kit_sec(cpu);                                                         // SEC
        kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y(cpu, pos)));                   // SBC pos,Y
        turn = cpu->flag_n;
        if (turn) {
            charge<0xB9, 0x29, 0x18, 0x79, 0x99>(cpu, kf_);
            kit_lda16(cpu, r);                                                // R again
            kit_wr16(cpu, kit_abs_y(cpu, pos), cpu->a);                       // STA pos,Y
        }
    }
    if (turn) {
        charge<0xB9, 0x49, 0x1A, 0x99>(cpu, kf_);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, speed)));                 // LDA speed,Y
        kit_eor16(cpu, 0xFFFF);                                               // EOR #$FFFF
        kit_inc_a16(cpu);                                                     // INC A
        kit_wr16(cpu, kit_abs_y(cpu, speed), cpu->a);                         // STA speed,Y
    }
}

KIT_EFFECT_BODY(travel_step) {
    const uint32_t at = kf_.entry_addr;
    charge<0xA4, 0xB9, 0x29, 0xC9, 0xF0, 0xC9, 0xF0>(cpu, kf_);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kBits)));                     // LDA $145D,Y
    kit_and16(cpu, 0x0048);                                                   // AND #$0048
    const uint16_t mode = cpu->a;
    if (mode != 0x0040 && mode != 0x0048) {
        kit_cmp16(cpu, 0x0048);                                               // CMP #$0048
        charge<0x60>(cpu, kf_);
        kit_lda16(cpu, mode);
        KIT_RTS(at);                                                          // RTS
    }
    const bool vertical = mode == 0x0048;
    axis(cpu, kf_, vertical ? kYPos : kXPos, vertical ? kYTravelSpeed : kTravelSpeed);
    charge<0xA6, 0xBD, 0x29, 0xF0>(cpu, kf_);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kBits)));                     // LDA $145D,X
    kit_and16(cpu, kDiagonal);                                                // AND #$0010
    if (!cpu->flag_z) {
        if (!vertical) {
            charge<0xBD, 0x49, 0x1A, 0x9D>(cpu, kf_);
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kXSpeed)));           // LDA $0E89,X
            kit_eor16(cpu, 0xFFFF);                                           // EOR #$FFFF
            kit_inc_a16(cpu);                                                 // INC A
            kit_wr16(cpu, kit_abs_x(cpu, kYSpeed), cpu->a);                   // STA $0EF1,X
        } else {
            charge<0xBD, 0x9D>(cpu, kf_);
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kYSpeed)));           // LDA $0EF1,X
            kit_wr16(cpu, kit_abs_x(cpu, kXSpeed), cpu->a);                   // STA $0E89,X
        }
    }
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::Sprite_ApplyVelocity);                                // JSR $B075
    charge<0xA9, 0x20>(cpu, kf_);
    kit_lda16(cpu, 0x0002);                                                   // LDA #$0002
    if (!vertical) {
        KIT_EFFECT_JSR(lbl::CODE_BFB21F);                                     // JSR $B21F
    } else {
        KIT_EFFECT_JSR(lbl::CODE_BFB1E5);                                     // JSR $B1E5
    }
    charge<0x60>(cpu, kf_);
    KIT_RTS(at);                                                              // RTS
}

} // namespace CODE_BFE8F1_ns

int CODE_BFE8F1_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE8F1_M0X0", 0xBFE8F1, CODE_BFE8F1_ns::travel_step); }
