// First kind of sound-effect request: keeps the effect word at DP $F5 and
// picks the high byte $04 in scene mode 5 (CODE_BFFB03), else $05
// (CODE_BFFB16).
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// precision: instruction
//
//   $BF:FB0D  85 F5        STA $F5
//   $BF:FB0F  A5 32        LDA $32
//   $BF:FB11  C9 05 00     CMP #$0005
//   $BF:FB14  F0 ED        BEQ $FB03
#include "recomp_labels.h"
#include "wram/effects_records.h"
#include "wram/shared.h"

int Sound_QueueSFX_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Sound_QueueSFX_M0X0", 0xBFFB0D);

    KIT_BLOCK(0xBFFB0D, kit_cycles(kW16, kW16, {0x85, 0xA5, 0xC9, 0xF0}));
    kit_charge_dp(cpu, 0xBFFB0D);
    kit_wr16(cpu, kit_dp(cpu, wram::SoundEffectWord), cpu->a);          // STA $F5
    kit_charge_dp(cpu, 0xBFFB0D);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::SceneMode)));       // LDA $32
    kit_cmp16(cpu, 0x0005);                                             // CMP #$0005
    if (cpu->flag_z) {                                                  // BEQ $FB03
        kit_charge_branch(cpu, 0xBFFB0D);
        KIT_JMP(lbl::CODE_BFFB03, 0xBFFB14);
    }
    KIT_JMP(lbl::CODE_BFFB16, 0xBFFB14); // falls into the default loader
}
