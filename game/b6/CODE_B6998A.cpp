// Snowflake spawner: counts its start delay $13E9 down; then, on every frame
// whose FrameCounter AND $3F is 0, spends one of its count $1375 (a spent
// count, bit 15 set, frees its slot through CODE_BDF488) and spawns a flake
// (script $B5:8CAB, slots 30 to 50). The flake gets the remaining count,
// y on the top line of the view, a random x in the 256-pixel view, a random
// X speed $FC00-$FDFF and the Y speed $FA80 + 16 x its slot offset; the last
// flake (count 0) gets display frame $0048 and $FE00 more Y speed. A tick
// that finds no free slot loses its flake (the count is already spent).
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace CODE_B6998A_ns {

using namespace wram;
using sprite_slots::CameraX;
using sprite_slots::CameraY;
using sprite_slots::YReference;
using sprite_states::TypeParam13E9;
using sprite_states::TypeParam1375;

constexpr uint16_t kFlakeScript = 0x8CAB;

KIT_EFFECT_BODY(snow_spawner) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));      // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, TypeParam13E9)));             // LDA $13E9,X
    if (!cpu->flag_z) {                                                       // BEQ ticks
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDE, 0x6B}));
        kit_dec16(cpu, kit_abs_x(cpu, TypeParam13E9));                        // DEC $13E9,X
        KIT_RTL(at);                                                          // RTL
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, FrameCounter)));           // LDA $28
    kit_and16(cpu, 0x003F);                                                   // AND #$003F
    if (!cpu->flag_z) {                                                       // BEQ tick
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                          // RTL
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x10}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));      // LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, TypeParam1375));                            // DEC $1375,X
    if (cpu->flag_n) {                                                        // BPL spawn
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
        KIT_JML(lbl::CODE_BDF488, at);                                        // JML CODE_BDF488
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, kFlakeScript);                                             // LDY #$8CAB
    KIT_EFFECT_JSL(lbl::CODE_B5801C);                                         // JSL CODE_B5801C
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (cpu->flag_c) {                                                        // BCC made
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(at);                                                          // RTL
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA4, 0xA6, 0xBD, 0x99, 0xD0}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, SpawnedSpriteSlot)));      // LDY $86
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));      // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, TypeParam1375)));             // LDA $1375,X
    kit_wr16(cpu, kit_abs_y(cpu, TypeParam1375), cpu->a);                     // STA $1375,Y
    if (cpu->flag_z) {                                                        // BNE ordinary
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x99}));
        kit_lda16(cpu, 0x0048);                                               // LDA #$0048
        kit_wr16(cpu, kit_abs_y(cpu, SpriteFrame), cpu->a);                   // STA $0D11,Y
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xED, 0x99, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, YReference)));             // LDA $4A
    kit_sec(cpu);                                                             // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, CameraY)));                     // SBC $0895
    kit_wr16(cpu, kit_abs_y(cpu, SpriteYPos), cpu->a);                        // STA $0BC1,Y
    KIT_EFFECT_JSL(lbl::CODE_BFFA4D);                                         // JSL CODE_BFFA4D
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x29, 0x18, 0x6D, 0x99, 0x22}));
    kit_and16(cpu, 0x00FF);                                                   // AND #$00FF
    kit_clc(cpu);                                                             // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, CameraX)));                     // ADC $088B
    kit_wr16(cpu, kit_abs_y(cpu, SpriteXPos), cpu->a);                        // STA $0B19,Y
    KIT_EFFECT_JSL(lbl::CODE_BFFA4D);                                         // JSL CODE_BFFA4D
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x29, 0x18, 0x69, 0x99, 0x98, 0x0A, 0x0A, 0x0A, 0x0A,
                                                0x18, 0x69, 0x99, 0xBD, 0xD0}));
    kit_and16(cpu, 0x01FF);                                                   // AND #$01FF
    kit_clc(cpu);                                                             // CLC
    kit_adc16(cpu, 0xFC00);                                                   // ADC #$FC00
    kit_wr16(cpu, kit_abs_y(cpu, SpriteXSpeed), cpu->a);                      // STA $0E89,Y
    kit_tya16(cpu);                                                           // TYA
    for (int i = 0; i < 4; ++i) kit_asl_a16(cpu);                             // ASL A x 4
    kit_clc(cpu);                                                             // CLC
    kit_adc16(cpu, 0xFA80);                                                   // ADC #$FA80
    kit_wr16(cpu, kit_abs_y(cpu, SpriteYSpeed), cpu->a);                      // STA $0EF1,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, TypeParam1375)));             // LDA $1375,X
    if (cpu->flag_z) {                                                        // BNE done
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x18, 0x69, 0x99}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, SpriteYSpeed)));          // LDA $0EF1,Y
        kit_clc(cpu);                                                         // CLC
        kit_adc16(cpu, 0xFE00);                                               // ADC #$FE00
        kit_wr16(cpu, kit_abs_y(cpu, SpriteYSpeed), cpu->a);                  // STA $0EF1,Y
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                              // RTL
}

} // namespace CODE_B6998A_ns

int CODE_B6998A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6998A_M0X0", 0xB6998A, CODE_B6998A_ns::snow_spawner);
}
