// Records the pair (from node dp $76, to node dp $78) in the first free pair
// of NewMapLinks (a pair is free while its from byte is 0); nothing when all
// four are taken. The bytes are reconstructed from the routine's steps.
//
// precision: instruction
//
//   $BC:BA14  A2 00 00     LDX #$0000
//   $BC:BA17  BF FC FB 7E  LDA $7E:FBFC,X
//   $BC:BA1B  29 FF 00     AND #$00FF
//   $BC:BA1E  F0 07        BEQ $BA27
//   $BC:BA20  E8           INX
//   $BC:BA21  E0 04 00     CPX #$0004
//   $BC:BA24  D0 F1        BNE $BA17
//   $BC:BA26  60           RTS
//   $BC:BA27  A5 76        LDA $76
//   $BC:BA29  1F FC FB 7E  ORA $7E:FBFC,X
//   $BC:BA2D  9F FC FB 7E  STA $7E:FBFC,X
//   $BC:BA31  A5 78        LDA $78
//   $BC:BA33  1F 00 FC 7E  ORA $7E:FC00,X
//   $BC:BA37  9F 00 FC 7E  STA $7E:FC00,X
//   $BC:BA3B  60           RTS
#include "recomp_labels.h"
#include "wram/map_links.h"
#include "wram/sprite_support.h"

int CODE_BCBA14_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBA14_M0X0", 0xBCBA14);

    KIT_BLOCK(0xBCBA14, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x0000);                                                 // LDX #$0000

block_BA17:
    KIT_BLOCK(0xBCBA17, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, wram::NewMapLinks)));     // LDA $7E:FBFC,X
    kit_and16(cpu, 0x00FF);                                                 // AND #$00FF
    if (cpu->flag_z) {                                                      // BEQ $BA27
        kit_charge_branch(cpu, 0xBCBA17);
        goto block_BA27;
    }

    KIT_BLOCK(0xBCBA20, kit_cycles(kW16, kW16, {0xE8, 0xE0, 0xD0}));
    kit_inx16(cpu);                                                         // INX
    kit_cpx16(cpu, 0x0004);                                                 // CPX #$0004
    if (!cpu->flag_z) {                                                     // BNE $BA17
        kit_charge_branch(cpu, 0xBCBA20);
        goto block_BA17;
    }

    KIT_BLOCK(0xBCBA26, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCBA26);                                                      // RTS

block_BA27:
    KIT_BLOCK(0xBCBA27, kit_cycles(kW16, kW16, {0xA5, 0x1F, 0x9F, 0xA5, 0x1F, 0x9F, 0x60}));
    kit_charge_dp(cpu, 0xBCBA27);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::map_links::FromNode)));         // LDA $76
    kit_ora16(cpu, kit_rd16(cpu, kit_long_x(cpu, wram::NewMapLinks)));     // ORA $7E:FBFC,X
    kit_wr16(cpu, kit_long_x(cpu, wram::NewMapLinks), cpu->a);             // STA $7E:FBFC,X
    kit_charge_dp(cpu, 0xBCBA27);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::map_links::ToNode)));           // LDA $78
    kit_ora16(cpu, kit_rd16(cpu, kit_long_x(cpu, wram::MapLinkTable)));   // ORA $7E:FC00,X
    kit_wr16(cpu, kit_long_x(cpu, wram::MapLinkTable), cpu->a);           // STA $7E:FC00,X
    KIT_RTS(0xBCBA3B);                                                      // RTS
}
