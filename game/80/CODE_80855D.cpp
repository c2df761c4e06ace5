// The partner's set-up at level start for the entry kind in A (kept in DP
// $76); DP $82 holds the partner's slot, DP $84 becomes its index. The
// display word $0B8D = $D8 first; while the partner takes no part
// (GameStateFlags bit 0 clear) its frame $0D11, pose word $0AE5 and
// collision class $11A1 are cleared and its state is $0C, with no
// animation; otherwise kind 1 gives state $32 and animation 3, kind 3 state
// $32 and animation 2, any other kind state 2 and animation 1
// (Player_SetAnimation, after the state).
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_80855D_ns {

using namespace wram;

constexpr uint16_t kDisplayWord = 0x0B8D;
constexpr uint16_t kFrame = 0x0D11;
constexpr uint16_t kPose = 0x0AE5;
constexpr uint16_t kCollisionClass = 0x11A1;

KIT_EFFECT_BODY(partner_pose) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x85, 0xA5, 0xAA, 0x38, 0xE9, 0x85, 0xA8, 0xA6, 0xA9, 0x9D,
                                                0xAD, 0x29, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, at, ScratchPosition), cpu->a);            // STA $76
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDA $82
    kit_tax16(cpu);                                                       // TAX
    kit_sec(cpu);                                                         // SEC
    kit_sbc16(cpu, 0x0002);                                               // SBC #$0002
    kit_wr16(cpu, kit_dp_c(cpu, at, HeroIndex), cpu->a);                  // STA $84
    kit_tay16(cpu);                                                       // TAY
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, 0x00D8);                                               // LDA #$00D8
    kit_wr16(cpu, kit_abs_x(cpu, kDisplayWord), cpu->a);                  // STA $0B8D,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, GameStateFlags)));          // LDA $0579
    kit_and16(cpu, 0x0001);                                               // AND #$0001
    if (cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x9E, 0xA9, 0x9D, 0x60}));
        kit_wr16(cpu, kit_abs_x(cpu, kFrame), 0);                         // STZ $0D11,X
        kit_wr16(cpu, kit_abs_x(cpu, kPose), 0);                          // STZ $0AE5,X
        kit_wr16(cpu, kit_abs_x(cpu, kCollisionClass), 0);                // STZ $11A1,X
        kit_lda16(cpu, 0x000C);                                           // LDA #$000C
        kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);               // STA $1029,X
        KIT_RTS(at);                                                      // RTS
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0, 0xC9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ScratchPosition)));    // LDA $76
    uint16_t state = 0x0002, animation = 1;
    kit_cmp16(cpu, 0x0001);                                               // CMP #$0001
    if (cpu->flag_z) {
        state = 0x0032;
        animation = 3;
    } else {
        kit_cmp16(cpu, 0x0003);                                           // CMP #$0003
        if (cpu->flag_z) {
            state = 0x0032;
            animation = 2;
        }
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16(cpu, state);                                                // LDA #state
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                   // STA $1029,X
    kit_lda16(cpu, animation);                                            // LDA #animation
    KIT_EFFECT_JSL(lbl::Player_SetAnimation);                             // JSL Player_SetAnimation
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);                                                          // RTS
}

} // namespace CODE_80855D_ns

int CODE_80855D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_80855D_M0X0", 0x80855D, CODE_80855D_ns::partner_pose);
}
