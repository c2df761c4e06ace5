// Spawn-barrel release, placement: the new sprite (SpawnedSpriteSlot) goes
// to the barrel's position plus the offset entry of its direction code in
// the table at $B6:984B (read long, whatever DB the spawn left), sums modulo
// $10000; DP $4C keeps the new x. Leaves X = the new sprite, Y = the barrel.
//
// Bytes assembled from the routine's instructions.
//
// stated at: $B6:9904 RTS
//
// precision: instruction
//
//   $B6:98DB  A4 82        LDY $82
//   $B6:98DD  A6 86        LDX $86
//   $B6:98DF  B9 91 14     LDA $1491,Y
//   $B6:98E2  29 03 00     AND #$0003
//   $B6:98E5  0A           ASL A
//   $B6:98E6  0A           ASL A
//   $B6:98E7  AA           TAX
//   $B6:98E8  BF 4B 98 B6  LDA $B6:984B,X
//   $B6:98EC  18           CLC
//   $B6:98ED  79 19 0B     ADC $0B19,Y
//   $B6:98F0  85 4C        STA $4C
//   $B6:98F2  BF 4D 98 B6  LDA $B6:984D,X
//   $B6:98F6  18           CLC
//   $B6:98F7  79 C1 0B     ADC $0BC1,Y
//   $B6:98FA  A6 86        LDX $86
//   $B6:98FC  9D C1 0B     STA $0BC1,X
//   $B6:98FF  A5 4C        LDA $4C
//   $B6:9901  9D 19 0B     STA $0B19,X
//   $B6:9904  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B698DB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B698DB_M0X0", 0xB698DB);

    KIT_BLOCK(0xB698DB, kit_cycles(kW16, kW16, {0xA4, 0xA6, 0xB9, 0x29, 0x0A, 0x0A, 0xAA, 0xBF, 0x18, 0x79, 0x85, 0xBF, 0x18, 0x79, 0xA6, 0x9D, 0xA5, 0x9D, 0x60}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB698DB, 0x82))); // $B6:98DB  LDY $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB698DB, 0x86))); // $B6:98DD  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB698DB, 0x1491))); // $B6:98DF  LDA $1491,Y
    kit_and16<kNoFlags>(cpu, 0x0003);                                    // $B6:98E2  AND #$0003
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:98E5  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:98E6  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B6:98E7  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB6984B)));  // $B6:98E8  LDA $B6:984B,X
    kit_clc(cpu);                                                        // $B6:98EC  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB698DB, 0x0B19))); // $B6:98ED  ADC $0B19,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xB698DB, 0x4C), cpu->a);                // $B6:98F0  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB6984D)));  // $B6:98F2  LDA $B6:984D,X
    kit_clc(cpu);                                                        // $B6:98F6  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB698DB, 0x0BC1))); // $B6:98F7  ADC $0BC1,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB698DB, 0x86))); // $B6:98FA  LDX $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:98FC  STA $0BC1,X
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB698DB, 0x4C)));        // $B6:98FF  LDA $4C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:9901  STA $0B19,X
    KIT_RTS(0xB69904);                                                   // $B6:9904  RTS
}
