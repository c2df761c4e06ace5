// Lives display, show: when LivesDisplaySlot is 0, makes room for a sprite
// (CODE_BF8148), spawns the display with the initialisation script
// at $B5:E62B (CODE_B5804C), keeps SpawnedSpriteSlot in LivesDisplaySlot (the
// spawn's carry is not tested: a failed spawn leaves the stale slot there,
// as the console does), gives the display the palette field of the first
// hero's attribute word, or palette 1 while sprite palette slot 1 holds an
// id from $849A to $8511, sets LivesShown = LivesCounter and clears the
// display's count, loss mark and link. Any other LivesDisplaySlot (a
// negative one included) is returned at once. Returns X = LivesDisplaySlot.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"
#include "wram/vblank_hud.h"

namespace CODE_B6A804_ns {

using namespace wram;
using sprite_slots::PaletteIds;
using sprite_states::TypeParam1375;
using sprite_states::TypeParam13E9;
using sprite_states::TypeParam14F9;

constexpr uint16_t kHeroAttributes = SpriteAttributes + 2; // slot offset 2, the first hero
constexpr uint16_t kPaletteSlot1Id = PaletteIds + 2;

KIT_EFFECT_BODY(lives_show) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAE, 0xD0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, LivesDisplaySlot)));        // LDX LivesDisplaySlot
    if (!cpu->flag_z) {                                                   // BNE done
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BF8148);                                     // JSL CODE_BF8148
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xE62B);                                               // LDY #$E62B
    KIT_EFFECT_JSL(lbl::CODE_B5804C);                                     // JSL CODE_B5804C
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x8E, 0xAD, 0xAC, 0xC0, 0x90}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, SpawnedSpriteSlot)));  // LDX $86
    kit_wr16(cpu, kit_abs(cpu, LivesDisplaySlot), cpu->x);                // STX LivesDisplaySlot
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, kHeroAttributes)));         // LDA $0C6B
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, kPaletteSlot1Id)));         // LDY $1AD5
    kit_cpy16(cpu, 0x849A);                                               // CPY #$849A
    if (cpu->flag_c) {                                                    // BCC keep
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC0, 0xB0}));
        kit_cpy16(cpu, 0x8512);                                           // CPY #$8512
        if (!cpu->flag_c) {                                               // BCS keep
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
            kit_lda16(cpu, 0x0200);                                       // LDA #$0200 (palette 1)
        } else {
            kit_charge_branch(cpu, at);
        }
    } else {
        kit_charge_branch(cpu, at);
    }
    // The palette field of the chosen source, every other bit of its own.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x29, 0x85, 0xBD, 0x29, 0x05, 0x9D}));
    kit_and16(cpu, 0x0E00);                                               // AND #$0E00
    const uint16_t field = cpu->a;
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes))); // LDA $0C69,X
    kit_and16(cpu, 0xF1FF);                                               // AND #$F1FF
    kit_ora16(cpu, field);                                                // ORA (the field)
    kit_wr16(cpu, kit_abs_x(cpu, SpriteAttributes), cpu->a);              // STA $0C69,X
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x9E, 0x9E, 0x9E, 0x6B}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, LivesCounter)));            // LDA LivesCounter
    kit_wr16(cpu, kit_abs(cpu, LivesShown), cpu->a);                      // STA LivesShown
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam1375), 0);                      // STZ $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam13E9), 0);                      // STZ $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam14F9), 0);                      // STZ $14F9,X
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6A804_ns

int CODE_B6A804_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A804_M0X0", 0xB6A804, CODE_B6A804_ns::lives_show);
}
