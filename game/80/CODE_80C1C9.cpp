// Screen start: records the screen's frame routine (A, an address in bank
// $80) in FrameRoutinePointer, clears a pending NMI flag, waits until RDNMI
// reads clear, enables the NMI, the H/V IRQs and the joypad auto-read, and
// waits for the interrupt. Entered by a tail jump from a screen set-up.
//
//   $80:C1C9  STA $1C          85 1C
//   $80:C1CB  SEP #$20         E2 20
//   $80:C1CD  LDA $4210        AD 10 42
//   $80:C1D0  LDA $4210        AD 10 42
//   $80:C1D3  AND #$80         29 80
//   $80:C1D5  BNE $C1D0        D0 F9
//   $80:C1D7  SEP #$20         E2 20
//   $80:C1D9  LDA #$B1         A9 B1
//   $80:C1DB  STA $4200        8D 00 42
//   $80:C1DE  STZ $4016        9C 16 40
//   $80:C1E1  WAI              CB
#include "start_up_steps.h"

int CODE_80C1C9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C1C9_M0X0", 0x80C1C9);
    return start_up::screen_start<0x80>(cpu);
}
