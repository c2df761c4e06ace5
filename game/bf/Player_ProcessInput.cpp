// The hero's input step, called by JSR from the hero states with their input
// set in A. It stores the set in HeroInputSet and clears the hero-switch
// result $1E19; in the pad-per-hero mode (PlayerModeFlag = 1) it makes the
// active hero's pad the controlling one (dp $44 = bit 1 of
// ActiveHeroSelector) and, when the option word $056B is non-zero, ORs the
// other pad's Select (and A while the hero rides nothing) into the
// controlling pad's held and new words, which stay so for the frame. The
// controlling pad's words go to dp $7E/$80 and to the hero's copies
// $16ED/$16E9, the run flag (bit 2 of HeroFlags) is cleared, and the button
// groups run in their fixed order, each test reading dp $7E afresh (a hero
// switch clears it for the later groups): Up, else Down, else the
// no-vertical handler; Left, else Right, else the no-horizontal handler; A;
// B or its not-held handler; X; Y or its not-held handler; L; R; Select,
// else bit 6 of $1917 is cleared; Start. It returns with the carry = bit 0
// of $1E19 and A = $1E19 >> 1.
//
// The description gives the step by its effect; the instructions and their
// cycles are reconstructed. Ten of its call sites are known (the handlers of
// no vertical and no horizontal direction, A, B, B not held, Y, L, R, Select
// and Start) and push their own return addresses; the other calls follow
// the kit's rule for effect-form calls.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace Player_ProcessInput_ns {

// LDA $7E; AND #bit; BEQ: true when the button is held (the branch is not taken).
static inline bool held(RecompCpu* cpu, uint32_t e, uint16_t bit) {
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::PadHeldButtons)));
    kit_and16(cpu, bit);
    return !kit_branch(cpu, e, cpu->flag_z);
}

KIT_EFFECT_BODY(step) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x8D, 0x9C, 0xA5, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_abs(cpu, wram::HeroInputSet), cpu->a);                    // STA $180F
    kit_wr16(cpu, kit_abs(cpu, wram::HeroSwitchResult), 0);                     // STZ $1E19
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::PlayerModeFlag)));      // LDA $42
    kit_cmp16(cpu, 0x0001);                                                     // CMP #$0001
    if (!kit_branch(cpu, e, !cpu->flag_z)) {                                    // BNE: not pad-per-hero
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x4A, 0x85, 0xAD, 0xF0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::ActiveHeroSelector)));  // LDA $056F
        kit_and16(cpu, 0x0002);                                                 // AND #$0002
        kit_lsr_a16(cpu);                                                       // LSR A
        kit_wr16(cpu, kit_dp_c(cpu, e, wram::ActivePlayer), cpu->a);            // STA $44
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::PadHelpOptions)));      // LDA $056B
        if (!kit_branch(cpu, e, cpu->flag_z)) {                                 // BEQ: no help
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xF0, 0xA9, 0x85}));
            kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::HeroIndex)));   // LDY $84
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::HeroInputWords))); // LDA $0512,Y
            uint16_t mask = kit_branch(cpu, e, cpu->flag_z) ? 0x2080 : 0x2000;  // BEQ: no mount
            if (mask == 0x2000) kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x80}));
            kit_lda16(cpu, mask);                                               // LDA #$2000 / #$2080
            kit_wr16(cpu, kit_dp_c(cpu, e, wram::ScratchPosition), cpu->a);     // STA $76
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0xA5, 0x49, 0x0A, 0xA8}));
            kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::ActivePlayer))); // LDA $44
            kit_asl_a16(cpu);                                                   // ASL A
            kit_tax16(cpu);                                                     // TAX: controlling pad
            kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::ActivePlayer))); // LDA $44
            kit_eor16(cpu, 0x0001);                                             // EOR #$0001
            kit_asl_a16(cpu);                                                   // ASL A
            kit_tay16(cpu);                                                     // TAY: other pad
            for (uint16_t words : {uint16_t(wram::JoypadState + 4), uint16_t(wram::JoypadState)}) {
                kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0x25, 0x1D, 0x9D}));
                kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, words)));     // LDA $0504,Y / $0500,Y
                kit_and16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::ScratchPosition))); // AND $76
                kit_ora16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, words)));     // ORA $0504,X / $0500,X
                kit_wr16(cpu, kit_abs_x(cpu, words), cpu->a);                   // STA $0504,X / $0500,X
            }
        }
    }
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0xBD, 0x85, 0xBD, 0x85}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::ActivePlayer)));        // LDA $44
    kit_asl_a16(cpu);                                                           // ASL A
    kit_tax16(cpu);                                                             // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, wram::JoypadState + 4)));  // LDA $0504,X
    kit_wr16(cpu, kit_dp_c(cpu, e, wram::PadNewButtons), cpu->a);               // STA $80
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, wram::JoypadState)));      // LDA $0500,X
    kit_wr16(cpu, kit_dp_c(cpu, e, wram::PadHeldButtons), cpu->a);              // STA $7E

    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA4, 0xA5, 0x99, 0xA5, 0x99, 0xB9, 0x29, 0x99}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::HeroIndex)));           // LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::PadNewButtons)));       // LDA $80
    kit_wr16(cpu, kit_abs_y(cpu, wram::HeroNewButtons), cpu->a);                // STA $16E9,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::PadHeldButtons)));      // LDA $7E
    kit_wr16(cpu, kit_abs_y(cpu, wram::HeroHeldButtons), cpu->a);               // STA $16ED,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::HeroFlags)));       // LDA $1699,Y
    kit_and16(cpu, 0xFFFB);                                                     // AND #$FFFB
    kit_wr16(cpu, kit_abs_y(cpu, wram::HeroFlags), cpu->a);                     // STA $1699,Y

    // 1: Up, else Down, else no vertical direction.
    if (held(cpu, e, 0x0800)) {
        KIT_EFFECT_JSR(lbl::CODE_BFB38A);
    } else if (held(cpu, e, 0x0400)) {
        KIT_EFFECT_JSR(lbl::CODE_BFB3FE);
    } else {
        KIT_JSR(lbl::CODE_BFC1A1, 0xBFB302);
    }
    // 2: Left, else Right, else no horizontal direction.
    if (held(cpu, e, 0x0200)) {
        KIT_EFFECT_JSR(lbl::CODE_BFB5AE);
    } else if (held(cpu, e, 0x0100)) {
        KIT_EFFECT_JSR(lbl::CODE_BFB6C5);
    } else {
        KIT_JSR(lbl::CODE_BFC18A, 0xBFB31D);
    }
    // 3: A.
    if (held(cpu, e, 0x0080)) KIT_JSR(lbl::CODE_BFB830, 0xBFB327);
    // 4: B, else its not-held handler.
    if (held(cpu, e, 0x8000)) {
        KIT_JSR(lbl::CODE_BFB8DD, 0xBFB331);
    } else {
        KIT_JSR(lbl::CODE_BFC1B9, 0xBFB336);
    }
    // 5: X.
    if (held(cpu, e, 0x0040)) KIT_EFFECT_JSR(lbl::CODE_BFBBF4);
    // 6: Y, else its not-held handler.
    if (held(cpu, e, 0x4000)) {
        KIT_JSR(lbl::CODE_BFBC4B, 0xBFB34A);
    } else {
        KIT_EFFECT_JSR(lbl::CODE_BFBC06);
    }
    // 7, 8: L and R.
    if (held(cpu, e, 0x0020)) KIT_JSR(lbl::CODE_BFBEE8, 0xBFB359);
    if (held(cpu, e, 0x0010)) KIT_JSR(lbl::CODE_BFBEEA, 0xBFB363);
    // 9: Select, else the hero-switch latch is released.
    if (held(cpu, e, 0x2000)) {
        KIT_JSR(lbl::CODE_BFBF86, 0xBFB36D);
    } else {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x8D}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::HeroSwitchLatch)));     // LDA $1917
        kit_and16(cpu, 0xFFBF);                                                 // AND #$FFBF
        kit_wr16(cpu, kit_abs(cpu, wram::HeroSwitchLatch), cpu->a);             // STA $1917
    }
    // 10: Start.
    if (held(cpu, e, 0x1000)) KIT_JSR(lbl::CODE_BFBEEC, 0xBFB382);

    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::HeroSwitchResult)));        // LDA $1E19
    kit_lsr_a16(cpu);                                                           // LSR A
    KIT_RTS(0xBFB389);                                                          // RTS
}

} // namespace Player_ProcessInput_ns

int Player_ProcessInput_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "Player_ProcessInput_M0X0", 0xBFB27C, Player_ProcessInput_ns::step);
}
