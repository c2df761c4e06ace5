// Screen-centre arrival hero state: the hero moves by its own speeds
// (Sprite_ApplyVelocity) and animates; once its x lies $80 to $7FFF pixels
// right of the camera x (bit 15 of the difference clear, and of the
// difference minus $80), CODE_BF98F7 releases both heroes, the hero gets
// state $42 and animation $61, and, while the partner takes part (bit 0 of
// GameStateFlags), the partner (slot XOR 6) gets state $43 and animation
// $61 (CODE_BF9C86). Entered by the hero state dispatcher's tail jump; its
// RTL returns into the sprite pass.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name (SEC/SBC and CMP #$80
// with BMI for the two tests, TXA/EOR/TAX for the partner's slot).
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace CODE_BF9C4F_ns {

using namespace wram;

KIT_EFFECT_BODY(centre_arrival) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::Sprite_ApplyVelocity);                            // JSR $B075
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                    // JSL $BE:80E1
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xED, 0x30}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));     // LDA $0B19,X
    kit_sec(cpu);                                                         // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, sprite_slots::CameraX)));   // SBC $088B
    if (cpu->flag_n) {                                                    // BMI: left of the screen
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                      // RTL
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x0080);                                               // CMP #$0080
    if (cpu->flag_n) {                                                    // BMI: not yet at the middle
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                      // RTL
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BF98F7);                                     // JSR $98F7
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, 0x0042);                                               // LDA #$0042
    KIT_EFFECT_JSR(lbl::CODE_BF9C86);                                     // JSR $9C86
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x8A, 0x49, 0xAA, 0xAD, 0x29, 0xF0}));
    kit_txa16(cpu);                                                       // TXA
    kit_eor16(cpu, 0x0006);                                               // EOR #$0006
    kit_tax16(cpu);                                                       // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, GameStateFlags)));          // LDA $0579
    kit_and16(cpu, 0x0001);                                               // AND #$0001
    if (cpu->flag_z) {                                                    // BEQ: the partner takes no part
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                      // RTL
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0043);                                               // LDA #$0043
    KIT_EFFECT_JSR(lbl::CODE_BF9C86);                                     // JSR $9C86
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_BF9C4F_ns

int CODE_BF9C4F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9C4F_M0X0", 0xBF9C4F, CODE_BF9C4F_ns::centre_arrival);
}
