// Screen shake step, in frames whose counter's low two bits are 0: the
// displacement +amplitude or -amplitude (phase $1B0D 0 or $FFFF) goes to
// $1AF5 and $1AF7, the phase toggles, and after each -amplitude the
// amplitude $1B0B loses half of itself (rounded down; 1 becomes 0).
//
// The instructions below are reconstructed from the routine's blocks, steps
// and base cycle counts.
//
// precision: instruction
//
//   $80:9BB0  A5 28        LDA $28
//   $80:9BB2  29 03 00     AND #$0003
//   $80:9BB5  F0 01        BEQ $9BB8
//   $80:9BB7  60           RTS
//   $80:9BB8  AD 0B 1B     LDA $1B0B
//   $80:9BBB  2C 0D 1B     BIT $1B0D
//   $80:9BBE  10 04        BPL $9BC4
//   $80:9BC0  49 FF FF     EOR #$FFFF
//   $80:9BC3  1A           INC A
//   $80:9BC4  8D F5 1A     STA $1AF5
//   $80:9BC7  8D F7 1A     STA $1AF7
//   $80:9BCA  AD 0D 1B     LDA $1B0D
//   $80:9BCD  49 FF FF     EOR #$FFFF
//   $80:9BD0  8D 0D 1B     STA $1B0D
//   $80:9BD3  F0 01        BEQ $9BD6
//   $80:9BD5  60           RTS
//   $80:9BD6  AD 0B 1B     LDA $1B0B
//   $80:9BD9  4A           LSR A
//   $80:9BDA  F0 0C        BEQ $9BE8
//   $80:9BDC  49 FF FF     EOR #$FFFF
//   $80:9BDF  1A           INC A
//   $80:9BE0  18           CLC
//   $80:9BE1  6D 0B 1B     ADC $1B0B
//   $80:9BE4  8D 0B 1B     STA $1B0B
//   $80:9BE7  60           RTS
//   $80:9BE8  9C 0B 1B     STZ $1B0B
//   $80:9BEB  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"

int CODE_809BB0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809BB0_M0X0", 0x809BB0);

    KIT_BLOCK(0x809BB0, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_charge_dp(cpu, 0x809BB0);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::FrameCounter)));  // LDA $28
    kit_and16(cpu, 0x0003);
    if (cpu->flag_z) {                                               // BEQ $9BB8
        kit_charge_branch(cpu, 0x809BB0);
        goto shake;
    }

    KIT_BLOCK(0x809BB7, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809BB7);                                               // not this frame

shake:
    KIT_BLOCK(0x809BB8, kit_cycles(kW16, kW16, {0xAD, 0x2C, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B0B)));             // amplitude
    kit_bit16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B0D)));             // phase
    if (!cpu->flag_n) {                                              // BPL $9BC4
        kit_charge_branch(cpu, 0x809BB8);
        goto store;
    }

    KIT_BLOCK(0x809BC0, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16(cpu, 0xFFFF);
    kit_inc_a16(cpu);                                                // -amplitude

store:
    KIT_BLOCK(0x809BC4, kit_cycles(kW16, kW16, {0x8D, 0x8D, 0xAD, 0x49, 0x8D, 0xF0}));
    kit_wr16(cpu, kit_abs(cpu, 0x1AF5), cpu->a);                     // for the vertical step
    kit_wr16(cpu, kit_abs(cpu, 0x1AF7), cpu->a);                     // for the level routines
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B0D)));
    kit_eor16(cpu, 0xFFFF);
    kit_wr16(cpu, kit_abs(cpu, 0x1B0D), cpu->a);                     // toggle the phase
    if (cpu->flag_z) {                                               // BEQ $9BD6
        kit_charge_branch(cpu, 0x809BC4);
        goto halve;
    }

    KIT_BLOCK(0x809BD5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809BD5);

halve:
    KIT_BLOCK(0x809BD6, kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B0B)));
    kit_lsr_a16(cpu);                                                // h = amplitude >> 1
    if (cpu->flag_z) {                                               // BEQ $9BE8
        kit_charge_branch(cpu, 0x809BD6);
        goto zero;
    }

    KIT_BLOCK(0x809BDC, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x18, 0x6D, 0x8D, 0x60}));
    kit_eor16(cpu, 0xFFFF);
    kit_inc_a16(cpu);
    kit_clc(cpu);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B0B)));             // amplitude - h
    kit_wr16(cpu, kit_abs(cpu, 0x1B0B), cpu->a);
    KIT_RTS(0x809BE7);

zero:
    KIT_BLOCK(0x809BE8, kit_cycles(kW16, kW16, {0x9C, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1B0B), 0);                          // the shake has ended
    KIT_RTS(0x809BEB);
}
