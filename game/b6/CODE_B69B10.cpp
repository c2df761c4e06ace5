// Snowflake sway step: adds A, a signed 8.8 step (the N flag is its sign, as the caller's table
// lookup left it), to the flake's x:fraction pair, through the sign-extension pads: a negative
// step goes to DP $21-$22 and the words at DP $20 and $22 are added, any other to DP $25-$26 with
// DP $24 and $26. Returns X = CurrentSpriteSlot and A = the new x.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9B3E) fixes their length.
// free bytes: $B6:9B12-$9B13 LDX $82 direct page (shortest)
// free bytes: $B6:9B14-$9B15 STA $21 direct page (shortest)
// free bytes: $B6:9B1A-$9B1B ADC $20 direct page (shortest)
// free bytes: $B6:9B22-$9B23 ADC $22 direct page (shortest)
// free bytes: $B6:9B28-$9B29 LDX $82 direct page (shortest)
// free bytes: $B6:9B2A-$9B2B STA $25 direct page (shortest)
// free bytes: $B6:9B30-$9B31 ADC $24 direct page (shortest)
// free bytes: $B6:9B38-$9B39 ADC $26 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:9B10  10 16        BPL $9B28
//   $B6:9B12  A6 82        LDX $82
//   $B6:9B14  85 21        STA $21
//   $B6:9B16  BD B9 0D     LDA $0DB9,X
//   $B6:9B19  18           CLC
//   $B6:9B1A  65 20        ADC $20
//   $B6:9B1C  9D B9 0D     STA $0DB9,X
//   $B6:9B1F  BD 19 0B     LDA $0B19,X
//   $B6:9B22  65 22        ADC $22
//   $B6:9B24  9D 19 0B     STA $0B19,X
//   $B6:9B27  60           RTS
//   $B6:9B28  A6 82        LDX $82
//   $B6:9B2A  85 25        STA $25
//   $B6:9B2C  BD B9 0D     LDA $0DB9,X
//   $B6:9B2F  18           CLC
//   $B6:9B30  65 24        ADC $24
//   $B6:9B32  9D B9 0D     STA $0DB9,X
//   $B6:9B35  BD 19 0B     LDA $0B19,X
//   $B6:9B38  65 26        ADC $26
//   $B6:9B3A  9D 19 0B     STA $0B19,X
//   $B6:9B3D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69B10_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69B10_M0X0", 0xB69B10);

    KIT_BLOCK(0xB69B10, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xB69B10, !cpu->flag_n)) goto block_9B28;        // $B6:9B10  BPL $9B28

    KIT_BLOCK(0xB69B12, kit_cycles(kW16, kW16, {0xA6, 0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69B12, 0x82))); // $B6:9B12  LDX $82
    kit_wr16(cpu, kit_dp_c(cpu, 0xB69B12, 0x21), cpu->a);                // $B6:9B14  STA $21
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69B12, 0x0DB9))); // $B6:9B16  LDA $0DB9,X
    kit_clc(cpu);                                                        // $B6:9B19  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69B12, 0x20))); // $B6:9B1A  ADC $20
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), cpu->a);                       // $B6:9B1C  STA $0DB9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69B12, 0x0B19))); // $B6:9B1F  LDA $0B19,X
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69B12, 0x22)));        // $B6:9B22  ADC $22
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:9B24  STA $0B19,X
    KIT_RTS(0xB69B27);                                                   // $B6:9B27  RTS

block_9B28:
    KIT_BLOCK(0xB69B28, kit_cycles(kW16, kW16, {0xA6, 0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69B28, 0x82))); // $B6:9B28  LDX $82
    kit_wr16(cpu, kit_dp_c(cpu, 0xB69B28, 0x25), cpu->a);                // $B6:9B2A  STA $25
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69B28, 0x0DB9))); // $B6:9B2C  LDA $0DB9,X
    kit_clc(cpu);                                                        // $B6:9B2F  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69B28, 0x24))); // $B6:9B30  ADC $24
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), cpu->a);                       // $B6:9B32  STA $0DB9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69B28, 0x0B19))); // $B6:9B35  LDA $0B19,X
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69B28, 0x26)));        // $B6:9B38  ADC $26
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:9B3A  STA $0B19,X
    KIT_RTS(0xB69B3D);                                                   // $B6:9B3D  RTS
}
