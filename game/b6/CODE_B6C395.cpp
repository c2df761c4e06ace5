// Phase timer of the oil fire (also called by the animation callbacks
// CODE_BECC43 and CODE_BECC8A): with the countdown $145D,X at 0 the
// schedule is stopped (carry clear). Otherwise the countdown is lowered; when
// it reaches 0 the next word of the phase list at $B6:($13E9,X) is loaded
// (a word with bit 15 set is a loop marker: the list goes on at the address
// in the word after it, whose word is taken as the length), the pointer
// stands one word past it, and the carry is set. X = CurrentSpriteSlot.
//
// Described by its steps without block addresses: it yields only at its
// entry.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"
#include "wram/sprite_states.h"

namespace CODE_B6C395_ns {

using namespace wram::sprite_states;

KIT_EFFECT_BODY(phase) {
    const uint32_t at = kf_.entry_addr;
    small_objects_ii::load_slot(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam145D)));      // LDA $145D,X
    bool expired = false;
    if (!kit_branch(cpu, at, cpu->flag_z)) {                                  // BEQ: stopped
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDE, 0xD0}));
        kit_dec16(cpu, kit_abs_x(cpu, TypeParam145D));                        // DEC $145D,X
        expired = !kit_branch(cpu, at, !cpu->flag_z);
    }
    if (!expired) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x6B}));
        kit_clc(cpu);
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0xBC, 0xB9, 0x10}));
    kit_phb(cpu);                                                             // PHB
    kit_phk(cpu);                                                             // PHK
    kit_plb(cpu);                                                             // PLB: DB = $B6
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam13E9)));      // LDY $13E9,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x0000)));             // LDA $0000,Y
    if (!kit_branch(cpu, at, !cpu->flag_n)) {                                 // BPL: a length
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xA8, 0xB9}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x0002)));         // LDA $0002,Y
        kit_tay16(cpu);                                                       // TAY
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x0000)));         // LDA $0000,Y
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0xC8, 0xC8, 0x98, 0x9D, 0xAB, 0x38, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam145D), cpu->a);                     // STA $145D,X
    kit_iny16(cpu);                                                           // INY
    kit_iny16(cpu);                                                           // INY
    kit_tya16(cpu);                                                           // TYA
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam13E9), cpu->a);                     // STA $13E9,X
    kit_plb(cpu);                                                             // PLB
    kit_sec(cpu);
    KIT_RTL(at);
}

} // namespace CODE_B6C395_ns

int CODE_B6C395_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C395_M0X0", 0xB6C395, CODE_B6C395_ns::phase);
}
