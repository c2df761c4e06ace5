// Hero start position (JSL, from the hero set-up CODE_8084BC after each
// hero's creation): the entrance's entry of the start-position table
// at $BC:BEF0 (4 bytes per EntranceNumber) goes to the x and y words of the
// slot in SpawnedSpriteSlot ($0B19, $0BC1) and to its second position pair
// ($0FC1, $0FF5). Returns A = the start y, X = EntranceNumber x 4, Y = the
// slot.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, and the cycles are those of the instructions the steps
// name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/camera_zones.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B882F2_ns {

using namespace wram;

KIT_EFFECT_BODY(start_position) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0x0A, 0xAA, 0xBF, 0xA4, 0x99, 0x99, 0xBF, 0x99,
                                                0x99, 0x6B}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber)));  // LDA $3E
    kit_asl_a16(cpu);
    kit_asl_a16(cpu);
    kit_tax16(cpu);                                                    // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, kEntranceStartPositions)));      // LDA $BC:BEF0,X
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, SpawnedSpriteSlot))); // LDY $86
    kit_wr16(cpu, kit_abs_y(cpu, SpriteXPos), cpu->a);                 // STA $0B19,Y
    kit_wr16(cpu, kit_abs_y(cpu, SpriteHomeX), cpu->a);                // STA $0FC1,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, kEntranceStartPositions + 2)));  // LDA $BC:BEF2,X
    kit_wr16(cpu, kit_abs_y(cpu, SpriteYPos), cpu->a);                 // STA $0BC1,Y
    kit_wr16(cpu, kit_abs_y(cpu, SpriteHomeY), cpu->a);                // STA $0FF5,Y
    KIT_RTL(at);                                                       // RTL
}

} // namespace CODE_B882F2_ns

int CODE_B882F2_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B882F2_M0X0", 0xB882F2, CODE_B882F2_ns::start_position);
}
