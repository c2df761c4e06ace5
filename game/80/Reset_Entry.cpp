// The reset code as reached in bank $80 with 16-bit registers: native mode,
// interrupts off, D = 0, DB = 0, FastROM on, NMI off with the joypad
// auto-read on, S = $01FF, then on to the start routine at $80:A8D8 (which
// takes over the frame from before the TCS). The steps are in start_up_steps.h.
//
//   $80:8000  CLC              18           $80:800E  PLB              AB
//   $80:8001  XCE              FB           $80:800F  LDA #$01         A9 01
//   $80:8002  SEI              78           $80:8011  STA $420D        8D 0D 42
//   $80:8003  REP #$20         C2 20        $80:8014  STA $4200        8D 00 42
//   $80:8005  LDA #$0000       A9 00 00     $80:8017  REP #$30         C2 30
//   $80:8008  TCD              5B           $80:8019  LDA #$01FF       A9 FF 01
//   $80:8009  SEP #$20         E2 20        $80:801C  TCS              1B
//   $80:800B  LDA #$00         A9 00        $80:801D  JMP $A8D8        4C D8 A8
//   $80:800D  PHA              48
#include "start_up_steps.h"

int Reset_Entry_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Reset_Entry_M0X0", 0x808000);
    int r = start_up::reset_block<0x80>(cpu);
    if (r != kStartUpContinue) return r;
    KIT_JMP(lbl::CODE_80A8D8, 0x80801D); // JMP $A8D8: the frame from before the TCS is handed on
}
