// Script command "sound" (two bytes: command, effect number): requests the
// effect through `Sound_QueueSFX_Far` (command word $05nn; the entry keeps X,
// Y and DB), then stepping goes on after the command in this step.
//
// Described by its steps, without block addresses: its body is the sound
// commands' shared one (script_sound_command.h). The bytes below are
// reconstructed from the steps for the interpreter's runs; the labels fix
// their lengths.
//
// precision: effect
//
//   $81:D9A3  A6 82        LDX $82
//   $81:D9A5  C8           INY
//   $81:D9A6  B9 00 00     LDA $0000,Y
//   $81:D9A9  29 FF 00     AND #$00FF
//   $81:D9AC  22 09 FB BF  JSL $BF:FB09
//   $81:D9B0  C8           INY
//   $81:D9B1  4C F9 D8     JMP $D8F9
#include "script_sound_command.h"

int CODE_81D9A3_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_81D9A3_M0X0", 0x81D9A3, script_sound_command<lbl::Sound_QueueSFX_Far>);
}
