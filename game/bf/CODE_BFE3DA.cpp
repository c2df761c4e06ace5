// Barrel cannon entry state: every frame the travel step, the display frame
// and the entry test (CODE_BFE9BC); without an entry only the off-screen
// check (CODE_BDF4EE). On an entry of the hero in OtherSpriteSlot: sound
// $26, the object of the init script at $B5:884B, the hero lets go of its
// linked sprite (CODE_BFA244), the fire request (bit $4000) is cleared, bit
// $0100 of $145D is copied into bit 4 of GameStateFlags, $152D = the hero's
// slot, the hero gets state $29 with its collision class, event, x velocity
// and target speed, y velocity and collision flags cleared, the barrel's
// state goes up by one with a timer of 1, and the camera offset is set
// (CODE_BFE44C, called from $BF:E448). Returns by RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name; the
// call of CODE_BFE44C pushes its documented site's return address.
//
// precision: effect
#include "barrel_cannon.h"
#include "wram/hitbox.h"
#include "wram/sprite_contact.h"

namespace CODE_BFE3DA_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(entry_state) {
    const uint32_t at = kf_.entry_addr;
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE8F1);                                         // JSR $E8F1
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE770);                                         // JSR $E770
    charge<0xA6, 0x20>(cpu, kf_);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    KIT_EFFECT_JSR(lbl::CODE_BFE9BC);                                         // JSR $E9BC
    charge<0xB0>(cpu, kf_);
    if (!cpu->flag_c) {
        charge<0x22>(cpu, kf_);
        KIT_EFFECT_JSL(lbl::CODE_BDF4EE);                                     // JSL $BD:F4EE
        charge<0x6B>(cpu, kf_);
        KIT_RTL(at);                                                          // RTL
    }
    kit_charge_branch(cpu, at);
    charge<0xA9, 0x20>(cpu, kf_);
    kit_lda16(cpu, 0x0026);                                                   // LDA #$0026
    KIT_EFFECT_JSR(lbl::CODE_BFFB2B);                                         // JSR $FB2B
    charge<0xA0, 0x22>(cpu, kf_);
    kit_ldy16(cpu, 0x884B);                                                   // LDY #$884B
    KIT_EFFECT_JSL(lbl::CODE_B5802F);                                         // JSL $B5:802F
    charge<0x22>(cpu, kf_);
    KIT_EFFECT_JSL(lbl::CODE_BFA244);                                         // JSL $BF:A244
    charge<0xA6, 0xBD, 0x29, 0x9D, 0x29, 0xF0, 0xAD, 0x09, 0x8D>(cpu, kf_);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kBits)));                     // LDA $145D,X
    kit_and16(cpu, 0xBFFF);                                                   // AND #$BFFF
    kit_wr16(cpu, kit_abs_x(cpu, kBits), cpu->a);                             // STA $145D,X
    kit_and16(cpu, 0x0100);                                                   // AND #$0100
    const bool set = !cpu->flag_z;
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::GameStateFlags)));        // LDA $0579
    if (set) kit_ora16(cpu, 0x0010);                                          // ORA #$0010
    else kit_and16(cpu, 0xFFEF);                                              // AND #$FFEF
    kit_wr16(cpu, kit_abs(cpu, wram::GameStateFlags), cpu->a);                // STA $0579
    charge<0xA5, 0x9D, 0xA8, 0xA9, 0x99, 0xA9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0xFE, 0xA9, 0x9D, 0x20>(cpu, kf_);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::hitbox::OtherSpriteSlot)));  // LDA $88
    kit_wr16(cpu, kit_abs_x(cpu, kCarried), cpu->a);                          // STA $152D,X
    kit_tay16(cpu);                                                           // TAY
    kit_lda16(cpu, 0x0029);                                                   // LDA #$0029
    kit_wr16(cpu, kit_abs_y(cpu, kState), cpu->a);                            // STA $1029,Y
    kit_lda16(cpu, 0x0000);                                                   // LDA #$0000
    for (uint16_t w : {wram::hitbox::CollisionClass, wram::SpriteEvent, kXSpeed, kTravelSpeed, kYSpeed,
                       wram::SpriteCollisionFlags})
        kit_wr16(cpu, kit_abs_y(cpu, w), cpu->a);                             // STA w,Y
    kit_inc16(cpu, kit_abs_x(cpu, kState));                                   // INC $1029,X
    kit_lda16(cpu, 0x0001);                                                   // LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, kTimer), cpu->a);                            // STA $14F9,X
    KIT_JSR(lbl::CODE_BFE44C, 0xBFE448);                                      // JSR $E44C
    charge<0x6B>(cpu, kf_);
    KIT_RTL(at);                                                              // RTL
}

} // namespace CODE_BFE3DA_ns

int CODE_BFE3DA_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE3DA_M0X0", 0xBFE3DA, CODE_BFE3DA_ns::entry_state); }
