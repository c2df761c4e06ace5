// Script command "sound" (two bytes: command, effect number): requests the
// effect through `Sound_QueueSFX_Alt_Far` (command word $04nn; the entry keeps X,
// Y and DB), then stepping goes on after the command in this step.
//
// Described by its steps, without block addresses: its body is the sound
// commands' shared one (script_sound_command.h). The bytes below are
// reconstructed from the steps for the interpreter's runs; the labels fix
// their lengths.
//
// precision: effect
//
//   $81:D992  A6 82        LDX $82
//   $81:D994  C8           INY
//   $81:D995  B9 00 00     LDA $0000,Y
//   $81:D998  29 FF 00     AND #$00FF
//   $81:D99B  22 F6 FA BF  JSL $BF:FAF6
//   $81:D99F  C8           INY
//   $81:D9A0  4C F9 D8     JMP $D8F9
#include "script_sound_command.h"

int CODE_81D992_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_81D992_M0X0", 0x81D992, script_sound_command<lbl::Sound_QueueSFX_Alt_Far>);
}
