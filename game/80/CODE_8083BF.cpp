// End of the level start, entered by continuation from both level-load
// chains (CODE_8082FE, CODE_808341) in the frame of the game-flow step that
// called them:
//   1. GameStateFlags loses bit 6;
//   2. DrawListLimit = 44, or 28 in SceneMode 3 with LevelFlags bit 10 clear;
//   3. the light gimmick or extra sprite (CODE_808447);
//   4. both heroes' gravity words ($16F9, $16FB) = $FF90;
//   5. SlopeClassLimit = 5 in SceneMode 8 and 10, else 6;
//   6. the word $051A = $0300 (brightness 0, fade-in pending with period 3);
//   7. OamWritePointer = $0200 and every OAM entry hidden (CODE_80A203);
//   8. the level view (CODE_809E1E), then the object scanner (CODE_BDFDBD);
//   9. the lives display (CODE_B6A804), except on entrance 94;
//  10. except on entrance 52: when the level of EntranceNumber equals the
//      level of the saved-placement entrance $0537 (LevelEntranceTable, through
//      CODE_BCBAAD; DP $4C holds the first), $0537 = 0 and the saved
//      placement bits are restored (CODE_BCBBCF);
//  11. continues into the sequence advance CODE_8081D1, whose RTS returns
//      to the game-flow step.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/effects_records.h"
#include "wram/level_flow.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"

namespace CODE_8083BF_ns {

using namespace wram;

KIT_EFFECT_BODY(level_start_end) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x8D, 0xA9, 0x85, 0xA5, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, GameStateFlags)));          // LDA $0579
    kit_and16(cpu, 0xFFBF);                                               // AND #$FFBF
    kit_wr16(cpu, kit_abs(cpu, GameStateFlags), cpu->a);                  // STA $0579
    kit_lda16(cpu, 0x002C);                                               // LDA #$002C
    kit_wr16(cpu, kit_dp_c(cpu, at, DrawListLimit), cpu->a);              // STA $3C
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, SceneMode)));          // LDA $32
    kit_cmp16(cpu, 0x0003);                                               // CMP #$0003
    if (cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, LevelFlags)));          // LDA $1E15
        kit_and16(cpu, 0x0400);                                           // AND #$0400
        if (cpu->flag_z) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x85}));
            kit_lda16(cpu, 0x001C);                                       // LDA #$001C
            kit_wr16(cpu, kit_dp_c(cpu, at, DrawListLimit), cpu->a);      // STA $3C
        } else {
            kit_charge_branch(cpu, at);
        }
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_808447);                                     // JSR $8447
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x8D, 0xA2, 0xA5, 0xC9, 0xF0, 0xC9, 0xF0}));
    kit_lda16(cpu, 0xFF90);                                               // LDA #$FF90
    kit_wr16(cpu, kit_abs(cpu, HeroGravity), cpu->a);                     // STA $16F9
    kit_wr16(cpu, kit_abs(cpu, HeroGravity + 2), cpu->a);                 // STA $16FB
    kit_ldx16(cpu, 0x0005);                                               // LDX #$0005
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, SceneMode)));          // LDA $32
    kit_cmp16(cpu, 0x0008);                                               // CMP #$0008
    bool steep = cpu->flag_z;
    if (!steep) {
        kit_cmp16(cpu, 0x000A);                                           // CMP #$000A
        steep = cpu->flag_z;
    }
    if (steep) {
        kit_charge_branch(cpu, at);
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA2}));
        kit_ldx16(cpu, 0x0006);                                           // LDX #$0006
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x86, 0xA9, 0x8D, 0xA9, 0x85, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, at, SlopeClassLimit), cpu->x);            // STX $F3
    kit_lda16(cpu, 0x0300);                                               // LDA #$0300
    kit_wr16(cpu, kit_abs(cpu, InidispShadow), cpu->a);                   // STA $051A
    kit_lda16(cpu, 0x0200);                                               // LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, at, OamWritePointer), cpu->a);            // STA $8E
    KIT_EFFECT_JSR(lbl::CODE_80A203);                                     // JSR $A203
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_809E1E);                                     // JSR $9E1E
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22, 0xA5, 0xC9, 0xF0}));
    KIT_EFFECT_JSL(lbl::CODE_BDFDBD);                                     // JSL $BD:FDBD
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber)));     // LDA $3E
    kit_cmp16(cpu, 0x005E);                                               // CMP #$005E
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
        KIT_EFFECT_JSL(lbl::CODE_B6A804);                                 // JSL $B6:A804
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber)));     // LDA $3E
    kit_cmp16(cpu, 0x0034);                                               // CMP #$0034
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x22}));
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber))); // LDA $3E
        KIT_EFFECT_JSL(lbl::CODE_BCBAAD);                                 // JSL $BC:BAAD
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x85, 0xAD, 0x22}));
        kit_wr16(cpu, kit_dp_c(cpu, at, ScratchPointer), cpu->a);         // STA $4C
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, SavedPlacementEntrance))); // LDA $0537
        KIT_EFFECT_JSL(lbl::CODE_BCBAAD);                                 // JSL $BC:BAAD
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC5, 0xD0}));
        kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ScratchPointer))); // CMP $4C
        if (!cpu->flag_z) {
            kit_charge_branch(cpu, at);
        } else {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C, 0x22}));
            kit_wr16(cpu, kit_abs(cpu, SavedPlacementEntrance), 0);       // STZ $0537
            KIT_EFFECT_JSL(lbl::CODE_BCBBCF);                             // JSL $BC:BBCF
        }
    }
    KIT_JMP(lbl::CODE_8081D1, at);                                        // runs on into CODE_8081D1
}

} // namespace CODE_8083BF_ns

int CODE_8083BF_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_8083BF_M0X0", 0x8083BF, CODE_8083BF_ns::level_start_end);
}
