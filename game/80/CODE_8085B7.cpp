// The active hero's set-up at level start for the entry kind in A (kept in
// DP $76); DP $82 holds the hero's slot (2 or 4), DP $84 becomes its index.
// Without a mount (mount word $0512 + index 0) the display word $0B8D = $E4
// and, by entry kind: 1 state $31 and animation 3; 2 state $41 and
// animation 3; 3 state $46 and animation 2; any other kind no state and
// animation 1 for the second hero's type (2), else 9 (Player_SetAnimation).
// With a mount the state is $46 for kind 3, $31 for kind 1, else $14, and it
// runs on into the mount's creation CODE_80862B with X = the hero's slot and
// Y = its index.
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

namespace CODE_8085B7_ns {

using namespace wram;

constexpr uint16_t kDisplayWord = 0x0B8D;

KIT_EFFECT_BODY(hero_pose) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x85, 0xA5, 0xAA, 0x38, 0xE9, 0x85, 0xA8, 0xB9, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, at, ScratchPosition), cpu->a);            // STA $76
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDA $82
    kit_tax16(cpu);                                                       // TAX
    kit_sec(cpu);                                                         // SEC
    kit_sbc16(cpu, 0x0002);                                               // SBC #$0002
    kit_wr16(cpu, kit_dp_c(cpu, at, HeroIndex), cpu->a);                  // STA $84
    kit_tay16(cpu);                                                       // TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, HeroInputWords))); // LDA $0512,Y
    const uint16_t kind = kit_rd16(cpu, kit_dp(cpu, ScratchPosition));
    if (!cpu->flag_z) {
        // With a mount: the riding state, then the mount's creation.
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0, 0xC9, 0xF0, 0xA9, 0x9D, 0x80}));
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ScratchPosition))); // LDA $76
        kit_cmp16(cpu, 0x0003);                                           // CMP #$0003
        uint16_t state = 0x0046;
        if (!cpu->flag_z) {
            kit_cmp16(cpu, 0x0001);                                       // CMP #$0001
            state = cpu->flag_z ? 0x0031 : 0x0014;
        }
        kit_lda16(cpu, state);                                            // LDA #state
        kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);               // STA $1029,X
        KIT_JMP(lbl::CODE_80862B, at);                                    // runs on into CODE_80862B
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA5, 0xC9, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, 0x00E4);                                               // LDA #$00E4
    kit_wr16(cpu, kit_abs_x(cpu, kDisplayWord), cpu->a);                  // STA $0B8D,X
    kit_lda16(cpu, kind);                                                 // LDA $76
    uint16_t state = 0, animation = 0;
    static constexpr struct {
        uint16_t kind, state, animation;
    } kRows[] = {{1, 0x0031, 3}, {2, 0x0041, 3}, {3, 0x0046, 2}};
    for (const auto& row : kRows) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
        kit_cmp16(cpu, row.kind);                                         // CMP #kind
        if (cpu->flag_z) {
            kit_charge_branch(cpu, at);
            state = row.state;
            animation = row.animation;
            break;
        }
    }
    if (state) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9}));
        kit_lda16(cpu, state);                                            // LDA #state
        kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);               // STA $1029,X
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0, 0xA9}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteType))); // LDA $0D45,X
        kit_cmp16(cpu, 0x0002);                                           // CMP #$0002
        animation = cpu->flag_z ? 1 : 9;
    }
    kit_lda16(cpu, animation);                                            // LDA #animation
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Player_SetAnimation);                             // JSL Player_SetAnimation
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);                                                          // RTS
}

} // namespace CODE_8085B7_ns

int CODE_8085B7_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_8085B7_M0X0", 0x8085B7, CODE_8085B7_ns::hero_pose);
}
