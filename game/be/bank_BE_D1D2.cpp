// Hero contact callback: unless the current sprite has type $1C, its y word
// is raised by 2 (kept on the stack) for the contact test with the active
// hero (CODE_BFDC04) and restored. Contact with a hero not in state $27:
// the hero gets event $0080 and vertical speed $0600, bit 8 of its $1699
// cleared and its $1701 cleared; ScratchPosition = $0600 plus, for a press
// stamp 0 to 39 frames old, the contact timing word at $BE:D28E + 2 x age;
// the sprite gets $1375 = 8 and state 2. Otherwise the sprite gets state 0.
// State 4 is never changed.
//
// Kept as an effect body: the code is stated to end right before the
// contact timing table at $BE:D28E, so it fills $BE:D1D2-$D28D (188 bytes),
// while the steps in their shortest forms come to 135 bytes; where in the
// routine the other 53 bytes lie, and so the address of every stretch after
// the first test, is not known.
// gap: $BE:D1D8-$D28D covered by no block (53 bytes of its 188 unaccounted for)
// The listing holds the one stretch whose place is known, the type test at
// the entry (its bytes reconstructed in the bank's forms).
//
// precision: effect
//
//   $BE:D1D2  BD 45 0D     LDA $0D45,X
//   $BE:D1D5  C9 1C 00     CMP #$001C
#include "recomp_labels.h"
#include "wram/effects_records.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace bank_BE_D1D2_ns {

using namespace wram;

// RTL.
inline int done(RecompCpu* cpu, KitFrame& kf_) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);
}

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteType)));            // LDA $0D45,X
    kit_cmp16(cpu, 0x001C);                                                       // CMP #$001C
    if (cpu->flag_z) return done(cpu, kf_);                          // the type it leaves alone
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x48, 0x18, 0x69, 0x9D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteYPos)));             // LDA $0BC1,X
    kit_pha16(cpu);                                                               // PHA
    kit_clc(cpu);                                                                 // CLC
    kit_adc16(cpu, 0x0002);                                                       // ADC #$0002
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYPos), cpu->a);                            // STA $0BC1,X
    KIT_EFFECT_JSL(lbl::CODE_BFDC04);                                             // JSL $BF:DC04
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x68, 0x9D, 0x90}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));          // LDX $82
    kit_pla16(cpu);                                                               // PLA
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYPos), cpu->a);                            // STA $0BC1,X
    bool contact = cpu->flag_c;                                                   // BCC: no contact
    if (contact) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xF0}));
        kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, hitbox::OtherSpriteSlot))); // LDX $88
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteState)));        // LDA $1029,X
        kit_cmp16(cpu, 0x0027);                                                   // CMP #$0027
        contact = !cpu->flag_z;                                                   // BEQ: no contact
    }
    if (!contact) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xF0}));
        kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));      // LDX $82
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteState)));        // LDA $1029,X
        kit_cmp16(cpu, 0x0004);                                                   // CMP #$0004
        if (cpu->flag_z) {
            kit_charge_branch(cpu, at);
            return done(cpu, kf_);
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E}));
        kit_wr16(cpu, kit_abs_x(cpu, SpriteState), 0);                            // STZ $1029,X
        return done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x85, 0xCA, 0xCA, 0xBD, 0x29, 0x9D}));
    kit_lda16(cpu, 0x0080);                                                       // LDA #$0080
    kit_wr16(cpu, kit_abs_x(cpu, SpriteEvent), cpu->a);                           // STA $1595,X
    kit_lda16(cpu, 0x0600);                                                       // LDA #$0600
    kit_wr16(cpu, kit_dp_c(cpu, at, ScratchPosition), cpu->a);                    // STA $76
    kit_dex16(cpu);                                                               // DEX
    kit_dex16(cpu);                                                               // DEX: the record index
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, HeroFlags)));              // LDA $1699,X
    kit_and16(cpu, 0xFEFF);                                                       // AND #$FEFF
    kit_wr16(cpu, kit_abs_x(cpu, HeroFlags), cpu->a);                             // STA $1699,X
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xFD, 0x9E, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, FrameCounter)));               // LDA $28
    kit_sec(cpu);                                                                 // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, HeroPressStamp)));         // SBC $16A5,X
    kit_wr16(cpu, kit_abs_x(cpu, HeroBounceWord), 0);                             // STZ $1701,X
    if (cpu->flag_n) {                                                            // BMI: a stamp ahead
        kit_charge_branch(cpu, at);
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
        kit_cmp16(cpu, 0x0028);                                                   // CMP #$0028
        if (cpu->flag_c) {                                                        // BCS: 40 frames or more
            kit_charge_branch(cpu, at);
        } else {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x0A, 0xA8, 0xB9, 0x18, 0x65, 0x85}));
            kit_asl_a16(cpu);                                                     // ASL A
            kit_tay16(cpu);                                                       // TAY
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0xD28E)));         // LDA $D28E,Y (timing table)
            kit_clc(cpu);                                                         // CLC
            kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ScratchPosition)));    // ADC $76
            kit_wr16(cpu, kit_dp_c(cpu, at, ScratchPosition), cpu->a);            // STA $76
        }
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA6, 0xA9, 0x9D, 0xBD, 0xC9, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, hitbox::OtherSpriteSlot)));     // LDX $88
    kit_lda16(cpu, 0x0600);                                                       // LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                          // STA $0EF1,X
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));          // LDX $82
    kit_lda16(cpu, 0x0008);                                                       // LDA #$0008
    kit_wr16(cpu, kit_abs_x(cpu, SpriteCountdown), cpu->a);                       // STA $1375,X (the selector)
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteState)));            // LDA $1029,X
    kit_cmp16(cpu, 0x0004);                                                       // CMP #$0004
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
        return done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, 0x0002);                                                       // LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                           // STA $1029,X
    return done(cpu, kf_);
}

} // namespace bank_BE_D1D2_ns

int bank_BE_D1D2_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_D1D2_M0X0", 0xBED1D2, bank_BE_D1D2_ns::body);
}
