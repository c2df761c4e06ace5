// WRAM bank $7F cleared: one DMA of 65,536 bytes of the fixed ROM byte at
// the address $80:A911 to WMDATA from $7F:0000 (the steps are in
// CODE_80A912.h). The
// bytes are reconstructed from the routine's steps.
//
// precision: instruction
//
//   $80:A912  C2 20        REP #$20
//   $80:A914  A9 11 A9     LDA #$A911
//   $80:A917  8D 02 43     STA $4302
//   $80:A91A  A9 80 00     LDA #$0080
//   $80:A91D  8D 04 43     STA $4304
//   $80:A920  9C 05 43     STZ $4305
//   $80:A923  9C 81 21     STZ $2181
//   $80:A926  E2 20        SEP #$20
//   $80:A928  A9 01        LDA #$01
//   $80:A92A  8D 83 21     STA $2183
//   $80:A92D  A9 80        LDA #$80
//   $80:A92F  8D 01 43     STA $4301
//   $80:A932  A9 08        LDA #$08
//   $80:A934  8D 00 43     STA $4300
//   $80:A937  A9 01        LDA #$01
//   $80:A939  8D 0B 42     STA $420B
//   $80:A93C  C2 20        REP #$20
//   $80:A93E  60           RTS
#include "CODE_80A912.h"

int CODE_80A912_M0X0(RecompCpu* cpu) { return CODE_80A912_ns::wram_7f_clear_body<0x80>(cpu, "CODE_80A912_M0X0"); }
