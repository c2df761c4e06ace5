// Exchanges the from node (dp $76) and the to node (dp $78). The bytes are
// reconstructed from the routine's steps.
//
// precision: instruction
//
//   $BC:B9E4  A5 76        LDA $76
//   $BC:B9E6  A6 78        LDX $78
//   $BC:B9E8  85 78        STA $78
//   $BC:B9EA  86 76        STX $76
//   $BC:B9EC  60           RTS
#include "recomp_labels.h"
#include "wram/map_links.h"

int CODE_BCB9E4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB9E4_M0X0", 0xBCB9E4);

    KIT_BLOCK(0xBCB9E4, kit_cycles(kW16, kW16, {0xA5, 0xA6, 0x85, 0x86, 0x60}));
    kit_charge_dp(cpu, 0xBCB9E4);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::map_links::FromNode)));  // LDA $76
    kit_charge_dp(cpu, 0xBCB9E4);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::map_links::ToNode)));    // LDX $78
    kit_charge_dp(cpu, 0xBCB9E4);
    kit_wr16(cpu, kit_dp(cpu, wram::map_links::ToNode), cpu->a);            // STA $78
    kit_charge_dp(cpu, 0xBCB9E4);
    kit_wr16(cpu, kit_dp(cpu, wram::map_links::FromNode), cpu->x);          // STX $76
    KIT_RTS(0xBCB9EC);                                              // RTS
}
