// Far speed approach of the x speed of the slot in Y toward its target x
// speed plus the slope speed offset (SpriteXTargetSpeed + SlopeSpeedOffset,
// recomputed where needed): d = target - speed; the rate routine of the
// index in A (through the table call) gives the step from |d|; a step of 0
// snaps the speed to the target, else the step is added toward the target.
// The bytes are reconstructed from the routine's steps.
//
// precision: instruction
//
//   $BF:B191  0A           ASL A
//   $BF:B192  AA           TAX
//   $BF:B193  B9 25 0F     LDA $0F25,Y
//   $BF:B196  18           CLC
//   $BF:B197  79 3D 12     ADC $123D,Y
//   $BF:B19A  38           SEC
//   $BF:B19B  F9 89 0E     SBC $0E89,Y
//   $BF:B19E  10 20        BPL $B1C0
//   $BF:B1A0  49 FF FF     EOR #$FFFF
//   $BF:B1A3  1A           INC A
//   $BF:B1A4  FC 55 B2     JSR ($B255,X)
//   $BF:B1A7  F0 0C        BEQ $B1B5
//   $BF:B1A9  49 FF FF     EOR #$FFFF
//   $BF:B1AC  1A           INC A
//   $BF:B1AD  18           CLC
//   $BF:B1AE  79 89 0E     ADC $0E89,Y
//   $BF:B1B1  99 89 0E     STA $0E89,Y
//   $BF:B1B4  6B           RTL
//   $BF:B1B5  B9 25 0F     LDA $0F25,Y
//   $BF:B1B8  18           CLC
//   $BF:B1B9  79 3D 12     ADC $123D,Y
//   $BF:B1BC  99 89 0E     STA $0E89,Y
//   $BF:B1BF  6B           RTL
//   $BF:B1C0  FC 55 B2     JSR ($B255,X)
//   $BF:B1C3  F0 F0        BEQ $B1B5
//   $BF:B1C5  18           CLC
//   $BF:B1C6  79 89 0E     ADC $0E89,Y
//   $BF:B1C9  99 89 0E     STA $0E89,Y
//   $BF:B1CC  6B           RTL
#include "recomp_labels.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"
#include "speed_approach.h"

int CODE_BFB191_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB191_M0X0", 0xBFB191);

    KIT_BLOCK(0xBFB191, kit_cycles(kW16, kW16, {0x0A, 0xAA, 0xB9, 0x18, 0x79, 0x38, 0xF9, 0x10}));
    kit_asl_a16(cpu);                                                             // ASL A
    kit_tax16(cpu);                                                               // TAX
    kit_charge_page_cross(cpu, 0xBFB191, wram::SpriteXTargetSpeed, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteXTargetSpeed)));     // LDA $0F25,Y
    kit_clc(cpu);                                                                 // CLC
    kit_charge_page_cross(cpu, 0xBFB191, wram::SlopeSpeedOffset, cpu->y);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SlopeSpeedOffset)));       // ADC $123D,Y
    kit_sec(cpu);                                                                 // SEC
    kit_charge_page_cross(cpu, 0xBFB191, wram::SpriteXSpeed, cpu->y);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteXSpeed)));           // SBC $0E89,Y
    if (!cpu->flag_n) {                                                          // BPL $B1C0
        kit_charge_branch(cpu, 0xBFB191);
        goto block_B1C0;
    }

    KIT_BLOCK(0xBFB1A0, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xFC}));
    kit_eor16(cpu, 0xFFFF);                                                       // EOR #$FFFF
    kit_inc_a16(cpu);                                                             // INC A
    SPEED_APPROACH_RATE_CALL(0xBFB1A4);                                           // JSR ($B255,X)

    KIT_BLOCK(0xBFB1A7, kit_cycles(kW16, kW16, {0xF0}));
    if (cpu->flag_z) {                                                           // BEQ $B1B5
        kit_charge_branch(cpu, 0xBFB1A7);
        goto block_B1B5;
    }

    KIT_BLOCK(0xBFB1A9, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x18, 0x79, 0x99, 0x6B}));
    kit_eor16(cpu, 0xFFFF);                                                       // EOR #$FFFF
    kit_inc_a16(cpu);                                                             // INC A
    kit_clc(cpu);                                                                 // CLC
    kit_charge_page_cross(cpu, 0xBFB1A9, wram::SpriteXSpeed, cpu->y);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteXSpeed)));           // ADC $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteXSpeed), cpu->a);                   // STA $0E89,Y
    KIT_RTL(0xBFB1B4);                                                            // RTL

block_B1B5:
    KIT_BLOCK(0xBFB1B5, kit_cycles(kW16, kW16, {0xB9, 0x18, 0x79, 0x99, 0x6B}));
    kit_charge_page_cross(cpu, 0xBFB1B5, wram::SpriteXTargetSpeed, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteXTargetSpeed)));     // LDA $0F25,Y
    kit_clc(cpu);                                                                 // CLC
    kit_charge_page_cross(cpu, 0xBFB1B5, wram::SlopeSpeedOffset, cpu->y);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SlopeSpeedOffset)));       // ADC $123D,Y
    kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteXSpeed), cpu->a);                   // STA $0E89,Y
    KIT_RTL(0xBFB1BF);                                                            // RTL

block_B1C0:
    KIT_BLOCK(0xBFB1C0, kit_cycles(kW16, kW16, {0xFC}));
    SPEED_APPROACH_RATE_CALL(0xBFB1C0);                                           // JSR ($B255,X)

    KIT_BLOCK(0xBFB1C3, kit_cycles(kW16, kW16, {0xF0}));
    if (cpu->flag_z) {                                                           // BEQ $B1B5
        kit_charge_branch(cpu, 0xBFB1C3);
        goto block_B1B5;
    }

    KIT_BLOCK(0xBFB1C5, kit_cycles(kW16, kW16, {0x18, 0x79, 0x99, 0x6B}));
    kit_clc(cpu);                                                                 // CLC
    kit_charge_page_cross(cpu, 0xBFB1C5, wram::SpriteXSpeed, cpu->y);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteXSpeed)));           // ADC $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteXSpeed), cpu->a);                   // STA $0E89,Y
    KIT_RTL(0xBFB1CC);                                                            // RTL
}
