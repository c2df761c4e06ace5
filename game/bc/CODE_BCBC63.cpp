// Scanner-window test of the current sprite: carry clear when its x lies in
// ScannerLeft < x <= ScannerRight (unsigned), set when outside. The bytes are
// reconstructed from the routine's steps.
//
// precision: instruction
//
//   $BC:BC63  A6 82        LDX $82
//   $BC:BC65  A5 EF        LDA $EF
//   $BC:BC67  DD 19 0B     CMP $0B19,X
//   $BC:BC6A  B0 09        BCS $BC75
//   $BC:BC6C  A5 F1        LDA $F1
//   $BC:BC6E  DD 19 0B     CMP $0B19,X
//   $BC:BC71  90 02        BCC $BC75
//   $BC:BC73  18           CLC
//   $BC:BC74  60           RTS
//   $BC:BC75  38           SEC
//   $BC:BC76  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

namespace ss = wram::sprite_slots;

int CODE_BCBC63_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBC63_M0X0", 0xBCBC63);

    KIT_BLOCK(0xBCBC63, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0xDD, 0xB0}));
    kit_charge_dp(cpu, 0xBCBC63);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));   // LDX $82
    kit_charge_dp(cpu, 0xBCBC63);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, ss::ScannerLeft)));          // LDA $EF
    kit_charge_page_cross(cpu, 0xBCBC63, ss::PosX, cpu->x);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x(cpu, ss::PosX)));              // CMP $0B19,X
    if (cpu->flag_c) {                                                     // BCS $BC75
        kit_charge_branch(cpu, 0xBCBC63);
        goto block_BC75;
    }

    KIT_BLOCK(0xBCBC6C, kit_cycles(kW16, kW16, {0xA5, 0xDD, 0x90}));
    kit_charge_dp(cpu, 0xBCBC6C);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, ss::ScannerRight)));         // LDA $F1
    kit_charge_page_cross(cpu, 0xBCBC6C, ss::PosX, cpu->x);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x(cpu, ss::PosX)));              // CMP $0B19,X
    if (!cpu->flag_c) {                                                    // BCC $BC75
        kit_charge_branch(cpu, 0xBCBC6C);
        goto block_BC75;
    }

    KIT_BLOCK(0xBCBC73, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                          // CLC
    KIT_RTS(0xBCBC74);                                                     // RTS

block_BC75:
    KIT_BLOCK(0xBCBC75, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                          // SEC
    KIT_RTS(0xBCBC76);                                                     // RTS
}
