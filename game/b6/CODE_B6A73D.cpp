// Life balloon, collection: brings up the lives display (CODE_B6A804, X =
// its slot, kept across the next two calls), marks the balloon's placement
// entry as used (CODE_BCBC37), requests sound effect $73, adds the
// balloon's lives $145D to LivesCounter and to the display's count still to
// show $1375 (neither limited), links the display to the balloon ($14F9 =
// the balloon's slot), converts the balloon's position to screen form
// (CODE_B6C0F8) and sets its flight target ($1480, $0B40) and state 2.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B6A73D_ns {

using namespace wram;
using sprite_states::TypeParam1375;
using sprite_states::TypeParam145D;
using sprite_states::TypeParam14C5;
using sprite_states::TypeParam14F9;

KIT_EFFECT_BODY(life_balloon_collect) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_B6A804);                                     // JSL CODE_B6A804
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDA, 0x22}));
    kit_phx16(cpu);                                                       // PHX
    KIT_EFFECT_JSL(lbl::CODE_BCBC37);                                     // JSL CODE_BCBC37
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0073);                                               // LDA #$0073
    KIT_EFFECT_JSL(lbl::CODE_BFFB3A);                                     // JSL CODE_BFFB3A
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFA, 0xA4, 0xB9, 0x18, 0x6D, 0x8D, 0xB9, 0x18, 0x7D,
                                                0x9D, 0x98, 0x9D, 0xBB, 0x20}));
    kit_plx16(cpu);                                                       // PLX
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, TypeParam145D)));  // LDA $145D,Y
    kit_clc(cpu);                                                         // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, LivesCounter)));            // ADC LivesCounter
    kit_wr16(cpu, kit_abs(cpu, LivesCounter), cpu->a);                    // STA LivesCounter
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, TypeParam145D)));  // LDA $145D,Y
    kit_clc(cpu);                                                         // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1375)));  // ADC $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam1375), cpu->a);                 // STA $1375,X
    kit_tya16(cpu);                                                       // TYA
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam14F9), cpu->a);                 // STA $14F9,X
    kit_tyx16(cpu);                                                       // TYX
    KIT_EFFECT_JSR(lbl::CODE_B6C0F8);                                     // JSR CODE_B6C0F8
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x1480);                                               // LDA #$1480
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam1375), cpu->a);                 // STA $1375,X
    kit_lda16(cpu, 0x0B40);                                               // LDA #$0B40
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam14C5), cpu->a);                 // STA $14C5,X
    kit_lda16(cpu, 0x0002);                                               // LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                   // STA $1029,X
    KIT_RTL(at);                                                          // RTL
}

} // namespace CODE_B6A73D_ns

int CODE_B6A73D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6A73D_M0X0", 0xB6A73D, CODE_B6A73D_ns::life_balloon_collect);
}
