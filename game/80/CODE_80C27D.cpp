// Tracking camera, vertical axis: the approach step CODE_80C36D sets the y
// velocity $1A57/$1A59, its low word is kept in $1A5B for the row
// streaming, the velocity is added to the 32-bit y position $1A4B-$1A4E and
// the position's pixel word $1A4C becomes the camera y $0895; then on into
// the horizontal axis CODE_80C29C, whose RTS ends this call. Described by
// its effect: it yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_80C27D_ns {

KIT_EFFECT_BODY(vertical) {
    kit_charge(cpu, kf_.entry_addr, 6);
    KIT_EFFECT_JSR(lbl::CODE_80C36D);
    kit_charge(cpu, kf_.entry_addr, 40);
    uint16_t lo = kit_rd16(cpu, kit_abs(cpu, 0x1A57));
    kit_wr16(cpu, kit_abs(cpu, 0x1A5B), lo);
    uint32_t sum = static_cast<uint32_t>(lo) + kit_rd16(cpu, kit_abs(cpu, 0x1A4B));
    kit_wr16(cpu, kit_abs(cpu, 0x1A4B), static_cast<uint16_t>(sum));
    uint16_t hi = static_cast<uint16_t>(kit_rd16(cpu, kit_abs(cpu, 0x1A59)) + kit_rd16(cpu, kit_abs(cpu, 0x1A4D)) +
                                        (sum >> 16));
    kit_wr16(cpu, kit_abs(cpu, 0x1A4D), hi);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A4C)));
    kit_wr16(cpu, kit_abs(cpu, 0x0895), cpu->a);
    KIT_JMP(lbl::CODE_80C29C, kf_.entry_addr); // on into the horizontal axis
}

} // namespace CODE_80C27D_ns

int CODE_80C27D_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80C27D_M0X0", 0x80C27D, CODE_80C27D_ns::vertical); }
