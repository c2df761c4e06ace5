// Sound command (first of three): queues the effect numbered by the byte after the
// command byte through Sound_QueueSFX_Alt_Far ($BF:FAF6) and goes on stepping at
// the command's address + 2. The body is sound_command::queue_sound.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry and holds the yield barrier while it runs; its call
// pushes the kit's rule return address (entry + 3). The bytes below are
// reconstructed from the steps (the next label fixes their length).
//
// precision: effect
//
//   $BE:81AF  A6 82        LDX $82
//   $BE:81B1  B9 01 00     LDA $0001,Y
//   $BE:81B4  29 FF 00     AND #$00FF
//   $BE:81B7  22 F6 FA BF  JSL $BF:FAF6
//   $BE:81BB  C8           INY
//   $BE:81BC  C8           INY
//   $BE:81BD  4C F6 80     JMP $80F6
#include "recomp_labels.h"
#include "be/sound_command_steps.h"

int CODE_BE81AF_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE81AF_M0X0", 0xBE81AF, sound_command::queue_sound<lbl::Sound_QueueSFX_Alt_Far>);
}
