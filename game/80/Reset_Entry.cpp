// The reset code as reached in bank $80 with 16-bit registers: native mode,
// interrupts off, D = 0, DB = 0, FastROM on, NMI off with the joypad
// auto-read on, S = $01FF, then on to the start routine at $80:A8D8 (which
// takes over the frame from before the TCS). The steps are in start_up_steps.h.
//
// precision: instruction
//
//   $80:8000  18           CLC
//   $80:8001  FB           XCE
//   $80:8002  78           SEI
//   $80:8003  C2 20        REP #$20
//   $80:8005  A9 00 00     LDA #$0000
//   $80:8008  5B           TCD
//   $80:8009  E2 20        SEP #$20
//   $80:800B  A9 00        LDA #$00
//   $80:800D  48           PHA
//   $80:800E  AB           PLB
//   $80:800F  A9 01        LDA #$01
//   $80:8011  8D 0D 42     STA $420D
//   $80:8014  8D 00 42     STA $4200
//   $80:8017  C2 30        REP #$30
//   $80:8019  A9 FF 01     LDA #$01FF
//   $80:801C  1B           TCS
//   $80:801D  4C D8 A8     JMP $A8D8
#include "start_up_steps.h"

int Reset_Entry_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Reset_Entry_M0X0", 0x808000);
    int r = start_up::reset_block<0x80>(cpu);
    if (r != start_up::kStartUpContinue) return r;
    KIT_JMP(lbl::CODE_80A8D8, 0x80801D); // JMP $A8D8: the frame from before the TCS is handed on
}
