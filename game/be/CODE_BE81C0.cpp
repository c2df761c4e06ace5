// Sound command (second of three): queues the effect numbered by the byte after the
// command byte through Sound_QueueSFX_Far ($BF:FB09) and goes on stepping at
// the command's address + 2. The body is sound_command::queue_sound.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry and holds the yield barrier while it runs; its call
// pushes the kit's rule return address (entry + 3). The bytes below are
// reconstructed from the steps (the next label fixes their length).
//
// precision: effect
//
//   $BE:81C0  A6 82        LDX $82
//   $BE:81C2  B9 01 00     LDA $0001,Y
//   $BE:81C5  29 FF 00     AND #$00FF
//   $BE:81C8  22 09 FB BF  JSL $BF:FB09
//   $BE:81CC  C8           INY
//   $BE:81CD  C8           INY
//   $BE:81CE  4C F6 80     JMP $80F6
#include "recomp_labels.h"
#include "be/sound_command_steps.h"

int CODE_BE81C0_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE81C0_M0X0", 0xBE81C0, sound_command::queue_sound<lbl::Sound_QueueSFX_Far>);
}
