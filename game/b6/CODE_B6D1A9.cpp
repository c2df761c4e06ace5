// Ramp-down of the colour ramp: the counter $1A69 (CameraOffsetX) - 2; while not negative COLDATA
// follows it (CODE_B6D1E0, with the carry the dispatch's shift left clear); when negative the ramp
// state word (CameraZoneOffset, $1E0F) = 0, the counter = 0 and bit 14 of GameStateFlags is set
// (played). RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D1C5) fixes their
// length.
//
// precision: effect
//
//   $B6:D1A9  CE 69 1A     DEC $1A69
//   $B6:D1AC  CE 69 1A     DEC $1A69
//   $B6:D1AF  30 04        BMI $D1B5
//   $B6:D1B1  20 E0 D1     JSR $D1E0
//   $B6:D1B4  6B           RTL
//   $B6:D1B5  9C 0F 1E     STZ $1E0F
//   $B6:D1B8  9C 69 1A     STZ $1A69
//   $B6:D1BB  AD 79 05     LDA $0579
//   $B6:D1BE  09 00 40     ORA #$4000
//   $B6:D1C1  8D 79 05     STA $0579
//   $B6:D1C4  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/shared.h"
#include "wram/camera_zones.h"
#include "wram/hero.h"

namespace CODE_B6D1A9_ns {

using namespace minigame_ii;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    dec_abs(cpu, e, wram::CameraOffsetX);
    dec_abs(cpu, e, wram::CameraOffsetX);
    if (!branch(cpu, e, cpu->flag_n)) {
        MG_JSR(lbl::CODE_B6D1E0);
        MG_RTL();
    }
    stz_abs(cpu, e, wram::CameraZoneOffset);
    stz_abs(cpu, e, wram::CameraOffsetX);
    lda_abs(cpu, e, wram::GameStateFlags);
    ora_imm(cpu, e, 0x4000);
    sta_abs(cpu, e, wram::GameStateFlags);
    MG_RTL();
}

} // namespace CODE_B6D1A9_ns

int CODE_B6D1A9_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D1A9_M0X0", 0xB6D1A9, CODE_B6D1A9_ns::body); }
