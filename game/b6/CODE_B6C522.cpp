// The breakable wall's passage state: d = hero x - wall x when bit 0 of the
// wall's $145D,X is clear (the passage leads right), wall x - hero x when it
// is set; bit 15 of d or of d - 4 set: RTL (the hero is not 4 or more pixels
// beyond the wall). Otherwise SpritePassFlags = 1, the active hero's state
// $24, the fade word $820F at $051A and the wall's state + 1; RTL.
//
// $145D,X is read (load, shift A): the wall never writes its parameters, and
// the entry start copies the whole word to the hero later.
//
// Described by its steps without block addresses: it yields only at its
// entry; its call pushes the return address of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C522_ns {

using namespace wram;

KIT_EFFECT_BODY(passage) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Player_GetIndexOffset_Far);
    small_objects_ii::load_slot(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x4A, 0xB0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteWorkWord)));     // LDA $145D,X
    kit_lsr_a16(cpu);                                                         // LSR A
    if (kit_branch(cpu, at, cpu->flag_c)) {                                   // BCS: passage to the left
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xF9}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));     // LDA $0B19,X
        kit_sec(cpu);
        kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXPos)));     // SBC $0B19,Y
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD, 0x80}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXPos)));     // LDA $0B19,Y
        kit_sec(cpu);
        kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));     // SBC $0B19,X
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x30}));
    bool wait = kit_branch(cpu, at, cpu->flag_n);                             // BMI: the other side
    if (!wait) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0x30}));
        kit_cmp16(cpu, 0x0004);                                               // CMP #$0004
        wait = kit_branch(cpu, at, cpu->flag_n);                              // BMI: 0 to 3 pixels
    }
    if (wait) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x99, 0xA9, 0x8D, 0xFE, 0x6B}));
    kit_lda16(cpu, 0x0001);                                                   // LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, SpritePassFlags), cpu->a);                     // STA $1929
    kit_lda16(cpu, 0x0024);                                                   // LDA #$0024
    kit_wr16(cpu, kit_abs_y(cpu, SpriteState), cpu->a);                       // STA $1029,Y
    kit_lda16(cpu, 0x820F);                                                   // LDA #$820F
    kit_wr16(cpu, kit_abs(cpu, InidispShadow), cpu->a);                       // STA $051A
    kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                              // INC $1029,X
    KIT_RTL(at);
}

} // namespace CODE_B6C522_ns

int CODE_B6C522_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C522_M0X0", 0xB6C522, CODE_B6C522_ns::passage);
}
