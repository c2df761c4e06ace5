// Item display state 8, delayed leave: k = ItemNumber + 1 when the index is below the controller's
// DisplayLeaveBound (unsigned), else 0 (CMP; BCC past LDA #$FFFE; ADC #$0001); DisplayLeaveDelay =
// 24 x k (16k stored, LSR, ADC: 16k + 8k; the LSR leaves the carry clear), radius step $0140, the
// state word up by one (9); then the delay CODE_B6D654 in this frame.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D654) fixes their
// length.
//
// precision: effect
//
//   $B6:D62A  A6 82        LDX $82
//   $B6:D62C  BC D5 11     LDY $11D5,X
//   $B6:D62F  BD 09 12     LDA $1209,X
//   $B6:D632  D9 5D 14     CMP $145D,Y
//   $B6:D635  90 03        BCC $D63A
//   $B6:D637  A9 FE FF     LDA #$FFFE
//   $B6:D63A  69 01 00     ADC #$0001
//   $B6:D63D  0A           ASL A
//   $B6:D63E  0A           ASL A
//   $B6:D63F  0A           ASL A
//   $B6:D640  0A           ASL A
//   $B6:D641  9D 5D 14     STA $145D,X
//   $B6:D644  4A           LSR A
//   $B6:D645  7D 5D 14     ADC $145D,X
//   $B6:D648  9D 5D 14     STA $145D,X
//   $B6:D64B  A9 40 01     LDA #$0140
//   $B6:D64E  9D F1 0E     STA $0EF1,X
//   $B6:D651  FE 29 10     INC $1029,X
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D62A_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    ldy_x(cpu, e, ItemOwner);
    lda_x(cpu, e, ItemNumber);
    cmp_y(cpu, e, DisplayLeaveBound);
    if (!branch(cpu, e, !cpu->flag_c)) lda_imm(cpu, e, 0xFFFE);
    adc_imm(cpu, e, 0x0001);
    for (int i = 0; i < 4; ++i) asl_a(cpu, e);
    sta_x(cpu, e, DisplayLeaveDelay);
    lsr_a(cpu, e);
    adc_x(cpu, e, DisplayLeaveDelay);
    sta_x(cpu, e, DisplayLeaveDelay);
    lda_imm(cpu, e, 0x0140);
    sta_x(cpu, e, DisplayRadiusStep);
    inc_x(cpu, e, wram::SpriteState);
    KIT_JMP(lbl::CODE_B6D654, e);  // falls into the delay
}

} // namespace CODE_B6D62A_ns

int CODE_B6D62A_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D62A_M0X0", 0xB6D62A, CODE_B6D62A_ns::body); }
