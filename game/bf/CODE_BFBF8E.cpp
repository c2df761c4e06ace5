// The hero switch, reached by tail jumps from the Select dispatch
// (CODE_BFBF86) and the A-button action (CODE_BFB838). Returns at once when
// the hero (X = DP $82) is in state $53, no partner is present (bit 0 of
// GameStateFlags clear), the hero is in state $19, rides a sprite ($0512,Y)
// or holds one ($16F5,Y), or the switch latch (bit 6 of $1917) is set;
// otherwise sets the latch. In scene mode 3 it tail-jumps to the swap
// CODE_BFC102 (at $BF:BFD2). Else, when the hero stands on the ground this
// frame and the last ($12A5,X AND $1101 = $0101) and the heroes' y
// positions differ by at most 7 (the SBC runs with the carry the equal
// compare left, by the decimal flag), it clears DP $7E and DP $80, sets
// SpritePassFlags = 3 and $1E19 = 1, exchanges ActiveHeroSelector (1 and 2;
// any other value ends the routine there), puts both heroes into state $11
// and starts their switch animations (CODE_BFC03A, JSR at $BF:C023 when the
// selector became 2, at $BF:C036 when it became 1).
//
// Described by its effect: the description gives the call and jump sites
// but no block addresses; the body yields only at its label and holds the
// barrier while it runs.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"

namespace CODE_BFBF8E_ns {

int done(RecompCpu* cpu, KitFrame& kf_) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(kf_.entry_addr);
}

KIT_EFFECT_BODY(switch_heroes) {
    // LDX $82; LDA $1029,X; CMP #$0053; BNE
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xD0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x1029)));
    kit_cmp16(cpu, 0x0053);
    if (cpu->flag_z) return done(cpu, kf_);
    // LDA $0579; AND #$0001; BNE
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::GameStateFlags)));
    kit_and16(cpu, 0x0001);
    if (cpu->flag_z) return done(cpu, kf_);
    // LDA $1029,X; CMP #$0019; BNE
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x1029)));
    kit_cmp16(cpu, 0x0019);
    if (cpu->flag_z) return done(cpu, kf_);
    // LDY $84; LDA $0512,Y; BEQ; LDA $16F5,Y; BEQ
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xF0, 0xB9, 0xF0}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::HeroIndex)));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::HeroInputWords)));
    if (!cpu->flag_z) return done(cpu, kf_);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::HeroLinkedSlot)));
    if (!cpu->flag_z) return done(cpu, kf_);
    // LDA $1917; BIT #$0040; BNE; ORA #$0040; STA $1917
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAD, 0x89, 0xD0, 0x09, 0x8D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1917)));
    kit_bit_imm16(cpu, 0x0040);
    if (!cpu->flag_z) return done(cpu, kf_);
    kit_ora16(cpu, 0x0040);
    kit_wr16(cpu, kit_abs(cpu, 0x1917), cpu->a);
    // LDA $32; CMP #$0003; BNE; JMP $C102
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::SceneMode)));
    kit_cmp16(cpu, 0x0003);
    if (cpu->flag_z) {
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x4C}));
        KIT_JMP(lbl::CODE_BFC102, 0xBFBFD2);
    }
    // LDA $12A5,X; AND #$1101; CMP #$0101; BNE
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x12A5)));
    kit_and16(cpu, 0x1101);
    kit_cmp16(cpu, 0x0101);
    if (!cpu->flag_z) return done(cpu, kf_);
    // TXA; EOR #$0006; TAY; LDA $0BC1,X; SBC $0BC1,Y; BPL; EOR #$FFFF; INC A;
    // SEC; SBC #$0008; BPL
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x8A, 0x49, 0xA8, 0xBD, 0xF9, 0x10, 0x38, 0xE9, 0x10}));
    kit_txa16(cpu);
    kit_eor16(cpu, 0x0006);
    kit_tay16(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0BC1)));
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0BC1)));
    if (cpu->flag_n) {
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x49, 0x1A}));
        kit_eor16(cpu, 0xFFFF);
        kit_inc_a16(cpu);
    }
    kit_sec(cpu);
    kit_sbc16(cpu, 0x0008);
    if (!cpu->flag_n) return done(cpu, kf_);
    // STZ $7E; STZ $80; LDA #3; STA $1929; LDA #1; STA $1E19
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x64, 0x64, 0xA9, 0x8D, 0xA9, 0x8D}));
    kit_wr16(cpu, kit_dp(cpu, 0x7E), 0);
    kit_wr16(cpu, kit_dp(cpu, 0x80), 0);
    kit_lda16(cpu, 0x0003);
    kit_wr16(cpu, kit_abs(cpu, wram::SpritePassFlags), cpu->a);
    kit_lda16(cpu, 0x0001);
    kit_wr16(cpu, kit_abs(cpu, 0x1E19), cpu->a);
    // LDA $056F; CMP #1; BEQ; CMP #2; BEQ
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0, 0xC9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::ActiveHeroSelector)));
    kit_cmp16(cpu, 0x0001);
    uint16_t selector;
    uint32_t site;
    if (cpu->flag_z) {
        selector = 2;
        site = 0xBFC023;
    } else {
        kit_cmp16(cpu, 0x0002);
        if (!cpu->flag_z) return done(cpu, kf_);
        selector = 1;
        site = 0xBFC036;
    }
    // LDA #sel; STA $056F; LDA #$0011; STA $102B; STA $102D; JSR $C03A
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x8D, 0x20}));
    kit_lda16(cpu, selector);
    kit_wr16(cpu, kit_abs(cpu, wram::ActiveHeroSelector), cpu->a);
    kit_lda16(cpu, 0x0011);
    kit_wr16(cpu, kit_abs(cpu, 0x102B), cpu->a);
    kit_wr16(cpu, kit_abs(cpu, 0x102D), cpu->a);
    if (site == 0xBFC023)
        KIT_JSR(lbl::CODE_BFC03A, 0xBFC023);
    else
        KIT_JSR(lbl::CODE_BFC03A, 0xBFC036);
    return done(cpu, kf_);
}

} // namespace CODE_BFBF8E_ns

int CODE_BFBF8E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFBF8E_M0X0", 0xBFBF8E, CODE_BFBF8E_ns::switch_heroes);
}
