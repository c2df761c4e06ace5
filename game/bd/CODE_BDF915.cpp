// Second half of placement commands 14 and 13, once the command's search
// has left the new slot in SpawnedSpriteSlot (dp $86): the entry's
// PlacementUsedFlags byte gets the slot offset (a byte store), the slot its
// placement index, the entry's x and y, $0B8D = $00EC and seven cleared
// words, then the entry's script runs (CODE_B58052; DB set back to $BD).
// While SpritePassCountdown runs the sprite becomes type 3 showing its
// script's frame. Carry set.
//
// The bytes are reconstructed from the routine's steps (those of the spawn
// at CODE_BDFA6F from its marking on, with its own SEC; RTS); they fill the
// stretch up to command 13's exit exactly.
//
// free bytes: $BD:F915 $A4 direct page, not absolute $00A4 (shortest)
// free bytes: $BD:F919 $BD:F921 $BD:F95C $86 direct page, not absolute $0086 (shortest)
//
// precision: reconstructed
//
//   $BD:F915  A6 A4        LDX $A4
//   $BD:F917  E2 20        SEP #$20
//   $BD:F919  A5 86        LDA $86
//   $BD:F91B  9D 2B 19     STA $192B,X
//   $BD:F91E  C2 20        REP #$20
//   $BD:F920  8A           TXA
//   $BD:F921  A6 86        LDX $86
//   $BD:F923  9D FD 15     STA $15FD,X
//   $BD:F926  B9 02 00     LDA $0002,Y
//   $BD:F929  9D 19 0B     STA $0B19,X
//   $BD:F92C  B9 04 00     LDA $0004,Y
//   $BD:F92F  9D C1 0B     STA $0BC1,X
//   $BD:F932  A9 EC 00     LDA #$00EC
//   $BD:F935  9D 8D 0B     STA $0B8D,X
//   $BD:F938  9E B9 0D     STZ $0DB9,X
//   $BD:F93B  9E 21 0E     STZ $0E21,X
//   $BD:F93E  9E 95 15     STZ $1595,X
//   $BD:F941  9E A1 11     STZ $11A1,X
//   $BD:F944  9E 11 0D     STZ $0D11,X
//   $BD:F947  9E E5 0A     STZ $0AE5,X
//   $BD:F94A  9E A5 12     STZ $12A5,X
//   $BD:F94D  B9 06 00     LDA $0006,Y
//   $BD:F950  A8           TAY
//   $BD:F951  22 52 80 B5  JSL $B5:8052
//   $BD:F955  4B           PHK
//   $BD:F956  AB           PLB
//   $BD:F957  AD 35 05     LDA $0535
//   $BD:F95A  F0 11        BEQ $F96D
//   $BD:F95C  A6 86        LDX $86
//   $BD:F95E  A9 03 00     LDA #$0003
//   $BD:F961  9D 45 0D     STA $0D45,X
//   $BD:F964  BD 11 0D     LDA $0D11,X
//   $BD:F967  9D 75 13     STA $1375,X
//   $BD:F96A  9E A1 11     STZ $11A1,X
//   $BD:F96D  38           SEC
//   $BD:F96E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF915_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF915_M0X0", 0xBDF915);

    KIT_BLOCK(0xBDF915, kit_cycles(kW16, kW16, {0xA6, 0xE2}) + kit_cycles(kW8, kW16, {0xA5, 0x9D, 0xC2}) + kit_cycles(kW16, kW16, {0x8A, 0xA6, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D, 0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0x9E, 0x9E, 0x9E, 0x9E, 0xB9, 0xA8, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF915, 0xA4)));        // $BD:F915  LDX $A4
    kit_sep(cpu, 0x20);                                                  // $BD:F917  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBDF915, 0x86)));          // $BD:F919  LDA $86
    kit_wr8(cpu, kit_abs_x(cpu, 0x192B), cpu->a);                        // $BD:F91B  STA $192B,X
    kit_rep(cpu, 0x20);                                                  // $BD:F91E  REP #$20
    kit_txa16<kNoFlags>(cpu);                                            // $BD:F920  TXA
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF915, 0x86))); // $BD:F921  LDX $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x15FD), cpu->a);                       // $BD:F923  STA $15FD,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF915, 0x0002))); // $BD:F926  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BD:F929  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF915, 0x0004))); // $BD:F92C  LDA $0004,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BD:F92F  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, 0x00EC);                                    // $BD:F932  LDA #$00EC
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BD:F935  STA $0B8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), 0);                            // $BD:F938  STZ $0DB9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E21), 0);                            // $BD:F93B  STZ $0E21,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BD:F93E  STZ $1595,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BD:F941  STZ $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $BD:F944  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $BD:F947  STZ $0AE5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), 0);                            // $BD:F94A  STZ $12A5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF915, 0x0006))); // $BD:F94D  LDA $0006,Y
    kit_tay16(cpu);                                                      // $BD:F950  TAY
    KIT_JSL(lbl::CODE_B58052, 0xBDF951);                                 // $BD:F951  JSL $B5:8052

    KIT_BLOCK(0xBDF955, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xAD, 0xF0}));
    kit_phk(cpu);                                                        // $BD:F955  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BD:F956  PLB
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0535)));                 // $BD:F957  LDA $0535
    if (kit_branch(cpu, 0xBDF955, cpu->flag_z)) goto block_F96D;         // $BD:F95A  BEQ $F96D

    KIT_BLOCK(0xBDF95C, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xBD, 0x9D, 0x9E}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF95C, 0x86))); // $BD:F95C  LDX $86
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $BD:F95E  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), cpu->a);                       // $BD:F961  STA $0D45,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF95C, 0x0D11)));  // $BD:F964  LDA $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BD:F967  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BD:F96A  STZ $11A1,X

block_F96D:
    KIT_BLOCK(0xBDF96D, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BD:F96D  SEC
    KIT_RTS(0xBDF96E);                                                   // $BD:F96E  RTS
}
