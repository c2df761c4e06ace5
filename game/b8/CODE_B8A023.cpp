// Completes a large marker entry at X: OamWritePointer = X, the tile word A at
// X + 2, the entry's size bit set in the OAM high table from the slot mask
// table at $B8:A01F; X = the next entry.
//
// Bytes reconstructed from the routine's steps.
//
// precision: instruction
//
//   $B8:A023  86 8E        STX $8E
//   $B8:A025  95 02        STA $02,X
//   $B8:A027  8A           TXA
//   $B8:A028  4A           LSR A
//   $B8:A029  4A           LSR A
//   $B8:A02A  AA           TAX
//   $B8:A02B  4A           LSR A
//   $B8:A02C  4A           LSR A
//   $B8:A02D  29 1F 00     AND #$001F
//   $B8:A030  A8           TAY
//   $B8:A031  8A           TXA
//   $B8:A032  29 03 00     AND #$0003
//   $B8:A035  AA           TAX
//   $B8:A036  BD 1F A0     LDA $A01F,X
//   $B8:A039  29 AA 00     AND #$00AA
//   $B8:A03C  19 00 04     ORA $0400,Y
//   $B8:A03F  99 00 04     STA $0400,Y
//   $B8:A042  A6 8E        LDX $8E
//   $B8:A044  E8           INX
//   $B8:A045  E8           INX
//   $B8:A046  E8           INX
//   $B8:A047  E8           INX
//   $B8:A048  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"

int CODE_B8A023_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A023_M0X0", 0xB8A023);

    KIT_BLOCK(0xB8A023, kit_cycles(kW16, kW16, {0x86, 0x95, 0x8A, 0x4A, 0x4A, 0xAA, 0x4A, 0x4A, 0x29, 0xA8,
                                                0x8A, 0x29, 0xAA, 0xBD, 0x29, 0x19, 0x99, 0xA6, 0xE8, 0xE8,
                                                0xE8, 0xE8, 0x60}));
    kit_charge_dp(cpu, 0xB8A023);
    kit_wr16(cpu, kit_dp(cpu, wram::OamWritePointer), cpu->x);  // STX $8E
    kit_charge_dp(cpu, 0xB8A023);
    kit_wr16(cpu, kit_dp_x(cpu, 0x02), cpu->a);  // STA $02,X
    kit_txa16(cpu);  // TXA
    kit_lsr_a16(cpu);  // LSR A
    kit_lsr_a16(cpu);  // LSR A
    kit_tax16(cpu);  // TAX
    kit_lsr_a16(cpu);  // LSR A
    kit_lsr_a16(cpu);  // LSR A
    kit_and16(cpu, 0x001F);  // AND #$001F
    kit_tay16(cpu);  // TAY
    kit_txa16(cpu);  // TXA
    kit_and16(cpu, 0x0003);  // AND #$0003
    kit_tax16(cpu);  // TAX
    kit_charge_page_cross(cpu, 0xB8A023, 0xA01F, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, 0xA01F)));  // LDA $A01F,X
    kit_and16(cpu, 0x00AA);  // AND #$00AA
    kit_charge_page_cross(cpu, 0xB8A023, 0x0400, cpu->y);
    kit_ora16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0400)));  // ORA $0400,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0400), cpu->a);  // STA $0400,Y
    kit_charge_dp(cpu, 0xB8A023);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::OamWritePointer)));  // LDX $8E
    kit_inx16(cpu);  // INX
    kit_inx16(cpu);  // INX
    kit_inx16(cpu);  // INX
    kit_inx16(cpu);  // INX
    KIT_RTS(0xB8A048);  // RTS
}
