// Init-script command: store W2 (negated when the spawner is horizontally
// flipped) into the word at W1 + the new slot offset in bank $00. D is left at
// W1; SpawnedSpriteSlot is read by its absolute address.
//
// Bytes assembled from the command's steps; they fit its block addresses.
//
// free bytes: $B5:829B LDX $0086 absolute, not direct page: the stated addresses fix its length (stated)
// free bytes: $B5:828A $82 direct page, not absolute $0082 (shortest)
// free bytes: $B5:829E $00 direct page, not absolute $0000 (shortest)
// stated at: $B5:8283 block
// stated at: $B5:8291 block
// stated at: $B5:8295 block
//
// precision: reconstructed
//
//   $B5:8283  A9 00 00     LDA #$0000
//   $B5:8286  5B           TCD
//   $B5:8287  B9 04 00     LDA $0004,Y
//   $B5:828A  A6 82        LDX $82
//   $B5:828C  3C 69 0C     BIT $0C69,X
//   $B5:828F  50 04        BVC $8295
//   $B5:8291  49 FF FF     EOR #$FFFF
//   $B5:8294  1A           INC A
//   $B5:8295  AA           TAX
//   $B5:8296  B9 02 00     LDA $0002,Y
//   $B5:8299  5B           TCD
//   $B5:829A  8A           TXA
//   $B5:829B  AE 86 00     LDX $0086
//   $B5:829E  95 00        STA $00,X
//   $B5:82A0  C8           INY
//   $B5:82A1  C8           INY
//   $B5:82A2  4C 6A 80     JMP $806A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B58283_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B58283_M0X0", 0xB58283);

    KIT_BLOCK(0xB58283, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0xB9, 0xA6, 0x3C, 0x50}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B5:8283  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $B5:8286  TCD
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB58283, 0x0004))); // $B5:8287  LDA $0004,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB58283, 0x82))); // $B5:828A  LDX $82
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB58283, 0x0C69))); // $B5:828C  BIT $0C69,X
    if (kit_branch(cpu, 0xB58283, !cpu->flag_v)) goto block_8295;        // $B5:828F  BVC $8295

    KIT_BLOCK(0xB58291, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B5:8291  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B5:8294  INC A

block_8295:
    KIT_BLOCK(0xB58295, kit_cycles(kW16, kW16, {0xAA, 0xB9, 0x5B, 0x8A, 0xAE, 0x95, 0xC8, 0xC8, 0x4C}));
    kit_tax16<kNoFlags>(cpu);                                            // $B5:8295  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB58295, 0x0002))); // $B5:8296  LDA $0002,Y
    kit_tcd<kNoFlags>(cpu);                                              // $B5:8299  TCD
    kit_txa16<kNoFlags>(cpu);                                            // $B5:829A  TXA
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0086)));       // $B5:829B  LDX $0086
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xB58295, 0x00), cpu->a);              // $B5:829E  STA $00,X
    kit_iny16<kNoFlags>(cpu);                                            // $B5:82A0  INY
    kit_iny16(cpu);                                                      // $B5:82A1  INY
    KIT_JMP(lbl::CODE_B5806A, 0xB582A2);                                 // $B5:82A2  JMP $806A
}
