// One animation tick of the sprite in CurrentSpriteSlot: the timer runs down
// by the rate; while it stays positive only the per-frame routine runs,
// otherwise DB = $BE and the stepper takes a step from the script pointer.
//
// Bytes reconstructed from the routine's steps; the known block and routine
// addresses fix the instruction lengths.
//
// precision: instruction
//
//   $BE:80E1  A6 82        LDX $82
//   $BE:80E3  BD 05 11     LDA $1105,X
//   $BE:80E6  38           SEC
//   $BE:80E7  FD 39 11     SBC $1139,X
//   $BE:80EA  9D 05 11     STA $1105,X
//   $BE:80ED  F0 02        BEQ $80F1
//   $BE:80EF  10 3D        BPL $812E
//   $BE:80F1  4B           PHK
//   $BE:80F2  AB           PLB
//   $BE:80F3  BC 6D 11     LDY $116D,X
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/shared.h"

int Anim_Advance_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Anim_Advance_M0X0", 0xBE80E1);

    KIT_BLOCK(0xBE80E1, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xFD, 0x9D, 0xF0}));
    kit_charge_dp(cpu, 0xBE80E1);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot))); // LDX $82
    kit_charge_page_cross(cpu, 0xBE80E1, wram::AnimTimer, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::AnimTimer)));    // LDA $1105,X
    kit_sec(cpu);                                                       // SEC
    kit_charge_page_cross(cpu, 0xBE80E1, wram::AnimRate, cpu->x);
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::AnimRate)));     // SBC $1139,X
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimTimer), cpu->a);            // STA $1105,X
    if (cpu->flag_z) {                                                  // BEQ $80F1
        kit_charge_branch(cpu, 0xBE80E1);
        goto block_80F1;
    }

    KIT_BLOCK(0xBE80EF, kit_cycles(kW16, kW16, {0x10}));
    if (!cpu->flag_n) {                                                 // BPL $812E: no step this tick
        kit_charge_branch(cpu, 0xBE80EF);
        KIT_JMP(lbl::CODE_BE812E, 0xBE80EF);
    }

block_80F1:
    KIT_BLOCK(0xBE80F1, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBC}));
    kit_phk(cpu);                                                       // PHK
    kit_plb(cpu);                                                       // PLB
    kit_charge_page_cross(cpu, 0xBE80F1, wram::AnimScriptPointer, cpu->x);
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::AnimScriptPointer))); // LDY $116D,X
    KIT_JMP(lbl::CODE_BE80F6, 0xBE80F3);                                // runs on into the stepper
}
