// Automatic walk hero state: both heroes face the walking direction (bit 14
// of their attribute words from the sign of the hero's X speed, shifted
// right once and kept on the stack), the hero moves by its speeds
// (Sprite_ApplyVelocity), gets its animation rate (CODE_BFAA82) and
// animates; then, unless its x lies at $FC00 or above, the sign of x minus
// the target $1375 decides the arrival (set when walking toward smaller X,
// clear otherwise), and CODE_BF9D30 ends the walk. Entered by the hero
// state dispatcher's tail jump; its RTL returns into the sprite pass.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name (LSR A, PHA/PLA, the
// bit copy EOR/AND #$4000/EOR, CMP #$FC00 with BCS, SEC/SBC with BPL/BMI).
//
// gap: the steps need 87 bytes at their shortest (both arrival tests with
// their own position reads), one more than $BF:9CDA-$9D2F holds: an overlap
// no bytes fill
//
// precision: effect
#include "recomp_labels.h"
#include "wram/effects_records.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_BF9CDA_ns {

using namespace wram;

// The facing bit of slot X from F (on A): ((F XOR old) AND $4000) XOR old.
inline void copy_facing(RecompCpu* cpu, uint32_t at) {
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes))); // EOR $0C69,X
    kit_and16(cpu, 0x4000);                                                  // AND #$4000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes))); // EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteAttributes), cpu->a);                 // STA $0C69,X
}

KIT_EFFECT_BODY(auto_walk) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at,
               kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x4A, 0x48, 0x5D, 0x29, 0x5D, 0x9D, 0x8A, 0x49, 0xAA, 0x68, 0x5D,
                                       0x29, 0x5D, 0x9D, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));     // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXSpeed)));      // LDA $0E89,X
    kit_lsr_a16(cpu);                                                        // LSR A
    kit_pha16(cpu);                                                          // PHA
    copy_facing(cpu, at);
    kit_txa16(cpu);                                                          // TXA
    kit_eor16(cpu, 0x0006);                                                  // EOR #$0006
    kit_tax16(cpu);                                                          // TAX
    kit_pla16(cpu);                                                          // PLA
    copy_facing(cpu, at);
    KIT_EFFECT_JSR(lbl::Sprite_ApplyVelocity);                               // JSR $B075
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFAA82);                                        // JSR $AA82
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);                                       // JSL $BE:80E1
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10, 0xBD, 0xC9, 0xB0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));     // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXSpeed)));      // LDA $0E89,X
    const bool toward_smaller = cpu->flag_n;                                 // BPL: toward larger X
    if (!toward_smaller) kit_charge_branch(cpu, at);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteXPos)));        // LDA $0B19,X
    kit_cmp16(cpu, 0xFC00);                                                  // CMP #$FC00
    if (cpu->flag_c) {                                                       // BCS: just left of X = 0
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                         // RTL
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0xFD, 0x10})); // BPL or BMI: the same cycles
    kit_sec(cpu);                                                            // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteCountdown)));   // SBC $1375,X
    if (cpu->flag_n != toward_smaller) {                                     // BPL / BMI: not there yet
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                         // RTL
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BF9D30);                                        // JSR $9D30
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                             // RTL
}

} // namespace CODE_BF9CDA_ns

int CODE_BF9CDA_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BF9CDA_M0X0", 0xBF9CDA, CODE_BF9CDA_ns::auto_walk);
}
