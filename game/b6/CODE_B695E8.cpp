// Sideways push of the solid-object contact (JSR; X = the active hero, both boxes in the hitbox
// scratch): hx = centre of the hero's left and right edges (kept in dp $4C), ox = the object's.
// Hero on the left (bit 15 of ox - hx clear, equal centres too): the vertical settlement
// CODE_B69676 first (carry set: done); then p = hero right - object left; p of 4 or more moves the
// hero 4 pixels left, a smaller one puts it at x - p - 1 with the fraction $FFFF; a hero not
// moving left gets X speed 0 and bit $0020 of its collision flags. Hero on the right: the same
// mirrored (x + 4, or x + p + 1 with the fraction 0; a hero moving left is stopped). RTS.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:9676) fixes their
// length.
//
// precision: effect
//
//   $B6:95E8  A5 B2        LDA $B2
//   $B6:95EA  38           SEC
//   $B6:95EB  E5 AE        SBC $AE
//   $B6:95ED  4A           LSR A
//   $B6:95EE  18           CLC
//   $B6:95EF  65 AE        ADC $AE
//   $B6:95F1  85 4C        STA $4C
//   $B6:95F3  A5 AA        LDA $AA
//   $B6:95F5  38           SEC
//   $B6:95F6  E5 A6        SBC $A6
//   $B6:95F8  4A           LSR A
//   $B6:95F9  18           CLC
//   $B6:95FA  65 A6        ADC $A6
//   $B6:95FC  38           SEC
//   $B6:95FD  E5 4C        SBC $4C
//   $B6:95FF  30 3D        BMI $963E
//   $B6:9601  20 76 96     JSR $9676
//   $B6:9604  B0 37        BCS $963D
//   $B6:9606  A5 B2        LDA $B2
//   $B6:9608  38           SEC
//   $B6:9609  E5 A6        SBC $A6
//   $B6:960B  C9 04 00     CMP #$0004
//   $B6:960E  30 0C        BMI $961C
//   $B6:9610  BD 19 0B     LDA $0B19,X
//   $B6:9613  38           SEC
//   $B6:9614  E9 04 00     SBC #$0004
//   $B6:9617  9D 19 0B     STA $0B19,X
//   $B6:961A  80 10        BRA $962C
//   $B6:961C  49 FF FF     EOR #$FFFF
//   $B6:961F  18           CLC
//   $B6:9620  7D 19 0B     ADC $0B19,X
//   $B6:9623  9D 19 0B     STA $0B19,X
//   $B6:9626  A9 FF FF     LDA #$FFFF
//   $B6:9629  9D B9 0D     STA $0DB9,X
//   $B6:962C  BD 89 0E     LDA $0E89,X
//   $B6:962F  30 0C        BMI $963D
//   $B6:9631  9E 89 0E     STZ $0E89,X
//   $B6:9634  BD A5 12     LDA $12A5,X
//   $B6:9637  09 20 00     ORA #$0020
//   $B6:963A  9D A5 12     STA $12A5,X
//   $B6:963D  60           RTS
//   $B6:963E  20 76 96     JSR $9676
//   $B6:9641  B0 32        BCS $9675
//   $B6:9643  A5 AA        LDA $AA
//   $B6:9645  38           SEC
//   $B6:9646  E5 AE        SBC $AE
//   $B6:9648  C9 04 00     CMP #$0004
//   $B6:964B  30 0C        BMI $9659
//   $B6:964D  BD 19 0B     LDA $0B19,X
//   $B6:9650  18           CLC
//   $B6:9651  69 04 00     ADC #$0004
//   $B6:9654  9D 19 0B     STA $0B19,X
//   $B6:9657  80 0B        BRA $9664
//   $B6:9659  1A           INC A
//   $B6:965A  18           CLC
//   $B6:965B  7D 19 0B     ADC $0B19,X
//   $B6:965E  9D 19 0B     STA $0B19,X
//   $B6:9661  9E B9 0D     STZ $0DB9,X
//   $B6:9664  BD 89 0E     LDA $0E89,X
//   $B6:9667  10 0C        BPL $9675
//   $B6:9669  9E 89 0E     STZ $0E89,X
//   $B6:966C  BD A5 12     LDA $12A5,X
//   $B6:966F  09 20 00     ORA #$0020
//   $B6:9672  9D A5 12     STA $12A5,X
//   $B6:9675  60           RTS
#include "recomp_labels.h"
#include "solid_contact_steps.h"
#include "wram/animation.h"
#include "wram/hitbox.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_B695E8_ns {

using namespace solid_contact;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    centre(cpu, e, wram::hitbox::CandLowX, wram::hitbox::CandHighX);
    sta_dp(cpu, e, wram::ScratchPointer);
    centre(cpu, e, wram::hitbox::LowX, wram::hitbox::HighX);
    sec(cpu, e);
    sbc_dp(cpu, e, wram::ScratchPointer);
    if (branch(cpu, e, cpu->flag_n)) goto right;
    MG_JSR(lbl::CODE_B69676);
    if (branch(cpu, e, cpu->flag_c)) MG_RTS();
    lda_dp(cpu, e, wram::hitbox::CandHighX);
    sec(cpu, e);
    sbc_dp(cpu, e, wram::hitbox::LowX);
    cmp_imm(cpu, e, 0x0004);
    if (!branch(cpu, e, cpu->flag_n)) {  // 4 pixels a frame
        lda_x(cpu, e, wram::SpriteXPos);
        sec(cpu, e);
        sbc_imm(cpu, e, 0x0004);
        sta_x(cpu, e, wram::SpriteXPos);
        branch(cpu, e, true);
    } else {  // one pixel clear of the left edge
        eor_imm(cpu, e, 0xFFFF);
        clc(cpu, e);
        adc_x(cpu, e, wram::SpriteXPos);
        sta_x(cpu, e, wram::SpriteXPos);
        lda_imm(cpu, e, 0xFFFF);
        sta_x(cpu, e, wram::SpriteXFraction);
    }
    lda_x(cpu, e, wram::SpriteXSpeed);
    if (branch(cpu, e, cpu->flag_n)) MG_RTS();
    stz_x(cpu, e, wram::SpriteXSpeed);
    lda_x(cpu, e, wram::SpriteCollisionFlags);
    ora_imm(cpu, e, 0x0020);
    sta_x(cpu, e, wram::SpriteCollisionFlags);
    MG_RTS();
right:
    MG_JSR(lbl::CODE_B69676);
    if (branch(cpu, e, cpu->flag_c)) MG_RTS();
    lda_dp(cpu, e, wram::hitbox::HighX);
    sec(cpu, e);
    sbc_dp(cpu, e, wram::hitbox::CandLowX);
    cmp_imm(cpu, e, 0x0004);
    if (!branch(cpu, e, cpu->flag_n)) {
        lda_x(cpu, e, wram::SpriteXPos);
        clc(cpu, e);
        adc_imm(cpu, e, 0x0004);
        sta_x(cpu, e, wram::SpriteXPos);
        branch(cpu, e, true);
    } else {  // one pixel clear of the right edge
        inc_a(cpu, e);
        clc(cpu, e);
        adc_x(cpu, e, wram::SpriteXPos);
        sta_x(cpu, e, wram::SpriteXPos);
        stz_x(cpu, e, wram::SpriteXFraction);
    }
    lda_x(cpu, e, wram::SpriteXSpeed);
    if (branch(cpu, e, !cpu->flag_n)) MG_RTS();
    stz_x(cpu, e, wram::SpriteXSpeed);
    lda_x(cpu, e, wram::SpriteCollisionFlags);
    ora_imm(cpu, e, 0x0020);
    sta_x(cpu, e, wram::SpriteCollisionFlags);
    MG_RTS();
}

} // namespace CODE_B695E8_ns

int CODE_B695E8_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B695E8_M0X0", 0xB695E8, CODE_B695E8_ns::body); }
