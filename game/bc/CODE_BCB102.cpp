// Start of a frame of sprite output: the 16 words of the OAM high table
// $0400-$041E = 0 (through the entry data bank, ascending), the data bank =
// $BC, OamWritePointer = A = $0200. X and Y kept. RTS.
//
// The bytes are reconstructed from the routine's steps; they end 286 bytes
// before the next label ($BC:B258), which stay unlisted.
// free bytes: $BC:B102-$B139 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B102  9C 00 04     STZ $0400
//   $BC:B105  9C 02 04     STZ $0402
//   $BC:B108  9C 04 04     STZ $0404
//   $BC:B10B  9C 06 04     STZ $0406
//   $BC:B10E  9C 08 04     STZ $0408
//   $BC:B111  9C 0A 04     STZ $040A
//   $BC:B114  9C 0C 04     STZ $040C
//   $BC:B117  9C 0E 04     STZ $040E
//   $BC:B11A  9C 10 04     STZ $0410
//   $BC:B11D  9C 12 04     STZ $0412
//   $BC:B120  9C 14 04     STZ $0414
//   $BC:B123  9C 16 04     STZ $0416
//   $BC:B126  9C 18 04     STZ $0418
//   $BC:B129  9C 1A 04     STZ $041A
//   $BC:B12C  9C 1C 04     STZ $041C
//   $BC:B12F  9C 1E 04     STZ $041E
//   $BC:B132  4B           PHK
//   $BC:B133  AB           PLB
//   $BC:B134  A9 00 02     LDA #$0200
//   $BC:B137  85 8E        STA $8E
//   $BC:B139  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB102_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB102_M0X0", 0xBCB102);

    KIT_BLOCK(0xBCB102, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x4B, 0xAB, 0xA9, 0x85, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x0400), 0);               // $BC:B102  STZ $0400
    kit_wr16(cpu, kit_abs(cpu, 0x0402), 0);               // $BC:B105  STZ $0402
    kit_wr16(cpu, kit_abs(cpu, 0x0404), 0);               // $BC:B108  STZ $0404
    kit_wr16(cpu, kit_abs(cpu, 0x0406), 0);               // $BC:B10B  STZ $0406
    kit_wr16(cpu, kit_abs(cpu, 0x0408), 0);               // $BC:B10E  STZ $0408
    kit_wr16(cpu, kit_abs(cpu, 0x040A), 0);               // $BC:B111  STZ $040A
    kit_wr16(cpu, kit_abs(cpu, 0x040C), 0);               // $BC:B114  STZ $040C
    kit_wr16(cpu, kit_abs(cpu, 0x040E), 0);               // $BC:B117  STZ $040E
    kit_wr16(cpu, kit_abs(cpu, 0x0410), 0);               // $BC:B11A  STZ $0410
    kit_wr16(cpu, kit_abs(cpu, 0x0412), 0);               // $BC:B11D  STZ $0412
    kit_wr16(cpu, kit_abs(cpu, 0x0414), 0);               // $BC:B120  STZ $0414
    kit_wr16(cpu, kit_abs(cpu, 0x0416), 0);               // $BC:B123  STZ $0416
    kit_wr16(cpu, kit_abs(cpu, 0x0418), 0);               // $BC:B126  STZ $0418
    kit_wr16(cpu, kit_abs(cpu, 0x041A), 0);               // $BC:B129  STZ $041A
    kit_wr16(cpu, kit_abs(cpu, 0x041C), 0);               // $BC:B12C  STZ $041C
    kit_wr16(cpu, kit_abs(cpu, 0x041E), 0);               // $BC:B12F  STZ $041E
    kit_phk(cpu);                                         // $BC:B132  PHK
    kit_plb<kNoFlags>(cpu);                               // $BC:B133  PLB
    kit_lda16(cpu, 0x0200);                               // $BC:B134  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB102, 0x8E), cpu->a); // $BC:B137  STA $8E
    KIT_RTS(0xBCB139);                                    // $BC:B139  RTS
}
