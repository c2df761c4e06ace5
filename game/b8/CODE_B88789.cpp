// One lives digit as two 8 x 8 OAM entries at OamWritePointer (in bank DB):
// word P+2 = (digit + $66) OR DP $4E (tile and attribute byte), word P+6 =
// that OR $10 (the tile 8 lines lower), word P+0 = X OR DP $4C (x and top
// line), word P+4 = that + $0800 (the line 8 lower, wrapping in its byte);
// OamWritePointer += 8. Returns A = the new pointer, Y = the old one, X
// kept. The pointer is not tested against the end of the shadow (the
// caller runs early in the frame's filling).
//
// Bytes reconstructed from the routine's steps; they end with the RTS, the
// rest of the space before CODE_B891AF holding other code and data.
// free bytes: $B8:8789-$87A6 the four words stored through Y = OamWritePointer, absolute indexed (shortest)
//
// precision: reconstructed
//
//   $B8:8789  A4 8E        LDY $8E
//   $B8:878B  18           CLC
//   $B8:878C  69 66 00     ADC #$0066
//   $B8:878F  05 4E        ORA $4E
//   $B8:8791  99 02 00     STA $0002,Y
//   $B8:8794  09 10 00     ORA #$0010
//   $B8:8797  99 06 00     STA $0006,Y
//   $B8:879A  8A           TXA
//   $B8:879B  05 4C        ORA $4C
//   $B8:879D  99 00 00     STA $0000,Y
//   $B8:87A0  18           CLC
//   $B8:87A1  69 00 08     ADC #$0800
//   $B8:87A4  99 04 00     STA $0004,Y
//   $B8:87A7  98           TYA
//   $B8:87A8  18           CLC
//   $B8:87A9  69 08 00     ADC #$0008
//   $B8:87AC  85 8E        STA $8E
//   $B8:87AE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B88789_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B88789_M0X0", 0xB88789);

    KIT_BLOCK(0xB88789, kit_cycles(kW16, kW16, {0xA4, 0x18, 0x69, 0x05, 0x99, 0x09, 0x99, 0x8A, 0x05, 0x99, 0x18, 0x69, 0x99, 0x98, 0x18, 0x69, 0x85, 0x60}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88789, 0x8E))); // $B8:8789  LDY $8E
    kit_clc(cpu);                                                        // $B8:878B  CLC
    kit_adc16<kNoFlags>(cpu, 0x0066);                                    // $B8:878C  ADC #$0066
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88789, 0x4E))); // $B8:878F  ORA $4E
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                       // $B8:8791  STA $0002,Y
    kit_ora16<kNoFlags>(cpu, 0x0010);                                    // $B8:8794  ORA #$0010
    kit_wr16(cpu, kit_abs_y(cpu, 0x0006), cpu->a);                       // $B8:8797  STA $0006,Y
    kit_txa16<kNoFlags>(cpu);                                            // $B8:879A  TXA
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88789, 0x4C))); // $B8:879B  ORA $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $B8:879D  STA $0000,Y
    kit_clc(cpu);                                                        // $B8:87A0  CLC
    kit_adc16<kNoFlags>(cpu, 0x0800);                                    // $B8:87A1  ADC #$0800
    kit_wr16(cpu, kit_abs_y(cpu, 0x0004), cpu->a);                       // $B8:87A4  STA $0004,Y
    kit_tya16<kNoFlags>(cpu);                                            // $B8:87A7  TYA
    kit_clc(cpu);                                                        // $B8:87A8  CLC
    kit_adc16(cpu, 0x0008);                                              // $B8:87A9  ADC #$0008
    kit_wr16(cpu, kit_dp_c(cpu, 0xB88789, 0x8E), cpu->a);                // $B8:87AC  STA $8E
    KIT_RTS(0xB887AE);                                                   // $B8:87AE  RTS
}
