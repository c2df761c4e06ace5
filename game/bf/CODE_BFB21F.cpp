// Speed approach of the current sprite's x speed toward its target x speed
// (the slot in CurrentSpriteSlot, left in Y; the rate index in A): the rate
// routine of the index (through the table call) gives the step from the
// magnitude of target - speed; a step of 0 snaps the speed to the target,
// else the step is added toward the target. The bytes are reconstructed from
// the routine's steps.
//
// precision: instruction
//
//   $BF:B21F  0A           ASL A
//   $BF:B220  AA           TAX
//   $BF:B221  A4 82        LDY $82
//   $BF:B223  B9 25 0F     LDA $0F25,Y
//   $BF:B226  38           SEC
//   $BF:B227  F9 89 0E     SBC $0E89,Y
//   $BF:B22A  10 1C        BPL $B248
//   $BF:B22C  49 FF FF     EOR #$FFFF
//   $BF:B22F  1A           INC A
//   $BF:B230  FC 55 B2     JSR ($B255,X)
//   $BF:B233  F0 0C        BEQ $B241
//   $BF:B235  49 FF FF     EOR #$FFFF
//   $BF:B238  1A           INC A
//   $BF:B239  18           CLC
//   $BF:B23A  79 89 0E     ADC $0E89,Y
//   $BF:B23D  99 89 0E     STA $0E89,Y
//   $BF:B240  60           RTS
//   $BF:B241  B9 25 0F     LDA $0F25,Y
//   $BF:B244  99 89 0E     STA $0E89,Y
//   $BF:B247  60           RTS
//   $BF:B248  FC 55 B2     JSR ($B255,X)
//   $BF:B24B  F0 F4        BEQ $B241
//   $BF:B24D  18           CLC
//   $BF:B24E  79 89 0E     ADC $0E89,Y
//   $BF:B251  99 89 0E     STA $0E89,Y
//   $BF:B254  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "speed_approach.h"

int CODE_BFB21F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB21F_M0X0", 0xBFB21F);

    KIT_BLOCK(0xBFB21F, kit_cycles(kW16, kW16, {0x0A, 0xAA, 0xA4, 0xB9, 0x38, 0xF9, 0x10}));
    kit_asl_a16(cpu);                                                             // ASL A
    kit_tax16(cpu);                                                               // TAX
    kit_charge_dp(cpu, 0xBFB21F);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));         // LDY $82
    kit_charge_page_cross(cpu, 0xBFB21F, wram::SpriteXTargetSpeed, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteXTargetSpeed)));                // LDA $0F25,Y
    kit_sec(cpu);                                                                 // SEC
    kit_charge_page_cross(cpu, 0xBFB21F, wram::SpriteXSpeed, cpu->y);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteXSpeed)));                // SBC $0E89,Y
    if (!cpu->flag_n) {                                                          // BPL $B248
        kit_charge_branch(cpu, 0xBFB21F);
        goto block_B248;
    }

    KIT_BLOCK(0xBFB22C, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xFC}));
    kit_eor16(cpu, 0xFFFF);                                                       // EOR #$FFFF
    kit_inc_a16(cpu);                                                             // INC A
    SPEED_APPROACH_RATE_CALL(0xBFB230);                                           // JSR ($B255,X)

    KIT_BLOCK(0xBFB233, kit_cycles(kW16, kW16, {0xF0}));
    if (cpu->flag_z) {                                                           // BEQ $B241
        kit_charge_branch(cpu, 0xBFB233);
        goto block_B241;
    }

    KIT_BLOCK(0xBFB235, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x18, 0x79, 0x99, 0x60}));
    kit_eor16(cpu, 0xFFFF);                                                       // EOR #$FFFF
    kit_inc_a16(cpu);                                                             // INC A
    kit_clc(cpu);                                                                 // CLC
    kit_charge_page_cross(cpu, 0xBFB235, wram::SpriteXSpeed, cpu->y);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteXSpeed)));                // ADC $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteXSpeed), cpu->a);                        // STA $0E89,Y
    KIT_RTS(0xBFB240);                                                            // RTS

block_B241:
    KIT_BLOCK(0xBFB241, kit_cycles(kW16, kW16, {0xB9, 0x99, 0x60}));
    kit_charge_page_cross(cpu, 0xBFB241, wram::SpriteXTargetSpeed, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteXTargetSpeed)));                // LDA $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteXSpeed), cpu->a);                        // STA $0E89,Y
    KIT_RTS(0xBFB247);                                                            // RTS

block_B248:
    KIT_BLOCK(0xBFB248, kit_cycles(kW16, kW16, {0xFC}));
    SPEED_APPROACH_RATE_CALL(0xBFB248);                                            // JSR ($B255,X)

    KIT_BLOCK(0xBFB24B, kit_cycles(kW16, kW16, {0xF0}));
    if (cpu->flag_z) {                                                           // BEQ $B241
        kit_charge_branch(cpu, 0xBFB24B);
        goto block_B241;
    }

    KIT_BLOCK(0xBFB24D, kit_cycles(kW16, kW16, {0x18, 0x79, 0x99, 0x60}));
    kit_clc(cpu);                                                                 // CLC
    kit_charge_page_cross(cpu, 0xBFB24D, wram::SpriteXSpeed, cpu->y);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteXSpeed)));                // ADC $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteXSpeed), cpu->a);                        // STA $0E89,Y
    KIT_RTS(0xBFB254);                                                            // RTS
}
