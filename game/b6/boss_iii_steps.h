// Instruction steps of the boss behaviour routines of bank $B6 (the placement
// boss, the step-script boss, the dash and rise-and-exit sub-machines and the flying
// vulture) that are described by their effect, one helper per 65816 instruction at
// 16-bit A, X and Y:
// each charges its opcode's cycles (with the direct-page and page-crossing cycles of
// its operand) and does what the instruction does through the kit's helpers, so that
// an effect body reads as the routine's steps in order. A branch helper charges the
// branch and, when taken, its extra cycle, and returns whether it is taken.
//
// Described by their steps without block or call-site addresses: the routines yield
// only at their entries and their calls push the kit's rule return addresses.
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/camera_zones.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_states.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"
#include "wram/vblank_hud.h"

namespace boss_iii {

using Cpu = RecompCpu;

// The slot words as these routines use them (each the one WRAM name of its address).
inline constexpr uint16_t kX = wram::SpriteXPos;                      // $0B19
inline constexpr uint16_t kY = wram::SpriteYPos;                      // $0BC1
// The flip is tested with bit_x, which copies bit 14 into V without touching A, and toggled with
// EOR #$4000, which leaves the other attribute bits as they were.
inline constexpr uint16_t kAttr = wram::SpriteAttributes;             // $0C69, bit 14 the flip
inline constexpr uint16_t kCtrl = wram::SpritePartnerSlot;            // $0DED, the controller slot
// Low half of a 32-bit position whose high half is the pixel word kX. The fraction has to be added
// first, so that its carry reaches the pixel add.
inline constexpr uint16_t kXFrac = wram::SpriteXFraction;             // $0DB9
inline constexpr uint16_t kW0E21 = wram::SpriteYFraction;             // $0E21
// Signed, in 1/256 pixel per velocity step: $0180 adds $8000 to the fraction and 1 to the pixels,
// and $FD00 moves 3 pixels towards lower x.
inline constexpr uint16_t kXSpeed = wram::SpriteXSpeed;               // $0E89
// Same scale as kXSpeed. A positive value raises $0BC1, which is upward here: the throw's $0600
// climbs 6 pixels per velocity step.
inline constexpr uint16_t kYSpeed = wram::SpriteYSpeed;               // $0EF1
// Stopping a sprite means clearing this along with kXSpeed, as the boss's throw does.
inline constexpr uint16_t kXTarget = wram::SpriteXTargetSpeed;        // $0F25
inline constexpr uint16_t kYTarget = wram::SpriteYTargetSpeed;        // $0F8D
inline constexpr uint16_t kTargetX = wram::SpriteSeriesCount;         // $0FC1
inline constexpr uint16_t kHitFlags = wram::SpriteFlagWord;           // $109D
inline constexpr uint16_t kAnimNumber = wram::AnimNumber;             // $10D1
inline constexpr uint16_t kW1105 = wram::AnimTimer;                   // $1105
inline constexpr uint16_t kW1139 = wram::AnimRate;                    // $1139
inline constexpr uint16_t kW116D = wram::AnimScriptPointer;           // $116D
inline constexpr uint16_t kClass = wram::hitbox::CollisionClass;      // $11A1
inline constexpr uint16_t kW11D5 = wram::SpriteXRateIndex;            // $11D5
inline constexpr uint16_t kW130D = wram::AnimRoutineBank;             // $130D
inline constexpr uint16_t kW1341 = wram::AnimRoutineAddress;          // $1341
inline constexpr uint16_t kW1375 = wram::sprite_states::TypeParam1375;
// For the patrol check this packs two byte extents around the centre in kW1375, right in the low
// byte and left in the high byte. With centre $0400 and $6080 here, the turn points are $0400 +
// $80 - $40 = $0440 and $0400 - $60 + $40 = $03E0.
inline constexpr uint16_t kW13E9 = wram::sprite_states::TypeParam13E9;
// The move start keeps a magnitude here: $FD00 becomes $0300, a linked speed of $0200 makes it
// $0500, and a sum such as $0900 is stored as $0800.
inline constexpr uint16_t kW145D = wram::sprite_states::TypeParam145D;
inline constexpr uint16_t kW1491 = wram::sprite_states::TypeParam1491;
inline constexpr uint16_t kW14C5 = wram::sprite_states::TypeParam14C5;
// Holds another sprite's slot, to be loaded into an index register. The move start puts it in Y
// and reads that sprite's speed through $0E89,Y.
inline constexpr uint16_t kW14F9 = wram::sprite_states::TypeParam14F9;
inline constexpr uint16_t kSubState = wram::SpriteSubStateWord;       // $152D
inline constexpr uint16_t kW1561 = wram::SpriteSubState;              // $1561
inline constexpr uint16_t kEvent = wram::SpriteEvent;                 // $1595
inline constexpr uint16_t kEventSource = wram::SpriteEventSource;     // $15C9
inline constexpr uint16_t kW1631 = wram::SpriteSurfaceDistance;       // $1631
inline constexpr uint16_t kW0C35 = wram::SpriteSurfaceHeight;         // $0C35
inline constexpr uint16_t kDrawKey = wram::DrawOrderKey;              // $0A7D
inline constexpr uint16_t kDrawBase = wram::SpriteSlideWord;          // $0B8D
inline constexpr uint16_t kDrawList = wram::DrawOrderList;            // $0AB1
// A direct-page offset, so it goes to the _dp helpers. Code that has borrowed X for another sprite
// reloads it from here before touching its own slot words.
inline constexpr uint16_t kCur = wram::CurrentSpriteSlot;             // dp $82
// Names the new sprite only after a spawn that succeeded. After a failed one it may be 0 or a slot
// in use by another sprite, so the carry has to be tested before writing through it.
inline constexpr uint16_t kSpawned = wram::SpawnedSpriteSlot;         // dp $86
// Three bytes, as a [dp] operand needs: the address word first, then the bank byte.
inline constexpr uint16_t kPtr = wram::ScratchPointer;                // dp $4C-$4E

// Charges the opcode's base cycles to address e. Both widths are fixed at 16 bits, so these
// helpers fit only code running with M and X clear.
inline void op(Cpu* cpu, uint32_t e, uint8_t opcode) { kit_charge(cpu, e, kit_op_cycles(kW16, kW16, opcode)); }
// Reads take e because indexing can cost an extra cycle. The indexed stores below use kit_abs_x
// without it, since on the 65816 their cost does not depend on a page crossing.
inline uint16_t rd_x(Cpu* cpu, uint32_t e, uint16_t a) { return kit_rd16(cpu, kit_abs_x_rd(cpu, e, a)); }
inline uint16_t rd_y(Cpu* cpu, uint32_t e, uint16_t a) { return kit_rd16(cpu, kit_abs_y_rd(cpu, e, a)); }
// The offset is relative to the D register, and e is passed because a D whose low byte is not zero
// costs one more cycle.
inline uint16_t rd_dp(Cpu* cpu, uint32_t e, uint16_t off) { return kit_rd16(cpu, kit_dp_c(cpu, e, off)); }

// Loads.
inline void lda_imm(Cpu* cpu, uint32_t e, uint16_t v) { op(cpu, e, 0xA9); kit_lda16(cpu, v); }
inline void lda_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0xA5); kit_lda16(cpu, rd_dp(cpu, e, off)); }
inline void lda_abs(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xAD); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, a))); }
inline void lda_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xBD); kit_lda16(cpu, rd_x(cpu, e, a)); }
inline void lda_y(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xB9); kit_lda16(cpu, rd_y(cpu, e, a)); }
// The bank comes from the pointer's third byte, so the read does not depend on DB.
inline void lda_long_ind(Cpu* cpu, uint32_t e, uint16_t off) { // LDA [dp]
    op(cpu, e, 0xA7);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_c(cpu, e, off)));
}
// Y is added to the fetched pointer, not to the direct-page offset, so one pointer can serve a
// whole script. Stepping to the next word takes two iny.
inline void lda_long_ind_y(Cpu* cpu, uint32_t e, uint16_t off) { // LDA [dp],Y
    op(cpu, e, 0xB7);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, e, off)));
}
inline void ldx_imm(Cpu* cpu, uint32_t e, uint16_t v) { op(cpu, e, 0xA2); kit_ldx16(cpu, v); }
inline void ldx_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0xA6); kit_ldx16(cpu, rd_dp(cpu, e, off)); }
inline void ldx_y(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xBE); kit_ldx16(cpu, rd_y(cpu, e, a)); }
inline void ldy_imm(Cpu* cpu, uint32_t e, uint16_t v) { op(cpu, e, 0xA0); kit_ldy16(cpu, v); }
inline void ldy_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0xA4); kit_ldy16(cpu, rd_dp(cpu, e, off)); }
// With X on a sprite and a slot-link word as the address, Y becomes the linked sprite's slot and
// the _y helpers then reach its words while X stays put.
inline void ldy_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xBC); kit_ldy16(cpu, rd_x(cpu, e, a)); }

// Stores.
inline void sta_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0x85); kit_wr16(cpu, kit_dp_c(cpu, e, off), cpu->a); }
// Direct-page indexed addresses lie in bank 0 whatever DB holds.
inline void sta_dp_x(Cpu* cpu, uint32_t e, uint16_t off) { // STA dp,X
    op(cpu, e, 0x95);
    kit_wr16(cpu, kit_dp_x_c(cpu, e, off), cpu->a);
}
// DB supplies the bank, so a low WRAM address works only while DB is a bank that mirrors it, such
// as the $BE of the boss callbacks.
inline void sta_abs(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x8D); kit_wr16(cpu, kit_abs(cpu, a), cpu->a); }
inline void sta_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x9D); kit_wr16(cpu, kit_abs_x(cpu, a), cpu->a); }
inline void sta_y(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x99); kit_wr16(cpu, kit_abs_y(cpu, a), cpu->a); }
inline void stx_abs(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x8E); kit_wr16(cpu, kit_abs(cpu, a), cpu->x); }
inline void sty_abs(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x8C); kit_wr16(cpu, kit_abs(cpu, a), cpu->y); }
inline void stx_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0x86); kit_wr16(cpu, kit_dp_c(cpu, e, off), cpu->x); }
inline void stz_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0x64); kit_wr16(cpu, kit_dp_c(cpu, e, off), 0); }
// Leaves A and the flags alone, so it may stand between a compare and its branch.
inline void stz_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x9E); kit_wr16(cpu, kit_abs_x(cpu, a), 0); }

// Arithmetic and logic.
inline void cmp_imm(Cpu* cpu, uint32_t e, uint16_t v) { op(cpu, e, 0xC9); kit_cmp16(cpu, v); }
inline void cmp_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0xC5); kit_cmp16(cpu, rd_dp(cpu, e, off)); }
// C ends up set when A is at or above the operand, unsigned, and A is kept. A turn point of $0440
// against x $0450 clears C.
inline void cmp_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xDD); kit_cmp16(cpu, rd_x(cpu, e, a)); }
inline void cpy_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0xC4); kit_cpy16(cpu, rd_dp(cpu, e, off)); }
// Adds C as well, so clc comes first unless a carry is being passed on. Fraction $C000 + $8000
// gives $4000 with C set, and pixels $0120 + $0001 then give $0122.
inline void adc_imm(Cpu* cpu, uint32_t e, uint16_t v) { op(cpu, e, 0x69); kit_adc16(cpu, v); }
inline void adc_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0x65); kit_adc16(cpu, rd_dp(cpu, e, off)); }
inline void adc_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x7D); kit_adc16(cpu, rd_x(cpu, e, a)); }
inline void adc_y(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x79); kit_adc16(cpu, rd_y(cpu, e, a)); }
// Subtracts one more when C is clear, so sec comes first: $0480 - $0040 is $0440 with C set but
// $043F without.
inline void sbc_imm(Cpu* cpu, uint32_t e, uint16_t v) { op(cpu, e, 0xE9); kit_sbc16(cpu, v); }
inline void sbc_abs(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xED); kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, a))); }
inline void sbc_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xFD); kit_sbc16(cpu, rd_x(cpu, e, a)); }
inline void sbc_y(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xF9); kit_sbc16(cpu, rd_y(cpu, e, a)); }
inline void and_imm(Cpu* cpu, uint32_t e, uint16_t v) { op(cpu, e, 0x29); kit_and16(cpu, v); }
// With $FFFF this is the first half of a negation, finished by inc_a or by an add with C set:
// $FD00 becomes $02FF, then $0300.
inline void eor_imm(Cpu* cpu, uint32_t e, uint16_t v) { op(cpu, e, 0x49); kit_eor16(cpu, v); }
inline void eor_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0x45); kit_eor16(cpu, rd_dp(cpu, e, off)); }
inline void eor_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x5D); kit_eor16(cpu, rd_x(cpu, e, a)); }
// N and V take bits 15 and 14 of the memory word, while Z comes from A AND that word. The throw
// relies on A surviving, as it holds the speed $0300 during the flip test.
inline void bit_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x3C); kit_bit16(cpu, rd_x(cpu, e, a)); }
// Sets N and Z but not C, so a carry from an earlier step is still there afterwards.
inline void inc_a(Cpu* cpu, uint32_t e) { op(cpu, e, 0x1A); kit_inc_a16(cpu); }
inline void dec_a(Cpu* cpu, uint32_t e) { op(cpu, e, 0x3A); kit_dec_a16(cpu); }
inline void asl_a(Cpu* cpu, uint32_t e) { op(cpu, e, 0x0A); kit_asl_a16(cpu); }
// Bit 15 is filled with 0, so this halves unsigned values only: $0600 becomes $0300. Bit 0 goes to
// C.
inline void lsr_a(Cpu* cpu, uint32_t e) { op(cpu, e, 0x4A); kit_lsr_a16(cpu); }
// C enters at bit 15. After a compare with $8000 this halves a signed value: $FD00 sets C and
// becomes $FE80.
inline void ror_a(Cpu* cpu, uint32_t e) { op(cpu, e, 0x6A); kit_ror_a16(cpu); }
// Takes an address, since the word is changed in place. Following lsr_a or ror_a, it receives the
// bit shifted out of A, which shifts a 32-bit value with its high half in A.
inline void ror_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0x66); kit_ror16(cpu, kit_dp_c(cpu, e, off)); }
inline void asl_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x1E); kit_asl16(cpu, kit_abs_x(cpu, a)); }
inline void inc_dp(Cpu* cpu, uint32_t e, uint16_t off) { op(cpu, e, 0xE6); kit_inc16(cpu, kit_dp_c(cpu, e, off)); }
inline void inc_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xFE); kit_inc16(cpu, kit_abs_x(cpu, a)); }
// A word of 0 wraps to $FFFF. Z reports reaching 0 and N a result with bit 15 set; A and C are
// kept.
inline void dec_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0xDE); kit_dec16(cpu, kit_abs_x(cpu, a)); }
inline void clc(Cpu* cpu, uint32_t e) { op(cpu, e, 0x18); kit_clc(cpu); }
inline void sec(Cpu* cpu, uint32_t e) { op(cpu, e, 0x38); kit_sec(cpu); }

// Transfers and the stack.
inline void tax(Cpu* cpu, uint32_t e) { op(cpu, e, 0xAA); kit_tax16(cpu); }
// Lets Y keep a new sprite's slot while X is reloaded with the current one, as the throw does.
inline void txy(Cpu* cpu, uint32_t e) { op(cpu, e, 0x9B); kit_txy16(cpu); }
// N and Z describe only the new low byte, even with a 16-bit A. An and_imm with $00FF afterwards
// isolates the former high byte and sets the flags for the whole word.
inline void xba(Cpu* cpu, uint32_t e) { op(cpu, e, 0xEB); kit_xba(cpu); }
inline void tay(Cpu* cpu, uint32_t e) { op(cpu, e, 0xA8); kit_tay16(cpu); }
inline void tya(Cpu* cpu, uint32_t e) { op(cpu, e, 0x98); kit_tya16(cpu); }
inline void tyx(Cpu* cpu, uint32_t e) { op(cpu, e, 0xBB); kit_tyx16(cpu); }
// Moves X by one byte, so stepping through 16-bit words takes two.
inline void dex(Cpu* cpu, uint32_t e) { op(cpu, e, 0xCA); kit_dex16(cpu); }
inline void dey(Cpu* cpu, uint32_t e) { op(cpu, e, 0x88); kit_dey16(cpu); }
inline void iny(Cpu* cpu, uint32_t e) { op(cpu, e, 0xC8); kit_iny16(cpu); }
// Return addresses share this stack, so each push needs its pull before the routine returns or
// jumps away.
inline void pha(Cpu* cpu, uint32_t e) { op(cpu, e, 0x48); kit_pha16(cpu); }
inline void pla(Cpu* cpu, uint32_t e) { op(cpu, e, 0x68); kit_pla16(cpu); }
inline void phx(Cpu* cpu, uint32_t e) { op(cpu, e, 0xDA); kit_phx16(cpu); }
inline void plx(Cpu* cpu, uint32_t e) { op(cpu, e, 0xFA); kit_plx16(cpu); }

// BEQ, BNE, BMI, BPL, BCC, BCS, BVC, BVS and BRA: the branch's cycles, its extra cycle
// when taken.
inline bool branch(Cpu* cpu, uint32_t e, bool taken) {
    // The BEQ opcode stands for all the listed branches, whose base cost is the same. BRA fits too
    // when taken is true: 2 cycles plus 1 gives its 3.
    op(cpu, e, 0xF0);
    if (taken) kit_charge_branch(cpu, e);
    // Only the decision is returned; the caller performs the jump, normally as the condition of an
    // if.
    return taken;
}

// The cycles of a call, jump or return instruction (the kit's macros do the rest).
inline void jsr_cycles(Cpu* cpu, uint32_t e) { op(cpu, e, 0x20); }
// A long call pushes three bytes where JSR pushes two, so its target has to end in RTL.
inline void jsl_cycles(Cpu* cpu, uint32_t e) { op(cpu, e, 0x22); }
inline void jml_cycles(Cpu* cpu, uint32_t e) { op(cpu, e, 0x5C); }
// No macro below charges this one, so a body that dispatches through a table calls it directly and
// then makes the jump itself.
inline void jmp_table_cycles(Cpu* cpu, uint32_t e) { op(cpu, e, 0x7C); }
inline void rts_cycles(Cpu* cpu, uint32_t e) { op(cpu, e, 0x60); }
inline void rtl_cycles(Cpu* cpu, uint32_t e) { op(cpu, e, 0x6B); }

} // namespace boss_iii

// Calls, jumps and returns of an effect body at its entry (the kit's rule), with their
// cycles.
#define B3_JSR(L)                                                                                            \
    do {                                                                                                     \
        boss_iii::jsr_cycles(cpu, kf_.entry_addr);                                                           \
        KIT_EFFECT_JSR(L);                                                                                   \
    } while (0)
// Like the other macros here, it expects cpu and kf_ in the enclosing function. The do-while
// wrapper keeps both steps together as one statement under an unbraced if.
#define B3_JSL(L)                                                                                            \
    do {                                                                                                     \
        boss_iii::jsl_cycles(cpu, kf_.entry_addr);                                                           \
        KIT_EFFECT_JSL(L);                                                                                   \
    } while (0)
// Pushes no return address, so the target's return goes to this routine's caller. The stack must
// therefore be back at its level on entry.
#define B3_JML(L)                                                                                            \
    do {                                                                                                     \
        boss_iii::jml_cycles(cpu, kf_.entry_addr);                                                           \
        KIT_JML(L, kf_.entry_addr);                                                                          \
    } while (0)
// Running on into the next label (no instruction, no cycles).
#define B3_FALL_INTO(L) KIT_JMP(L, kf_.entry_addr)
// The cycles are charged first because KIT_RTS leaves the function. It pairs with a JSR entry.
#define B3_RTS()                                                                                             \
    do {                                                                                                     \
        boss_iii::rts_cycles(cpu, kf_.entry_addr);                                                           \
        KIT_RTS(kf_.entry_addr);                                                                             \
    } while (0)
// Pairs with a JSL entry, as for the animation-script callbacks. Ending a near-called routine with
// it would pull one byte too many.
#define B3_RTL()                                                                                             \
    do {                                                                                                     \
        boss_iii::rtl_cycles(cpu, kf_.entry_addr);                                                           \
        KIT_RTL(kf_.entry_addr);                                                                             \
    } while (0)
