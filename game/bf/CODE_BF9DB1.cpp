// Idle hero state that only holds the camera's horizontal offset word $1A69
// at $0030: no event check, movement, collision or animation. Entered by the
// hero state dispatcher's tail jump; its RTL returns into the sprite pass.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BF9DB1_ns {

constexpr uint16_t kCameraOffset = 0x1A69; // added into the tracking camera's horizontal target

KIT_EFFECT_BODY(hold_camera_offset) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x6B}));
    kit_lda16(cpu, 0x0030);                                // LDA #$0030
    kit_wr16(cpu, kit_abs(cpu, kCameraOffset), cpu->a);    // STA $1A69
    KIT_RTL(at);                                           // RTL
}

} // namespace CODE_BF9DB1_ns

int CODE_BF9DB1_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9DB1_M0X0", 0xBF9DB1, CODE_BF9DB1_ns::hold_camera_offset);
}
