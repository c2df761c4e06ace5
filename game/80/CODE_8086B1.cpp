// Per-entrance hero entry dispatch, JSR from the heroes' set-up: DB = $80
// (PHK, PLB), the active hero current (DP $82 = its slot from
// Player_GetIndexOffset, DP $84 = slot - 2), X = 2 x EntranceNumber (bit 15
// lost), RoutinePointer DP $7A = the HeroEntryTable word at $BF:FD60 + X
// (long indexed: entrances from $150 read bank $C0) and DP $7C = $0080, then
// JMP [$007A] at $80:86CC with this routine's entry frame: one of the eleven
// known entries takes it over; any other word runs in the interpreter from
// that site (with the barrier up it runs to its return, which goes to the
// caller).
//
// Described by its steps and its jump site only: it yields only at its
// entry, its call pushes the kit's rule return address, and the cycles are
// those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"

namespace CODE_8086B1_ns {

using namespace wram;

constexpr uint32_t kHeroEntryTable = 0xBFFD60;
constexpr uint32_t kJumpSite = 0x8086CC;

KIT_EFFECT_BODY(hero_entry_dispatch) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x20}));
    kit_phk(cpu);                                                         // PHK
    kit_plb(cpu);                                                         // PLB
    KIT_EFFECT_JSR(lbl::Player_GetIndexOffset);                           // JSR Player_GetIndexOffset
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x84, 0x98, 0x38, 0xE9, 0x85, 0xA5, 0x0A, 0xAA, 0xBF, 0x85,
                                                0xA9, 0x85, 0xDC}));
    kit_wr16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot), cpu->y);          // STY $82
    kit_tya16(cpu);                                                       // TYA
    kit_sec(cpu);                                                         // SEC
    kit_sbc16(cpu, 0x0002);                                               // SBC #$0002
    kit_wr16(cpu, kit_dp_c(cpu, at, HeroIndex), cpu->a);                  // STA $84
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber)));     // LDA $3E
    kit_asl_a16(cpu);                                                     // ASL A
    kit_tax16(cpu);                                                       // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, kHeroEntryTable)));      // LDA $BF:FD60,X
    kit_wr16(cpu, kit_dp_c(cpu, at, 0x7A), cpu->a);                       // STA $7A
    kit_lda16(cpu, 0x0080);                                               // LDA #$0080
    kit_wr16(cpu, kit_dp_c(cpu, at, 0x7C), cpu->a);                       // STA $7C
    const uint16_t target = kit_rd16(cpu, kit_dp(cpu, 0x7A));             // JMP [$007A]
    cpu->pb = 0x80;
    switch (target) {
    case 0x86CF: KIT_JML(lbl::CODE_8086CF, kJumpSite);
    case 0x8725: KIT_JML(lbl::CODE_808725, kJumpSite);
    case 0x877B: KIT_JML(lbl::CODE_80877B, kJumpSite);
    case 0x8733: KIT_JML(lbl::CODE_808733, kJumpSite);
    case 0x873F: KIT_JML(lbl::CODE_80873F, kJumpSite);
    case 0x874B: KIT_JML(lbl::CODE_80874B, kJumpSite);
    case 0x8757: KIT_JML(lbl::CODE_808757, kJumpSite);
    case 0x8810: KIT_JML(lbl::CODE_808810, kJumpSite);
    case 0x8818: KIT_JML(lbl::CODE_808818, kJumpSite);
    case 0x88E2: KIT_JML(lbl::CODE_8088E2, kJumpSite);
    case 0x8915: KIT_JML(lbl::CODE_808915, kJumpSite);
    default: KIT_JMP_OTHER(0x800000u | target, kJumpSite);
    }
}

} // namespace CODE_8086B1_ns

int CODE_8086B1_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_8086B1_M0X0", 0x8086B1, CODE_8086B1_ns::hero_entry_dispatch);
}
