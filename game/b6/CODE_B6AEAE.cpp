// Line-guided platform: takes back the landing offset of the previous
// frame: DB := $B6 (left so), $0BC1,X minus the word of the landing table
// at $B6:AEFC + $14C5,X (entry 0 while no sequence runs). Near return, X
// kept.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/line_platform.h"
#include "wram/sprite_tables.h"

namespace CODE_B6AEAE_ns {

using namespace wram;
using namespace wram::line_platform;

KIT_EFFECT_BODY(landing_off) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBC, 0xBD, 0x38, 0xF9, 0x9D, 0x60}));
    kit_phk(cpu);                                                          // PHK
    kit_plb(cpu);                                                          // PLB
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x(cpu, LandingIndex)));           // LDY $14C5,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteYPos)));             // LDA $0BC1,X
    kit_sec(cpu);                                                          // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, kLandingTable)));   // SBC $AEFC,Y
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYPos), cpu->a);                     // STA $0BC1,X
    KIT_RTS(0xB6AEBD);
}

} // namespace CODE_B6AEAE_ns

int CODE_B6AEAE_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AEAE_M0X0", 0xB6AEAE, CODE_B6AEAE_ns::landing_off);
}
