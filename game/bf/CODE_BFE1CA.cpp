// Release of an item cache (X = its slot): clears its hit-event word,
// starts a screen shake of amplitude $0400 (CODE_BE96FA), lets CODE_B88166
// choose the content from X = 2 x the parameter $1375 (every eighth default
// release, counted in $0683 across caches, becomes content 21; a collected
// letter counts as a default release), spawns the item whose template is
// the word at $BF:E1FC + X through CODE_B5804C, copies the cache's final
// parameter into the $1375 of the slot in SpawnedSpriteSlot and spawns the
// companion template $8985 through CODE_B5802F; RTS.
//
// The spawn results are not tested, as the console does it: with no free
// slot the copy goes to slot offset 0. A parameter above 21 reads the word
// past the table as its template, as the console code does.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_states.h"

namespace CODE_BFE1CA_ns {

using namespace wram;

KIT_EFFECT_BODY(release) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0xA9, 0x22, 0xBD, 0x0A, 0xAA, 0x22, 0xBF, 0xA8, 0x22,
                                                0xA6, 0xBD, 0xA6, 0x9D, 0xA0, 0x22, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, SpriteEvent), 0);                               // STZ $1595,X
    kit_lda16(cpu, 0x0400);                                                      // LDA #$0400
    KIT_EFFECT_JSL(lbl::CODE_BE96FA);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, sprite_states::TypeParam1375))); // LDA $1375,X
    kit_asl_a16(cpu);                                                            // ASL A
    kit_tax16(cpu);                                                              // TAX
    KIT_EFFECT_JSL(lbl::CODE_B88166);
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBFE1FC)));                    // LDA $BF:E1FC,X
    kit_tay16(cpu);                                                              // TAY
    KIT_EFFECT_JSL(lbl::CODE_B5804C);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));         // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, sprite_states::TypeParam1375))); // LDA $1375,X
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, SpawnedSpriteSlot)));         // LDX $86
    kit_wr16(cpu, kit_abs_x(cpu, sprite_states::TypeParam1375), cpu->a);         // STA $1375,X
    kit_ldy16(cpu, 0x8985);                                                      // LDY #$8985
    KIT_EFFECT_JSL(lbl::CODE_B5802F);
    KIT_RTS(at);
}

} // namespace CODE_BFE1CA_ns

int CODE_BFE1CA_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFE1CA_M0X0", 0xBFE1CA, CODE_BFE1CA_ns::release);
}
