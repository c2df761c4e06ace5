// Child set-up of the row set-up (X = the controller, Y = the new child): the child's $152D =
// MinigameKind, $14C5 = the controller's $0E21, x = the controller's x + DP $50, $13E9 = the
// controller's $0DB9, $0F25, $0E89 and $145D = DP $52, and for a speed that is not negative the
// horizontal flip (bit 14 of $0C69) cleared. Then DP $50 += DP $4E; when the sum is not negative
// and reaches the bound b (low byte of $0DB9,X) it folds back to (2b - DP $50) AND $FF and the
// step and the speed change sign. DP $4C -= 1; RTS with the zero flag set when it has reached 0;
// X and Y unchanged.
//
// Entered with the carry of the spawn that made the child: when it is set (the spawn failed)
// steps 1-6 are left out, so nothing is written in the name of a slot without a child, while the
// count and the spacing go on, so that the later children keep their places and the row stays
// bounded at four. The console's bytes write the child's fields whatever the carry says (a
// deliberate departure of the translation).
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they fill the space up to the next
// label ($B6:C8AC) exactly, which fixes their length but not the choice of instructions.
//
// Kept in effect form: the departure above is a test that the cartridge's bytes do not make,
// which neither a listing of those bytes nor a host annotation can say.
//
// precision: effect
//
//   $B6:C84B  BD 2D 15     LDA $152D,X
//   $B6:C84E  99 2D 15     STA $152D,Y
//   $B6:C851  BD 21 0E     LDA $0E21,X
//   $B6:C854  99 C5 14     STA $14C5,Y
//   $B6:C857  BD 19 0B     LDA $0B19,X
//   $B6:C85A  18           CLC
//   $B6:C85B  65 50        ADC $50
//   $B6:C85D  99 19 0B     STA $0B19,Y
//   $B6:C860  BD B9 0D     LDA $0DB9,X
//   $B6:C863  99 E9 13     STA $13E9,Y
//   $B6:C866  A5 52        LDA $52
//   $B6:C868  99 25 0F     STA $0F25,Y
//   $B6:C86B  99 89 0E     STA $0E89,Y
//   $B6:C86E  99 5D 14     STA $145D,Y
//   $B6:C871  30 09        BMI $C87C
//   $B6:C873  B9 69 0C     LDA $0C69,Y
//   $B6:C876  29 FF BF     AND #$BFFF
//   $B6:C879  99 69 0C     STA $0C69,Y
//   $B6:C87C  A5 50        LDA $50
//   $B6:C87E  18           CLC
//   $B6:C87F  65 4E        ADC $4E
//   $B6:C881  85 50        STA $50
//   $B6:C883  30 24        BMI $C8A9
//   $B6:C885  BD B9 0D     LDA $0DB9,X
//   $B6:C888  29 FF 00     AND #$00FF
//   $B6:C88B  18           CLC
//   $B6:C88C  E5 50        SBC $50
//   $B6:C88E  B0 19        BCS $C8A9
//   $B6:C890  38           SEC
//   $B6:C891  7D B9 0D     ADC $0DB9,X
//   $B6:C894  29 FF 00     AND #$00FF
//   $B6:C897  85 50        STA $50
//   $B6:C899  A5 4E        LDA $4E
//   $B6:C89B  49 FF FF     EOR #$FFFF
//   $B6:C89E  1A           INC A
//   $B6:C89F  85 4E        STA $4E
//   $B6:C8A1  A5 52        LDA $52
//   $B6:C8A3  49 FF FF     EOR #$FFFF
//   $B6:C8A6  1A           INC A
//   $B6:C8A7  85 52        STA $52
//   $B6:C8A9  C6 4C        DEC $4C
//   $B6:C8AB  60           RTS
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "wram/sprite_physics.h"

namespace CODE_B6C84B_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    if (!cpu->flag_c) {                       // the spawn made the child: its fields
        lda_x(cpu, e, MinigameKind);
        sta_y(cpu, e, MinigameKind);
        lda_x(cpu, e, wram::SpriteYFraction);
        sta_y(cpu, e, ItemCode);
        lda_x(cpu, e, wram::SpriteXPos);
        clc(cpu, e);
        adc_dp(cpu, e, RowOffset);
        sta_y(cpu, e, wram::SpriteXPos);
        lda_x(cpu, e, wram::SpriteXFraction);
        sta_y(cpu, e, ChildLink2);
        lda_dp(cpu, e, RowSpeed);
        sta_y(cpu, e, wram::SpriteXTargetSpeed);
        sta_y(cpu, e, wram::SpriteXSpeed);
        sta_y(cpu, e, ChildLink3);
        if (!branch(cpu, e, cpu->flag_n)) {
            lda_y(cpu, e, wram::SpriteAttributes);
            and_imm(cpu, e, 0xBFFF);
            sta_y(cpu, e, wram::SpriteAttributes);
        }
    }
    lda_dp(cpu, e, RowOffset);
    clc(cpu, e);
    adc_dp(cpu, e, RowStep);
    sta_dp(cpu, e, RowOffset);
    if (!branch(cpu, e, cpu->flag_n)) {
        lda_x(cpu, e, wram::SpriteXFraction);
        and_imm(cpu, e, 0x00FF);
        clc(cpu, e);
        sbc_dp(cpu, e, RowOffset);             // b - offset - 1: no borrow while the offset is below b
        if (!branch(cpu, e, cpu->flag_c)) {
            sec(cpu, e);
            adc_x(cpu, e, wram::SpriteXFraction); // + b + 1 (the high byte falls out below)
            and_imm(cpu, e, 0x00FF);
            sta_dp(cpu, e, RowOffset);
            lda_dp(cpu, e, RowStep);
            eor_imm(cpu, e, 0xFFFF);
            inc_a(cpu, e);
            sta_dp(cpu, e, RowStep);
            lda_dp(cpu, e, RowSpeed);
            eor_imm(cpu, e, 0xFFFF);
            inc_a(cpu, e);
            sta_dp(cpu, e, RowSpeed);
        }
    }
    dec_dp(cpu, e, RowLeft);
    MG_RTS();
}

} // namespace CODE_B6C84B_ns

int CODE_B6C84B_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6C84B_M0X0", 0xB6C84B, CODE_B6C84B_ns::body); }
