// The body shared by the two blink-and-hold hero states (CODE_BF9F78 for
// state $53, CODE_BF9FEE for state $56): the input step with input set $12;
// unless it changed the state word, FrameCounter is decremented (held still,
// since it advances once per frame elsewhere) and the blink counter $14C5
// (12 bits, kept in dp $4C before the step) advances; a change of its bit 4
// hides the hero (frame and pose word cleared) or, from 1 to 0, shows it
// with the frame saved in $1375 and the reappearance sound (CODE_BF9FB6).
// Period 32 runs: 16 shown, 16 hidden.
//
// Described by its steps without block or call-site addresses: the states
// yield only at their entries, their calls push the kit's rule return
// addresses, and the cycles are those of the instructions the steps name
// (DEC dp, INC A with AND #$0FFF, the phase test EOR dp / AND #$0010).
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace hero_blink {

inline int blink_and_hold(RecompCpu* cpu, KitFrame& kf_, uint16_t state) {
    using namespace wram;
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0012);                                                    // LDA #$0012
    KIT_EFFECT_JSR(lbl::Player_ProcessInput);                                  // JSR $B27C
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));       // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteState)));        // LDA $1029,X
    kit_cmp16(cpu, state);                                                     // CMP #state
    if (!cpu->flag_z) {                                                        // BEQ not taken
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                           // RTL
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at,
               kit_cycles(kW16, kW16, {0xC6, 0xBD, 0x85, 0x1A, 0x29, 0x9D, 0x45, 0x29, 0xD0}));
    kit_dec16(cpu, kit_dp_c(cpu, at, FrameCounter));                           // DEC $28
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, sprite_slots::GraceReload))); // LDA $14C5,X
    kit_wr16(cpu, kit_dp_c(cpu, at, ScratchPointer), cpu->a);                  // STA $4C
    kit_inc_a16(cpu);                                                          // INC A
    kit_and16(cpu, 0x0FFF);                                                    // AND #$0FFF
    kit_wr16(cpu, kit_abs_x(cpu, sprite_slots::GraceReload), cpu->a);          // STA $14C5,X
    kit_eor16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ScratchPointer)));         // EOR $4C
    kit_and16(cpu, 0x0010);                                                    // AND #$0010
    if (cpu->flag_z) {                                                         // BNE not taken: same phase
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                           // RTL
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ScratchPointer)));         // LDA $4C
    kit_and16(cpu, 0x0010);                                                    // AND #$0010
    if (!cpu->flag_z) {                                                        // BEQ not taken: show
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0x20}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteCountdown))); // LDA $1375,X
        kit_wr16(cpu, kit_abs_x(cpu, SpriteFrame), cpu->a);                    // STA $0D11,X
        KIT_EFFECT_JSR(lbl::CODE_BF9FB6);                                      // JSR $9FB6
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                           // RTL
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x6B}));         // hide
    kit_wr16(cpu, kit_abs_x(cpu, SpriteFrame), 0);                             // STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, sprite_slots::Pose), 0);                      // STZ $0AE5,X
    KIT_RTL(at);                                                               // RTL
}

} // namespace hero_blink
