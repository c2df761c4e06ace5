// Shared tail of the walk-in entries:
//   1. DP $82 XOR 6 (the partner), its set-up for entry kind 1
//      (CODE_80855D), the entrance's extra sprite (CODE_8088F8);
//   2. Y = the active hero's slot (Player_GetIndexOffset), X = Y XOR 6;
//   3. $1375 + Y = the walk length (CODE_808894);
//   4. the active hero's X -= $40, the partner's X = that - $1C (16-bit, no
//      clamp); both X speeds $0100 and Y speeds 0;
//   5. display priority 2 (bits 12-13 of $0C69) for the hero, the partner
//      and, when the hero's mount word is not 0, the mount in that slot;
//   6. SpritePassFlags = 1 (the camera held still).
// The partner slot gets its words even when the partner takes no part.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_80881E_ns {

using namespace wram;

constexpr uint16_t kWalkLength = 0x1375; // slot word: here the active hero's walk in frames

// Priority 2: ($0C69 + slot AND $CFFF) OR $2000.
static void priority_two(RecompCpu* cpu, uint32_t at, uint16_t slot) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x09, 0x99}));
    const uint32_t ea = (kit_abs(cpu, SpriteAttributes) + slot) & 0xFFFFFF;
    kit_lda16(cpu, kit_rd16(cpu, ea));                                    // LDA $0C69,slot
    kit_and16(cpu, 0xCFFF);                                               // AND #$CFFF
    kit_ora16(cpu, 0x2000);                                               // ORA #$2000
    kit_wr16(cpu, ea, cpu->a);                                            // STA $0C69,slot
}

KIT_EFFECT_BODY(walk_in_tail) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0xA9, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDA $82
    kit_eor16(cpu, 0x0006);                                               // EOR #$0006
    kit_wr16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot), cpu->a);          // STA $82
    kit_lda16(cpu, 0x0001);                                               // LDA #$0001
    KIT_EFFECT_JSR(lbl::CODE_80855D);                                     // JSR $855D
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_8088F8);                                     // JSR $88F8
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::Player_GetIndexOffset);                           // JSR Player_GetIndexOffset
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x98, 0x49, 0xAA, 0x20}));
    kit_tya16(cpu);                                                       // TYA
    kit_eor16(cpu, 0x0006);                                               // EOR #$0006
    kit_tax16(cpu);                                                       // TAX
    KIT_EFFECT_JSR(lbl::CODE_808894);                                     // JSR $8894
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x99, 0xB9, 0x38, 0xE9, 0x99, 0x38, 0xE9, 0x9D}));
    kit_wr16(cpu, kit_abs_y(cpu, kWalkLength), cpu->a);                   // STA $1375,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXPos)));     // LDA $0B19,Y
    kit_sec(cpu);                                                         // SEC
    kit_sbc16(cpu, 0x0040);                                               // SBC #$0040
    kit_wr16(cpu, kit_abs_y(cpu, SpriteXPos), cpu->a);                    // STA $0B19,Y
    kit_sec(cpu);                                                         // SEC
    kit_sbc16(cpu, 0x001C);                                               // SBC #$001C
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXPos), cpu->a);                    // STA $0B19,X
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x9D, 0xA9, 0x99, 0x9D}));
    kit_lda16(cpu, 0x0100);                                               // LDA #$0100
    kit_wr16(cpu, kit_abs_y(cpu, SpriteXSpeed), cpu->a);                  // STA $0E89,Y
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), cpu->a);                  // STA $0E89,X
    kit_lda16(cpu, 0x0000);                                               // LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, SpriteYSpeed), cpu->a);                  // STA $0EF1,Y
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                  // STA $0EF1,X
    priority_two(cpu, at, static_cast<uint16_t>(cpu->y));
    priority_two(cpu, at, static_cast<uint16_t>(cpu->x));
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x88, 0x88, 0xB9, 0xF0}));
    kit_dey16(cpu);                                                       // DEY
    kit_dey16(cpu);                                                       // DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, HeroInputWords))); // LDA $0512,Y
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA8}));
        kit_tay16(cpu);                                                   // TAY
        priority_two(cpu, at, static_cast<uint16_t>(cpu->y));
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x0001);                                               // LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, SpritePassFlags), cpu->a);                 // STA $1929
    KIT_RTS(at);                                                          // RTS
}

} // namespace CODE_80881E_ns

int CODE_80881E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_80881E_M0X0", 0x80881E, CODE_80881E_ns::walk_in_tail);
}
