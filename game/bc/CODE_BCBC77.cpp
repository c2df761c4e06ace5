// Widened scanner-window test: left bound ScannerLeft - 32 (0 when bit 15
// of the difference is set), right bound ScannerRight + 32 (wrapping);
// carry clear when the current sprite's x lies in L < x <= R. The bytes are
// reconstructed from the routine's steps.
//
// precision: instruction
//
//   $BC:BC77  A6 82        LDX $82
//   $BC:BC79  A5 EF        LDA $EF
//   $BC:BC7B  38           SEC
//   $BC:BC7C  E9 20 00     SBC #$0020
//   $BC:BC7F  10 03        BPL $BC84
//   $BC:BC81  A9 00 00     LDA #$0000
//   $BC:BC84  DD 19 0B     CMP $0B19,X
//   $BC:BC87  B0 0D        BCS $BC96
//   $BC:BC89  A5 F1        LDA $F1
//   $BC:BC8B  18           CLC
//   $BC:BC8C  69 20 00     ADC #$0020
//   $BC:BC8F  DD 19 0B     CMP $0B19,X
//   $BC:BC92  90 02        BCC $BC96
//   $BC:BC94  18           CLC
//   $BC:BC95  60           RTS
//   $BC:BC96  38           SEC
//   $BC:BC97  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

namespace ss = wram::sprite_slots;

int CODE_BCBC77_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBC77_M0X0", 0xBCBC77);

    KIT_BLOCK(0xBCBC77, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x38, 0xE9, 0x10}));
    kit_charge_dp(cpu, 0xBCBC77);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));   // LDX $82
    kit_charge_dp(cpu, 0xBCBC77);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, ss::ScannerLeft)));          // LDA $EF
    kit_sec(cpu);                                                          // SEC
    kit_sbc16(cpu, 0x0020);                                                // SBC #$0020
    if (!cpu->flag_n) {                                                    // BPL $BC84
        kit_charge_branch(cpu, 0xBCBC77);
        goto block_BC84;
    }

    KIT_BLOCK(0xBCBC81, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0000);                                                // LDA #$0000

block_BC84:
    KIT_BLOCK(0xBCBC84, kit_cycles(kW16, kW16, {0xDD, 0xB0}));
    kit_charge_page_cross(cpu, 0xBCBC84, ss::PosX, cpu->x);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x(cpu, ss::PosX)));              // CMP $0B19,X
    if (cpu->flag_c) {                                                     // BCS $BC96
        kit_charge_branch(cpu, 0xBCBC84);
        goto block_BC96;
    }

    KIT_BLOCK(0xBCBC89, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0xDD, 0x90}));
    kit_charge_dp(cpu, 0xBCBC89);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, ss::ScannerRight)));         // LDA $F1
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, 0x0020);                                                // ADC #$0020
    kit_charge_page_cross(cpu, 0xBCBC89, ss::PosX, cpu->x);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x(cpu, ss::PosX)));              // CMP $0B19,X
    if (!cpu->flag_c) {                                                    // BCC $BC96
        kit_charge_branch(cpu, 0xBCBC89);
        goto block_BC96;
    }

    KIT_BLOCK(0xBCBC94, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                          // CLC
    KIT_RTS(0xBCBC95);                                                     // RTS

block_BC96:
    KIT_BLOCK(0xBCBC96, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                          // SEC
    KIT_RTS(0xBCBC97);                                                     // RTS
}
