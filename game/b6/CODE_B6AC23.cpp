// Line-guided platform, state 0: waits until the active hero is to its
// right or less than 256 pixels to its left (platform x - hero x borrows or
// is below $0100). Then it despawns the first other sprite of its own type
// found in the slots 6 to $34 (CurrentSpriteSlot pointing at it for that
// call), passes to state 1 and, for a platform with fuel ($14F9,X not 0),
// sets the gauge to level 3 (rise delay 0, blink 1), FuelCounter to $4000
// and loads the level's palette (CODE_B6B035); last it clears both speeds
// and the landing index and copies GameStateFlags into $0DED,X.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/line_platform.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_B6AC23_ns {

using namespace wram;
using namespace wram::line_platform;

KIT_EFFECT_BODY(wait_for_hero) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6AC23);                     // JSL Player_GetIndexOffset_Far
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xF9, 0x90}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteXPos)));             // LDA $0B19,X
    kit_sec(cpu);                                                          // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXPos)));      // SBC $0B19,Y
    if (cpu->flag_c) {                                                     // BCC near
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0x90}));
        kit_cmp16(cpu, 0x0100);                                            // CMP #$0100
        if (cpu->flag_c) {                                                 // BCC near
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
            KIT_RTL(0xB6AC8C);
        }
    }
    kit_charge_branch(cpu, at);

    // One platform of the type at a time: the first other one found goes.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xA0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteType)));             // LDA $0D45,X
    kit_ldy16(cpu, 0x0006);                                                // LDY #6
    for (;;) {                                                             // offsets 6 to $34, once
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC4, 0xF0}));
        kit_cpy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot))); // CPY $82
        bool found = false;
        if (cpu->flag_z) {
            kit_charge_branch(cpu, at);                                    // BEQ next
        } else {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xD9, 0xD0}));
            kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteType))); // CMP $0D45,Y
            found = cpu->flag_z;
            if (!found) kit_charge_branch(cpu, at);                        // BNE next
        }
        if (found) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDA, 0x84, 0x22}));
            kit_phx16(cpu);                                                // PHX
            kit_wr16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot), cpu->y);   // STY $82
            KIT_JSL(lbl::Sprite_Despawn, 0xB6AC49);                        // JSL Sprite_Despawn
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFA, 0x86, 0x80}));
            kit_plx16(cpu);                                                // PLX
            kit_wr16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot), cpu->x);   // STX $82
            kit_charge_branch(cpu, at);                                    // BRA done
            break;
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xC0, 0x90}));
        kit_iny16(cpu);                                                    // INY
        kit_iny16(cpu);                                                    // INY
        kit_cpy16(cpu, 0x0035);                                            // CPY #$0035
        if (!cpu->flag_c) {
            kit_charge_branch(cpu, at);                                    // BCC loop
            continue;
        }
        break;
    }

    // State 1; the gauge of a platform with fuel.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xFE, 0xA6, 0xBD, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                           // INC $1029,X
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, FuelUse)));                // LDA $14F9,X
    if (!cpu->flag_z) {                                                    // BEQ no fuel
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x8D, 0x20}));
        kit_lda16(cpu, 0x0003);                                            // LDA #3
        kit_wr16(cpu, kit_abs_x(cpu, GaugeLevel), cpu->a);                 // STA $116D,X
        kit_wr16(cpu, kit_abs_x(cpu, GaugeRiseDelay), 0);                  // STZ $1105,X
        kit_lda16(cpu, 0x0001);                                            // LDA #1
        kit_wr16(cpu, kit_abs_x(cpu, GaugeBlink), cpu->a);                 // STA $1139,X
        kit_lda16(cpu, 0x4000);                                            // LDA #$4000
        kit_wr16(cpu, kit_abs(cpu, FuelCounter), cpu->a);                  // STA $1E1B
        KIT_JSR(lbl::CODE_B6B035, 0xB6AC7A);                               // JSR CODE_B6B035
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x9E, 0xAD, 0x9D, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), 0);                        // STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), 0);                        // STZ $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, LandingIndex), 0);                        // STZ $14C5,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, GameStateFlags)));           // LDA $0579
    kit_wr16(cpu, kit_abs_x(cpu, FlagsCopy), cpu->a);                      // STA $0DED,X
    KIT_RTL(0xB6AC8C);
}

} // namespace CODE_B6AC23_ns

int CODE_B6AC23_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AC23_M0X0", 0xB6AC23, CODE_B6AC23_ns::wait_for_hero);
}
