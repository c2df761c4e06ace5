// Step-script boss, wait for the camera: the sub-state moves on by one once
// the camera x is at least 128 past the lower bound $1B23 (a negative
// difference counts as far), or else once the boss's $1375, counted down
// every such frame, goes negative. RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; they
// reach CODE_B6E83C exactly.
//
// precision: effect
//
//   $B6:E826  BB           TYX
//   $B6:E827  AD 8B 08     LDA $088B
//   $B6:E82A  38           SEC
//   $B6:E82B  ED 23 1B     SBC $1B23
//   $B6:E82E  C9 80 00     CMP #$0080
//   $B6:E831  B0 05        BCS $E838
//   $B6:E833  DE 75 13     DEC $1375,X
//   $B6:E836  10 03        BPL $E83B
//   $B6:E838  FE 2D 15     INC $152D,X
//   $B6:E83B  6B           RTL
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6E826_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(camera_wait) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    lda_abs(cpu, e, wram::sprite_slots::CameraX);
    sec(cpu, e);
    sbc_abs(cpu, e, wram::CameraLowerBoundX);
    cmp_imm(cpu, e, 0x0080);
    bool advance = branch(cpu, e, cpu->flag_c);
    if (!advance) {
        dec_x(cpu, e, kW1375);
        advance = !branch(cpu, e, !cpu->flag_n);
    }
    if (advance) inc_x(cpu, e, kSubState);
    B3_RTL();
}

} // namespace CODE_B6E826_ns

int CODE_B6E826_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6E826_M0X0", 0xB6E826, CODE_B6E826_ns::camera_wait);
}
