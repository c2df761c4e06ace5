// Leave state of a side trip: holds SpritePassFlags at $11 while the screen
// fades out; in the first frame in which the brightness bits of
// InidispShadow are 0 it records the return entrance (CODE_BF9EF8), saves
// the active hero's riding words ($0516 to $0561, $0512,Y to $055F), the
// banana count ($0559) and GameStateFlags ($055B), clears bit 0 of
// GameStateFlags, clears the words $0529, BananaCount, $052B, $052D and
// SpritePassFlags in that order, and jumps to Level_HandleExit, whose RTL
// ends the state. Entered by the hero state dispatcher's tail jump.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name (the brightness test
// a BEQ over an RTL, the hero index two DEYs).
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/level_frame.h"
#include "wram/shared.h"
#include "wram/vblank_hud.h"

namespace CODE_BF9EAC_ns {

using namespace wram;

KIT_EFFECT_BODY(leave) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xAD, 0x29, 0xF0}));
    kit_lda16(cpu, 0x0011);                                              // LDA #$0011
    kit_wr16(cpu, kit_abs(cpu, SpritePassFlags), cpu->a);                // STA $1929
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, InidispShadow)));          // LDA $051A
    kit_and16(cpu, 0x000F);                                              // AND #$000F
    if (!cpu->flag_z) {                                                  // BEQ not taken: still fading
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                     // RTL
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BF9EF8);                                    // JSR $9EF8
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Player_GetIndexOffset_Far);                      // JSL $80:9B9C
    kit_charge(cpu, at,
               kit_cycles(kW16, kW16, {0x88, 0x88, 0xAD, 0x8D, 0xB9, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0x29, 0x8D,
                                       0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x5C}));
    kit_dey16(cpu);                                                      // DEY
    kit_dey16(cpu);                                                      // DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, HeroInputWords + 4)));     // LDA $0516
    kit_wr16(cpu, kit_abs(cpu, LevelReturnSave + 8), cpu->a);            // STA $0561
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, HeroInputWords))); // LDA $0512,Y
    kit_wr16(cpu, kit_abs(cpu, LevelReturnSave + 6), cpu->a);            // STA $055F
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, BananaCount)));            // LDA $057B
    kit_wr16(cpu, kit_abs(cpu, LevelReturnSave), cpu->a);                // STA $0559
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, GameStateFlags)));         // LDA $0579
    kit_wr16(cpu, kit_abs(cpu, LevelReturnSave + 2), cpu->a);            // STA $055B
    kit_and16(cpu, 0xFFFE);                                              // AND #$FFFE
    kit_wr16(cpu, kit_abs(cpu, GameStateFlags), cpu->a);                 // STA $0579
    kit_wr16(cpu, kit_abs(cpu, HudCounterDigits), 0);                    // STZ $0529
    kit_wr16(cpu, kit_abs(cpu, BananaCount), 0);                         // STZ $057B
    kit_wr16(cpu, kit_abs(cpu, HudCounterUnits), 0);                     // STZ $052B
    kit_wr16(cpu, kit_abs(cpu, HudCounterUnits + 2), 0);                 // STZ $052D
    kit_wr16(cpu, kit_abs(cpu, SpritePassFlags), 0);                     // STZ $1929
    KIT_JML(lbl::Level_HandleExit, at);                                  // JML $B8:8383
}

} // namespace CODE_BF9EAC_ns

int CODE_BF9EAC_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9EAC_M0X0", 0xBF9EAC, CODE_BF9EAC_ns::leave);
}
