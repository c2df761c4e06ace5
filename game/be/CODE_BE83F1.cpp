// Far animation start (from bank $BF): data bank $BE, animation number A
// into $10D1,X, rate $0100, timer and per-frame routine bank word cleared,
// $116D,X = the script table word at $BE:8572 + 2 x A; then the far forward
// step (CODE_BE842E).
//
// precision: effect
#include "far_anim_step.h"
#include "wram/animation.h"
#include "wram/shared.h"

namespace CODE_BE83F1_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    far_anim::data_bank_be(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x9D, 0x0A, 0xA8, 0xA9, 0x9D, 0x9E, 0x9E, 0xB9, 0x9D, 0xA8, 0x4C}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, AnimNumber), cpu->a);                     // STA $10D1,X
    kit_asl_a16(cpu);                                                      // ASL A
    kit_tay16(cpu);                                                        // TAY
    kit_lda16(cpu, 0x0100);                                                // LDA #$0100
    kit_wr16(cpu, kit_abs_x(cpu, AnimRate), cpu->a);                       // STA $1139,X
    kit_wr16(cpu, kit_abs_x(cpu, AnimTimer), 0);                           // STZ $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, AnimRoutineBank), 0);                     // STZ $130D,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x8572)));          // LDA $8572,Y
    kit_wr16(cpu, kit_abs_x(cpu, AnimScriptPointer), cpu->a);              // STA $116D,X
    kit_tay16(cpu);                                                        // TAY
    KIT_JMP(lbl::CODE_BE842E, at);                                         // JMP $842E
}

} // namespace CODE_BE83F1_ns

int CODE_BE83F1_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE83F1_M0X0", 0xBE83F1, CODE_BE83F1_ns::body);
}
