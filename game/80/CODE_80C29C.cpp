// Tracking camera, horizontal axis and scroll limits: the approach step
// CODE_80C2D4 sets the x velocity $1A65/$1A67, its low word is kept in $0A75
// for the column streaming, the velocity is added to the 32-bit x position
// $1A61-$1A64 and the pixel word $1A62 becomes the camera x $088B. Then the
// camera x is raised to the lower bound $1B23 (also when it is negative) and
// a negative camera y $0895 becomes 0; the positions themselves are not
// limited. Described by its effect: it yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_80C29C_ns {

KIT_EFFECT_BODY(horizontal) {
    kit_charge(cpu, kf_.entry_addr, 6);
    KIT_EFFECT_JSR(lbl::CODE_80C2D4);
    kit_charge(cpu, kf_.entry_addr, 64);
    uint16_t lo = kit_rd16(cpu, kit_abs(cpu, 0x1A65));
    kit_wr16(cpu, kit_abs(cpu, 0x0A75), lo);
    uint32_t sum = static_cast<uint32_t>(lo) + kit_rd16(cpu, kit_abs(cpu, 0x1A61));
    kit_wr16(cpu, kit_abs(cpu, 0x1A61), static_cast<uint16_t>(sum));
    uint16_t hi = static_cast<uint16_t>(kit_rd16(cpu, kit_abs(cpu, 0x1A67)) + kit_rd16(cpu, kit_abs(cpu, 0x1A63)) +
                                        (sum >> 16));
    kit_wr16(cpu, kit_abs(cpu, 0x1A63), hi);
    uint16_t camera_x = kit_rd16(cpu, kit_abs(cpu, 0x1A62));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), camera_x);
    // Left limit: the bound when it is at or above the camera x (unsigned),
    // or when the camera x is negative.
    uint16_t bound = kit_rd16(cpu, kit_abs(cpu, 0x1B23));
    kit_lda16(cpu, bound);
    if (bound >= camera_x || (camera_x & 0x8000)) kit_wr16(cpu, kit_abs(cpu, 0x088B), bound);
    // Top limit.
    if (kit_rd16(cpu, kit_abs(cpu, 0x0895)) & 0x8000) kit_wr16(cpu, kit_abs(cpu, 0x0895), 0);
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_80C29C_ns

int CODE_80C29C_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80C29C_M0X0", 0x80C29C, CODE_80C29C_ns::horizontal); }
