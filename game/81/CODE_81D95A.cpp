// Script command "long call" (four bytes: command, address word, bank
// byte): RoutinePointer = the routine ($7D receives the next entry's first
// byte), DP $8A and the script pointer = the address after the command,
// then $81 and $D910 pushed, so that the routine's RTL resumes
// at $81:D911, and the long jump through RoutinePointer: no compiled
// targets, the interpreter runs it from $81:D974 to the step's return.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// labels and the addresses the description gives fix their lengths.
//
// precision: effect
//
//   $81:D95A  A6 82        LDX $82
//   $81:D95C  C8           INY
//   $81:D95D  B9 00 00     LDA $0000,Y
//   $81:D960  85 7A        STA $7A
//   $81:D962  C8           INY
//   $81:D963  C8           INY
//   $81:D964  B9 00 00     LDA $0000,Y
//   $81:D967  85 7C        STA $7C
//   $81:D969  C8           INY
//   $81:D96A  98           TYA
//   $81:D96B  85 8A        STA $8A
//   $81:D96D  9D 6D 11     STA $116D,X
//   $81:D970  4B           PHK
//   $81:D971  F4 10 D9     PEA $D910
//   $81:D974  DC 7A 00     JML [$007A]
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/shared.h"

namespace CODE_81D95A_ns {

KIT_EFFECT_BODY(long_call) {
    kit_charge(cpu, kf_.entry_addr,
               kit_cycles(kW16, kW16, {0xA6, 0xC8, 0xB9, 0x85, 0xC8, 0xC8, 0xB9, 0x85, 0xC8, 0x98, 0x85, 0x9D, 0x4B, 0xF4}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));
    kit_iny16(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0000)));
    kit_wr16(cpu, kit_dp(cpu, wram::RoutinePointer), cpu->a);
    kit_iny16(cpu);
    kit_iny16(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x0000)));
    kit_wr16(cpu, kit_dp(cpu, wram::RoutinePointer + 2), cpu->a);
    kit_iny16(cpu);
    kit_tya16(cpu);
    kit_wr16(cpu, kit_dp(cpu, 0x8A), cpu->a);
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimScriptPointer), cpu->a);
    kit_phk(cpu);
    kit_pea(cpu, 0xD910);
    KIT_JMP_OTHER(0x81D974, 0x81D974); // JML [$007A], run by the interpreter
}

} // namespace CODE_81D95A_ns

int CODE_81D95A_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81D95A_M0X0", 0x81D95A, CODE_81D95A_ns::long_call); }
