// Per-frame ground patrol: the left limit is home x $1375 minus the high
// byte of $13E9 (kept in dp $76), the right limit home x plus its low byte;
// moving left (target x speed bit 15 set) the target is negated when bit 15
// of x - left limit is set, otherwise (moving right or standing) when bit 15
// of right limit - x is set. When any bit of $0457 is set in $12A5 and bit
// 12 of GameStateFlags is set, the y speed takes the hop speed $14C5. Then
// gravity (CODE_BFB12B), the x-speed approach (CODE_BFB18C), the ageing of
// the collision flags and a jump to the terrain collision
// (Sprite_TerrainCollisionB), whose RTS returns to the dispatcher's caller
// and which may leave the data bank $81.
//
// Described by its steps without block addresses: it yields only at its
// entry, its calls push the return addresses of their documented sites
// ($BF:FA02, $FA05, $FA09; the jump at $FA0C), and the cycles are those of
// the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF9C5_ns {

using namespace wram;
using namespace wram::sprite_states;

constexpr uint16_t HomeX = TypeParam1375;
constexpr uint16_t Distances = TypeParam13E9;
constexpr uint16_t HopSpeed = TypeParam14C5;

KIT_EFFECT_BODY(patrol_frame) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXTargetSpeed))); // LDA $0F25,Y
    bool turn;
    if (cpu->flag_n) {                                                     // BPL: moving left
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xEB, 0x29, 0x85, 0xB9, 0x38, 0xE5, 0x85, 0xB9, 0xC5, 0x10}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, Distances)));   // LDA $13E9,Y
        kit_xba(cpu);                                                      // XBA
        kit_and16(cpu, 0x00FF);                                            // AND #$00FF
        kit_wr16(cpu, kit_dp_c(cpu, at, StateScratch), cpu->a);            // STA $76
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, HomeX)));       // LDA $1375,Y
        kit_sec(cpu);                                                      // SEC
        kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, StateScratch)));    // SBC $76
        kit_wr16(cpu, kit_dp_c(cpu, at, StateScratch), cpu->a);            // STA $76 (left limit)
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXPos)));  // LDA $0B19,Y
        kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, StateScratch)));    // CMP $76
        turn = cpu->flag_n;                                                // BPL to the hop test
        if (!turn) kit_charge_branch(cpu, at);
    } else {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x18, 0x79, 0xD9, 0x10}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, Distances)));   // LDA $13E9,Y
        kit_and16(cpu, 0x00FF);                                            // AND #$00FF
        kit_clc(cpu);                                                      // CLC
        kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, HomeX)));       // ADC $1375,Y
        kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXPos)));  // CMP $0B19,Y
        turn = cpu->flag_n;                                                // BPL to the hop test
        if (turn) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x80}));           // BRA to the turn
            kit_charge_branch(cpu, at);
        } else {
            kit_charge_branch(cpu, at);
        }
    }
    if (turn) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXTargetSpeed))); // LDA $0F25,Y
        kit_eor16(cpu, 0xFFFF);                                            // EOR #$FFFF
        kit_inc_a16(cpu);                                                  // INC A
        kit_wr16(cpu, kit_abs_y(cpu, SpriteXTargetSpeed), cpu->a);         // STA $0F25,Y
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteCollisionFlags))); // LDA $12A5,Y
    kit_and16(cpu, 0x0457);                                                // AND #$0457
    if (cpu->flag_z) {                                                     // BEQ
        kit_charge_branch(cpu, at);
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, GameStateFlags)));       // LDA $0579
        kit_and16(cpu, 0x1000);                                            // AND #$1000
        if (cpu->flag_z) {                                                 // BEQ
            kit_charge_branch(cpu, at);
        } else {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x99}));
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, HopSpeed)));  // LDA $14C5,Y
            kit_wr16(cpu, kit_abs_y(cpu, SpriteYSpeed), cpu->a);           // STA $0EF1,Y
        }
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFFA02);                                   // JSR $B12B
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB18C, 0xBFFA05);                                   // JSL $BF:B18C
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFFA09);                    // JSR $A89A
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::Sprite_TerrainCollisionB, 0xBFFA0C);                      // JMP $FB7F
}

} // namespace CODE_BFF9C5_ns

int CODE_BFF9C5_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF9C5_M0X0", 0xBFF9C5, CODE_BFF9C5_ns::patrol_frame);
}
