// Collected token, sending the hero on (X = Y = the slot): $1375 goes down
// by one per call; once negative, on every call, the active hero's
// destination word ($1703 + its slot offset, that is HeroExitEntrance for
// HeroIndex) receives the entrance word at $B9:90C6 + 2 x the low byte of
// the word at $B6:85BC + kind, and HeroStateRequest = 4. RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "buddy_token.h"
#include "wram/level_flow.h"
#include "wram/minigame.h"

namespace CODE_B68574_ns {

using namespace buddy_token;

KIT_EFFECT_BODY(send_on) {
    const uint32_t at = kf_.entry_addr;
    charge<0xBB, 0xDE, 0x10>(cpu, kf_);
    kit_tyx16(cpu);                                                         // TYX
    kit_dec16(cpu, kit_abs_x(cpu, kTimer));                                 // DEC $1375,X
    if (!cpu->flag_n) {
        kit_charge_branch(cpu, at);
        charge<0x6B>(cpu, kf_);
        KIT_RTL(at);                                                        // RTL
    }
    charge<0x22>(cpu, kf_);
    KIT_EFFECT_JSL(lbl::Player_GetIndexOffset_Far);                         // JSL $80:9B9C
    charge<0xBD, 0xAA, 0xBF, 0x29, 0x0A, 0xAA, 0xBF, 0x99, 0xA9, 0x8D, 0x6B>(cpu, kf_);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kKind)));                   // LDA $10D1,X
    kit_tax16(cpu);                                                         // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB685BC)));               // LDA $B6:85BC,X
    kit_and16(cpu, 0x00FF);                                                 // AND #$00FF
    kit_asl_a16(cpu);                                                       // ASL A
    kit_tax16(cpu);                                                         // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB990C6)));               // LDA $B9:90C6,X
    kit_wr16(cpu, kit_abs_y(cpu, static_cast<uint16_t>(wram::HeroExitEntrance - 2)), cpu->a); // STA $1703,Y
    kit_lda16(cpu, 0x0004);                                                 // LDA #$0004
    kit_wr16(cpu, kit_abs(cpu, wram::minigame::HeroStateRequest), cpu->a);            // STA $1E2B
    KIT_RTL(at);                                                            // RTL
}

} // namespace CODE_B68574_ns

int CODE_B68574_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B68574_M0X0", 0xB68574, CODE_B68574_ns::send_on); }
