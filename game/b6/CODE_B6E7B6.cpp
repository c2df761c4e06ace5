// Spawn at the top of the view ($B6:E7B6, JSR): spawns the sprite of the init script $B5:9013
// (CODE_B5804C); on success its x = CameraX + $0080 (the middle of the view) and its y =
// YReference + $0010 - CameraY (16 pixels above the top edge), X = the new slot, A = the y stored
// and the carry that of the subtraction. On failure: carry set, A = 0, Y = $9013, nothing written.
// RTS.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:E7D9) fixes their length.
// free bytes: $B6:E7BF-$E7C0 LDX $86 direct page (shortest)
// free bytes: $B6:E7CB-$E7CC LDA $4A direct page (shortest)
//
// precision: reconstructed
//
//   $B6:E7B6  A0 13 90     LDY #$9013
//   $B6:E7B9  22 4C 80 B5  JSL $B5:804C
//   $B6:E7BD  B0 19        BCS $E7D8
//   $B6:E7BF  A6 86        LDX $86
//   $B6:E7C1  AD 8B 08     LDA $088B
//   $B6:E7C4  18           CLC
//   $B6:E7C5  69 80 00     ADC #$0080
//   $B6:E7C8  9D 19 0B     STA $0B19,X
//   $B6:E7CB  A5 4A        LDA $4A
//   $B6:E7CD  18           CLC
//   $B6:E7CE  69 10 00     ADC #$0010
//   $B6:E7D1  38           SEC
//   $B6:E7D2  ED 95 08     SBC $0895
//   $B6:E7D5  9D C1 0B     STA $0BC1,X
//   $B6:E7D8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E7B6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E7B6_M0X0", 0xB6E7B6);

    KIT_BLOCK(0xB6E7B6, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x9013);                                              // $B6:E7B6  LDY #$9013
    KIT_JSL(lbl::CODE_B5804C, 0xB6E7B9);                                 // $B6:E7B9  JSL $B5:804C

    KIT_BLOCK(0xB6E7BD, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6E7BD, cpu->flag_c)) goto block_E7D8;         // $B6:E7BD  BCS $E7D8

    KIT_BLOCK(0xB6E7BF, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0x18, 0x69, 0x9D, 0xA5, 0x18, 0x69, 0x38, 0xED, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E7BF, 0x86))); // $B6:E7BF  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $B6:E7C1  LDA $088B
    kit_clc(cpu);                                                        // $B6:E7C4  CLC
    kit_adc16<kNoFlags>(cpu, 0x0080);                                    // $B6:E7C5  ADC #$0080
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:E7C8  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E7BF, 0x4A))); // $B6:E7CB  LDA $4A
    kit_clc(cpu);                                                        // $B6:E7CD  CLC
    kit_adc16<kNoFlags>(cpu, 0x0010);                                    // $B6:E7CE  ADC #$0010
    kit_sec(cpu);                                                        // $B6:E7D1  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));                 // $B6:E7D2  SBC $0895
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:E7D5  STA $0BC1,X

block_E7D8:
    KIT_BLOCK(0xB6E7D8, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6E7D8);                                                   // $B6:E7D8  RTS
}
