// 2 KB VRAM clear by DMA (the steps are in CODE_80C1E4.h).
//
// precision: instruction
//
//   $80:C1E4  8D 16 21     STA $2116
//   $80:C1E7  A9 F1 C1     LDA #$C1F1
//   $80:C1EA  8D 02 43     STA $4302
//   $80:C1ED  8D 08 43     STA $4308
//   $80:C1F0  A9 00 08     LDA #$0800
//   $80:C1F3  8D 05 43     STA $4305
//   $80:C1F6  A9 09 18     LDA #$1809
//   $80:C1F9  8D 00 43     STA $4300
//   $80:C1FC  E2 20        SEP #$20
//   $80:C1FE  9C 04 43     STZ $4304
//   $80:C201  A9 01        LDA #$01
//   $80:C203  8D 0B 42     STA $420B
//   $80:C206  C2 20        REP #$20
//   $80:C208  60           RTS
#include "CODE_80C1E4.h"

int CODE_80C1E4_M0X0(RecompCpu* cpu) { return CODE_80C1E4_ns::vram_block_clear_body<0x80>(cpu, "CODE_80C1E4_M0X0"); }
