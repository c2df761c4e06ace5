// Sets the current hero's animation base + mount type - 9 (base in A, kept
// in DP $7A; the mount is the slot in the word at $0512 + HeroIndex) and
// runs on into Player_SetAnimation.
//
// Bytes reconstructed from the routine's steps; the block's length and
// cycle count fix the instructions.
//
// precision: instruction
//
//   $BE:8092  85 7A        STA $7A
//   $BE:8094  A4 84        LDY $84
//   $BE:8096  B9 12 05     LDA $0512,Y
//   $BE:8099  A8           TAY
//   $BE:809A  B9 45 0D     LDA $0D45,Y
//   $BE:809D  38           SEC
//   $BE:809E  E9 09 00     SBC #$0009
//   $BE:80A1  18           CLC
//   $BE:80A2  65 7A        ADC $7A
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/sprite_tables.h"

int CODE_BE8092_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8092_M0X0", 0xBE8092);

    KIT_BLOCK(0xBE8092, kit_cycles(kW16, kW16, {0x85, 0xA4, 0xB9, 0xA8, 0xB9, 0x38, 0xE9, 0x18, 0x65}));
    kit_charge_dp(cpu, 0xBE8092);
    kit_wr16(cpu, kit_dp(cpu, wram::RoutinePointer), cpu->a);          // STA $7A
    kit_charge_dp(cpu, 0xBE8092);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::HeroIndex)));       // LDY $84
    kit_charge_page_cross(cpu, 0xBE8092, wram::HeroInputWords, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::HeroInputWords))); // LDA $0512,Y (mount)
    kit_tay16(cpu);                                                     // TAY
    kit_charge_page_cross(cpu, 0xBE8092, wram::SpriteType, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteType)));   // LDA $0D45,Y
    kit_sec(cpu);                                                       // SEC
    kit_sbc16(cpu, 0x0009);                                             // SBC #$0009
    kit_clc(cpu);                                                       // CLC
    kit_charge_dp(cpu, 0xBE8092);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::RoutinePointer)));  // ADC $7A
    KIT_JMP(lbl::Player_SetAnimation, 0xBE80A2);                        // runs on into Player_SetAnimation
}
