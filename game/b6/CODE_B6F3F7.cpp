// Hero launch set-up: the active hero (slot H from
// Player_GetIndexOffset_Far, HeroIndex = H - 2) takes hero state $48,
// cleared terrain-contact flags $12A5, the source's launch parameters (low
// byte of its $0FC1 in $13E9, high byte in $1375), its speeds ($0E89 also
// as the target speed $0F25, $0EF1) and $145D = 4; the source is the
// sprite in CurrentSpriteSlot. A hero that rides nothing gets animation $17
// at rate $0200 (CODE_B6F46B); for a mounted hero only the mount's rate
// becomes $0100. With bit 0 of GameStateFlags the partner (H XOR 6) takes
// state 2, cleared contact flags and animation $17 at rate $0200.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/effects_records.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B6F3F7_ns {

using namespace wram;
using sprite_states::TypeParam1375;
using sprite_states::TypeParam13E9;
using sprite_states::TypeParam145D;

constexpr uint16_t kLaunchParams = 0x0FC1; // the source's two launch parameters, one per byte

KIT_EFFECT_BODY(launch_set_up) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Player_GetIndexOffset_Far);                       // JSL Player_GetIndexOffset_Far
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBB, 0x88, 0x88, 0x84, 0xA9, 0x9D, 0x9E, 0xA4,
                                                0xB9, 0x29, 0x9D, 0xB9, 0xEB, 0x29, 0x9D, 0xB9,
                                                0x9D, 0x9D, 0xB9, 0x9D, 0xA9, 0x9D, 0xA4, 0xB9, 0xD0}));
    kit_tyx16(cpu);                                                       // TYX (H)
    kit_dey16(cpu);                                                       // DEY
    kit_dey16(cpu);                                                       // DEY
    kit_wr16(cpu, kit_dp_c(cpu, at, HeroIndex), cpu->y);                  // STY HeroIndex
    kit_lda16(cpu, 0x0048);                                               // LDA #$0048
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                   // STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteCollisionFlags), 0);               // STZ $12A5,X
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDY $82 (S)
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, kLaunchParams)));  // LDA $0FC1,Y
    kit_and16(cpu, 0x00FF);                                               // AND #$00FF
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam13E9), cpu->a);                 // STA $13E9,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, kLaunchParams)));  // LDA $0FC1,Y
    kit_xba(cpu);                                                         // XBA
    kit_and16(cpu, 0x00FF);                                               // AND #$00FF
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam1375), cpu->a);                 // STA $1375,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXSpeed)));   // LDA $0E89,Y
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), cpu->a);                  // STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXTargetSpeed), cpu->a);            // STA $0F25,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteYSpeed)));   // LDA $0EF1,Y
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                  // STA $0EF1,X
    kit_lda16(cpu, 0x0004);                                               // LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam145D), cpu->a);                 // STA $145D,X
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, HeroIndex)));          // LDY HeroIndex
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, HeroInputWords))); // LDA $0512,Y
    if (!cpu->flag_z) {                                                   // BNE mounted
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA8, 0xA9, 0x99}));
        kit_tay16(cpu);                                                   // TAY (M)
        kit_lda16(cpu, 0x0100);                                           // LDA #$0100
        kit_wr16(cpu, kit_abs_y(cpu, AnimRate), cpu->a);                  // STA $1139,Y
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x20}));
        kit_lda16(cpu, 0x0017);                                           // LDA #$0017
        KIT_EFFECT_JSR(lbl::CODE_B6F46B);                                 // JSR CODE_B6F46B
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, GameStateFlags)));          // LDA GameStateFlags
    kit_and16(cpu, 0x0001);                                               // AND #$0001
    if (cpu->flag_z) {                                                    // BEQ done
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Player_GetIndexOffset_Far);                       // JSL Player_GetIndexOffset_Far
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x98, 0x49, 0xAA, 0xA9, 0x9D, 0x9E, 0xA9, 0x20}));
    kit_tya16(cpu);                                                       // TYA
    kit_eor16(cpu, 0x0006);                                               // EOR #$0006
    kit_tax16(cpu);                                                       // TAX (P)
    kit_lda16(cpu, 0x0002);                                               // LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                   // STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteCollisionFlags), 0);               // STZ $12A5,X
    kit_lda16(cpu, 0x0017);                                               // LDA #$0017
    KIT_EFFECT_JSR(lbl::CODE_B6F46B);                                     // JSR CODE_B6F46B
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);                                                          // RTS
}

} // namespace CODE_B6F3F7_ns

int CODE_B6F3F7_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F3F7_M0X0", 0xB6F3F7, CODE_B6F3F7_ns::launch_set_up);
}
