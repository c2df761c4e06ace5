// Hero state: the placement approach. The hero walks to the target x
// $16B9,HeroIndex that the partner placement step left, at 1/16 of the
// remaining distance per frame. Every frame: bit 15 of the slot word $1271
// set, the hero gravity, the horizontal approach (CODE_BF8C67), the facing
// test (CODE_BF8C8E) only within 8 pixels of the target (DP $4E >> 3 = 0),
// the turn step, terrain collision B and one animation step. While the
// follow trail's write offset $1813 still equals its copy $1927 the frame
// ends in the hold check (CODE_BF8AA8, by a jump); once it differs the
// state becomes 6 and the trail is rebuilt with its newest point kept
// (CODE_BCB82A). Entered by the hero state dispatcher's tail jump; its RTL
// returns into the sprite pass.
//
// Described by its steps and the return address $BF:8C50: the instructions
// the steps name come to 49 bytes before the hold jump, the RTL lies 25
// bytes farther on, and what fills them is not known. The routine is
// written by its effect: it yields only at its entry, its calls push the
// kit's rule return addresses, and the cycles are those of the named
// instructions (three LSR A for the distance test, LDA $1927 and CMP $1813
// with BEQ for the trail test).
//
// gap: the steps fill 57 bytes from $BF:8BFD, and the final RTL is stated at
// $BF:8C50: 27 bytes before it are covered by no step
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace CODE_BF8BFD_ns {

using namespace wram;

KIT_EFFECT_BODY(placement_approach) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x09, 0x99, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteControl)));  // LDA $1271,Y
    kit_ora16(cpu, 0x8000);                                               // ORA #$8000
    kit_wr16(cpu, kit_abs_y(cpu, SpriteControl), cpu->a);                 // STA $1271,Y
    KIT_EFFECT_JSR(lbl::CODE_BFAF38);                                     // JSR $AF38
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BF8C67);                                     // JSR $8C67
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x4A, 0x4A, 0x4A, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, 0x4E)));              // LDA $4E
    kit_lsr_a16(cpu);                                                     // LSR A
    kit_lsr_a16(cpu);                                                     // LSR A
    kit_lsr_a16(cpu);                                                     // LSR A
    if (cpu->flag_z) {                                                    // BNE over the facing test
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
        KIT_EFFECT_JSR(lbl::CODE_BF8C8E);                                 // JSR $8C8E
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BF8CB0);                                     // JSR $8CB0
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::Sprite_TerrainCollisionB);                        // JSR $FB7F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                    // JSL $BE:80E1
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0xCD, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, FollowSpotIndex)));         // LDA $1927
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, FollowPathWriteIndex)));    // CMP $1813
    if (cpu->flag_z) {                                                    // BEQ: no new trail point
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
        KIT_JMP(lbl::CODE_BF8AA8, at);                                    // JMP $8AA8
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x22}));
    kit_lda16(cpu, 0x0006);                                               // LDA #$0006
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                   // STA $1029,X
    KIT_EFFECT_JSL(lbl::CODE_BCB82A);                                     // JSL $BC:B82A
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_BF8BFD_ns

int CODE_BF8BFD_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF8BFD_M0X0", 0xBF8BFD, CODE_BF8BFD_ns::placement_approach);
}
