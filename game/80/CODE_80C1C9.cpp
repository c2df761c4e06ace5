// Screen start: records the screen's frame routine (A, an address in bank
// $80) in FrameRoutinePointer, clears a pending NMI flag, waits until RDNMI
// reads clear, enables the NMI, the H/V IRQs and the joypad auto-read, and
// waits for the interrupt. Entered by a tail jump from a screen set-up.
//
// Bytes reconstructed from the routine's steps; the known block, call and
// routine addresses fix the instruction lengths.
//
// precision: instruction
//
//   $80:C1C9  85 1C        STA $1C
//   $80:C1CB  E2 20        SEP #$20
//   $80:C1CD  AD 10 42     LDA $4210
//   $80:C1D0  AD 10 42     LDA $4210
//   $80:C1D3  29 80        AND #$80
//   $80:C1D5  D0 F9        BNE $C1D0
//   $80:C1D7  E2 20        SEP #$20
//   $80:C1D9  A9 B1        LDA #$B1
//   $80:C1DB  8D 00 42     STA $4200
//   $80:C1DE  9C 16 40     STZ $4016
//   $80:C1E1  CB           WAI
#include "start_up_steps.h"

int CODE_80C1C9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C1C9_M0X0", 0x80C1C9);
    return start_up::screen_start<0x80>(cpu);
}
