// Projectile launch, the body of the animation callback bank_BE_DBE1 (entered by its long jump): a
// sprite of the init script $B5:8CED is spawned (CODE_B5804C); on failure RTL with carry set and A
// = 0; otherwise X = CurrentSpriteSlot, Y = SpawnedSpriteSlot and the projectile's X speed is
// $0300, or $FD00 when bit 14 (horizontal flip) of the spawner's attribute word is set (BIT abs,X:
// V = bit 14). RTL with the spawn's clear carry.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:95E8) fixes their
// length.
//
// precision: effect
//
//   $B6:95CB  A0 ED 8C     LDY #$8CED
//   $B6:95CE  22 4C 80 B5  JSL $B5:804C
//   $B6:95D2  B0 13        BCS $95E7
//   $B6:95D4  A6 82        LDX $82
//   $B6:95D6  A4 86        LDY $86
//   $B6:95D8  A9 00 03     LDA #$0300
//   $B6:95DB  3C 69 0C     BIT $0C69,X
//   $B6:95DE  50 04        BVC $95E4
//   $B6:95E0  49 FF FF     EOR #$FFFF
//   $B6:95E3  1A           INC A
//   $B6:95E4  99 89 0E     STA $0E89,Y
//   $B6:95E7  6B           RTL
#include "recomp_labels.h"
#include "solid_contact_steps.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B695CB_ns {

using namespace solid_contact;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldy_imm(cpu, e, 0x8CED);
    MG_JSL(lbl::CODE_B5804C);
    if (branch(cpu, e, cpu->flag_c)) MG_RTL();
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    ldy_dp(cpu, e, wram::SpawnedSpriteSlot);
    lda_imm(cpu, e, 0x0300);
    bit_x(cpu, e, wram::SpriteAttributes);
    if (!branch(cpu, e, !cpu->flag_v)) {  // mirrored: to the left
        eor_imm(cpu, e, 0xFFFF);
        inc_a(cpu, e);
    }
    sta_y(cpu, e, wram::SpriteXSpeed);
    MG_RTL();
}

} // namespace CODE_B695CB_ns

int CODE_B695CB_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B695CB_M0X0", 0xB695CB, CODE_B695CB_ns::body); }
