// Fixed colour from the ramp counter (JSR, the carry as the borrow): A = $1A69 (CameraOffsetX)
// - $2F - borrow, 0 when negative, shifted right by 4 and ORed with $E0; its low byte is stored at
// DB:$2132 (COLDATA) with an 8-bit accumulator. RTS.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D1FA) fixes their
// length.
//
// precision: effect
//
//   $B6:D1E0  AD 69 1A     LDA $1A69
//   $B6:D1E3  E9 2F 00     SBC #$002F
//   $B6:D1E6  10 03        BPL $D1EB
//   $B6:D1E8  A9 00 00     LDA #$0000
//   $B6:D1EB  4A           LSR A
//   $B6:D1EC  4A           LSR A
//   $B6:D1ED  4A           LSR A
//   $B6:D1EE  4A           LSR A
//   $B6:D1EF  09 E0 00     ORA #$00E0
//   $B6:D1F2  E2 20        SEP #$20
//   $B6:D1F4  8D 32 21     STA $2132
//   $B6:D1F7  C2 20        REP #$20
//   $B6:D1F9  60           RTS
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/hero.h"

namespace CODE_B6D1E0_ns {

using namespace minigame_ii;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    constexpr uint16_t kColdata = 0x2132;  // the PPU's fixed-colour register
    lda_abs(cpu, e, wram::CameraOffsetX);
    sbc_imm(cpu, e, 0x002F);
    if (!branch(cpu, e, !cpu->flag_n)) lda_imm(cpu, e, 0x0000);
    lsr_a(cpu, e);
    lsr_a(cpu, e);
    lsr_a(cpu, e);
    lsr_a(cpu, e);
    ora_imm(cpu, e, 0x00E0);
    sta_abs8(cpu, e, kColdata);
    MG_RTS();
}

} // namespace CODE_B6D1E0_ns

int CODE_B6D1E0_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D1E0_M0X0", 0xB6D1E0, CODE_B6D1E0_ns::body); }
