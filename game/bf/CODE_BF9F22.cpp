// Return state of a side trip: holds SpritePassFlags at 3 while the screen
// fades out; in the first frame in which the brightness bits of
// InidispShadow are 0 it puts back the saved banana count ($0559) as
// BananaCount and the shown count $0529, rebuilds the HUD digits
// (CODE_B8994E), takes bit 0 of GameStateFlags from the saved $055B (the
// other bits keep their values), and jumps to Level_HandleExit, whose RTL
// ends the state. Entered by the hero state dispatcher's tail jump.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name (the bit merge an
// EOR, AND #1, EOR on GameStateFlags).
//
// precision: effect
#include "recomp_labels.h"
#include "wram/level_frame.h"
#include "wram/shared.h"
#include "wram/vblank_hud.h"

namespace CODE_BF9F22_ns {

using namespace wram;

KIT_EFFECT_BODY(return_trip) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xAD, 0x29, 0xF0}));
    kit_lda16(cpu, 0x0003);                                              // LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, SpritePassFlags), cpu->a);                // STA $1929
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, InidispShadow)));          // LDA $051A
    kit_and16(cpu, 0x000F);                                              // AND #$000F
    if (!cpu->flag_z) {                                                  // BEQ not taken: still fading
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                     // RTL
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, LevelReturnSave)));        // LDA $0559
    kit_wr16(cpu, kit_abs(cpu, BananaCount), cpu->a);                    // STA $057B
    kit_wr16(cpu, kit_abs(cpu, HudCounterDigits), cpu->a);               // STA $0529
    KIT_EFFECT_JSL(lbl::CODE_B8994E);                                    // JSL $B8:994E
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x4D, 0x29, 0x4D, 0x8D, 0x5C}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, LevelReturnSave + 2)));    // LDA $055B
    kit_eor16(cpu, kit_rd16(cpu, kit_abs(cpu, GameStateFlags)));         // EOR $0579
    kit_and16(cpu, 0x0001);                                              // AND #$0001
    kit_eor16(cpu, kit_rd16(cpu, kit_abs(cpu, GameStateFlags)));         // EOR $0579
    kit_wr16(cpu, kit_abs(cpu, GameStateFlags), cpu->a);                 // STA $0579
    KIT_JML(lbl::Level_HandleExit, at);                                  // JML $B8:8383
}

} // namespace CODE_BF9F22_ns

int CODE_BF9F22_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9F22_M0X0", 0xBF9F22, CODE_BF9F22_ns::return_trip);
}
