// Animal-buddy token floating state: the hitbox and the contact test with
// the active hero (mask $0041); on contact it continues in the collection
// CODE_B683D2 and nothing else runs. Otherwise the animation tick, and on
// frames whose counter's low four bits are 0 an effect sprite (init
// script $B5:8C5F in the slots $1E-$32) moved by two random offsets
// ((random AND $1F) - 8, from -8 to +23); then the off-screen check. RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "buddy_token.h"

namespace CODE_B68384_ns {

using namespace buddy_token;

KIT_EFFECT_BODY(floating) {
    const uint32_t at = kf_.entry_addr;
    charge<0x22>(cpu, kf_);
    KIT_EFFECT_JSL(lbl::Sprite_ComputeHitbox);                              // JSL $BB:A4D5
    charge<0xA9, 0x22, 0xB0>(cpu, kf_);
    kit_lda16(cpu, 0x0041);                                                 // LDA #$0041
    KIT_EFFECT_JSL(lbl::CODE_BBA574);                                       // JSL $BB:A574
    if (cpu->flag_c) {
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_B683D2, at);                                      // BCS $83D2
    }
    charge<0x22>(cpu, kf_);
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                      // JSL $BE:80E1
    charge<0xA5, 0x29, 0xD0>(cpu, kf_);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::FrameCounter)));   // LDA $28
    kit_and16(cpu, 0x000F);                                                 // AND #$000F
    if (cpu->flag_z) {
        charge<0xA0, 0x22, 0xB0>(cpu, kf_);
        kit_ldy16(cpu, 0x8C5F);                                             // LDY #$8C5F
        KIT_EFFECT_JSL(lbl::CODE_B5801C);                                   // JSL $B5:801C
        if (!cpu->flag_c) {
            charge<0xA4, 0xA6>(cpu, kf_);
            kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::SpawnedSpriteSlot))); // LDY $86
            kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
            for (uint16_t w : {kX1, wram::SpriteYPos}) {                      // x, then y
                charge<0x22, 0x29, 0x38, 0xE9, 0x18, 0x79, 0x99>(cpu, kf_);
                KIT_EFFECT_JSL(lbl::CODE_BFFA4D);                           // JSL $BF:FA4D
                kit_and16(cpu, 0x001F);                                     // AND #$001F
                kit_sec(cpu);                                               // SEC
                kit_sbc16(cpu, 0x0008);                                     // SBC #$0008
                kit_clc(cpu);                                               // CLC
                kit_adc16(cpu, kit_rd16(cpu, kit_abs_y(cpu, w)));           // ADC w,Y
                kit_wr16(cpu, kit_abs_y(cpu, w), cpu->a);                   // STA w,Y
            }
        } else {
            kit_charge_branch(cpu, at);
        }
    } else {
        kit_charge_branch(cpu, at);
    }
    charge<0x22>(cpu, kf_);
    KIT_EFFECT_JSL(lbl::CODE_BDF4DF);                                       // JSL $BD:F4DF
    charge<0x6B>(cpu, kf_);
    KIT_RTL(at);                                                            // RTL
}

} // namespace CODE_B68384_ns

int CODE_B68384_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B68384_M0X0", 0xB68384, CODE_B68384_ns::floating); }
