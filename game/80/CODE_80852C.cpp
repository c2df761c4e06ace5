// Fixed set-up of the active hero for the in-place entry: DP $84 = DP $82 -
// 2; with a mount (any non-zero mount word) state $30 and on into the
// mount's creation CODE_80862B; otherwise state $2B, animation $60
// (Player_SetAnimation) and then the display word $0B8D = $E4.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_80852C_ns {

using namespace wram;

constexpr uint16_t kDisplayWord = 0x0B8D;

KIT_EFFECT_BODY(in_place_hero) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xAA, 0x38, 0xE9, 0x85, 0xA8, 0xB9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDA $82
    kit_tax16(cpu);                                                       // TAX
    kit_sec(cpu);                                                         // SEC
    kit_sbc16(cpu, 0x0002);                                               // SBC #$0002
    kit_wr16(cpu, kit_dp_c(cpu, at, HeroIndex), cpu->a);                  // STA $84
    kit_tay16(cpu);                                                       // TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, HeroInputWords))); // LDA $0512,Y
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x4C}));
        kit_lda16(cpu, 0x0030);                                           // LDA #$0030
        kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);               // STA $1029,X
        KIT_JMP(lbl::CODE_80862B, at);                                    // JMP $862B
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16(cpu, 0x002B);                                               // LDA #$002B
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                   // STA $1029,X
    kit_lda16(cpu, 0x0060);                                               // LDA #$0060
    KIT_EFFECT_JSL(lbl::Player_SetAnimation);                             // JSL Player_SetAnimation
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, 0x00E4);                                               // LDA #$00E4
    kit_wr16(cpu, kit_abs_x(cpu, kDisplayWord), cpu->a);                  // STA $0B8D,X
    KIT_RTS(at);                                                          // RTS
}

} // namespace CODE_80852C_ns

int CODE_80852C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_80852C_M0X0", 0x80852C, CODE_80852C_ns::in_place_hero);
}
