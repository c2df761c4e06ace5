// Radius approach of an item display (JSR): X = CurrentSpriteSlot; DisplayRadius moves one
// DisplayRadiusStep toward DisplayTargetRadius (unsigned), never past it: a step that borrows,
// overflows or reaches the target lands on the target; equal values write nothing. RTS with A =
// the radius.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D87B) fixes their
// length.
//
// precision: effect
//
//   $B6:D852  A6 82        LDX $82
//   $B6:D854  BD 91 14     LDA $1491,X
//   $B6:D857  DD 8D 0F     CMP $0F8D,X
//   $B6:D85A  F0 1E        BEQ $D87A
//   $B6:D85C  90 0C        BCC $D86A
//   $B6:D85E  FD F1 0E     SBC $0EF1,X
//   $B6:D861  90 11        BCC $D874
//   $B6:D863  DD 8D 0F     CMP $0F8D,X
//   $B6:D866  B0 0F        BCS $D877
//   $B6:D868  80 0A        BRA $D874
//   $B6:D86A  7D F1 0E     ADC $0EF1,X
//   $B6:D86D  B0 05        BCS $D874
//   $B6:D86F  DD 8D 0F     CMP $0F8D,X
//   $B6:D872  90 03        BCC $D877
//   $B6:D874  BD 8D 0F     LDA $0F8D,X
//   $B6:D877  9D 91 14     STA $1491,X
//   $B6:D87A  60           RTS
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"

namespace CODE_B6D852_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_x(cpu, e, DisplayRadius);
    cmp_x(cpu, e, DisplayTargetRadius);
    if (branch(cpu, e, cpu->flag_z)) MG_RTS();
    if (branch(cpu, e, !cpu->flag_c)) goto up;
    sbc_x(cpu, e, DisplayRadiusStep);  // the compare's carry is set: no borrow in
    if (branch(cpu, e, !cpu->flag_c)) goto target;
    cmp_x(cpu, e, DisplayTargetRadius);
    if (branch(cpu, e, cpu->flag_c)) goto store;
    branch(cpu, e, true);
    goto target;
up:
    adc_x(cpu, e, DisplayRadiusStep);  // the compare's carry is clear
    if (branch(cpu, e, cpu->flag_c)) goto target;
    cmp_x(cpu, e, DisplayTargetRadius);
    if (branch(cpu, e, !cpu->flag_c)) goto store;
target:
    lda_x(cpu, e, DisplayTargetRadius);
store:
    sta_x(cpu, e, DisplayRadius);
    MG_RTS();
}

} // namespace CODE_B6D852_ns

int CODE_B6D852_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D852_M0X0", 0xB6D852, CODE_B6D852_ns::body); }
