// Lives display, state 2 (hold and leave): one animation tick (X = the slot
// afterwards); a life left to count or a loss mark sends it back to state 0
// in the same frame (CODE_B6A890); else the hold timer $145D,X counts down
// and, once negative, the position word $0B8D,X falls by $40 per frame;
// below $0880 LivesDisplaySlot = 0 and a long jump to CODE_BDF483 frees the
// slot and its VRAM block.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"
#include "wram/vblank_hud.h"

namespace CODE_B6A901_ns {

using namespace wram;
using sprite_states::TypeParam1375;
using sprite_states::TypeParam13E9;
using sprite_states::TypeParam145D;

KIT_EFFECT_BODY(lives_display_hold) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                    // JSL Anim_Advance
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x1D, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375)));  // LDA $1375,X
    kit_ora16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam13E9)));  // ORA $13E9,X
    if (!cpu->flag_z) {                                                   // BNE CODE_B6A890
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_B6A890, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDE, 0x10}));
    kit_dec16(cpu, kit_abs_x(cpu, TypeParam145D));                        // DEC $145D,X
    if (!cpu->flag_n) {                                                   // BPL done
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x9D, 0xC9, 0xB0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteSlideWord))); // LDA $0B8D,X
    kit_sec(cpu);                                                         // SEC
    kit_sbc16(cpu, 0x0040);                                               // SBC #$0040
    kit_wr16(cpu, kit_abs_x(cpu, SpriteSlideWord), cpu->a);               // STA $0B8D,X
    kit_cmp16(cpu, 0x0880);                                               // CMP #$0880
    if (cpu->flag_c) {                                                    // BCS done
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C, 0x5C}));
    kit_wr16(cpu, kit_abs(cpu, LivesDisplaySlot), 0);                     // STZ LivesDisplaySlot
    KIT_JML(lbl::CODE_BDF483, at);                                        // JML CODE_BDF483
}

} // namespace CODE_B6A901_ns

int CODE_B6A901_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A901_M0X0", 0xB6A901, CODE_B6A901_ns::lives_display_hold);
}
