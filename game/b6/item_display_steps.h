// Instruction steps of the item display's routines ($B6:D4A3-$B6:D922): the 16-bit steps of
// minigame_ii_steps.h and the few more these routines use (the carry rotations of a direct-page
// word, CPY and ADC/SBC/CMP through Y, the long jump), one helper per 65816 instruction, each
// charging its opcode's cycles.
//
// Described by their steps without block or call-site addresses: the routines yield only at
// their entries and their calls push the kit's rule return addresses.
//
// precision: effect
#pragma once

#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace item_display {

using namespace minigame_ii;

inline void rol_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0x26); kit_rol16(cpu, kit_dp_c(cpu, e, off)); }
inline void lsr_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0x46); kit_lsr16(cpu, kit_dp_c(cpu, e, off)); }
inline void cpy_imm(Cpu* cpu, uint32_t e, uint16_t v) { op(cpu, e, 0xC0); kit_cpy16(cpu, v); }
inline void sbc_y(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xF9); kit_sbc16(cpu, rd_y(cpu, e, a)); }

// LDA abs,X; EOR #$FFFF; INC A: the two's complement of a slot word.
inline void negate_x(Cpu* cpu, uint32_t e, uint16_t a) {
    lda_x(cpu, e, a);
    eor_imm(cpu, e, 0xFFFF);
    inc_a(cpu, e);
}

// AND #$0007; SEC; SBC #$FFFC; CLC; ADC abs,Y; STA abs,Y: a random 4 to 11 added to a word of
// the slot in Y.
inline void add_offset_y(Cpu* cpu, uint32_t e, uint16_t a) {
    and_imm(cpu, e, 0x0007);
    sec(cpu, e);
    sbc_imm(cpu, e, 0xFFFC);
    clc(cpu, e);
    adc_y(cpu, e, a);
    sta_y(cpu, e, a);
}

inline void jml_cycles(Cpu* cpu, uint32_t e) { op(cpu, e, 0x5C); }

// The addressing test of a command routine (carry = selector $80 or more, A = the selector):
// BCS past the test; LDX $82 (here or, with XLoaded, before the BCS); CMP ItemNumber,X; BNE to
// the routine's RTS. True when the command addresses the display.
template <bool XLoaded>
inline bool addressed(Cpu* cpu, uint32_t e) {
    if (XLoaded) ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    if (branch(cpu, e, cpu->flag_c)) return true;
    if (!XLoaded) ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    cmp_x(cpu, e, wram::minigame::ItemNumber);
    return !branch(cpu, e, !cpu->flag_z);
}

// The first and second falls, CODE_B6D4CA and CODE_B6D4DB: the ground step (CODE_BFD8CD, carry =
// landed in this frame, X = the slot); on a landing the Y speed becomes Bounce and the state word
// goes up by one; then the hero-contact test CODE_B6D4F7 (BCC to it, or BRA after the bounce).
template <uint16_t Bounce>
int fall(Cpu* cpu, KitFrame& kf_) {
    const uint32_t e = kf_.entry_addr;
    MG_JSL(lbl::CODE_BFD8CD);
    if (branch(cpu, e, !cpu->flag_c)) KIT_JMP(lbl::CODE_B6D4F7, e);
    lda_imm(cpu, e, Bounce);
    sta_x(cpu, e, wram::SpriteYSpeed);
    inc_x(cpu, e, wram::SpriteState);
    branch(cpu, e, true);
    KIT_JMP(lbl::CODE_B6D4F7, e);
}

// The follow steps, CODE_B6D6DC (x) and CODE_B6D6FC (y); X = the item, Y = the active hero: the
// item is carried by the hero's movement since the last step (Pos,Y - Seen,X), Seen,X = Pos,Y,
// and Speed,X = (Pos,Y - Pos,X) x 16, a sixteenth of the gap per frame as an 8.8 speed. RTS with
// A = the speed.
template <uint16_t Pos, uint16_t Seen, uint16_t Speed>
int follow(Cpu* cpu, KitFrame& kf_) {
    const uint32_t e = kf_.entry_addr;
    lda_y(cpu, e, Pos);
    sec(cpu, e);
    sbc_x(cpu, e, Seen);
    clc(cpu, e);
    adc_x(cpu, e, Pos);
    sta_x(cpu, e, Pos);
    lda_y(cpu, e, Pos);
    sta_x(cpu, e, Seen);
    sec(cpu, e);
    sbc_x(cpu, e, Pos);
    for (int i = 0; i < 4; ++i) asl_a(cpu, e);
    sta_x(cpu, e, Speed);
    MG_RTS();
}

} // namespace item_display

// A long jump of an effect body (its frame handed on), with its cycles.
#define ID_JML(L)                                                                                            \
    do {                                                                                                     \
        item_display::jml_cycles(cpu, kf_.entry_addr);                                                       \
        KIT_JML(L, kf_.entry_addr);                                                                          \
    } while (0)
