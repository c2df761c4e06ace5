// Main routine of sprite type $35, the explosion spawner, once per frame:
// it moves by its speeds (Sprite_ApplyVelocity); once the strike delay
// $1491 has run out (decremented below 0) and while pieces remain ($145D
// not 0) it runs the strike test CODE_BFE2E5. The period countdown $1375
// is decremented; when it goes below 0 a piece is due: the remaining count
// is decremented (below 0: a long jump into CODE_BDF488 frees the slot),
// the period $14C5 reloads the countdown and a piece is spawned from
// template $8B83 (CODE_B5802F; no free slot: the piece is lost, RTL). A
// spawned piece: data bank $BF again, the offset index $13E9 steps by one
// modulo 8, the offset of the table at $BF:E2C5 (x word, y word) moves it
// and its signs set the flip bits 14 and 15 of its $0C69, its Y speed is
// halved (logical shift) when the decremented count is odd, its X speed is
// half the spawner's (arithmetic shift), and sound effect $14 is queued.
//
// Described by its steps without block addresses: it yields only at its
// entry; its calls push the return addresses of the kit's one rule.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace QVR1_NorSpr35_ExplosionSpawner_Main_ns {

using namespace wram;
using namespace wram::sprite_states;

// One offset of the table at $BF:E2C5 added to the piece's position word
// at `pos` (slot X), its sign copied into the attribute bit `flip`:
// LDA pos,X; CLC; ADC $E2C5,Y; STA pos,X; LDA $E2C5,Y; AND #$8000 (then
// LSR A for bit 14); EOR $0C69,X; AND #flip; EOR $0C69,X; STA $0C69,X.
inline void place(RecompCpu* cpu, uint32_t at, uint16_t pos, uint16_t table, uint16_t flip) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x79, 0x9D, 0xB9, 0x29, 0x5D, 0x29, 0x5D, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, pos)));                   // LDA pos,X
    kit_clc(cpu);                                                                // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, table)));                 // ADC table,Y
    kit_wr16(cpu, kit_abs_x(cpu, pos), cpu->a);                                  // STA pos,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, table)));                 // LDA table,Y
    kit_and16(cpu, 0x8000);                                                      // AND #$8000
    if (flip == 0x4000) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4A}));
        kit_lsr_a16(cpu);                                                        // LSR A
    }
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes)));      // EOR $0C69,X
    kit_and16(cpu, flip);                                                        // AND #flip
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes)));      // EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteAttributes), cpu->a);                     // STA $0C69,X
}

KIT_EFFECT_BODY(spawner) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0xA6, 0xDE, 0x10}));
    KIT_EFFECT_JSR(lbl::Sprite_ApplyVelocity);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));         // LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, TypeParam1491));                               // DEC $1491,X
    if (!kit_branch(cpu, at, !cpu->flag_n)) {                                    // BPL: delay running
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam145D)));     // LDA $145D,X
        if (!kit_branch(cpu, at, cpu->flag_z)) {                                 // BEQ: no piece left
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
            KIT_EFFECT_JSR(lbl::CODE_BFE2E5);
        }
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x10}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));         // LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, TypeParam1375));                               // DEC $1375,X
    if (kit_branch(cpu, at, !cpu->flag_n)) {                                     // BPL: no piece due
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDE, 0x30}));
    kit_dec16(cpu, kit_abs_x(cpu, TypeParam145D));                               // DEC $145D,X
    if (kit_branch(cpu, at, cpu->flag_n)) {                                      // BMI: the end
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
        KIT_JML(lbl::CODE_BDF488, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0xA0, 0x22, 0xB0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam14C5)));         // LDA $14C5,X
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam1375), cpu->a);                        // STA $1375,X
    kit_ldy16(cpu, 0x8B83);                                                      // LDY #$8B83
    KIT_EFFECT_JSL(lbl::CODE_B5802F);
    if (kit_branch(cpu, at, cpu->flag_c)) {                                      // BCS: nothing free
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0xBD, 0x1A, 0x29, 0x9D, 0x0A, 0x0A, 0xA8, 0xA6}));
    kit_phk(cpu);                                                                // PHK
    kit_plb(cpu);                                                                // PLB
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));         // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam13E9)));         // LDA $13E9,X
    kit_inc_a16(cpu);                                                            // INC A
    kit_and16(cpu, 0x0007);                                                      // AND #$0007
    kit_wr16(cpu, kit_abs_x(cpu, TypeParam13E9), cpu->a);                        // STA $13E9,X
    kit_asl_a16(cpu);                                                            // ASL A
    kit_asl_a16(cpu);                                                            // ASL A
    kit_tay16(cpu);                                                              // TAY
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, SpawnedSpriteSlot)));         // LDX $86
    place(cpu, at, SpriteXPos, 0xE2C5, 0x4000);
    place(cpu, at, SpriteYPos, 0xE2C7, 0x8000);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x4A, 0x90}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));         // LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, TypeParam145D)));         // LDA $145D,Y
    kit_lsr_a16(cpu);                                                            // LSR A
    if (!kit_branch(cpu, at, !cpu->flag_c)) {                                    // BCC: even count
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5E}));
        kit_lsr16(cpu, kit_abs_x(cpu, SpriteYSpeed));                            // LSR $0EF1,X
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0x6A, 0x9D, 0xA9, 0x20, 0x6B}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXSpeed)));          // LDA $0E89,Y
    kit_cmp16(cpu, 0x8000);                                                      // CMP #$8000
    kit_ror_a16(cpu);                                                            // ROR A
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), cpu->a);                         // STA $0E89,X
    kit_lda16(cpu, 0x0014);                                                      // LDA #$0014
    KIT_EFFECT_JSR(lbl::Sound_QueueSFX);
    KIT_RTL(at);
}

} // namespace QVR1_NorSpr35_ExplosionSpawner_Main_ns

int QVR1_NorSpr35_ExplosionSpawner_Main_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "QVR1_NorSpr35_ExplosionSpawner_Main_M0X0", 0xBFE22D,
                          QVR1_NorSpr35_ExplosionSpawner_Main_ns::spawner);
}
