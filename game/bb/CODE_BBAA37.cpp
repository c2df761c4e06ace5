// Common exit of the sprite drawing pass and of the frame drawers that run
// out of OAM room: data bank $80, the SpriteGfxDmaQueue offset $170D back
// to 0, RTL through the three bytes on top of the stack.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BB:AA37  F4 80 80     PEA $8080
//   $BB:AA3A  AB           PLB
//   $BB:AA3B  AB           PLB
//   $BB:AA3C  9C 0D 17     STZ $170D
//   $BB:AA3F  6B           RTL
#include "recomp_labels.h"
#include "wram/tilemap_stream.h"

namespace CODE_BBAA37_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xF4, 0xAB, 0xAB, 0x9C, 0x6B}));
    kit_pea(cpu, 0x8080);                                          // PEA $8080
    kit_plb(cpu);                                                  // PLB
    kit_plb(cpu);                                                  // PLB
    kit_wr16(cpu, kit_abs(cpu, wram::SpriteGfxDmaQueue), 0);   // STZ $170D
    KIT_RTL(kf_.entry_addr);                                       // RTL
}

} // namespace CODE_BBAA37_ns

int CODE_BBAA37_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBAA37_M0X0", 0xBBAA37, CODE_BBAA37_ns::body);
}
