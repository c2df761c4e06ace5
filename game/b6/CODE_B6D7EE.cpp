// Item display command 3, speed up: when addressed, a turning speed with bit 15 clear gets the
// argument added and is held below $0600 (unsigned); a negative one gets it subtracted and is held
// at $FA00 or above (unsigned). RTS.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D81F) fixes their
// length.
//
// precision: effect
//
//   $B6:D7EE  A6 82        LDX $82
//   $B6:D7F0  B0 05        BCS $D7F7
//   $B6:D7F2  DD 09 12     CMP $1209,X
//   $B6:D7F5  D0 17        BNE $D80E
//   $B6:D7F7  BC D5 11     LDY $11D5,X
//   $B6:D7FA  BD 89 0E     LDA $0E89,X
//   $B6:D7FD  30 10        BMI $D80F
//   $B6:D7FF  18           CLC
//   $B6:D800  79 F9 14     ADC $14F9,Y
//   $B6:D803  C9 00 06     CMP #$0600
//   $B6:D806  90 03        BCC $D80B
//   $B6:D808  A9 00 06     LDA #$0600
//   $B6:D80B  9D 89 0E     STA $0E89,X
//   $B6:D80E  60           RTS
//   $B6:D80F  38           SEC
//   $B6:D810  F9 F9 14     SBC $14F9,Y
//   $B6:D813  C9 00 FA     CMP #$FA00
//   $B6:D816  B0 03        BCS $D81B
//   $B6:D818  A9 00 FA     LDA #$FA00
//   $B6:D81B  9D 89 0E     STA $0E89,X
//   $B6:D81E  60           RTS
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D7EE_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    if (!addressed<true>(cpu, e)) MG_RTS();
    ldy_x(cpu, e, ItemOwner);
    lda_x(cpu, e, wram::SpriteXSpeed);
    if (!branch(cpu, e, cpu->flag_n)) {
        clc(cpu, e);
        adc_y(cpu, e, DisplayCommandArg);
        cmp_imm(cpu, e, 0x0600);
        if (!branch(cpu, e, !cpu->flag_c)) lda_imm(cpu, e, 0x0600);
        sta_x(cpu, e, wram::SpriteXSpeed);
        MG_RTS();
    }
    sec(cpu, e);
    sbc_y(cpu, e, DisplayCommandArg);
    cmp_imm(cpu, e, 0xFA00);
    if (!branch(cpu, e, cpu->flag_c)) lda_imm(cpu, e, 0xFA00);
    sta_x(cpu, e, wram::SpriteXSpeed);
    MG_RTS();
}

} // namespace CODE_B6D7EE_ns

int CODE_B6D7EE_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D7EE_M0X0", 0xB6D7EE, CODE_B6D7EE_ns::body); }
