// Spawn at the top of the view ($B6:E7B6, JSR): spawns the sprite of the init script $B5:9013
// (CODE_B5804C); on success its x = CameraX + $0080 (the middle of the view) and its y =
// YReference + $0010 - CameraY (16 pixels above the top edge), X = the new slot, A = the y stored
// and the carry that of the subtraction. On failure: carry set, A = 0, Y = $9013, nothing written.
// RTS.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:E7D9) fixes their
// length.
//
// precision: effect
//
//   $B6:E7B6  A0 13 90     LDY #$9013
//   $B6:E7B9  22 4C 80 B5  JSL $B5:804C
//   $B6:E7BD  B0 19        BCS $E7D8
//   $B6:E7BF  A6 86        LDX $86
//   $B6:E7C1  AD 8B 08     LDA $088B
//   $B6:E7C4  18           CLC
//   $B6:E7C5  69 80 00     ADC #$0080
//   $B6:E7C8  9D 19 0B     STA $0B19,X
//   $B6:E7CB  A5 4A        LDA $4A
//   $B6:E7CD  18           CLC
//   $B6:E7CE  69 10 00     ADC #$0010
//   $B6:E7D1  38           SEC
//   $B6:E7D2  ED 95 08     SBC $0895
//   $B6:E7D5  9D C1 0B     STA $0BC1,X
//   $B6:E7D8  60           RTS
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace CODE_B6E7B6_ns {

using namespace minigame_ii;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldy_imm(cpu, e, 0x9013);
    MG_JSL(lbl::CODE_B5804C);
    if (branch(cpu, e, cpu->flag_c)) MG_RTS();
    ldx_dp(cpu, e, wram::SpawnedSpriteSlot);
    lda_abs(cpu, e, wram::sprite_slots::CameraX);
    clc(cpu, e);
    adc_imm(cpu, e, 0x0080);
    sta_x(cpu, e, wram::SpriteXPos);
    lda_dp(cpu, e, wram::sprite_slots::YReference);
    clc(cpu, e);
    adc_imm(cpu, e, 0x0010);
    sec(cpu, e);
    sbc_abs(cpu, e, wram::sprite_slots::CameraY);
    sta_x(cpu, e, wram::SpriteYPos);
    MG_RTS();
}

} // namespace CODE_B6E7B6_ns

int CODE_B6E7B6_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6E7B6_M0X0", 0xB6E7B6, CODE_B6E7B6_ns::body); }
