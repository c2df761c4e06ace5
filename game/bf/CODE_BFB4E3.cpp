// The hero's horizontal speed for this frame (called by the Left and Right
// walk steps, which store it, negated or not, in $0F25,X). With the run
// button (Y, bit 14 of dp $7E) held or the run latch (bit 9 of HeroFlags)
// set it takes the run path: sets the run flag (bit 2), moves the run frame
// stamp $16DD to $16E1 and stores FrameCounter in $16DD, and takes the run
// speed (CODE_BFB538); else it clears the run flag and takes the walk speed
// (CODE_BFB573). dp $4C keeps the speed v; the second hero (dp $82 = 4)
// with bit 10 of LevelFlags clear gets v + (v >> 3). Returns A = the speed,
// X = dp $82, Y = dp $84.
//
// The description gives the routine by its steps without bytes; its
// instructions and cycles are reconstructed.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"

namespace CODE_BFB4E3_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA4, 0x24, 0x70}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::HeroIndex)));            // LDY $84
    kit_bit16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::PadHeldButtons)));       // BIT $7E
    bool run = kit_branch(cpu, e, cpu->flag_v);                                  // BVS run
    if (!run) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xD0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::HeroFlags)));    // LDA $1699,Y
        kit_and16(cpu, 0x0200);                                                  // AND #$0200
        run = kit_branch(cpu, e, !cpu->flag_z);                                  // BNE run
    }
    if (run) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0x09, 0x99, 0xB9, 0x99, 0xA5, 0x99, 0x20}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::HeroFlags)));    // LDA $1699,Y
        kit_ora16(cpu, 0x0004);                                                  // ORA #$0004
        kit_wr16(cpu, kit_abs_y(cpu, wram::HeroFlags), cpu->a);                  // STA $1699,Y
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::HeroRunStamp))); // LDA $16DD,Y
        kit_wr16(cpu, kit_abs_y(cpu, wram::HeroPrevRunStamp), cpu->a);           // STA $16E1,Y
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::FrameCounter)));     // LDA $28
        kit_wr16(cpu, kit_abs_y(cpu, wram::HeroRunStamp), cpu->a);               // STA $16DD,Y
        KIT_EFFECT_JSR(lbl::CODE_BFB538);                                        // JSR $B538
    } else {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x99, 0x20}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, wram::HeroFlags)));    // LDA $1699,Y
        kit_and16(cpu, 0xFFFB);                                                  // AND #$FFFB
        kit_wr16(cpu, kit_abs_y(cpu, wram::HeroFlags), cpu->a);                  // STA $1699,Y
        KIT_EFFECT_JSR(lbl::CODE_BFB573);                                        // JSR $B573
    }
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x85, 0xAD, 0x29, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, e, wram::ScratchPointer), cpu->a);               // STA $4C
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::LevelFlags)));               // LDA $1E15
    kit_and16(cpu, 0x0400);                                                      // AND #$0400
    if (kit_branch(cpu, e, !cpu->flag_z)) {                                      // BNE: no bonus
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA5, 0x60}));
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::ScratchPointer)));   // LDA $4C
        KIT_RTS(e);                                                              // RTS
    }
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA5, 0xA6, 0xE0, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::ScratchPointer)));       // LDA $4C
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::CurrentSpriteSlot)));    // LDX $82
    kit_cpx16(cpu, 0x0004);                                                      // CPX #$0004
    if (!kit_branch(cpu, e, cpu->flag_z)) {                                      // BEQ: second hero
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(e);                                                              // RTS
    }
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x85, 0x4A, 0x4A, 0x4A, 0x18, 0x65, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, e, wram::ScratchPointer), cpu->a);               // STA $4C
    kit_lsr_a16(cpu);                                                            // LSR A
    kit_lsr_a16(cpu);                                                            // LSR A
    kit_lsr_a16(cpu);                                                            // LSR A
    kit_clc(cpu);                                                                // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::ScratchPointer)));       // ADC $4C
    KIT_RTS(e);                                                                  // RTS
}

} // namespace CODE_BFB4E3_ns

int CODE_BFB4E3_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFB4E3_M0X0", 0xBFB4E3, CODE_BFB4E3_ns::body); }
