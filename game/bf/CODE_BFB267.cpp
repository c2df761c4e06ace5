// Rate routine 8 of the speed approach: A = (m >> 5) + (m >> 6), three
// sixty-fourths of the magnitude m in A with each part truncated; m >> 5 is
// left in dp $4C. The bytes are reconstructed from the routine's steps.
//
// precision: instruction
//
//   $BF:B267  4A           LSR A
//   $BF:B268  4A           LSR A
//   $BF:B269  4A           LSR A
//   $BF:B26A  4A           LSR A
//   $BF:B26B  4A           LSR A
//   $BF:B26C  85 4C        STA $4C
//   $BF:B26E  4A           LSR A
//   $BF:B26F  18           CLC
//   $BF:B270  65 4C        ADC $4C
//   $BF:B272  60           RTS
#include "recomp_labels.h"
#include "wram/animation.h"

int CODE_BFB267_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB267_M0X0", 0xBFB267);

    KIT_BLOCK(0xBFB267, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x85, 0x4A, 0x18, 0x65, 0x60}));
    for (int i = 0; i < 5; ++i) kit_lsr_a16(cpu);                             // LSR A (five times)
    kit_charge_dp(cpu, 0xBFB267);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPointer), cpu->a);                // STA $4C
    kit_lsr_a16(cpu);                                                         // LSR A
    kit_clc(cpu);                                                             // CLC
    kit_charge_dp(cpu, 0xBFB267);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPointer)));        // ADC $4C
    KIT_RTS(0xBFB272);                                                        // RTS
}
