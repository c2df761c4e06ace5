// Line-guided platform: loads the palette of the shown gauge level: DB :=
// $B6 (left so), A and X kept on the stack around the far call of
// CODE_BDF254 (from $B6:B041) with A = the word of the gauge palette table
// at $B6:B048 + 2 x $116D,X. Near return with A and X as on entry.
//
// Described by its steps without block addresses (its call site is
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/line_platform.h"

namespace CODE_B6B035_ns {

using namespace wram::line_platform;

KIT_EFFECT_BODY(gauge_palette) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xDA, 0x48, 0xBD, 0x0A, 0xA8, 0xB9, 0x22}));
    kit_phk(cpu);                                                          // PHK
    kit_plb(cpu);                                                          // PLB
    kit_phx16(cpu);                                                        // PHX
    kit_pha16(cpu);                                                        // PHA
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, GaugeLevel)));             // LDA $116D,X
    kit_asl_a16(cpu);                                                      // ASL A
    kit_tay16(cpu);                                                        // TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, kGaugePalettes)));  // LDA $B048,Y
    KIT_JSL(lbl::CODE_BDF254, 0xB6B041);                                   // JSL CODE_BDF254
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x68, 0xFA, 0x60}));
    kit_pla16(cpu);                                                        // PLA
    kit_plx16(cpu);                                                        // PLX
    KIT_RTS(0xB6B047);
}

} // namespace CODE_B6B035_ns

int CODE_B6B035_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6B035_M0X0", 0xB6B035, CODE_B6B035_ns::gauge_palette);
}
