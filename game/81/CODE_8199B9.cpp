// Writes the 17 fixed entries of SpritePaletteEffectBuffer: $6318 to the
// fifteen greys, $7FFF to $7F:3549 and $001F to $7F:332B, in the order of the
// table of fixed entries. Returns A = $001F.
//
// Bytes reconstructed from the routine's steps; its block addresses and counts
// fix every instruction length and cycle.
//
// free bytes: none
// extent: $81:99B9-$9A06, the routine's stated addresses, up to the next label CODE_819A07
// stated at: $81:99B9 block
// stated at: $81:9A06 RTS
//
// precision: reconstructed
//
//   $81:99B9  A9 18 63     LDA #$6318              // cycles 117
//   $81:99BC  8F 63 2A 7F  STA $7F:2A63
//   $81:99C0  8F EB 29 7F  STA $7F:29EB
//   $81:99C4  8F E5 2F 7F  STA $7F:2FE5
//   $81:99C8  8F 8B 2F 7F  STA $7F:2F8B
//   $81:99CC  8F 33 2D 7F  STA $7F:2D33
//   $81:99D0  8F CD 29 7F  STA $7F:29CD
//   $81:99D4  8F DB 2A 7F  STA $7F:2ADB
//   $81:99D8  8F F9 2A 7F  STA $7F:2AF9
//   $81:99DC  8F 17 2B 7F  STA $7F:2B17
//   $81:99E0  8F 53 2B 7F  STA $7F:2B53
//   $81:99E4  8F 6F 2D 7F  STA $7F:2D6F
//   $81:99E8  8F 9D 2C 7F  STA $7F:2C9D
//   $81:99EC  8F 21 30 7F  STA $7F:3021
//   $81:99F0  8F 4B 33 7F  STA $7F:334B
//   $81:99F4  8F 87 33 7F  STA $7F:3387
//   $81:99F8  A9 FF 7F     LDA #$7FFF
//   $81:99FB  8F 49 35 7F  STA $7F:3549
//   $81:99FF  A9 1F 00     LDA #$001F
//   $81:9A02  8F 2B 33 7F  STA $7F:332B
//   $81:9A06  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8199B9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8199B9_M0X0", 0x8199B9);

    KIT_BLOCK(0x8199B9, kit_cycles(kW16, kW16, {0xA9, 0x8F, 0x8F, 0x8F, 0x8F, 0x8F, 0x8F, 0x8F, 0x8F, 0x8F, 0x8F, 0x8F, 0x8F, 0x8F, 0x8F, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x6318);               // $81:99B9  LDA #$6318
    kit_wr16(cpu, kit_long(cpu, 0x7F2A63), cpu->a); // $81:99BC  STA $7F:2A63
    kit_wr16(cpu, kit_long(cpu, 0x7F29EB), cpu->a); // $81:99C0  STA $7F:29EB
    kit_wr16(cpu, kit_long(cpu, 0x7F2FE5), cpu->a); // $81:99C4  STA $7F:2FE5
    kit_wr16(cpu, kit_long(cpu, 0x7F2F8B), cpu->a); // $81:99C8  STA $7F:2F8B
    kit_wr16(cpu, kit_long(cpu, 0x7F2D33), cpu->a); // $81:99CC  STA $7F:2D33
    kit_wr16(cpu, kit_long(cpu, 0x7F29CD), cpu->a); // $81:99D0  STA $7F:29CD
    kit_wr16(cpu, kit_long(cpu, 0x7F2ADB), cpu->a); // $81:99D4  STA $7F:2ADB
    kit_wr16(cpu, kit_long(cpu, 0x7F2AF9), cpu->a); // $81:99D8  STA $7F:2AF9
    kit_wr16(cpu, kit_long(cpu, 0x7F2B17), cpu->a); // $81:99DC  STA $7F:2B17
    kit_wr16(cpu, kit_long(cpu, 0x7F2B53), cpu->a); // $81:99E0  STA $7F:2B53
    kit_wr16(cpu, kit_long(cpu, 0x7F2D6F), cpu->a); // $81:99E4  STA $7F:2D6F
    kit_wr16(cpu, kit_long(cpu, 0x7F2C9D), cpu->a); // $81:99E8  STA $7F:2C9D
    kit_wr16(cpu, kit_long(cpu, 0x7F3021), cpu->a); // $81:99EC  STA $7F:3021
    kit_wr16(cpu, kit_long(cpu, 0x7F334B), cpu->a); // $81:99F0  STA $7F:334B
    kit_wr16(cpu, kit_long(cpu, 0x7F3387), cpu->a); // $81:99F4  STA $7F:3387
    kit_lda16<kNoFlags>(cpu, 0x7FFF);               // $81:99F8  LDA #$7FFF
    kit_wr16(cpu, kit_long(cpu, 0x7F3549), cpu->a); // $81:99FB  STA $7F:3549
    kit_lda16(cpu, 0x001F);                         // $81:99FF  LDA #$001F
    kit_wr16(cpu, kit_long(cpu, 0x7F332B), cpu->a); // $81:9A02  STA $7F:332B
    KIT_RTS(0x819A06);                              // $81:9A06  RTS
}
