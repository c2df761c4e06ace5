// Per-frame element step of every level frame routine (JSL), just before
// CODE_80A203: a negative LivesDisplaySlot (an extra life pending) is
// cleared and CODE_B6A84B grants the life (spawning the lives display,
// whose slot then replaces the marker); then the element window inputs dp
// $BE = $088B - $1B23 (camera x over the lower bound, wrapping) and dp $C0 =
// $0895 AND $3FFF, and the element pass CODE_B8B7CF (cursor) and
// CODE_B8B89F (OAM entries). A, X and Y are what CODE_B8B89F leaves.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/camera_zones.h"
#include "wram/element_array.h"
#include "wram/tilemap_stream.h"
#include "wram/vblank_hud.h"

namespace CODE_B8B503_ns {

using namespace wram;

KIT_EFFECT_BODY(element_step) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, LivesDisplaySlot)));        // LDA $1E25
    if (cpu->flag_n) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C, 0x22}));
        kit_wr16(cpu, kit_abs(cpu, LivesDisplaySlot), 0);                  // STZ $1E25
        KIT_EFFECT_JSL(lbl::CODE_B6A84B);                                  // JSL $B6:A84B
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0x85, 0xAD, 0x29, 0x85, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, CameraX)));                 // LDA $088B
    kit_sec(cpu);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, CameraLowerBoundX)));       // SBC $1B23
    kit_wr16(cpu, kit_dp_c(cpu, at, ElementWindowX), cpu->a);             // STA $BE
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, CameraY)));                 // LDA $0895
    kit_and16(cpu, 0x3FFF);                                               // AND #$3FFF
    kit_wr16(cpu, kit_dp_c(cpu, at, ElementWindowY), cpu->a);             // STA $C0
    KIT_EFFECT_JSL(lbl::CODE_B8B7CF);                                     // JSL $B8:B7CF
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_B8B89F);                                     // JSL $B8:B89F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B8B503_ns

int CODE_B8B503_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B8B503_M0X0", 0xB8B503, CODE_B8B503_ns::element_step);
}
