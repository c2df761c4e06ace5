// Flying vulture, hit check (X from CurrentSpriteSlot): with no event ($1595
// = 0) carry clear. Any event is the defeat: the event word cleared, state
// 1, collision class $11A1 = 0, y speed $0600, draw order $0B8D = $00F4,
// animation $00FD (Anim_Start) and sound $67; carry set. RTS.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B68738 exactly.
//
// precision: effect
//
//   $B6:8705  A6 82        LDX $82
//   $B6:8707  BD 95 15     LDA $1595,X
//   $B6:870A  D0 02        BNE $870E
//   $B6:870C  18           CLC
//   $B6:870D  60           RTS
//   $B6:870E  A6 82        LDX $82
//   $B6:8710  9E 95 15     STZ $1595,X
//   $B6:8713  A9 01 00     LDA #$0001
//   $B6:8716  9D 29 10     STA $1029,X
//   $B6:8719  9E A1 11     STZ $11A1,X
//   $B6:871C  A9 00 06     LDA #$0600
//   $B6:871F  9D F1 0E     STA $0EF1,X
//   $B6:8722  A9 F4 00     LDA #$00F4
//   $B6:8725  9D 8D 0B     STA $0B8D,X
//   $B6:8728  A9 FD 00     LDA #$00FD
//   $B6:872B  22 AF 80 BE  JSL $BE:80AF
//   $B6:872F  A9 67 00     LDA #$0067
//   $B6:8732  22 09 FB BF  JSL $BF:FB09
//   $B6:8736  38           SEC
//   $B6:8737  60           RTS
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B68705_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(hit_check) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, kCur);
    lda_x(cpu, e, kEvent);
    if (!branch(cpu, e, !cpu->flag_z)) {
        clc(cpu, e);
        B3_RTS();
    }
    ldx_dp(cpu, e, kCur);
    stz_x(cpu, e, kEvent);
    lda_imm(cpu, e, 0x0001);
    sta_x(cpu, e, wram::SpriteState);
    stz_x(cpu, e, kClass);
    lda_imm(cpu, e, 0x0600);
    sta_x(cpu, e, kYSpeed);
    lda_imm(cpu, e, 0x00F4);
    sta_x(cpu, e, kDrawBase);
    lda_imm(cpu, e, 0x00FD);
    B3_JSL(lbl::Anim_Start);
    lda_imm(cpu, e, 0x0067);
    B3_JSL(lbl::Sound_QueueSFX_Far);
    sec(cpu, e);
    B3_RTS();
}

} // namespace CODE_B68705_ns

int CODE_B68705_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B68705_M0X0", 0xB68705, CODE_B68705_ns::hit_check);
}
