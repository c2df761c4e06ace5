// First free sprite VRAM block for slot X, searched from block offset 28 down
// to 8: the block word gets the slot offset and bits 0-8 of the slot's
// attribute word the block's base tile. Carry set when none is free.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F346  A0 1C 00     LDY #$001C
//   $BD:F349  B9 6F 1A     LDA $1A6F,Y
//   $BD:F34C  F0 09        BEQ $F357
//   $BD:F34E  88           DEY
//   $BD:F34F  88           DEY
//   $BD:F350  C0 08 00     CPY #$0008
//   $BD:F353  B0 F4        BCS $F349
//   $BD:F355  38           SEC
//   $BD:F356  60           RTS
//   $BD:F357  8A           TXA
//   $BD:F358  99 6F 1A     STA $1A6F,Y
//   $BD:F35B  98           TYA
//   $BD:F35C  0A           ASL A
//   $BD:F35D  0A           ASL A
//   $BD:F35E  0A           ASL A
//   $BD:F35F  0A           ASL A
//   $BD:F360  5D 69 0C     EOR $0C69,X
//   $BD:F363  29 FF 01     AND #$01FF
//   $BD:F366  5D 69 0C     EOR $0C69,X
//   $BD:F369  9D 69 0C     STA $0C69,X
//   $BD:F36C  18           CLC
//   $BD:F36D  60           RTS
#include "recomp_labels.h"

namespace CODE_BDF346_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16(cpu, 0x001C);  // LDY #$001C
l_F349:
    KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x1A6F, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x1A6F)));  // LDA $1A6F,Y
    if (cpu->flag_z) {  // BEQ $F357
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F357;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x88, 0x88, 0xC0, 0xB0}));
    kit_dey16(cpu);  // DEY
    kit_dey16(cpu);  // DEY
    kit_cpy16(cpu, 0x0008);  // CPY #$0008
    if (cpu->flag_c) {  // BCS $F349
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F349;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);  // SEC
    KIT_RTS(kf_.entry_addr);  // RTS
l_F357:
    kit_charge(cpu, kf_.entry_addr,
        kit_cycles(kW16, kW16, {0x8A, 0x99, 0x98, 0x0A, 0x0A, 0x0A, 0x0A, 0x5D, 0x29, 0x5D, 0x9D, 0x18, 0x60}));
    kit_txa16(cpu);  // TXA
    kit_wr16(cpu, kit_abs_y(cpu, 0x1A6F), cpu->a);  // STA $1A6F,Y
    kit_tya16(cpu);  // TYA
    kit_asl_a16(cpu);  // ASL A
    kit_asl_a16(cpu);  // ASL A
    kit_asl_a16(cpu);  // ASL A
    kit_asl_a16(cpu);  // ASL A
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0C69, cpu->x);
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0C69)));  // EOR $0C69,X
    kit_and16(cpu, 0x01FF);  // AND #$01FF
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x0C69, cpu->x);
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0x0C69)));  // EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);  // STA $0C69,X
    kit_clc(cpu);  // CLC
    KIT_RTS(kf_.entry_addr);  // RTS
}

} // namespace CODE_BDF346_ns

int CODE_BDF346_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF346_M0X0", 0xBDF346, CODE_BDF346_ns::body);
}
