// Timed free flight hero state: after the hit events (a handled event ends
// the frame), the follow-path read index $1811 is held one entry behind the
// newest ($1813 - 2, masked with $3F), the hero moves by its speeds with no
// gravity or terrain (Sprite_ApplyVelocity), its collision flags are
// cleared, it animates, the camera offset $1A69 is cleared, and its
// countdown $145D is decremented: a negative result sets the state word to
// $28. Entered by the hero state dispatcher's tail jump; its RTL returns
// into the sprite pass.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name (SEC/SBC #2 and AND
// #$3F for the index, DEC abs,X with BPL for the countdown).
//
// gap: the steps need 47 bytes at their shortest, one more than
// $BF:9DB8-$9DE5 holds: an overlap no bytes fill
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace CODE_BF9DB8_ns {

using namespace wram;

constexpr uint16_t kCameraOffset = 0x1A69; // added into the tracking camera's horizontal target

KIT_EFFECT_BODY(timed_flight) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::Player_HandleHitEvents);                           // JSR $A0F7
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (cpu->flag_c) {                                                     // BCC not taken: handled
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                       // RTL
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0x29, 0x8D, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, FollowPathWriteIndex)));     // LDA $1813
    kit_sec(cpu);                                                          // SEC
    kit_sbc16(cpu, 0x0002);                                                // SBC #$0002
    kit_and16(cpu, 0x003F);                                                // AND #$003F
    kit_wr16(cpu, kit_abs(cpu, FollowPathReadIndex), cpu->a);              // STA $1811
    KIT_EFFECT_JSR(lbl::Sprite_ApplyVelocity);                             // JSR $B075
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, SpriteCollisionFlags), 0);                // STZ $12A5,X
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                     // JSL $BE:80E1
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C, 0xA6, 0xDE, 0x10}));
    kit_wr16(cpu, kit_abs(cpu, kCameraOffset), 0);                         // STZ $1A69
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, SpriteWorkWord));                        // DEC $145D,X
    if (!cpu->flag_n) {                                                    // BPL: time left
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                       // RTL
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0028);                                                // LDA #$0028
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                    // STA $1029,X
    KIT_RTL(at);                                                           // RTL
}

} // namespace CODE_BF9DB8_ns

int CODE_BF9DB8_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9DB8_M0X0", 0xBF9DB8, CODE_BF9DB8_ns::timed_flight);
}
