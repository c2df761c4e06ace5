// Starts animation base + type - $22 on the sprite in CurrentSpriteSlot
// (base in A, kept in DP $7A); Anim_Start's RTL returns to the caller.
//
// Bytes reconstructed from the routine's steps; the block's length and
// cycle count fix the instructions.
//
// precision: instruction
//
//   $BE:8044  85 7A        STA $7A
//   $BE:8046  A6 82        LDX $82
//   $BE:8048  BD 45 0D     LDA $0D45,X
//   $BE:804B  38           SEC
//   $BE:804C  E9 22 00     SBC #$0022
//   $BE:804F  18           CLC
//   $BE:8050  65 7A        ADC $7A
//   $BE:8052  80 5B        BRA $80AF
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

int CODE_BE8044_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8044_M0X0", 0xBE8044);

    KIT_BLOCK(0xBE8044, kit_cycles(kW16, kW16, {0x85, 0xA6, 0xBD, 0x38, 0xE9, 0x18, 0x65, 0x80}));
    kit_charge_dp(cpu, 0xBE8044);
    kit_wr16(cpu, kit_dp(cpu, wram::RoutinePointer), cpu->a);          // STA $7A
    kit_charge_dp(cpu, 0xBE8044);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot))); // LDX $82
    kit_charge_page_cross(cpu, 0xBE8044, wram::SpriteType, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteType)));   // LDA $0D45,X
    kit_sec(cpu);                                                       // SEC
    kit_sbc16(cpu, 0x0022);                                             // SBC #$0022
    kit_clc(cpu);                                                       // CLC
    kit_charge_dp(cpu, 0xBE8044);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::RoutinePointer)));  // ADC $7A
    KIT_JMP(lbl::Anim_Start, 0xBE8052);                                 // BRA $80AF
}
