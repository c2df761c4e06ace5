// Contact reaction of a hero's attack: the overlap search (CODE_BBA58D) with
// the caller's mask finds the struck sprite; heroes, entrance $68 and the
// entrances from $E0, and a non-zero ContactEffectCount end it. A listed
// enemy type (CODE_B8808E) first gets a second effect sprite spawned as the
// current sprite ($B5:F463; a failed spawn ends the reaction), animation
// $190, and the hero's position; ContactEffectCount goes up. Then the
// struck sprite's event 1 with the hero as its source, hero word $16E5 = 2,
// the impact effect ($B5:884B), SpritePassFlags $FFFE and a new hit chain
// (HitChainCount 0, CODE_BFFA68). Without an overlap it returns through the
// RTL of CODE_B88000. Described by its effect: it yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/effects_records.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_B88001_ns {

using namespace wram;

inline uint16_t dp_word(RecompCpu* cpu, uint32_t at, uint16_t off) {
    kit_charge_dp(cpu, at);
    return kit_rd16(cpu, kit_dp(cpu, off));
}

KIT_EFFECT_BODY(reaction) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x90}));
    KIT_EFFECT_JSL(lbl::CODE_BBA58D);                                  // JSL $BB:A58D
    if (!cpu->flag_c) {                                                // BCC $8000: nothing overlaps
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_B88000, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0x30}));
    kit_lda16(cpu, dp_word(cpu, at, hitbox::OtherSpriteSlot));         // LDA $88
    kit_cmp16(cpu, 0x0006);                                            // CMP #$0006
    if (cpu->flag_n) {                                                 // BMI: a hero
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xB0}));
    kit_lda16(cpu, dp_word(cpu, at, EntranceNumber));                  // LDA $3E
    kit_cmp16(cpu, 0x00E0);                                            // CMP #$00E0
    if (cpu->flag_c) {                                                 // BCS: $E0 and above
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0068);                                            // CMP #$0068
    if (cpu->flag_z) {                                                 // BEQ: entrance $68
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAF, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, ContactEffectCount));                 // LDA $7F:3775
    if (!cpu->flag_z) {                                                // BNE: effects are off
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0xB0}));
    KIT_EFFECT_JSR(lbl::CODE_B8808E);                                  // JSR $808E
    if (!cpu->flag_c) {                                                // BCS strike not taken: listed type
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x48, 0xA5, 0x85, 0xA0, 0x22, 0x68, 0x85, 0xB0}));
        kit_lda16(cpu, dp_word(cpu, at, CurrentSpriteSlot));           // LDA $82
        kit_pha16(cpu);                                                // PHA
        kit_lda16(cpu, dp_word(cpu, at, hitbox::OtherSpriteSlot));     // LDA $88
        kit_charge_dp(cpu, at);
        kit_wr16(cpu, kit_dp(cpu, CurrentSpriteSlot), cpu->a);         // STA $82
        kit_ldy16(cpu, 0xF463);                                        // LDY #$F463
        KIT_EFFECT_JSL(lbl::CODE_B5804C);                              // JSL $B5:804C
        kit_pla16(cpu);                                                // PLA
        kit_charge_dp(cpu, at);
        kit_wr16(cpu, kit_dp(cpu, CurrentSpriteSlot), cpu->a);         // STA $82
        if (cpu->flag_c) {                                             // BCS: the spawn failed
            kit_charge_branch(cpu, at);
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
            KIT_RTL(at);
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAF, 0x1A, 0x8F, 0xA9, 0x22}));
        kit_lda16(cpu, kit_rd16(cpu, ContactEffectCount));             // LDA $7F:3775
        kit_inc_a16(cpu);                                              // INC A
        kit_wr16(cpu, ContactEffectCount, cpu->a);                     // STA $7F:3775
        kit_lda16(cpu, 0x0190);                                        // LDA #$0190
        KIT_EFFECT_JSL(lbl::CODE_BE802F);                              // JSL $BE:802F
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xA9, 0x9D, 0xA9, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D}));
        kit_ldx16(cpu, dp_word(cpu, at, SpawnedSpriteSlot));           // LDX $86
        kit_ldy16(cpu, dp_word(cpu, at, CurrentSpriteSlot));           // LDY $82
        kit_lda16(cpu, 0x0900);                                        // LDA #$0900
        kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);           // STA $0EF1,X
        kit_lda16(cpu, 0x000C);                                        // LDA #$000C
        kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);            // STA $1029,X
        kit_charge_page_cross(cpu, at, SpriteXPos, cpu->y);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, SpriteXPos)));     // LDA $0B19,Y
        kit_wr16(cpu, kit_abs_x(cpu, SpriteHomeX), cpu->a);            // STA $0FC1,X
        kit_charge_page_cross(cpu, at, SpriteYPos, cpu->y);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, SpriteYPos)));     // LDA $0BC1,Y
        kit_wr16(cpu, kit_abs_x(cpu, SpriteHomeY), cpu->a);            // STA $0FF5,X
    } else {
        kit_charge_branch(cpu, at);
    }
    // The strike.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0xA5, 0x99, 0xA4, 0xA9, 0x99, 0xA0, 0x22}));
    kit_ldy16(cpu, dp_word(cpu, at, hitbox::OtherSpriteSlot));         // LDY $88
    kit_lda16(cpu, 0x0001);                                            // LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, SpriteEvent), cpu->a);                // STA $1595,Y
    kit_lda16(cpu, dp_word(cpu, at, CurrentSpriteSlot));               // LDA $82
    kit_wr16(cpu, kit_abs_y(cpu, SpriteEventSource), cpu->a);          // STA $15C9,Y
    kit_ldy16(cpu, dp_word(cpu, at, HeroIndex));                       // LDY $84
    kit_lda16(cpu, 0x0002);                                            // LDA #$0002
    kit_wr16(cpu, kit_abs_y(cpu, HeroAction), cpu->a);                 // STA $16E5,Y
    kit_ldy16(cpu, 0x884B);                                            // LDY #$884B
    KIT_EFFECT_JSL(lbl::CODE_B5802F);                                  // JSL $B5:802F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x9C, 0x22, 0x6B}));
    kit_lda16(cpu, 0xFFFE);                                            // LDA #$FFFE
    kit_wr16(cpu, kit_abs(cpu, SpritePassFlags), cpu->a);              // STA $1929
    kit_wr16(cpu, kit_abs(cpu, HitChainCount), 0);                     // STZ $1E17
    KIT_EFFECT_JSL(lbl::CODE_BFFA68);                                  // JSL $BF:FA68
    KIT_RTL(at);                                                       // RTL
}

} // namespace CODE_B88001_ns

int CODE_B88001_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B88001_M0X0", 0xB88001, CODE_B88001_ns::reaction);
}
