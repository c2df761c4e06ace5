// The leg mover's y-offset walker: sets the data bank to $BF (PHK, PLB; not
// restored, the early return included). While the y speed is not negative
// it reads the word at $BF:F7F2 + the table position $145D: the marker
// $8000 adds nothing and, when $1271 AND $6000 = $4000, clears the position
// so that the table repeats (else the position stays on the marker); any
// other word is added to the y position and the position moves on by 2.
// The walk has no bound of its own: it relies on the marker, and without
// one it reads on, a word per frame, through the bus.
//
// Described by its steps without block addresses: it yields only at its
// entry and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_BFF814_ns {

using namespace wram;
using namespace wram::sprite_states;

constexpr uint16_t TablePosition = TypeParam145D;

KIT_EFFECT_BODY(y_offset_walker) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0xBD, 0x30}));
    kit_phk(cpu);                                                          // PHK
    kit_plb(cpu);                                                          // PLB
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYSpeed)));    // LDA $0EF1,X
    if (cpu->flag_n) {                                                     // BMI: descending
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(0xBFF836);                                                 // RTS
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xA8, 0xB9, 0xC9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TablePosition)));   // LDA $145D,X
    kit_tay16(cpu);                                                        // TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0xF7F2)));          // LDA $F7F2,Y
    kit_cmp16(cpu, 0x8000);                                                // CMP #$8000
    if (cpu->flag_z) {                                                     // BEQ: the marker
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteControl))); // LDA $1271,X
        kit_and16(cpu, 0x6000);                                            // AND #$6000
        kit_cmp16(cpu, 0x4000);                                            // CMP #$4000
        if (cpu->flag_z) {                                                 // BNE
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E}));
            kit_wr16(cpu, kit_abs_x(cpu, TablePosition), 0);               // STZ $145D,X
        } else {
            kit_charge_branch(cpu, at);
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(0xBFF845);                                                 // RTS
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0xC8, 0xC8, 0x98, 0x9D, 0x60}));
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYPos)));      // ADC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYPos), cpu->a);                     // STA $0BC1,X
    kit_iny16(cpu);                                                        // INY
    kit_iny16(cpu);                                                        // INY
    kit_tya16(cpu);                                                        // TYA
    kit_wr16(cpu, kit_abs_x(cpu, TablePosition), cpu->a);                  // STA $145D,X
    KIT_RTS(0xBFF836);                                                     // RTS
}

} // namespace CODE_BFF814_ns

int CODE_BFF814_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFF814_M0X0", 0xBFF814, CODE_BFF814_ns::y_offset_walker);
}
