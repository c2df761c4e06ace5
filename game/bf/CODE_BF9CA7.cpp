// Marked animation hero state: sets bit 15 of the slot's flag word $1271
// (Y = the slot offset the dispatcher leaves; bits 0-14 kept), so that the
// animation-script callbacks that test it take their other path for this
// frame, and advances the hero's animation. Entered by the hero state
// dispatcher's tail jump; its RTL returns into the sprite pass.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name (LDA/ORA/STA abs,Y).
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace CODE_BF9CA7_ns {

KIT_EFFECT_BODY(marked_animate) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x09, 0x99, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, wram::SpriteControl)));  // LDA $1271,Y
    kit_ora16(cpu, 0x8000);                                                     // ORA #$8000
    kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteControl), cpu->a);                 // STA $1271,Y
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                          // JSL $BE:80E1
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                                // RTL
}

} // namespace CODE_BF9CA7_ns

int CODE_BF9CA7_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9CA7_M0X0", 0xBF9CA7, CODE_BF9CA7_ns::marked_animate);
}
