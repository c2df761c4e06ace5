// Sets the state word of the hero in slot X to A and starts animation $61
// for it: X and dp $84 are pushed, dp $82 = X and dp $84 = X - 2 (its
// HeroIndex) for Player_SetAnimation, then dp $84 and X are pulled back and
// dp $82 = X. Returns by RTS with X unchanged.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name (PHX, PEI, TXA with
// two DEC A, PLA, PLX).
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_BF9C86_ns {

using namespace wram;

KIT_EFFECT_BODY(set_state_and_pose) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0xDA, 0xD4, 0x86, 0x8A, 0x3A, 0x3A, 0x85, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                    // STA $1029,X
    kit_phx16(cpu);                                                        // PHX
    kit_pei_c(cpu, at, HeroIndex);                                         // PEI ($84)
    kit_wr16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot), cpu->x);           // STX $82
    kit_txa16(cpu);                                                        // TXA
    kit_dec_a16(cpu);                                                      // DEC A
    kit_dec_a16(cpu);                                                      // DEC A
    kit_wr16(cpu, kit_dp_c(cpu, at, HeroIndex), cpu->a);                   // STA $84
    kit_lda16(cpu, 0x0061);                                                // LDA #$0061
    KIT_EFFECT_JSL(lbl::Player_SetAnimation);                              // JSL $BE:80A4
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x68, 0x85, 0xFA, 0x86, 0x60}));
    kit_pla16(cpu);                                                        // PLA
    kit_wr16(cpu, kit_dp_c(cpu, at, HeroIndex), cpu->a);                   // STA $84
    kit_plx16(cpu);                                                        // PLX
    kit_wr16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot), cpu->x);           // STX $82
    KIT_RTS(at);                                                           // RTS
}

} // namespace CODE_BF9C86_ns

int CODE_BF9C86_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9C86_M0X0", 0xBF9C86, CODE_BF9C86_ns::set_state_and_pose);
}
