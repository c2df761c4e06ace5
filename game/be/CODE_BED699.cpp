// Face the direction of travel and count down to a stop: a non-zero $0F25,X
// gives its sign to bit 14 of $0C69,X; $14C5,X counted down, and once
// negative: $14C5,X = $0060, both X speeds cleared, bits 0-1 of $109D,X
// cleared, $1029,X = 3, animation $013B (long call of Anim_Start). Long
// return.
//
// Bytes reconstructed from the routine's steps.
//
// extent: $BE:D699-$D6E8, the stated end of the group's $BE:D589-$D6E8, up to the next label CODE_BED6E9
// gap: $BE:D6D3-$D6E8 22 bytes inside the routine's extent, before the group's stated end, that the steps' shortest forms leave over: the routine's own bytes, not known, nor where they lie among its instructions
// free bytes: $BE:D69C-$D69D BEQ over the facing for "0: keep it" (shortest)
// free bytes: $BE:D6AE-$D6AF BPL to the last RTL for "not negative: return" (shortest)
//
// precision: reconstructed
//
//   $BE:D699  BD 25 0F     LDA $0F25,X
//   $BE:D69C  F0 0D        BEQ $D6AB
//   $BE:D69E  4A           LSR A
//   $BE:D69F  5D 69 0C     EOR $0C69,X
//   $BE:D6A2  29 00 40     AND #$4000
//   $BE:D6A5  5D 69 0C     EOR $0C69,X
//   $BE:D6A8  9D 69 0C     STA $0C69,X
//   $BE:D6AB  DE C5 14     DEC $14C5,X
//   $BE:D6AE  10 22        BPL $D6D2
//   $BE:D6B0  A9 60 00     LDA #$0060
//   $BE:D6B3  9D C5 14     STA $14C5,X
//   $BE:D6B6  9E 89 0E     STZ $0E89,X
//   $BE:D6B9  9E 25 0F     STZ $0F25,X
//   $BE:D6BC  BD 9D 10     LDA $109D,X
//   $BE:D6BF  29 FC FF     AND #$FFFC
//   $BE:D6C2  9D 9D 10     STA $109D,X
//   $BE:D6C5  A9 03 00     LDA #$0003
//   $BE:D6C8  9D 29 10     STA $1029,X
//   $BE:D6CB  A9 3B 01     LDA #$013B
//   $BE:D6CE  22 AF 80 BE  JSL $BE:80AF
//   $BE:D6D2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BED699_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BED699_M0X0", 0xBED699);

    KIT_BLOCK(0xBED699, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED699, 0x0F25))); // $BE:D699  LDA $0F25,X
    if (kit_branch(cpu, 0xBED699, cpu->flag_z)) goto block_D6AB;         // $BE:D69C  BEQ $D6AB

    KIT_BLOCK(0xBED69E, kit_cycles(kW16, kW16, {0x4A, 0x5D, 0x29, 0x5D, 0x9D}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $BE:D69E  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED69E, 0x0C69))); // $BE:D69F  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $BE:D6A2  AND #$4000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED69E, 0x0C69))); // $BE:D6A5  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BE:D6A8  STA $0C69,X

block_D6AB:
    KIT_BLOCK(0xBED6AB, kit_cycles(kW16, kW16, {0xDE, 0x10}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x14C5));                              // $BE:D6AB  DEC $14C5,X
    if (kit_branch(cpu, 0xBED6AB, !cpu->flag_n)) goto block_D6D2;        // $BE:D6AE  BPL $D6D2

    KIT_BLOCK(0xBED6B0, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0x9E, 0xBD, 0x29, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0060);                                    // $BE:D6B0  LDA #$0060
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $BE:D6B3  STA $14C5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BE:D6B6  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BE:D6B9  STZ $0F25,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED6B0, 0x109D))); // $BE:D6BC  LDA $109D,X
    kit_and16<kNoFlags>(cpu, 0xFFFC);                                    // $BE:D6BF  AND #$FFFC
    kit_wr16(cpu, kit_abs_x(cpu, 0x109D), cpu->a);                       // $BE:D6C2  STA $109D,X
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $BE:D6C5  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BE:D6C8  STA $1029,X
    kit_lda16(cpu, 0x013B);                                              // $BE:D6CB  LDA #$013B
    KIT_JSL(lbl::Anim_Start, 0xBED6CE);                                  // $BE:D6CE  JSL $BE:80AF

block_D6D2:
    KIT_BLOCK(0xBED6D2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBED6D2);                                                   // $BE:D6D2  RTL
}
