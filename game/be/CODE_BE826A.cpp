// Timed frame command with the mount's words (8 bytes: the command byte,
// duration byte, frame word, mount word for $13E9, mount word for $145D): a
// shown frame also sets the mount's words $13E9 and $145D; the mount's
// display frame and rate are left alone. The body is
// timed_frame::timed_frame (n = 8).
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry and holds the yield barrier while it runs. No bytes are
// listed: the instructions the steps name come to 63 bytes, two fewer than
// the 65 up to the next label, so their layout is not known.
//
// precision: effect
#include "recomp_labels.h"
#include "be/timed_frame_steps.h"

int CODE_BE826A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE826A_M0X0", 0xBE826A,
                          timed_frame::timed_frame<8, timed_frame::MountWrites::kWords>);
}
