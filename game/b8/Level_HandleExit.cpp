// Leaving a level area, entered by JSL or by a continuation inside a JSL
// frame once the screen has faded to black. LevelExitFlags ($057D) bit 0 is
// set and $1A6D, $1A6B cleared; then one of four exits:
//   - LevelFlags bit 5, return from a side area: a negative
//     AreaReturnEntrance is made positive (and kept), ReturnEntranceNumber =
//     the active hero's HeroExitEntrance, the sequence started at $81E5
//     (JSL CODE_8081C5) and RTL; on entrance $61 an exit entrance whose
//     LevelFlagsTable word has bit 5 set is taken as it is; otherwise
//     ReturnEntranceNumber = AreaReturnEntrance, which is cleared;
//   - LevelFlags bit 10: the saved mount words are put back and play returns
//     to AreaReturnEntrance, which is cleared;
//   - the destination (the active hero's HeroExitEntrance) has bit 5, 10 or
//     11 in its LevelFlagsTable word: a side area of the same level; a
//     mount the hero rides is carried (CarriedMountType = $0516) and the
//     placement bits saved (CODE_BCBBBA);
//   - otherwise the level is left: both mount words cleared; by the level's
//     LevelEntranceTable value an exit pair ($E0, $E1, $E5, $E2, $E3, $E4)
//     records both levels and their connection and goes on to a fixed
//     entrance, level $68 goes to the level-entry screen of entrance $16
//     (CODE_80EAA6), any other records the map (CODE_BCB963); then the
//     after-level flow CODE_808159.
// The first three start the sequence at $81E5 through CODE_8081C5, whose RTL
// returns to the caller; the last does not return. LevelFlagsTable
// ($81:D102 + 2 x entrance) is read long-indexed: the doubling loses bit 15
// and the index carries into bank $82.
//
// Described by its steps without call-site addresses: it yields only at its
// entry, its calls push the kit's rule return addresses, and the cycles are
// those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/level_flow.h"
#include "wram/level_frame.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"

namespace Level_HandleExit_ns {

using namespace wram;

constexpr uint32_t kLevelFlagsTable = 0x81D102;

// The levels that lead straight on to a fixed entrance, in the order they
// are compared, with their pair word (next EntranceNumber, next
// ReturnEntranceNumber).
constexpr struct {
    uint16_t level, pair;
} kExitPairs[] = {{0xE0, 0xECED}, {0xE1, 0xEDE9}, {0xE5, 0xE9E8}, {0xE2, 0xE8E7}, {0xE3, 0xE7E6}, {0xE4, 0xE668}};

// Y = the active hero's slot offset (2 or 4); Y - 2 is its index.
#define HERO_OFFSET()                                                                                       \
    do {                                                                                                    \
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));                                                \
        KIT_EFFECT_JSL(lbl::Player_GetIndexOffset_Far);                                                     \
    } while (0)

// A = the LevelFlagsTable word of the active hero's exit entrance (Y the
// hero's slot offset), with X = twice the entrance.
static void exit_entrance_flags(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0xBF}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, static_cast<uint16_t>(HeroExitEntrance - 2)))); // LDA $1703,Y
    kit_asl_a16(cpu);                                                                      // ASL A
    kit_tax16(cpu);                                                                        // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, kLevelFlagsTable)));                      // LDA $81:D102,X
}

KIT_EFFECT_BODY(handle_exit) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D, 0x9C, 0x9C, 0xAD, 0x29, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, ProgressEventWord)));        // LDA $057D
    kit_ora16(cpu, 0x0001);                                                // ORA #$0001
    kit_wr16(cpu, kit_abs(cpu, ProgressEventWord), cpu->a);                // STA $057D
    kit_wr16(cpu, kit_abs(cpu, 0x1A6D), 0);                                // STZ $1A6D
    kit_wr16(cpu, kit_abs(cpu, 0x1A6B), 0);                                // STZ $1A6B
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, LevelFlags)));               // LDA $1E15
    kit_and16(cpu, 0x0020);                                                // AND #$0020
    if (!cpu->flag_z) {
        // Return from a bit-5 side area.
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x10}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, AreaReturnEntrance)));   // LDA $0565
        if (cpu->flag_n) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x8D}));
            kit_eor16(cpu, 0xFFFF);                                        // EOR #$FFFF
            kit_inc_a16(cpu);                                              // INC A
            kit_wr16(cpu, kit_abs(cpu, AreaReturnEntrance), cpu->a);       // STA $0565
            HERO_OFFSET();
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x85, 0xA9, 0x22}));
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, static_cast<uint16_t>(HeroExitEntrance - 2))));
            kit_wr16(cpu, kit_dp_c(cpu, at, ReturnEntranceNumber), cpu->a); // STA $40
            kit_lda16(cpu, 0x81E5);                                        // LDA #$81E5
            KIT_EFFECT_JSL(lbl::CODE_8081C5);                              // JSL $80:81C5
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
            KIT_RTL(at);                                                   // RTL
        }
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber)));  // LDA $3E
        kit_cmp16(cpu, 0x0061);                                            // CMP #$0061
        bool onward = false;
        if (cpu->flag_z) {
            HERO_OFFSET();
            exit_entrance_flags(cpu, at);
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x29, 0xF0}));
            kit_and16(cpu, 0x0020);                                        // AND #$0020
            if (!cpu->flag_z) {
                kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x85, 0x80}));
                kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, static_cast<uint16_t>(HeroExitEntrance - 2))));
                kit_wr16(cpu, kit_dp_c(cpu, at, ReturnEntranceNumber), cpu->a); // STA $40
                onward = true;
            }
            kit_charge_branch(cpu, at);
        } else {
            kit_charge_branch(cpu, at);
        }
        if (!onward) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x85, 0x9C}));
            kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, AreaReturnEntrance))); // LDA $0565
            kit_wr16(cpu, kit_dp_c(cpu, at, ReturnEntranceNumber), cpu->a); // STA $40
            kit_wr16(cpu, kit_abs(cpu, AreaReturnEntrance), 0);            // STZ $0565
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
        kit_lda16(cpu, 0x81E5);                                            // LDA #$81E5
        KIT_JML(lbl::CODE_8081C5, at);                                     // on into CODE_8081C5
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, LevelFlags)));               // LDA $1E15
    kit_and16(cpu, 0x0400);                                                // AND #$0400
    if (!cpu->flag_z) {
        // Return from a bit-10 side area.
        kit_charge_branch(cpu, at);
        HERO_OFFSET();
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x99, 0xAD, 0x8D, 0xAD, 0x85, 0x9C, 0xA9, 0x4C}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, SavedMountWord)));       // LDA $055F
        kit_wr16(cpu, kit_abs_y(cpu, static_cast<uint16_t>(HeroInputWords - 2)), cpu->a); // STA $0510,Y
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, SavedMountType)));       // LDA $0561
        kit_wr16(cpu, kit_abs(cpu, HeroInputWords + 4), cpu->a);           // STA $0516
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, AreaReturnEntrance)));   // LDA $0565
        kit_wr16(cpu, kit_dp_c(cpu, at, ReturnEntranceNumber), cpu->a);    // STA $40
        kit_wr16(cpu, kit_abs(cpu, AreaReturnEntrance), 0);                // STZ $0565
        kit_lda16(cpu, 0x81E5);                                            // LDA #$81E5
        KIT_JML(lbl::CODE_8081C5, at);                                     // on into CODE_8081C5
    }
    // Towards the hero's exit entrance.
    HERO_OFFSET();
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x85}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, static_cast<uint16_t>(HeroExitEntrance - 2)))); // LDA $1703,Y
    kit_wr16(cpu, kit_dp_c(cpu, at, ReturnEntranceNumber), cpu->a);        // STA $40
    bool side = false;
    for (uint16_t bit : {0x0020, 0x0400, 0x0800}) {
        exit_entrance_flags(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x29, 0xD0}));
        kit_and16(cpu, bit);                                               // AND #bit
        if (!cpu->flag_z) {
            kit_charge_branch(cpu, at);
            side = true;
            break;
        }
    }
    if (side) {
        // Into a side area of the same level.
        HERO_OFFSET();
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, static_cast<uint16_t>(HeroInputWords - 2)))); // LDA $0510,Y
        if (!cpu->flag_z) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x8D}));
            kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, HeroInputWords + 4))); // LDA $0516
            kit_wr16(cpu, kit_abs(cpu, CarriedMountType), cpu->a);         // STA $055D
        } else {
            kit_charge_branch(cpu, at);
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
        KIT_EFFECT_JSL(lbl::CODE_BCBBBA);                                  // JSL $BC:BBBA
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
        kit_lda16(cpu, 0x81E5);                                            // LDA #$81E5
        KIT_JML(lbl::CODE_8081C5, at);                                     // on into CODE_8081C5
    }
    // Leaving the level.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0xA5, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, HeroInputWords), 0);                        // STZ $0512
    kit_wr16(cpu, kit_abs(cpu, HeroInputWords + 2), 0);                    // STZ $0514
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber)));      // LDA $3E
    KIT_EFFECT_JSL(lbl::CODE_BCBAAD);                                      // JSL $BC:BAAD
    for (const auto& row : kExitPairs) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
        kit_cmp16(cpu, row.level);                                         // CMP #level
        if (!cpu->flag_z) continue;
        // An exit pair: both levels recorded, their connection, the fixed entrance.
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x20}));
        kit_lda16(cpu, row.pair);                                          // LDA #pair
        KIT_EFFECT_JSR(lbl::CODE_B8851A);                                  // JSR $851A
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA8, 0x29, 0x85, 0xAA, 0x98, 0xEB, 0x29, 0x85, 0xA8, 0x20}));
        kit_tay16(cpu);                                                    // TAY
        kit_and16(cpu, 0x00FF);                                            // AND #$00FF
        kit_wr16(cpu, kit_dp_c(cpu, at, ReturnEntranceNumber), cpu->a);    // STA $40
        kit_tax16(cpu);                                                    // TAX
        kit_tya16(cpu);                                                    // TYA
        kit_xba(cpu);                                                      // XBA
        kit_and16(cpu, 0x00FF);                                            // AND #$00FF
        kit_wr16(cpu, kit_dp_c(cpu, at, EntranceNumber), cpu->a);          // STA $3E
        kit_tay16(cpu);                                                    // TAY
        KIT_EFFECT_JSR(lbl::CODE_B8851A);                                  // JSR $851A
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
        KIT_EFFECT_JSL(lbl::CODE_BCB9C2);                                  // JSL $BC:B9C2
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x1C, 0x5C}));
        kit_lda16(cpu, 0x0010);                                            // LDA #$0010
        kit_trb16(cpu, kit_abs(cpu, ProgressEventWord));                   // TRB $057D
        KIT_JML(lbl::CODE_808159, at);                                     // on into CODE_808159
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0068);                                                // CMP #$0068
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
        KIT_EFFECT_JSL(lbl::CODE_BCB963);                                  // JSL $BC:B963
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
        KIT_JML(lbl::CODE_808159, at);                                     // on into CODE_808159
    }
    // Level $68: on to the level-entry screen of entrance $16.
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_B8851A);                                      // JSR $851A
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x0C, 0xA9, 0x0C, 0xA9, 0x8D, 0xA9, 0x85,
                                                0xA9, 0x22}));
    kit_lda16(cpu, 0x004C);                                                // LDA #$004C
    kit_wr16(cpu, kit_dp_c(cpu, at, ReturnEntranceNumber), cpu->a);        // STA $40
    kit_lda16(cpu, 0x0400);                                                // LDA #$0400
    kit_tsb16(cpu, kit_abs(cpu, ProgressEventWord));                       // TSB $057D
    kit_lda16(cpu, 0x0001);                                                // LDA #$0001
    kit_tsb16(cpu, kit_abs(cpu, GameStateFlags));                          // TSB $0579
    kit_lda16(cpu, 0x0001);                                                // LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, ActiveHeroSelector), cpu->a);               // STA $056F
    kit_lda16(cpu, 0x005E);                                                // LDA #$005E
    kit_wr16(cpu, kit_dp_c(cpu, at, EntranceNumber), cpu->a);              // STA $3E
    kit_lda16(cpu, 0x0000);                                                // LDA #$0000
    KIT_EFFECT_JSL(lbl::CODE_BCB912);                                      // JSL $BC:B912
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x85, 0x8D, 0x8D, 0x22}));
    kit_lda16(cpu, 0x0016);                                                // LDA #$0016
    kit_wr16(cpu, kit_dp_c(cpu, at, ReturnEntranceNumber), cpu->a);        // STA $40
    kit_wr16(cpu, kit_dp_c(cpu, at, EntranceNumber), cpu->a);              // STA $3E
    kit_wr16(cpu, kit_abs(cpu, AreaReturnEntrance), cpu->a);               // STA $0565
    kit_wr16(cpu, kit_abs(cpu, PauseExitEntrance), cpu->a);                // STA $0563
    KIT_EFFECT_JSL(lbl::CODE_B89633);                                      // JSL $B8:9633
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_80EAA6, at);                                         // on into CODE_80EAA6
}

#undef HERO_OFFSET

} // namespace Level_HandleExit_ns

int Level_HandleExit_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "Level_HandleExit_M0X0", 0xB88383, Level_HandleExit_ns::handle_exit);
}
