// Game-state reset before a new or restored game (JSL, from CODE_8083B1
// and CODE_B894EC): CODE_B899DA clears the entrance flags and the map
// buffers; then $0512-$0518 = 0, ActiveHeroSelector = 1, BananaCount, the
// HUD digits $0529-$052D, $0571, dp $46, dp $48 and GameStateFlags = 0;
// the lives $0575 and the shown lives $0577 = 5, or 50 with bit 2 of
// $056B; $0683 = 0; EntranceNumber = $EB, ReturnEntranceNumber = $EC.
// Returns A = $00EC, X = the lives value; Y and DB are kept.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/effects_records.h"
#include "wram/hero.h"
#include "wram/save_files.h"
#include "wram/shared.h"
#include "wram/vblank_hud.h"

namespace CODE_B88288_ns {

using namespace wram;

constexpr uint16_t kHudDigits[3] = {0x0529, 0x052B, 0x052D};
constexpr uint16_t kCounter0571 = 0x0571;
constexpr uint8_t kSaved46 = 0x46, kSaved48 = 0x48;

KIT_EFFECT_BODY(game_reset) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_B899DA);                                    // JSL $B8:99DA
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x9C, 0xA9, 0x8D}));
    for (uint16_t w = 0; w < 4; ++w) kit_wr16(cpu, kit_abs(cpu, HeroInputWords + 2 * w), 0); // STZ $0512-$0518
    kit_lda16(cpu, 0x0001);
    kit_wr16(cpu, kit_abs(cpu, ActiveHeroSelector), cpu->a);            // STA $056F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x64, 0x64, 0x9C}));
    kit_wr16(cpu, kit_abs(cpu, BananaCount), 0);
    for (uint16_t d : kHudDigits) kit_wr16(cpu, kit_abs(cpu, d), 0);
    kit_wr16(cpu, kit_abs(cpu, kCounter0571), 0);
    kit_wr16(cpu, kit_dp_c(cpu, at, kSaved46), 0);
    kit_wr16(cpu, kit_dp_c(cpu, at, kSaved48), 0);
    kit_wr16(cpu, kit_abs(cpu, GameStateFlags), 0);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA2, 0xAD, 0x29, 0xF0}));
    kit_ldx16(cpu, 0x0005);                                              // LDX #$0005
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, PadHelpOptions)));         // LDA $056B
    kit_and16(cpu, 0x0004);                                              // AND #$0004
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA2}));
        kit_ldx16(cpu, 0x0032);                                          // LDX #$0032
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x8E, 0x8E, 0x9C, 0xA9, 0x85, 0xA9, 0x85, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, LivesCounter), cpu->x);                  // STX $0575
    kit_wr16(cpu, kit_abs(cpu, LivesShown), cpu->x);                    // STX $0577
    kit_wr16(cpu, kit_abs(cpu, ItemCacheSpawnCount), 0);                // STZ $0683
    kit_lda16(cpu, 0x00EB);
    kit_wr16(cpu, kit_dp_c(cpu, at, EntranceNumber), cpu->a);
    kit_lda16(cpu, 0x00EC);
    kit_wr16(cpu, kit_dp_c(cpu, at, ReturnEntranceNumber), cpu->a);
    KIT_RTL(at);                                                         // RTL
}

} // namespace CODE_B88288_ns

int CODE_B88288_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B88288_M0X0", 0xB88288, CODE_B88288_ns::game_reset);
}
