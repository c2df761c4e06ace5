// Strike test of the explosion spawner, result in carry: the spawner's box
// from hitbox record 11 (CODE_BBA4C8), then the overlap search CODE_BBA58D
// with mask $0021 over the slot offsets 28 down to 2. No overlap, or a hero
// found (slot offset minus 6 negative, which happens only when no other
// candidate overlaps): carry clear. Otherwise the struck sprite gets the
// event $0020 and a push (CODE_BFE311), a strike effect is spawned from
// template $884B (its result ignored), carry set; RTS.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hitbox.h"
#include "wram/sprite_contact.h"

namespace CODE_BFE2E5_ns {

using namespace wram;

KIT_EFFECT_BODY(strike) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22, 0xA9, 0x22, 0x90}));
    kit_lda16(cpu, 0x000B);                                                      // LDA #$000B
    KIT_EFFECT_JSL(lbl::CODE_BBA4C8);
    kit_lda16(cpu, 0x0021);                                                      // LDA #$0021
    KIT_EFFECT_JSL(lbl::CODE_BBA58D);
    if (kit_branch(cpu, at, !cpu->flag_c)) {                                     // BCC: nothing found
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, hitbox::OtherSpriteSlot)));   // LDA $88
    kit_cmp16(cpu, 0x0006);                                                      // CMP #$0006
    if (kit_branch(cpu, at, cpu->flag_n)) {                                      // BMI: a hero
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x60}));
        kit_clc(cpu);                                                            // CLC
        KIT_RTS(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAA, 0xA9, 0x9D, 0x20, 0xA0, 0x22, 0x38, 0x60}));
    kit_tax16(cpu);                                                              // TAX
    kit_lda16(cpu, 0x0020);                                                      // LDA #$0020
    kit_wr16(cpu, kit_abs_x(cpu, SpriteEvent), cpu->a);                          // STA $1595,X
    KIT_EFFECT_JSR(lbl::CODE_BFE311);
    kit_ldy16(cpu, 0x884B);                                                      // LDY #$884B
    KIT_EFFECT_JSL(lbl::CODE_B5802F);
    kit_sec(cpu);                                                                // SEC
    KIT_RTS(at);
}

} // namespace CODE_BFE2E5_ns

int CODE_BFE2E5_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFE2E5_M0X0", 0xBFE2E5, CODE_BFE2E5_ns::strike);
}
