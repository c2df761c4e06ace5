// Launched hero entry, taken over from the dispatch's jump: SpritePassFlags
// = 8 (the sprite pass's alternative walk), the active hero's set-up for
// entry kind 0 (CODE_8085B7, which leaves X = its slot), then the active
// hero in state $47 with X speed and target X speed 0, Y speed $0C00 (+12
// upward), frame and pose 0; the mount's frame and pose 0 when the hero's
// mount word is not 0; DP $82 XOR 6 and DP $84 for the partner, its set-up
// for entry kind 0 (CODE_80855D), then its frame and pose 0 and state $0C.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace CODE_8086CF_ns {

using namespace wram;

constexpr uint16_t kTargetXSpeed = 0x0F25;
constexpr uint16_t kFrame = 0x0D11;
constexpr uint16_t kPose = 0x0AE5;

KIT_EFFECT_BODY(launched_entry) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x20}));
    kit_lda16(cpu, 0x0008);                                               // LDA #$0008
    kit_wr16(cpu, kit_abs(cpu, SpritePassFlags), cpu->a);                 // STA $1929
    kit_lda16(cpu, 0x0000);                                               // LDA #$0000
    KIT_EFFECT_JSR(lbl::CODE_8085B7);                                     // JSR $85B7
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0x9E, 0xA9, 0x9D, 0x9E, 0x9E, 0x8A, 0x38,
                                                0xE9, 0xA8, 0xB9, 0xF0}));
    kit_lda16(cpu, 0x0047);                                               // LDA #$0047
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                   // STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXSpeed), 0);                       // STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, kTargetXSpeed), 0);                      // STZ $0F25,X
    kit_lda16(cpu, 0x0C00);                                               // LDA #$0C00
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYSpeed), cpu->a);                  // STA $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, kFrame), 0);                             // STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, kPose), 0);                              // STZ $0AE5,X
    kit_txa16(cpu);                                                       // TXA
    kit_sec(cpu);                                                         // SEC
    kit_sbc16(cpu, 0x0002);                                               // SBC #$0002
    kit_tay16(cpu);                                                       // TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, HeroInputWords))); // LDA $0512,Y
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAA, 0x9E, 0x9E}));
        kit_tax16(cpu);                                                   // TAX
        kit_wr16(cpu, kit_abs_x(cpu, kFrame), 0);                         // STZ $0D11,X
        kit_wr16(cpu, kit_abs_x(cpu, kPose), 0);                          // STZ $0AE5,X
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0x38, 0xE9, 0x85, 0xA9, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDA $82
    kit_eor16(cpu, 0x0006);                                               // EOR #$0006
    kit_wr16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot), cpu->a);          // STA $82
    kit_sec(cpu);                                                         // SEC
    kit_sbc16(cpu, 0x0002);                                               // SBC #$0002
    kit_wr16(cpu, kit_dp_c(cpu, at, HeroIndex), cpu->a);                  // STA $84
    kit_lda16(cpu, 0x0000);                                               // LDA #$0000
    KIT_EFFECT_JSR(lbl::CODE_80855D);                                     // JSR $855D
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0xA9, 0x9D, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));  // LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, kFrame), 0);                             // STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, kPose), 0);                              // STZ $0AE5,X
    kit_lda16(cpu, 0x000C);                                               // LDA #$000C
    kit_wr16(cpu, kit_abs_x(cpu, SpriteState), cpu->a);                   // STA $1029,X
    KIT_RTS(at);                                                          // RTS
}

} // namespace CODE_8086CF_ns

int CODE_8086CF_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_8086CF_M0X0", 0x8086CF, CODE_8086CF_ns::launched_entry);
}
