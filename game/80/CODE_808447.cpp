// Light gimmick and extra sprite at level start, by LevelFlags bits 2 and 8:
//   - bit 2 clear: on the entrances 54, 61, 132 and 133 (in this order) the
//     light gimmick is armed with palette $8CCE; on any other, nothing;
//   - bit 2 set, bit 8 clear: the light gimmick is armed with palette $8F80;
//   - bits 2 and 8 set: a sprite is spawned from the script at $B5:8817 and
//     placed at the active hero's x, at y $0200, with state 2.
// Arming: the palette made resident (CODE_BDF1F0, result unused), the light
// countdown $1E21 = 5, GameStateFlags bit 8 set. The spawn's carry is not
// tested: with no free slot SpawnedSpriteSlot is 0 and the three words land
// in slot 0, the scratch entry of the slot table (game behaviour, kept).
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/level_flow.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_808447_ns {

using namespace wram;

KIT_EFFECT_BODY(light_gimmick) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, LevelFlags)));            // LDA $1E15
    kit_and16(cpu, 0x0004);                                             // AND #$0004
    if (cpu->flag_z) {                                                  // bit 2 clear: the entrance list
        bool match = false;
        for (uint16_t entrance : {0x0036, 0x003D, 0x0084, 0x0085}) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
            kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber))); // LDA $3E
            kit_cmp16(cpu, entrance);                                   // CMP #entrance
            if (cpu->flag_z) {                                          // BEQ to the arming
                kit_charge_branch(cpu, at);
                match = true;
                break;
            }
        }
        if (!match) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
            KIT_RTS(at);                                                // RTS
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
        kit_lda16(cpu, 0x8CCE);                                         // LDA #$8CCE
        KIT_EFFECT_JSL(lbl::CODE_BDF1F0);                               // JSL $BD:F1F0
    } else {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, LevelFlags)));        // LDA $1E15
        kit_and16(cpu, 0x0100);                                         // AND #$0100
        if (!cpu->flag_z) {                                             // BNE: the extra sprite
            kit_charge_branch(cpu, at);
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
            kit_ldy16(cpu, 0x8817);                                     // LDY #$8817
            KIT_EFFECT_JSL(lbl::CODE_B5804C);                           // JSL $B5:804C
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
            KIT_EFFECT_JSL(lbl::Player_GetIndexOffset_Far);             // JSL Player_GetIndexOffset_Far
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0x60}));
            kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, SpawnedSpriteSlot))); // LDX $86
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXPos)));  // LDA $0B19,Y
            kit_wr16(cpu, kit_abs_x(cpu, SpriteXPos), cpu->a);          // STA $0B19,X
            kit_lda16(cpu, 0x0002);                                     // LDA #$0002
            kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);         // STA $1029,X
            kit_lda16(cpu, 0x0200);                                     // LDA #$0200
            kit_wr16(cpu, kit_abs_x(cpu, SpriteYPos), cpu->a);          // STA $0BC1,X
            KIT_RTS(at);                                                // RTS
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
        kit_lda16(cpu, 0x8F80);                                         // LDA #$8F80
        KIT_EFFECT_JSL(lbl::CODE_BDF1F0);                               // JSL $BD:F1F0
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xAD, 0x09, 0x8D, 0x60}));
    kit_lda16(cpu, 0x0005);                                             // LDA #$0005
    kit_wr16(cpu, kit_abs(cpu, LightCountdown), cpu->a);                // STA $1E21
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, GameStateFlags)));        // LDA $0579
    kit_ora16(cpu, 0x0100);                                             // ORA #$0100
    kit_wr16(cpu, kit_abs(cpu, GameStateFlags), cpu->a);                // STA $0579
    KIT_RTS(at);                                                        // RTS
}

} // namespace CODE_808447_ns

int CODE_808447_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_808447_M0X0", 0x808447, CODE_808447_ns::light_gimmick);
}
