// Vertical settlement of the solid-object contact (JSR from CODE_B695E8; X = the active hero): hy
// = centre of the hero's lower and upper edges (kept in dp $4C), oy = the object's. Hero below
// (bit 15 of oy - hy clear): d = object lower - hero upper; d + 8 negative returns carry clear,
// else y += d and carry set. Hero above: Y = OtherSpriteSlot; a Y speed with bit 15 clear returns
// carry set; e = object upper - hero lower; e of 12 or more returns carry clear, else y += e, Y
// speed $FF00, height $1631 = 0 (TDC: the direct page is 0), bit $0010 into the collision flags
// and carry set. RTS.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:96D2) bounds them;
// the byte at $B6:96D1, after the last RTS, is not fixed by the steps and is left out.
//
// precision: effect
//
//   $B6:9676  A5 B0        LDA $B0
//   $B6:9678  38           SEC
//   $B6:9679  E5 B4        SBC $B4
//   $B6:967B  4A           LSR A
//   $B6:967C  18           CLC
//   $B6:967D  65 B4        ADC $B4
//   $B6:967F  85 4C        STA $4C
//   $B6:9681  A5 A8        LDA $A8
//   $B6:9683  38           SEC
//   $B6:9684  E5 AC        SBC $AC
//   $B6:9686  4A           LSR A
//   $B6:9687  18           CLC
//   $B6:9688  65 AC        ADC $AC
//   $B6:968A  38           SEC
//   $B6:968B  E5 4C        SBC $4C
//   $B6:968D  30 15        BMI $96A4
//   $B6:968F  A5 AC        LDA $AC
//   $B6:9691  38           SEC
//   $B6:9692  E5 B0        SBC $B0
//   $B6:9694  C9 F8 FF     CMP #$FFF8
//   $B6:9697  30 09        BMI $96A2
//   $B6:9699  18           CLC
//   $B6:969A  7D C1 0B     ADC $0BC1,X
//   $B6:969D  9D C1 0B     STA $0BC1,X
//   $B6:96A0  38           SEC
//   $B6:96A1  60           RTS
//   $B6:96A2  18           CLC
//   $B6:96A3  60           RTS
//   $B6:96A4  A4 88        LDY $88
//   $B6:96A6  B9 F1 0E     LDA $0EF1,Y
//   $B6:96A9  10 F5        BPL $96A0
//   $B6:96AB  A5 A8        LDA $A8
//   $B6:96AD  38           SEC
//   $B6:96AE  E5 B4        SBC $B4
//   $B6:96B0  C9 0C 00     CMP #$000C
//   $B6:96B3  10 ED        BPL $96A2
//   $B6:96B5  18           CLC
//   $B6:96B6  79 C1 0B     ADC $0BC1,Y
//   $B6:96B9  99 C1 0B     STA $0BC1,Y
//   $B6:96BC  A9 00 FF     LDA #$FF00
//   $B6:96BF  99 F1 0E     STA $0EF1,Y
//   $B6:96C2  7B           TDC
//   $B6:96C3  99 31 16     STA $1631,Y
//   $B6:96C6  B9 A5 12     LDA $12A5,Y
//   $B6:96C9  09 10 00     ORA #$0010
//   $B6:96CC  99 A5 12     STA $12A5,Y
//   $B6:96CF  38           SEC
//   $B6:96D0  60           RTS
#include "recomp_labels.h"
#include "solid_contact_steps.h"
#include "wram/animation.h"
#include "wram/hitbox.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_B69676_ns {

using namespace solid_contact;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    centre(cpu, e, wram::hitbox::CandLowY, wram::hitbox::CandHighY);
    sta_dp(cpu, e, wram::ScratchPointer);
    centre(cpu, e, wram::hitbox::LowY, wram::hitbox::HighY);
    sec(cpu, e);
    sbc_dp(cpu, e, wram::ScratchPointer);
    if (branch(cpu, e, cpu->flag_n)) goto above;
    lda_dp(cpu, e, wram::hitbox::LowY);
    sec(cpu, e);
    sbc_dp(cpu, e, wram::hitbox::CandHighY);
    cmp_imm(cpu, e, 0xFFF8);
    if (branch(cpu, e, cpu->flag_n)) goto clear;
    clc(cpu, e);
    adc_x(cpu, e, wram::SpriteYPos);
    sta_x(cpu, e, wram::SpriteYPos);
settled:
    sec(cpu, e);
    MG_RTS();
clear:
    clc(cpu, e);
    MG_RTS();
above:
    ldy_dp(cpu, e, wram::hitbox::OtherSpriteSlot);
    lda_y(cpu, e, wram::SpriteYSpeed);
    if (branch(cpu, e, !cpu->flag_n)) goto settled;
    lda_dp(cpu, e, wram::hitbox::HighY);
    sec(cpu, e);
    sbc_dp(cpu, e, wram::hitbox::CandLowY);
    cmp_imm(cpu, e, 0x000C);
    if (branch(cpu, e, !cpu->flag_n)) goto clear;
    clc(cpu, e);
    adc_y(cpu, e, wram::SpriteYPos);
    sta_y(cpu, e, wram::SpriteYPos);
    lda_imm(cpu, e, 0xFF00);
    sta_y(cpu, e, wram::SpriteYSpeed);
    tdc(cpu, e);
    sta_y(cpu, e, wram::SpriteSurfaceDistance);
    lda_y(cpu, e, wram::SpriteCollisionFlags);
    ora_imm(cpu, e, 0x0010);
    sta_y(cpu, e, wram::SpriteCollisionFlags);
    sec(cpu, e);
    MG_RTS();
}

} // namespace CODE_B69676_ns

int CODE_B69676_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B69676_M0X0", 0xB69676, CODE_B69676_ns::body); }
