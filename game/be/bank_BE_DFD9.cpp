// Diagonal velocity from the flip bits: state 0; X speed = $1375,X, negated
// when bit 14 of $0C69,X is set; Y speed = $1375,X, negated when bit 15 is
// set; then sound effect $57 while the window test (CODE_BDF7D0) finds the
// sprite inside the window around the camera.
//
// Kept as an effect body: its stated range $BE:DFD9-$E00D is 53 bytes, while
// its steps in the forms the bank's other listings use (BIT / BVC and BIT /
// BPL with EOR #$FFFF, INC A for the two signs, the window test and the
// sound) come to 47; the six bytes left over could sit in several places,
// so no stretch after the first store has a known address.
// gap: $BE:DFDC-$E00D covered by no block (6 of its 50 bytes unaccounted for)
// The listing holds the one stretch whose place is known, the store of the
// state word at the entry.
//
// precision: effect
//
//   $BE:DFD9  9E 29 10     STZ $1029,X
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace bank_BE_DFD9_ns {

using namespace wram;
using namespace wram::sprite_states;

// RTL.
inline int done(RecompCpu* cpu, KitFrame& kf_) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(kf_.entry_addr);
}

// LDA base,X with the page-crossing charge of the indexed read.
inline void load(RecompCpu* cpu, uint32_t at, uint16_t base) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, base)));
}

// EOR #$FFFF; INC A: the two's complement of A.
inline void negate(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16(cpu, 0xFFFF);
    kit_inc_a16(cpu);
}

// STA base,X with the A of the step before.
inline void store_a(RecompCpu* cpu, uint32_t at, uint16_t base) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, base), cpu->a);
}

// JSL L (the charge of the call instruction, then the call; a non-local
// result leaves the routine).
#define BANK_BE_DFD9_JSL(L)                                              \
    do {                                                                 \
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x22})); \
        KIT_EFFECT_JSL(L);                                               \
    } while (0)

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), 0);                           // STZ $1029,X
    load(cpu, at, TypeParam1375);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x3C, 0x50}));
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes)));  // BIT $0C69,X; BVC
    if (cpu->flag_v) negate(cpu, at);
    else kit_charge_branch(cpu, at);
    store_a(cpu, at, SpriteXSpeed);
    load(cpu, at, TypeParam1375);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x3C, 0x10}));
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes)));  // BIT $0C69,X; BPL
    if (cpu->flag_n) negate(cpu, at);
    else kit_charge_branch(cpu, at);
    store_a(cpu, at, SpriteYSpeed);
    BANK_BE_DFD9_JSL(lbl::CODE_BDF7D0);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) {                                                       // BCS: outside
        kit_charge_branch(cpu, at);
        return done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0057);                                                  // LDA #$0057
    BANK_BE_DFD9_JSL(lbl::Sound_QueueSFX_Far);
    return done(cpu, kf_);
}

#undef BANK_BE_DFD9_JSL

} // namespace bank_BE_DFD9_ns

int bank_BE_DFD9_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_DFD9_M0X0", 0xBEDFD9, bank_BE_DFD9_ns::body);
}
