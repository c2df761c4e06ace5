// The level-view initialisation on entering a level area: nothing for
// entrance 92; the player-tracking camera's set-up in scene mode 3 (and 9
// unless bit 5 of LevelFlags is set); else the standard camera's, which
// follows at $80:9E32.//
// precision: instruction
//
//   $80:9E1E  A5 3E        LDA $3E
//   $80:9E20  C9 5C 00     CMP #$005C
//   $80:9E23  D0 01        BNE $9E26
//   $80:9E25  60           RTS
//   $80:9E26  A5 32        LDA $32
//   $80:9E28  C9 03 00     CMP #$0003
//   $80:9E2B  F0 EE        BEQ $9E1B
//   $80:9E2D  C9 09 00     CMP #$0009
//   $80:9E30  F0 DF        BEQ $9E11
#include "recomp_labels.h"
#include "wram/shared.h"

int CODE_809E1E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809E1E_M0X0", 0x809E1E);

    KIT_BLOCK(0x809E1E, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_charge_dp(cpu, 0x809E1E);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::EntranceNumber)));
    kit_cmp16(cpu, 0x005C);
    if (!cpu->flag_z) {                                           // BNE $9E26
        kit_charge_branch(cpu, 0x809E1E);
        goto scene;
    }

    KIT_BLOCK(0x809E25, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809E25);                                            // entrance 92

scene:
    KIT_BLOCK(0x809E26, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_charge_dp(cpu, 0x809E26);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::SceneMode)));
    kit_cmp16(cpu, 0x0003);
    if (cpu->flag_z) {                                            // BEQ $9E1B
        kit_charge_branch(cpu, 0x809E26);
        KIT_JMP(lbl::CODE_809E1B, 0x809E2B);
    }

    KIT_BLOCK(0x809E2D, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0009);
    if (cpu->flag_z) {                                            // BEQ $9E11
        kit_charge_branch(cpu, 0x809E2D);
        KIT_JMP(lbl::CODE_809E11, 0x809E30);
    }
    KIT_JMP(lbl::CODE_809E32, 0x809E30);                          // falls into $80:9E32
}
