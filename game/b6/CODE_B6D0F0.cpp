// Colour-ramp sub-controller dispatch (Y = the controller): nothing while MinigameRunFlag is 0 (a
// branch into the lone RTL CODE_B6D118); otherwise X = A = 2 x the state word $1E0F
// (CameraZoneOffset while the ramp runs) and the jump through the table at $B6:D0FD (site: the
// entry) to one of the six state routines; any other table word runs in the interpreter. The carry
// left by the shift goes into the state routine.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the table address fixes their length.
//
// precision: effect
//
//   $B6:D0F0  B9 35 0C     LDA $0C35,Y
//   $B6:D0F3  F0 23        BEQ $D118
//   $B6:D0F5  AD 0F 1E     LDA $1E0F
//   $B6:D0F8  0A           ASL A
//   $B6:D0F9  AA           TAX
//   $B6:D0FA  7C FD D0     JMP ($D0FD,X)
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "wram/camera_zones.h"

namespace CODE_B6D0F0_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    lda_y(cpu, e, MinigameRunFlag);
    if (branch(cpu, e, cpu->flag_z)) KIT_JMP(lbl::CODE_B6D118, e);
    lda_abs(cpu, e, wram::CameraZoneOffset);
    asl_a(cpu, e);
    tax(cpu, e);
    jmp_table_cycles(cpu, e);
    KIT_JMP_TABLE(0xB6D0F0, 0xD0FD, lbl::CODE_B6D109, lbl::CODE_B6D119, lbl::CODE_B6D131, lbl::CODE_B6D17F,
                  lbl::CODE_B6D1A9, lbl::CODE_B6D1C5);
}

} // namespace CODE_B6D0F0_ns

int CODE_B6D0F0_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D0F0_M0X0", 0xB6D0F0, CODE_B6D0F0_ns::body); }
