// First sound start: on the first call after power-on (SoundStartedFlag 0)
// marks the sound started and sends the sound data block at $8A:B245 to the
// sound CPU; every later call returns at once.
//
//   $80:C239  LDA $0525        AD 25 05
//   $80:C23C  BNE $C245        D0 07
//   $80:C23E  INC $0525        EE 25 05
//   $80:C241  JSL $8A:B3F1     22 F1 B3 8A
//   $80:C245  RTL              6B
#include "recomp_labels.h"
#include "wram_names.h"

int CODE_80C239_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C239_M0X0", 0x80C239);

    KIT_BLOCK(0x80C239, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::SoundStartedFlag))); // LDA $0525
    if (!cpu->flag_z) {                                                  // BNE $C245
        kit_charge_branch(cpu, 0x80C239);
        goto block_C245;
    }

    KIT_BLOCK(0x80C23E, kit_cycles(kW16, kW16, {0xEE, 0x22}));
    kit_inc16(cpu, kit_abs(cpu, wram::SoundStartedFlag)); // INC $0525
    KIT_JSL(lbl::CODE_8AB3F1, 0x80C241);                  // JSL $8A:B3F1

block_C245:
    KIT_BLOCK(0x80C245, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x80C245); // RTL
}
