// Timed frame command with the mount's frame and words (10 bytes: the
// command byte, duration byte, frame word, mount frame word, mount word for
// $13E9, mount word for $145D): a shown frame also sets the mount's display
// frame, its words $13E9 and $145D, and its animation rate to 0. The body
// is timed_frame::timed_frame (n = 10).
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry and holds the yield barrier while it runs. No bytes are
// listed: the instructions the steps name come to 72 bytes, four fewer than
// the 76 up to the next label, so their layout is not known.
//
// precision: effect
#include "recomp_labels.h"
#include "be/timed_frame_steps.h"

int CODE_BE821E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE821E_M0X0", 0xBE821E,
                          timed_frame::timed_frame<10, timed_frame::MountWrites::kFrameAndWords>);
}
