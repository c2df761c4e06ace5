// Line-guided platform: the platform step (CODE_BFEAA8, JSL from $B6:AF7F)
// with the platform's X and Y speeds held at 0, both pushed before and put
// back after it, so riders are handled while the platform stands. Near
// return with X = CurrentSpriteSlot.
//
// Described by its steps without block addresses (its call site is
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_B6AF71_ns {

using namespace wram;

KIT_EFFECT_BODY(held_step) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x48, 0x9E, 0xBD, 0x48, 0x9E, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteXSpeed)));           // LDA $0E89,X
    kit_pha16(cpu);                                                        // PHA
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), 0);                        // STZ $0E89,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteYSpeed)));           // LDA $0EF1,X
    kit_pha16(cpu);                                                        // PHA
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), 0);                        // STZ $0EF1,X
    KIT_JSL(lbl::CODE_BFEAA8, 0xB6AF7F);                                   // JSL CODE_BFEAA8
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x68, 0x9D, 0x68, 0x9D, 0x60}));
    kit_pla16(cpu);                                                        // PLA
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                   // STA $0EF1,X
    kit_pla16(cpu);                                                        // PLA
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), cpu->a);                   // STA $0E89,X
    KIT_RTS(0xB6AF8B);
}

} // namespace CODE_B6AF71_ns

int CODE_B6AF71_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AF71_M0X0", 0xB6AF71, CODE_B6AF71_ns::held_step);
}
