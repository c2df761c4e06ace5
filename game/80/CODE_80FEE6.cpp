// Glyph cell writer of the number line: glyph g (low byte of Y) as four
// tilemap entries at TextVramAddress P: P and P + 1 get $50 + 4g and
// $51 + 4g, P + $20 and P + $21 get $52 + 4g and $53 + 4g (low bytes only,
// 8-bit arithmetic); byte $4C keeps g; TextVramAddress + 2. X and Y
// unchanged.
//
// Bytes reconstructed from the routine's steps; the return address fixes the
// instruction lengths.
//
// precision: instruction
//
//   $80:FEE6  A5 6C        LDA $6C
//   $80:FEE8  8D 16 21     STA $2116
//   $80:FEEB  E2 20        SEP #$20
//   $80:FEED  98           TYA
//   $80:FEEE  85 4C        STA $4C
//   $80:FEF0  0A           ASL A
//   $80:FEF1  0A           ASL A
//   $80:FEF2  18           CLC
//   $80:FEF3  69 50        ADC #$50
//   $80:FEF5  8D 18 21     STA $2118
//   $80:FEF8  1A           INC A
//   $80:FEF9  8D 18 21     STA $2118
//   $80:FEFC  C2 20        REP #$20
//   $80:FEFE  A5 6C        LDA $6C
//   $80:FF00  18           CLC
//   $80:FF01  69 20 00     ADC #$0020
//   $80:FF04  8D 16 21     STA $2116
//   $80:FF07  E2 20        SEP #$20
//   $80:FF09  A5 4C        LDA $4C
//   $80:FF0B  0A           ASL A
//   $80:FF0C  0A           ASL A
//   $80:FF0D  18           CLC
//   $80:FF0E  69 52        ADC #$52
//   $80:FF10  8D 18 21     STA $2118
//   $80:FF13  1A           INC A
//   $80:FF14  8D 18 21     STA $2118
//   $80:FF17  C2 20        REP #$20
//   $80:FF19  E6 6C        INC $6C
//   $80:FF1B  E6 6C        INC $6C
//   $80:FF1D  60           RTS
#include "glyph_cell.h"

int CODE_80FEE6_M0X0(RecompCpu* cpu) { return glyph_cell::draw(cpu, "CODE_80FEE6_M0X0", 0x80FEE6); }
