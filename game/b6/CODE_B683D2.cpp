// Animal-buddy token collection (X = CurrentSpriteSlot): the placement
// entry is marked used (CODE_BCBC37), BuddyTokenDisplaySlot = the token,
// its position becomes screen space (CODE_B6C0F8); the kind index (0 for
// animation $014C, 1 for $014B, 2 for $014A, else 3) replaces $10D1; the
// kind's byte of TokenKindCounters goes up by one in 8 bits (4 or more
// becomes 1: $FF wraps to count 0) and is the count in $14F9; sound
// count + $5F (CODE_BFFB3A); from count 3 SpritePassFlags = $0011 and the
// active hero's state $0051. DB = $B6 (left so); with Y = 2 x (count - 1)
// the flight words are the words at $B6:8466 + Y ($1375), $B6:8464 + Y
// ($13E9 and $0E89) and $B6:8462 + Y ($145D and $0F25), read through DB
// (an index past $FFFF carries into bank $B7); the slides start at $0800
// and end at $0B00; the state goes up by one. For count 1 the second and
// third words are this routine's own last instructions, listed below.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name. Only
// its last two instructions have fixed addresses; they are listed.
//
// precision: effect
//
//   $B6:8462  FE 29 10     INC $1029,X
//   $B6:8465  6B           RTL
#include "buddy_token.h"

namespace CODE_B683D2_ns {

using namespace buddy_token;

KIT_EFFECT_BODY(collection) {
    const uint32_t at = kf_.entry_addr;
    charge<0x22>(cpu, kf_);
    KIT_EFFECT_JSL(lbl::CODE_BCBC37);                                       // JSL $BC:BC37
    charge<0xA6, 0x8E, 0x20>(cpu, kf_);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_wr16(cpu, kit_abs(cpu, wram::BuddyTokenDisplaySlot), cpu->x);       // STX $1E27
    KIT_EFFECT_JSR(lbl::CODE_B6C0F8);                                       // JSR $C0F8
    charge<0xA0, 0xBD, 0xC9, 0xF0, 0xC8, 0xC9, 0xF0, 0xC8, 0xC9, 0xF0, 0xC8, 0x98, 0x9D>(cpu, kf_);
    kit_ldy16(cpu, 0x0000);                                                 // LDY #$0000
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kKind)));                   // LDA $10D1,X
    for (uint16_t anim : {0x014C, 0x014B, 0x014A}) {
        kit_cmp16(cpu, anim);                                               // CMP #anim
        if (cpu->flag_z) break;                                             // BEQ
        kit_iny16(cpu);                                                     // INY
    }
    kit_tya16(cpu);                                                         // TYA
    kit_wr16(cpu, kit_abs_x(cpu, kKind), cpu->a);                           // STA $10D1,X
    charge<0xE2, 0xB9, 0x1A, 0xC9, 0x90, 0xA9, 0x99, 0xC2, 0x29, 0x9D>(cpu, kf_);
    kit_sep(cpu, 0x20);                                                     // SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs_y(cpu, wram::TokenKindCounters)));   // LDA $0571,Y
    kit_inc_a8(cpu);                                                        // INC A
    kit_cmp8(cpu, 0x04);                                                    // CMP #$04
    if (cpu->flag_c) kit_lda8(cpu, 0x01);                                   // LDA #$01
    kit_wr8(cpu, kit_abs_y(cpu, wram::TokenKindCounters), static_cast<uint8_t>(cpu->a)); // STA $0571,Y
    kit_rep(cpu, 0x20);                                                     // REP #$20
    kit_and16(cpu, 0x00FF);                                                 // AND #$00FF
    kit_wr16(cpu, kit_abs_x(cpu, kCount), cpu->a);                          // STA $14F9,X
    charge<0x18, 0x69, 0x22>(cpu, kf_);
    kit_clc(cpu);                                                           // CLC
    kit_adc16(cpu, 0x005F);                                                 // ADC #$005F
    KIT_EFFECT_JSL(lbl::CODE_BFFB3A);                                       // JSL $BF:FB3A
    charge<0xBD, 0xC9, 0x90>(cpu, kf_);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kCount)));                  // LDA $14F9,X
    kit_cmp16(cpu, 0x0003);                                                 // CMP #$0003
    if (cpu->flag_c) {
        charge<0xA9, 0x8D, 0x5A, 0x22>(cpu, kf_);
        kit_lda16(cpu, 0x0011);                                             // LDA #$0011
        kit_wr16(cpu, kit_abs(cpu, wram::SpritePassFlags), cpu->a);         // STA $1929
        kit_phy16(cpu);                                                     // PHY
        KIT_EFFECT_JSL(lbl::Player_GetIndexOffset_Far);                     // JSL $80:9B9C
        charge<0xA9, 0x99, 0x7A>(cpu, kf_);
        kit_lda16(cpu, 0x0051);                                             // LDA #$0051
        kit_wr16(cpu, kit_abs_y(cpu, kState), cpu->a);                      // STA $1029,Y
        kit_ply16(cpu);                                                     // PLY
    } else {
        kit_charge_branch(cpu, at);
    }
    charge<0xBD, 0x4B, 0xAB, 0x3A, 0x0A, 0xA8, 0xB9, 0x9D, 0xA9, 0x9D, 0xB9, 0x9D, 0x9D, 0xA9, 0x9D, 0x9D, 0xB9,
           0x9D, 0x9D, 0xFE, 0x6B>(cpu, kf_);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kCount)));                  // LDA $14F9,X
    kit_phk(cpu);                                                           // PHK
    kit_plb(cpu);                                                           // PLB
    kit_dec_a16(cpu);                                                       // DEC A
    kit_asl_a16(cpu);                                                       // ASL A
    kit_tay16(cpu);                                                         // TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x8466)));                  // LDA $8466,Y
    kit_wr16(cpu, kit_abs_x(cpu, kTimer), cpu->a);                          // STA $1375,X
    kit_lda16(cpu, 0x0B00);                                                 // LDA #$0B00
    kit_wr16(cpu, kit_abs_x(cpu, kTargetY), cpu->a);                        // STA $14C5,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x8464)));                  // LDA $8464,Y
    kit_wr16(cpu, kit_abs_x(cpu, kFlight2), cpu->a);                        // STA $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, kX2), cpu->a);                             // STA $0E89,X
    kit_lda16(cpu, 0x0800);                                                 // LDA #$0800
    kit_wr16(cpu, kit_abs_x(cpu, kY2), cpu->a);                             // STA $0EBD,X
    kit_wr16(cpu, kit_abs_x(cpu, kY3), cpu->a);                             // STA $0F59,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x8462)));                  // LDA $8462,Y
    kit_wr16(cpu, kit_abs_x(cpu, kFlight3), cpu->a);                        // STA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, kX3), cpu->a);                             // STA $0F25,X
    kit_inc16(cpu, kit_abs_x(cpu, kState));                                 // INC $1029,X
    KIT_RTL(at);                                                            // RTL
}

} // namespace CODE_B683D2_ns

int CODE_B683D2_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B683D2_M0X0", 0xB683D2, CODE_B683D2_ns::collection); }
