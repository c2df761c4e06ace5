// Gate of the colour ramp: when bit 14 of GameStateFlags is set (the sequence was played) the ramp
// state word (CameraZoneOffset, $1E0F) = 0; otherwise it goes up by one and the controller's delay
// ChildLink3 = 120. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D131) fixes their
// length.
//
// precision: effect
//
//   $B6:D119  AD 79 05     LDA $0579
//   $B6:D11C  29 00 40     AND #$4000
//   $B6:D11F  F0 04        BEQ $D125
//   $B6:D121  9C 0F 1E     STZ $1E0F
//   $B6:D124  6B           RTL
//   $B6:D125  EE 0F 1E     INC $1E0F
//   $B6:D128  A6 82        LDX $82
//   $B6:D12A  A9 78 00     LDA #$0078
//   $B6:D12D  9D 5D 14     STA $145D,X
//   $B6:D130  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "wram/camera_zones.h"

namespace CODE_B6D119_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    lda_abs(cpu, e, wram::GameStateFlags);
    and_imm(cpu, e, 0x4000);
    if (!branch(cpu, e, cpu->flag_z)) {
        stz_abs(cpu, e, wram::CameraZoneOffset);
        MG_RTL();
    }
    inc_abs(cpu, e, wram::CameraZoneOffset);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_imm(cpu, e, 0x0078);
    sta_x(cpu, e, ChildLink3);
    MG_RTL();
}

} // namespace CODE_B6D119_ns

int CODE_B6D119_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D119_M0X0", 0xB6D119, CODE_B6D119_ns::body); }
