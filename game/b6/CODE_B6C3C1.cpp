// Underwater exit door (sprite type $6B), once per frame. Exit begun (state
// not 0): with the active hero in state 60 or 61 the current level's
// progress bit is recorded (CODE_BCB912 with A = 0, always) and the slot is
// freed (CODE_BDF488); in any other hero state the door takes the hero over
// again (JSR at $B6:C3DB). Waiting (state 0): a hero left of the door (bit 15
// of the x difference) only lets the door free itself outside the view
// window (CODE_BDF7D0, CODE_BDF6D4); a hero at or right of it is taken over
// (JSR at $B6:C404).
//
// Described by its steps; only its two take-over calls carry addresses, so
// it yields only at its entry and its other calls push the return addresses
// of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C3C1_ns {

using namespace wram;

KIT_EFFECT_BODY(door) {
    const uint32_t at = kf_.entry_addr;
    small_objects_ii::load_slot(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteState)));       // LDA $1029,X
    const bool waiting = kit_branch(cpu, at, cpu->flag_z);                   // BEQ: waiting
    KIT_EFFECT_JSL(lbl::Player_GetIndexOffset_Far);
    small_objects_ii::load_slot(cpu, at);
    if (!waiting) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xF0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteState)));   // LDA $1029,Y
        kit_cmp16(cpu, 0x003C);                                               // CMP #$003C
        bool done = kit_branch(cpu, at, cpu->flag_z);
        if (!done) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
            kit_cmp16(cpu, 0x003D);                                           // CMP #$003D
            done = kit_branch(cpu, at, cpu->flag_z);
        }
        if (!done) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x6B}));
            KIT_JSR(lbl::CODE_B6C408, 0xB6C3DB);                              // JSR $C408
            KIT_RTL(at);
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22, 0x22, 0x6B}));
        kit_lda16(cpu, 0x0000);                                               // LDA #$0000
        KIT_EFFECT_JSL(lbl::CODE_BCB912);
        KIT_EFFECT_JSL(lbl::CODE_BDF488);
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXPos)));         // LDA $0B19,Y
    kit_sec(cpu);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));         // SBC $0B19,X
    if (!kit_branch(cpu, at, !cpu->flag_n)) {                                 // BPL: at or right of it
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x90}));
        KIT_EFFECT_JSL(lbl::CODE_BDF7D0);
        if (!kit_branch(cpu, at, !cpu->flag_c)) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
            KIT_EFFECT_JSL(lbl::CODE_BDF6D4);
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x6B}));
    KIT_JSR(lbl::CODE_B6C408, 0xB6C404);                                      // JSR $C408
    KIT_RTL(at);
}

} // namespace CODE_B6C3C1_ns

int CODE_B6C3C1_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C3C1_M0X0", 0xB6C3C1, CODE_B6C3C1_ns::door);
}
