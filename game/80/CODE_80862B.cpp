// Creates the mount of the hero in X (slot) and Y (index) and binds it: the
// script for the type in $0516 (CODE_808686), the spawn (CODE_B5804C; its
// carry is not tested, so with no free slot DP $86 = 0 and the words below
// land in slot 0, the scratch entry of the slot table: game behaviour,
// kept), the hero's mount word = the mount's slot, the mount's link $1375 =
// the hero's slot, hero and mount exchange their palette numbers (bits 9-11
// of $0C69; DP $76 holds the hero's word meanwhile), the mount takes the
// hero's position, display words $DC (hero) and $E4 (mount), and the
// riding animation 30 + the mount's type - 9 (CODE_BE8092).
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

namespace CODE_80862B_ns {

using namespace wram;

constexpr uint16_t kDisplayWord = 0x0B8D;
constexpr uint16_t kMountLink = 0x1375; // slot word: the slot of the hero riding this mount

KIT_EFFECT_BODY(mount_create) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5A, 0xDA, 0x20}));
    kit_phy16(cpu);                                                        // PHY
    kit_phx16(cpu);                                                        // PHX
    KIT_EFFECT_JSR(lbl::CODE_808686);                                      // JSR $8686
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_B5804C);                                      // JSL $B5:804C
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFA, 0x7A, 0xA5, 0x99, 0xA6, 0xA4, 0xA5, 0x9D}));
    kit_plx16(cpu);                                                        // PLX
    kit_ply16(cpu);                                                        // PLY
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, SpawnedSpriteSlot)));   // LDA $86
    kit_wr16(cpu, kit_abs_y(cpu, HeroInputWords), cpu->a);                 // STA $0512,Y
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, SpawnedSpriteSlot)));   // LDX $86
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDA $82
    kit_wr16(cpu, kit_abs_x(cpu, kMountLink), cpu->a);                     // STA $1375,X
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x85, 0x5D, 0x29, 0x59, 0x99}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteAttributes))); // LDA $0C69,Y
    kit_wr16(cpu, kit_dp_c(cpu, at, ScratchPosition), cpu->a);             // STA $76
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes))); // EOR $0C69,X
    kit_and16(cpu, 0x0E00);                                                // AND #$0E00
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteAttributes))); // EOR $0C69,Y
    kit_wr16(cpu, kit_abs_y(cpu, SpriteAttributes), cpu->a);               // STA $0C69,Y
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0xB9, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteXPos)));      // LDA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXPos), cpu->a);                     // STA $0B19,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, SpriteYPos)));      // LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYPos), cpu->a);                     // STA $0BC1,X
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x5D, 0x29, 0x5D, 0x9D}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ScratchPosition)));     // LDA $76
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes))); // EOR $0C69,X
    kit_and16(cpu, 0x0E00);                                                // AND #$0E00
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, SpriteAttributes))); // EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteAttributes), cpu->a);               // STA $0C69,X
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x99, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16(cpu, 0x00DC);                                                // LDA #$00DC
    kit_wr16(cpu, kit_abs_y(cpu, kDisplayWord), cpu->a);                   // STA $0B8D,Y
    kit_lda16(cpu, 0x00E4);                                                // LDA #$00E4
    kit_wr16(cpu, kit_abs_x(cpu, kDisplayWord), cpu->a);                   // STA $0B8D,X
    kit_lda16(cpu, 0x001E);                                                // LDA #$001E
    KIT_EFFECT_JSL(lbl::CODE_BE8092);                                      // JSL $BE:8092
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);                                                           // RTS
}

} // namespace CODE_80862B_ns

int CODE_80862B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_80862B_M0X0", 0x80862B, CODE_80862B_ns::mount_create);
}
