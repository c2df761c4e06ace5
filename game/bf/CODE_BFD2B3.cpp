// Hit test of the keg against the other sprites; A = hitbox record number.
// The keg's box (CODE_BBA4C8), mask $0021 (with bit $0200 for type $27),
// the search of slots 28 down to 2 (CODE_BBA58D). No overlap, or a hero
// found (slot below 6): carry clear, nothing written. A sprite at slot s of
// 6 or above: $1595,s = $0020, $15C9,s = the keg's slot, $0E89,s = $0400
// when the keg's X speed is negative, else $FC00, $0F25,s = half of it
// ($0200 / $FE00, sign kept); the contact effect of script $B5:884B is
// spawned (CODE_B5802F, its failure ignored) and the carry set.
//
// Described by its steps without block addresses: it yields
// only at its entry, and its calls push the kit's rule return address.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hitbox.h"
#include "wram/shared.h"

namespace CODE_BFD2B3_ns {

KIT_EFFECT_BODY(hit_sprites) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BBA4C8); // JSL $BB:A4C8
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0xBC, 0xC0, 0xD0}));
    kit_lda16(cpu, 0x0021);                                        // LDA #$0021
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0D45)));  // LDY $0D45,X
    kit_cpy16(cpu, 0x0027);                                        // CPY #$0027
    if (cpu->flag_z) {                                             // BNE not taken
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x09}));
        kit_ora16(cpu, 0x0200);                                    // ORA #$0200
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BBA58D); // JSL $BB:A58D
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    bool hit = cpu->flag_c;           // BCS over the CLC, RTS
    if (hit) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0x10}));
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::hitbox::OtherSpriteSlot))); // LDA $88
        kit_cmp16(cpu, 0x0006);                                                         // CMP #$0006
        hit = !cpu->flag_n;                                                             // BPL over the CLC, RTS
        if (hit) kit_charge_branch(cpu, at);
    }
    if (!hit) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x60}));
        kit_clc(cpu); // CLC
        KIT_RTS(at);  // RTS
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA5, 0x9D, 0xA4, 0xB9, 0x10}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::hitbox::OtherSpriteSlot))); // LDX $88
    kit_lda16(cpu, 0x0020);                                                         // LDA #$0020
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), cpu->a);                                  // STA $1595,X
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));      // LDA $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x15C9), cpu->a);                                  // STA $15C9,X
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));      // LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x0E89)));                  // LDA $0E89,Y
    if (cpu->flag_n) {                                                              // BPL not taken
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x80}));
        kit_lda16(cpu, 0x0400);                                                     // LDA #$0400; BRA
    } else {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
        kit_lda16(cpu, 0xFC00);                                                     // LDA #$FC00
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9D, 0xC9, 0x6A, 0x9D, 0xA0, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a); // STA $0E89,X
    kit_cmp16(cpu, 0x8000);                        // CMP #$8000
    kit_ror_a16(cpu);                              // ROR A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a); // STA $0F25,X
    kit_ldy16(cpu, 0x884B);                        // LDY #$884B
    KIT_EFFECT_JSL(lbl::CODE_B5802F);              // JSL $B5:802F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu); // SEC
    KIT_RTS(at);  // RTS
}

} // namespace CODE_BFD2B3_ns

int CODE_BFD2B3_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD2B3_M0X0", 0xBFD2B3, CODE_BFD2B3_ns::hit_sprites);
}
