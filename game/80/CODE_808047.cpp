// Quiet console state before the power-on sequence: DB = PB, pad 1 steers,
// NMI and HDMA off with the joypad auto-read on, forced blank, entrance 0, no
// song playing, the byte-wide random seed; then the power-on sequence. Also
// the restart point of the display-off routine CODE_B89618.
//
//   $80:8047  PHK              4B           $80:8057  STA $2100        8D 00 21
//   $80:8048  PLB              AB           $80:805A  REP #$20         C2 20
//   $80:8049  STZ $44          64 44        $80:805C  STZ $3E          64 3E
//   $80:804B  SEP #$20         E2 20        $80:805E  JSL $B9:90E7     22 E7 90 B9
//   $80:804D  LDA #$01         A9 01        $80:8062  LDA #$AA55       A9 55 AA
//   $80:804F  STA $4200        8D 00 42     $80:8065  STA $38          85 38
//   $80:8052  STZ $420C        9C 0C 42     $80:8067  LDA #$3765       A9 65 37
//   $80:8055  LDA #$80         A9 80        $80:806A  STA $3A          85 3A
//                                           $80:806C  JMP $BA2C        4C 2C BA
#include "start_up_steps.h"

int CODE_808047_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808047_M0X0", 0x808047);
    int r = start_up::quiet_state<0x80>(cpu);
    if (r != kStartUpContinue) return r;
    KIT_JMP(lbl::CODE_80BA2C, 0x80806C); // JMP $BA2C
}
