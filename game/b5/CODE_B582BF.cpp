// Init-script command: place the new sprite at an offset (W1, W2) from the
// spawner, converted to screen coordinates: x = swap(spawner x + dx - camera x),
// y = swap(YReference - (spawner y + dy) - camera y), the offsets negated when
// the spawner is flipped on their axis. Copies attribute bits 15-9.
//
// Bytes assembled from the command's steps; they fit its block addresses.
//
// free bytes: $B5:82C6 $B5:82E2 $B5:8303 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B5:82DA $B5:82FD $B5:8305 $86 direct page, not absolute $0086 (shortest)
// free bytes: $B5:82F6 $4A direct page, not absolute $004A (shortest)
// stated at: $B5:82BF block
// stated at: $B5:82CD block
// stated at: $B5:82D1 block
// stated at: $B5:82E9 block
// stated at: $B5:82ED block
//
// precision: reconstructed
//
//   $B5:82BF  A9 00 00     LDA #$0000
//   $B5:82C2  5B           TCD
//   $B5:82C3  B9 02 00     LDA $0002,Y
//   $B5:82C6  A6 82        LDX $82
//   $B5:82C8  3C 69 0C     BIT $0C69,X
//   $B5:82CB  50 04        BVC $82D1
//   $B5:82CD  49 FF FF     EOR #$FFFF
//   $B5:82D0  1A           INC A
//   $B5:82D1  18           CLC
//   $B5:82D2  7D 19 0B     ADC $0B19,X
//   $B5:82D5  38           SEC
//   $B5:82D6  ED 8B 08     SBC $088B
//   $B5:82D9  EB           XBA
//   $B5:82DA  A6 86        LDX $86
//   $B5:82DC  9D 19 0B     STA $0B19,X
//   $B5:82DF  B9 04 00     LDA $0004,Y
//   $B5:82E2  A6 82        LDX $82
//   $B5:82E4  3C 69 0C     BIT $0C69,X
//   $B5:82E7  10 04        BPL $82ED
//   $B5:82E9  49 FF FF     EOR #$FFFF
//   $B5:82EC  1A           INC A
//   $B5:82ED  18           CLC
//   $B5:82EE  7D C1 0B     ADC $0BC1,X
//   $B5:82F1  49 FF FF     EOR #$FFFF
//   $B5:82F4  1A           INC A
//   $B5:82F5  18           CLC
//   $B5:82F6  65 4A        ADC $4A
//   $B5:82F8  38           SEC
//   $B5:82F9  ED 95 08     SBC $0895
//   $B5:82FC  EB           XBA
//   $B5:82FD  A6 86        LDX $86
//   $B5:82FF  9D C1 0B     STA $0BC1,X
//   $B5:8302  5A           PHY
//   $B5:8303  A4 82        LDY $82
//   $B5:8305  A6 86        LDX $86
//   $B5:8307  B9 69 0C     LDA $0C69,Y
//   $B5:830A  5D 69 0C     EOR $0C69,X
//   $B5:830D  29 00 FE     AND #$FE00
//   $B5:8310  5D 69 0C     EOR $0C69,X
//   $B5:8313  9D 69 0C     STA $0C69,X
//   $B5:8316  7A           PLY
//   $B5:8317  C8           INY
//   $B5:8318  C8           INY
//   $B5:8319  4C 6A 80     JMP $806A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B582BF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B582BF_M0X0", 0xB582BF);

    KIT_BLOCK(0xB582BF, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0xB9, 0xA6, 0x3C, 0x50}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B5:82BF  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $B5:82C2  TCD
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB582BF, 0x0002))); // $B5:82C3  LDA $0002,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB582BF, 0x82))); // $B5:82C6  LDX $82
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB582BF, 0x0C69))); // $B5:82C8  BIT $0C69,X
    if (kit_branch(cpu, 0xB582BF, !cpu->flag_v)) goto block_82D1;        // $B5:82CB  BVC $82D1

    KIT_BLOCK(0xB582CD, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B5:82CD  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B5:82D0  INC A

block_82D1:
    KIT_BLOCK(0xB582D1, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x38, 0xED, 0xEB, 0xA6, 0x9D, 0xB9, 0xA6, 0x3C, 0x10}));
    kit_clc(cpu);                                                        // $B5:82D1  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB582D1, 0x0B19))); // $B5:82D2  ADC $0B19,X
    kit_sec(cpu);                                                        // $B5:82D5  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $B5:82D6  SBC $088B
    kit_xba<kNoFlags>(cpu);                                              // $B5:82D9  XBA
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB582D1, 0x86))); // $B5:82DA  LDX $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B5:82DC  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB582D1, 0x0004))); // $B5:82DF  LDA $0004,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB582D1, 0x82))); // $B5:82E2  LDX $82
    kit_bit16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB582D1, 0x0C69))); // $B5:82E4  BIT $0C69,X
    if (kit_branch(cpu, 0xB582D1, !cpu->flag_n)) goto block_82ED;        // $B5:82E7  BPL $82ED

    KIT_BLOCK(0xB582E9, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B5:82E9  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B5:82EC  INC A

block_82ED:
    KIT_BLOCK(0xB582ED, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x49, 0x1A, 0x18, 0x65, 0x38, 0xED, 0xEB, 0xA6, 0x9D, 0x5A, 0xA4, 0xA6, 0xB9, 0x5D, 0x29, 0x5D, 0x9D, 0x7A, 0xC8, 0xC8, 0x4C}));
    kit_clc(cpu);                                                        // $B5:82ED  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB582ED, 0x0BC1))); // $B5:82EE  ADC $0BC1,X
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B5:82F1  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B5:82F4  INC A
    kit_clc(cpu);                                                        // $B5:82F5  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB582ED, 0x4A))); // $B5:82F6  ADC $4A
    kit_sec(cpu);                                                        // $B5:82F8  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $B5:82F9  SBC $0895
    kit_xba<kNoFlags>(cpu);                                              // $B5:82FC  XBA
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB582ED, 0x86))); // $B5:82FD  LDX $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B5:82FF  STA $0BC1,X
    kit_phy16(cpu);                                                      // $B5:8302  PHY
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB582ED, 0x82))); // $B5:8303  LDY $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB582ED, 0x86))); // $B5:8305  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB582ED, 0x0C69))); // $B5:8307  LDA $0C69,Y
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB582ED, 0x0C69))); // $B5:830A  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0xFE00);                                    // $B5:830D  AND #$FE00
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB582ED, 0x0C69))); // $B5:8310  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B5:8313  STA $0C69,X
    kit_ply16<kNoFlags>(cpu);                                            // $B5:8316  PLY
    kit_iny16<kNoFlags>(cpu);                                            // $B5:8317  INY
    kit_iny16(cpu);                                                      // $B5:8318  INY
    KIT_JMP(lbl::CODE_B5806A, 0xB58319);                                 // $B5:8319  JMP $806A
}
