// Every later frame of the patrol state: while the target x speed heads
// left (bit 15 set) the sprite reverses once x - left limit has bit 15 set,
// the left limit being home $1375 - the high byte of $13E9 (kept at DP
// $76, which first holds the extent); heading right (or at 0) it reverses
// once right limit - x has bit 15 set, the right limit being home + the low
// byte of $13E9. Only the target x speed is negated (EOR #$FFFF, INC); x on
// a limit does not reverse. Then gravity, the x-speed approach and the
// ageing of the collision flags, and a jump into terrain collision B, whose
// RTS returns to the dispatcher's caller (X = the slot).
//
// Described by its effect (the steps fix no layout and give no call sites):
// it yields only at its entry, and its calls push the kit's rule return
// addresses.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF280_ns {

constexpr uint16_t kHomeX = 0x1375;   // per-type parameter word: the home x
constexpr uint16_t kExtents = 0x13E9; // per-type parameter word: left extent (high), right extent (low)
constexpr uint16_t kScratch = 0x76;   // DP scratch: the left extent, then the left limit

KIT_EFFECT_BODY(patrol) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::SpriteXTargetSpeed))); // LDA $0F25,Y
    bool reverse;
    if (kit_branch(cpu, e, cpu->flag_n)) {                                          // BMI: heading left
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0xEB, 0x29, 0x85, 0xB9, 0x38, 0xE5, 0x85,
                                                   0xB9, 0xC5, 0x30}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, kExtents)));               // LDA $13E9,Y
        kit_xba(cpu);                                                                // XBA
        kit_and16(cpu, 0x00FF);                                                      // AND #$00FF
        kit_wr16(cpu, kit_dp_c(cpu, e, kScratch), cpu->a);                           // STA $76
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, kHomeX)));                 // LDA $1375,Y
        kit_sec(cpu);                                                                // SEC
        kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, kScratch)));                   // SBC $76
        kit_wr16(cpu, kit_dp_c(cpu, e, kScratch), cpu->a);                           // STA $76
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::SpriteXPos)));       // LDA $0B19,Y
        kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, kScratch)));                   // CMP $76
        reverse = kit_branch(cpu, e, cpu->flag_n);                                   // BMI reverse
        if (!reverse) {
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x80}));                      // BRA tail
            kit_charge_branch(cpu, e);
        }
    } else {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x18, 0x79, 0xD9, 0x10}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, kExtents)));               // LDA $13E9,Y
        kit_and16(cpu, 0x00FF);                                                      // AND #$00FF
        kit_clc(cpu);                                                                // CLC
        kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, kHomeX)));                 // ADC $1375,Y
        kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::SpriteXPos)));       // CMP $0B19,Y
        reverse = !kit_branch(cpu, e, !cpu->flag_n);                                 // BPL tail
    }
    if (reverse) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::SpriteXTargetSpeed))); // LDA $0F25,Y
        kit_eor16(cpu, 0xFFFF);                                                        // EOR #$FFFF
        kit_inc_a16(cpu);                                                              // INC A
        kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteXTargetSpeed), cpu->a);               // STA $0F25,Y
    }
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x20, 0x22, 0x20, 0x4C}));
    KIT_EFFECT_JSR(lbl::CODE_BFB12B);               // gravity
    KIT_EFFECT_JSL(lbl::CODE_BFB18C);               // x speed toward its target
    KIT_EFFECT_JSR(lbl::Sprite_CycleCollisionFlags);
    KIT_JMP(lbl::Sprite_TerrainCollisionB, e);      // its RTS returns for this routine
}

} // namespace CODE_BFF280_ns

int CODE_BFF280_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF280_M0X0", 0xBFF280, CODE_BFF280_ns::patrol);
}
