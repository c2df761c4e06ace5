// Exit door on land (sprite type $6A), once per frame. Exit begun (state
// not 0): with the active hero in state 27 or 29 the current level's
// progress bit is recorded (CODE_BCB912 with A = 0) unless bit 5 of the
// entrance's flag word at $81:D102 is set, and the slot is freed
// (CODE_BDF488); in any other hero state the door takes the hero over again
// (JSR at $B6:C43F). Waiting (state 0): nothing while the door's screen row
// (YReference - y - camera y) is 224 or more; nothing while the hero's
// collision class is 0 or Right is not held; a hero left of the door
// (bit 15 of the x difference) only lets the door free itself outside the
// view window (CODE_BDF7D0, CODE_BDF6D4); a hero at or right of it, within
// 4 pixels of its height and on the ground, is taken over (JSR at $B6:C4AE).
// The row, x and height tests decide by bit 15 of 16-bit differences.
//
// Described by its steps; only its two take-over calls carry addresses, so
// it yields only at its entry and its other calls push the return addresses
// of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace CODE_B6C425_ns {

using namespace wram;

KIT_EFFECT_BODY(door) {
    const uint32_t at = kf_.entry_addr;
    small_objects_ii::load_slot(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteState)));       // LDA $1029,X
    if (!kit_branch(cpu, at, cpu->flag_z)) {                                  // BEQ: waiting
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
        KIT_EFFECT_JSL(lbl::Player_GetIndexOffset_Far);
        small_objects_ii::load_slot(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xF0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteState)));   // LDA $1029,Y
        kit_cmp16(cpu, 0x001B);                                               // CMP #$001B
        bool done = kit_branch(cpu, at, cpu->flag_z);
        if (!done) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
            kit_cmp16(cpu, 0x001D);                                           // CMP #$001D
            done = kit_branch(cpu, at, cpu->flag_z);
        }
        if (!done) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x6B}));
            KIT_JSR(lbl::CODE_B6C4B2, 0xB6C43F);                              // JSR $C4B2
            KIT_RTL(at);
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0xBF, 0x29, 0xD0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber)));     // LDA $3E
        kit_asl_a16(cpu);                                                     // ASL A
        kit_tax16(cpu);                                                       // TAX
        kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81D102)));             // LDA $81:D102,X
        kit_and16(cpu, 0x0020);                                               // AND #$0020
        if (!kit_branch(cpu, at, !cpu->flag_z)) {                             // BNE: no progress record
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
            kit_lda16(cpu, 0x0000);                                           // LDA #$0000
            KIT_EFFECT_JSL(lbl::CODE_BCB912);
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x6B}));
        KIT_EFFECT_JSL(lbl::CODE_BDF488);
        KIT_RTL(at);
    }
    // Waiting: the door's screen row.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xFD, 0x38, 0xED, 0xC9, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, sprite_slots::YReference))); // LDA $4A
    kit_sec(cpu);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYPos)));         // SBC $0BC1,X
    kit_sec(cpu);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, sprite_slots::CameraY)));       // SBC $0895
    kit_cmp16(cpu, 0x00E0);                                                   // CMP #$00E0
    if (kit_branch(cpu, at, !cpu->flag_n)) {                                  // BPL: below the picture
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Player_GetIndexOffset_Far);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, hitbox::CollisionClass))); // LDA $11A1,Y
    if (kit_branch(cpu, at, cpu->flag_z)) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBB, 0xCA, 0xCA, 0xBD, 0x29, 0xF0}));
    kit_tyx16(cpu);                                                           // TYX
    kit_dex16(cpu);                                                           // DEX
    kit_dex16(cpu);                                                           // DEX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, HeroHeldButtons)));    // LDA $16ED,X
    kit_and16(cpu, 0x0100);                                                   // AND #$0100 (Right)
    if (kit_branch(cpu, at, cpu->flag_z)) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    small_objects_ii::load_slot(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXPos)));         // LDA $0B19,Y
    kit_sec(cpu);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));         // SBC $0B19,X
    if (!kit_branch(cpu, at, !cpu->flag_n)) {                                 // BPL: at or right of it
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0x90}));
        KIT_EFFECT_JSL(lbl::CODE_BDF7D0);
        if (!kit_branch(cpu, at, !cpu->flag_c)) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
            KIT_EFFECT_JSL(lbl::CODE_BDF6D4);
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteYPos)));         // LDA $0BC1,Y
    kit_sec(cpu);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYPos)));         // SBC $0BC1,X
    if (!kit_branch(cpu, at, !cpu->flag_n)) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49, 0x1A}));
        kit_eor16(cpu, 0xFFFF);                                               // EOR #$FFFF
        kit_inc_a16(cpu);                                                     // INC A
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x10}));
    kit_sec(cpu);
    kit_sbc16(cpu, 0x0005);                                                   // SBC #$0005
    if (kit_branch(cpu, at, !cpu->flag_n)) {                                  // BPL: 5 or more apart
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x4A, 0x90}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteCollisionFlags))); // LDA $12A5,Y
    kit_lsr_a16(cpu);                                                         // LSR A
    if (kit_branch(cpu, at, !cpu->flag_c)) {                                  // BCC: not on the ground
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x6B}));
    KIT_JSR(lbl::CODE_B6C4B2, 0xB6C4AE);                                      // JSR $C4B2
    KIT_RTL(at);
}

} // namespace CODE_B6C425_ns

int CODE_B6C425_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C425_M0X0", 0xB6C425, CODE_B6C425_ns::door);
}
