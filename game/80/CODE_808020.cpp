// The rest of the reset work in bank $80: all of VRAM cleared, the constant
// direct-page words, no song loaded, the word-wide random seed, the sound CPU
// started and its driver uploaded, the save-RAM check; falls through into
// CODE_808047.
//
//   $80:8020  JSR $A8B4        20 B4 A8     $80:8031  STA $0521        8D 21 05
//   $80:8023  STZ $24          64 24        $80:8034  LDA #$1234       A9 34 12
//   $80:8025  STZ $20          64 20        $80:8037  STA $34          85 34
//   $80:8027  STZ $26          64 26        $80:8039  STA $36          85 36
//   $80:8029  LDA #$FF00       A9 00 FF     $80:803B  JSL $8A:B0E8     22 E8 B0 8A
//   $80:802C  STA $22          85 22        $80:803F  JSL $8A:B12E     22 2E B1 8A
//   $80:802E  LDA #$FFFF       A9 FF FF     $80:8043  JSL $B8:91FA     22 FA 91 B8
#include "recomp_labels.h"
#include "wram_names.h"

int CODE_808020_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808020_M0X0", 0x808020);

    KIT_BLOCK(0x808020, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A8B4, 0x808020); // JSR $A8B4

    KIT_BLOCK(0x808023, kit_cycles(kW16, kW16, {0x64, 0x64, 0x64, 0xA9, 0x85, 0xA9, 0x8D, 0xA9, 0x85, 0x85, 0x22}));
    kit_charge_dp(cpu, 0x808023);
    kit_wr16(cpu, kit_dp(cpu, wram::SignExtendPads + 4), 0);      // STZ $24
    kit_charge_dp(cpu, 0x808023);
    kit_wr16(cpu, kit_dp(cpu, wram::SignExtendPads), 0);          // STZ $20
    kit_charge_dp(cpu, 0x808023);
    kit_wr16(cpu, kit_dp(cpu, wram::SignExtendPads + 6), 0);      // STZ $26
    kit_lda16(cpu, 0xFF00);                                       // LDA #$FF00
    kit_charge_dp(cpu, 0x808023);
    kit_wr16(cpu, kit_dp(cpu, wram::SignExtendPads + 2), cpu->a); // STA $22
    kit_lda16(cpu, 0xFFFF);                                       // LDA #$FFFF
    kit_wr16(cpu, kit_abs(cpu, 0x0521), cpu->a);                  // STA $0521: no song's data sent yet
    kit_lda16(cpu, 0x1234);                                       // LDA #$1234
    kit_charge_dp(cpu, 0x808023);
    kit_wr16(cpu, kit_dp(cpu, wram::RandomWordState), cpu->a);     // STA $34
    kit_charge_dp(cpu, 0x808023);
    kit_wr16(cpu, kit_dp(cpu, wram::RandomWordState + 2), cpu->a); // STA $36
    KIT_JSL(lbl::CODE_8AB0E8, 0x80803B);                          // JSL $8A:B0E8

    KIT_BLOCK(0x80803F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_8AB12E, 0x80803F); // JSL $8A:B12E

    KIT_BLOCK(0x808043, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B891FA, 0x808043); // JSL $B8:91FA

    KIT_JMP(lbl::CODE_808047, 0x808043); // falls through into $80:8047
}
