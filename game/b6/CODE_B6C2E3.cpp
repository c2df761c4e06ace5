// The oil fire creating its drum: the spawn entry CODE_B5804C with the init
// script $B5:8933. No slot or graphics block free (carry set): the narrow
// off-screen check and RTL, the state unchanged so the creation is tried
// again next frame. Created: state + 1, phase countdown $145D,X = 1 and one
// call of the phase timer CODE_B6C395 (which loads the first phase length),
// the two slots linked through their $1375 words, animation $018B; RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"
#include "wram/shared.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C2E3_ns {

using namespace wram;
using namespace wram::sprite_states;

KIT_EFFECT_BODY(create) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22, 0x90}));
    kit_ldy16(cpu, 0x8933);                                                   // LDY #$8933
    KIT_EFFECT_JSL(lbl::CODE_B5804C);
    if (!kit_branch(cpu, at, !cpu->flag_c)) {                                 // BCC: created
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x6B}));
        KIT_EFFECT_JSL(lbl::CODE_BDF4DF);
        KIT_RTL(at);
    }
    small_objects_ii::load_slot(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFE, 0xA9, 0x9D, 0x22}));
    kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                              // INC $1029,X
    kit_lda16(cpu, 0x0001);                                                   // LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam145D), cpu->a);                     // STA $145D,X
    KIT_EFFECT_JSL(lbl::CODE_B6C395);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x9D, 0xA8, 0xA5, 0x99, 0xA9, 0x22, 0x6B}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, SpawnedSpriteSlot)));      // LDA $86
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam1375), cpu->a);                     // STA $1375,X
    kit_tay16(cpu);                                                           // TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));      // LDA $82
    kit_wr16(cpu, kit_abs_y(cpu, TypeParam1375), cpu->a);                     // STA $1375,Y
    kit_lda16(cpu, 0x018B);                                                   // LDA #$018B
    KIT_EFFECT_JSL(lbl::Anim_Start);
    KIT_RTL(at);
}

} // namespace CODE_B6C2E3_ns

int CODE_B6C2E3_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C2E3_M0X0", 0xB6C2E3, CODE_B6C2E3_ns::create);
}
