// Barrel cannon firing state: every frame the travel step and the carried
// hero's position; the frame timer $14F9 goes down by one and the barrel
// fires in the frame it turns negative. Firing: bits 0-1 of the active
// hero's HeroFlags cleared, the state goes up by one with a timer of $0020,
// bit 0 of SpritePassFlags cleared for a barrel with bit $0200; the carried
// hero ($152D) gets collision class $00C1 and state $0028, or from a
// destination barrel (bit $0080) the destination entrance (low byte of
// $1561, high byte to AreaReturnEntrance), a progress record for bit $12D9
// unless the destination's level flags at $81:D102 have bit 11, state $002A
// with collision class 1 and the barrel's placement entry marked used; the
// hero's $1375 and $13E9 take the two bytes of $0FC1; sound 4; the flight
// animation (CODE_BFE82F) with the hero as the current sprite; the aim
// snapped to eighths of a turn for bits $0024; the display frame, the launch
// velocity (CODE_BFE887, which leaves DB = $BF), the effect object
// (CODE_BFE634, called from $BF:E622), and the barrel freed for bit $0800.
// $152D is not tested: with 0 the hero-side writes reach slot 0 and the
// record index $FFFE, whose addresses carry into the next bank as on the
// console. Words pushed before a call that returns non-zero stay pushed.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name; the
// call of CODE_BFE634 pushes its documented site's return address.
//
// precision: effect
#include "barrel_cannon.h"
#include "wram/hitbox.h"
#include "wram/level_flow.h"
#include "wram/level_frame.h"

namespace CODE_BFE541_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(firing) {
    const uint32_t at = kf_.entry_addr;
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE8F1);                                         // JSR $E8F1
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE75B);                                         // JSR $E75B
    charge<0xA6, 0xDE, 0x30>(cpu, kf_);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, kTimer));                                   // DEC $14F9,X
    if (!cpu->flag_n) {
        charge<0x6B>(cpu, kf_);
        KIT_RTL(at);                                                          // RTL
    }
    kit_charge_branch(cpu, at);
    charge<0x22>(cpu, kf_);
    KIT_EFFECT_JSL(lbl::Player_GetIndexOffset_Far);                           // JSL $80:9B9C
    charge<0x88, 0x88, 0xB9, 0x29, 0x99, 0xA6, 0xFE, 0xA9, 0x9D, 0xBD, 0x29, 0xF0>(cpu, kf_);
    kit_dey16(cpu);                                                           // DEY
    kit_dey16(cpu);                                                           // DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::HeroFlags)));           // LDA $1699,Y
    kit_and16(cpu, 0xFFFC);                                                   // AND #$FFFC
    kit_wr16(cpu, kit_abs_y(cpu, wram::HeroFlags), cpu->a);                   // STA $1699,Y
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_inc16(cpu, kit_abs_x(cpu, kState));                                   // INC $1029,X
    kit_lda16(cpu, 0x0020);                                                   // LDA #$0020
    kit_wr16(cpu, kit_abs_x(cpu, kTimer), cpu->a);                            // STA $14F9,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kBits)));                     // LDA $145D,X
    kit_and16(cpu, kSetsPassFlag);                                            // AND #$0200
    if (!cpu->flag_z) {
        charge<0xAD, 0x29, 0x8D>(cpu, kf_);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::SpritePassFlags)));   // LDA $1929
        kit_and16(cpu, 0xFFFE);                                               // AND #$FFFE
        kit_wr16(cpu, kit_abs(cpu, wram::SpritePassFlags), cpu->a);           // STA $1929
    }
    charge<0xBC, 0xA9, 0x99, 0xBD, 0x29, 0xD0>(cpu, kf_);
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kCarried)));                  // LDY $152D,X
    kit_lda16(cpu, 0x00C1);                                                   // LDA #$00C1
    kit_wr16(cpu, kit_abs_y(cpu, wram::hitbox::CollisionClass), cpu->a);              // STA $11A1,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kBits)));                     // LDA $145D,X
    kit_and16(cpu, kDestination);                                             // AND #$0080
    if (cpu->flag_z) {
        charge<0xA9, 0x99, 0x80>(cpu, kf_);
        kit_lda16(cpu, 0x0028);                                               // LDA #$0028
        kit_wr16(cpu, kit_abs_y(cpu, kState), cpu->a);                        // STA $1029,Y
    } else {
        charge<0xBD, 0xEB, 0x29, 0x8D, 0xBD, 0x29, 0x88, 0x88, 0x99, 0x5A, 0xDA, 0x0A, 0xAA, 0xBF, 0x29, 0xD0>(cpu, kf_);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kWait)));                 // LDA $1561,X
        kit_xba(cpu);                                                         // XBA
        kit_and16(cpu, 0x00FF);                                               // AND #$00FF
        kit_wr16(cpu, kit_abs(cpu, wram::AreaReturnEntrance), cpu->a);        // STA $0565
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kWait)));                 // LDA $1561,X
        kit_and16(cpu, 0x00FF);                                               // AND #$00FF
        kit_dey16(cpu);                                                       // DEY
        kit_dey16(cpu);                                                       // DEY
        kit_wr16(cpu, kit_abs_y(cpu, wram::HeroExitEntrance), cpu->a);        // STA $1705,Y
        kit_phy16(cpu);                                                       // PHY
        kit_phx16(cpu);                                                       // PHX
        kit_asl_a16(cpu);                                                     // ASL A (carry clear)
        kit_tax16(cpu);                                                       // TAX
        kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81D102)));             // LDA $81:D102,X
        kit_and16(cpu, 0x0800);                                               // AND #$0800
        if (cpu->flag_z) {
            charge<0xA6, 0xBD, 0xF0>(cpu, kf_);
            kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kProgressBit)));      // LDA $12D9,X
            if (!cpu->flag_z) {
                charge<0x22>(cpu, kf_);
                KIT_EFFECT_JSL(lbl::CODE_BCB912);                             // JSL $BC:B912
            }
        }
        charge<0xFA, 0x7A, 0xC8, 0xC8, 0xA9, 0x99, 0xA9, 0x99, 0x5A, 0xDA, 0x22>(cpu, kf_);
        kit_plx16(cpu);                                                       // PLX
        kit_ply16(cpu);                                                       // PLY
        kit_iny16(cpu);                                                       // INY
        kit_iny16(cpu);                                                       // INY
        kit_lda16(cpu, 0x002A);                                               // LDA #$002A
        kit_wr16(cpu, kit_abs_y(cpu, kState), cpu->a);                        // STA $1029,Y
        kit_lda16(cpu, 0x0001);                                               // LDA #$0001
        kit_wr16(cpu, kit_abs_y(cpu, wram::hitbox::CollisionClass), cpu->a);          // STA $11A1,Y
        kit_phy16(cpu);                                                       // PHY
        kit_phx16(cpu);                                                       // PHX
        KIT_EFFECT_JSL(lbl::CODE_BCBC37);                                     // JSL $BC:BC37
        charge<0xFA, 0x7A>(cpu, kf_);
        kit_plx16(cpu);                                                       // PLX
        kit_ply16(cpu);                                                       // PLY
    }
    charge<0xBD, 0xEB, 0x29, 0x99, 0xBD, 0x29, 0x99, 0xA9, 0x20>(cpu, kf_);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kHeroBytes)));                // LDA $0FC1,X
    kit_xba(cpu);                                                             // XBA
    kit_and16(cpu, 0x00FF);                                                   // AND #$00FF
    kit_wr16(cpu, kit_abs_y(cpu, kHome), cpu->a);                             // STA $1375,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kHeroBytes)));                // LDA $0FC1,X
    kit_and16(cpu, 0x00FF);                                                   // AND #$00FF
    kit_wr16(cpu, kit_abs_y(cpu, kExtents), cpu->a);                          // STA $13E9,Y
    kit_lda16(cpu, 0x0004);                                                   // LDA #$0004
    KIT_EFFECT_JSR(lbl::Sound_QueueSFX);                                      // JSR $FB0D
    charge<0xA5, 0x48, 0x98, 0x85, 0x3A, 0x3A, 0x85, 0x20>(cpu, kf_);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDA $82
    kit_pha16(cpu);                                                           // PHA
    kit_tya16(cpu);                                                           // TYA
    kit_wr16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot), cpu->a);        // STA $82
    kit_dec_a16(cpu);                                                         // DEC A
    kit_dec_a16(cpu);                                                         // DEC A
    kit_wr16(cpu, kit_dp_c(cpu, at, wram::HeroIndex), cpu->a);                // STA $84
    KIT_EFFECT_JSR(lbl::CODE_BFE82F);                                         // JSR $E82F
    charge<0x68, 0x85, 0xA6, 0xBD, 0x29, 0xC9, 0xD0>(cpu, kf_);
    kit_pla16(cpu);                                                           // PLA
    kit_wr16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot), cpu->a);        // STA $82
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kBits)));                     // LDA $145D,X
    kit_and16(cpu, 0x0024);                                                   // AND #$0024
    kit_cmp16(cpu, 0x0024);                                                   // CMP #$0024
    if (cpu->flag_z) {
        charge<0xBD, 0x18, 0x69, 0x29, 0x9D>(cpu, kf_);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kAim)));                  // LDA $1491,X
        kit_clc(cpu);                                                         // CLC
        kit_adc16(cpu, 0x0AAA);                                               // ADC #$0AAA
        kit_and16(cpu, 0xE000);                                               // AND #$E000
        kit_wr16(cpu, kit_abs_x(cpu, kAim), cpu->a);                          // STA $1491,X
    }
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE770);                                         // JSR $E770
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE887);                                         // JSR $E887
    charge<0x20>(cpu, kf_);
    KIT_JSR(lbl::CODE_BFE634, 0xBFE622);                                      // JSR $E634
    charge<0xA6, 0xBD, 0x29, 0xF0>(cpu, kf_);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kBits)));                     // LDA $145D,X
    kit_and16(cpu, kFreeAfterFiring);                                         // AND #$0800
    if (!cpu->flag_z) {
        charge<0x22>(cpu, kf_);
        KIT_EFFECT_JSL(lbl::Sprite_Despawn);                                  // JSL $BD:F476
    }
    charge<0x6B>(cpu, kf_);
    KIT_RTL(at);                                                              // RTL
}

} // namespace CODE_BFE541_ns

int CODE_BFE541_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE541_M0X0", 0xBFE541, CODE_BFE541_ns::firing); }
