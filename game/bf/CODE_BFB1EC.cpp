// Second half of the y speed approach: with A = the target y speed, X = 2 x
// the rate index and Y = the slot, the rate routine (through the table call)
// gives the step from the magnitude of target - speed; a step of 0 snaps
// the y speed to the target, else the step is added toward the target. The
// bytes are reconstructed from the routine's steps.
//
// precision: instruction
//
//   $BF:B1EC  38           SEC
//   $BF:B1ED  F9 F1 0E     SBC $0EF1,Y
//   $BF:B1F0  10 1C        BPL $B20E
//   $BF:B1F2  49 FF FF     EOR #$FFFF
//   $BF:B1F5  1A           INC A
//   $BF:B1F6  FC 55 B2     JSR ($B255,X)
//   $BF:B1F9  F0 0C        BEQ $B207
//   $BF:B1FB  49 FF FF     EOR #$FFFF
//   $BF:B1FE  1A           INC A
//   $BF:B1FF  18           CLC
//   $BF:B200  79 F1 0E     ADC $0EF1,Y
//   $BF:B203  99 F1 0E     STA $0EF1,Y
//   $BF:B206  60           RTS
//   $BF:B207  B9 8D 0F     LDA $0F8D,Y
//   $BF:B20A  99 F1 0E     STA $0EF1,Y
//   $BF:B20D  60           RTS
//   $BF:B20E  FC 55 B2     JSR ($B255,X)
//   $BF:B211  F0 F4        BEQ $B207
//   $BF:B213  18           CLC
//   $BF:B214  79 F1 0E     ADC $0EF1,Y
//   $BF:B217  99 F1 0E     STA $0EF1,Y
//   $BF:B21A  60           RTS
#include "recomp_labels.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"
#include "speed_approach.h"

int CODE_BFB1EC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB1EC_M0X0", 0xBFB1EC);

    KIT_BLOCK(0xBFB1EC, kit_cycles(kW16, kW16, {0x38, 0xF9, 0x10}));
    kit_sec(cpu);                                                                 // SEC
    kit_charge_page_cross(cpu, 0xBFB1EC, wram::SpriteYSpeed, cpu->y);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteYSpeed)));                // SBC $0EF1,Y
    if (!cpu->flag_n) {                                                          // BPL $B20E
        kit_charge_branch(cpu, 0xBFB1EC);
        goto block_B20E;
    }

    KIT_BLOCK(0xBFB1F2, kit_cycles(kW16, kW16, {0x49, 0x1A, 0xFC}));
    kit_eor16(cpu, 0xFFFF);                                                       // EOR #$FFFF
    kit_inc_a16(cpu);                                                             // INC A
    SPEED_APPROACH_RATE_CALL(0xBFB1F6);                                           // JSR ($B255,X)

    KIT_BLOCK(0xBFB1F9, kit_cycles(kW16, kW16, {0xF0}));
    if (cpu->flag_z) {                                                           // BEQ $B207
        kit_charge_branch(cpu, 0xBFB1F9);
        goto block_B207;
    }

    KIT_BLOCK(0xBFB1FB, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x18, 0x79, 0x99, 0x60}));
    kit_eor16(cpu, 0xFFFF);                                                       // EOR #$FFFF
    kit_inc_a16(cpu);                                                             // INC A
    kit_clc(cpu);                                                                 // CLC
    kit_charge_page_cross(cpu, 0xBFB1FB, wram::SpriteYSpeed, cpu->y);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteYSpeed)));                // ADC $0EF1,Y
    kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteYSpeed), cpu->a);                        // STA $0EF1,Y
    KIT_RTS(0xBFB206);                                                            // RTS

block_B207:
    KIT_BLOCK(0xBFB207, kit_cycles(kW16, kW16, {0xB9, 0x99, 0x60}));
    kit_charge_page_cross(cpu, 0xBFB207, wram::SpriteYTargetSpeed, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteYTargetSpeed)));                // LDA $0F8D,Y
    kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteYSpeed), cpu->a);                        // STA $0EF1,Y
    KIT_RTS(0xBFB20D);                                                            // RTS

block_B20E:
    KIT_BLOCK(0xBFB20E, kit_cycles(kW16, kW16, {0xFC}));
    SPEED_APPROACH_RATE_CALL(0xBFB20E);                                            // JSR ($B255,X)

    KIT_BLOCK(0xBFB211, kit_cycles(kW16, kW16, {0xF0}));
    if (cpu->flag_z) {                                                           // BEQ $B207
        kit_charge_branch(cpu, 0xBFB211);
        goto block_B207;
    }

    KIT_BLOCK(0xBFB213, kit_cycles(kW16, kW16, {0x18, 0x79, 0x99, 0x60}));
    kit_clc(cpu);                                                                 // CLC
    kit_charge_page_cross(cpu, 0xBFB213, wram::SpriteYSpeed, cpu->y);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteYSpeed)));                // ADC $0EF1,Y
    kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteYSpeed), cpu->a);                        // STA $0EF1,Y
    KIT_RTS(0xBFB21A);                                                            // RTS
}
