// Tail of the screen switch: records the new screen's code address (A) in
// FrameRoutinePointer, clears a pending timer interrupt and NMI flag, waits
// until RDNMI reads clear, turns the NMI and the joypad auto-read on and
// continues in the idle loop with an 8-bit accumulator. The bytes are
// reconstructed from the routine's steps.
//
// free bytes: $80:8110 $1C direct page, not absolute $001C (shortest)
// free bytes: $80:8129 BRA, not JMP (shortest)
// extent: $80:8110-$812A, the routine's stated addresses, up to the next label CODE_80812B
// stated at: $80:811A block
//
// precision: reconstructed
//
//   $80:8110  85 1C        STA $1C  // cycles 15
//   $80:8112  E2 20        SEP #$20
//   $80:8114  AD 11 42     LDA $4211
//   $80:8117  AD 10 42     LDA $4210
//   $80:811A  AD 10 42     LDA $4210  // cycles 8
//   $80:811D  29 80        AND #$80
//   $80:811F  D0 F9        BNE $811A
//   $80:8121  A9 81        LDA #$81  // cycles 13
//   $80:8123  8D 00 42     STA $4200
//   $80:8126  9C 16 40     STZ $4016
//   $80:8129  80 CC        BRA $80F7
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808110_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808110_M0X0", 0x808110);

    KIT_BLOCK(0x808110, kit_cycles(kW16, kW16, {0x85, 0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0xAD}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x808110, 0x1C), cpu->a);         // $80:8110  STA $1C
    kit_sep(cpu, 0x20);                                           // $80:8112  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211)));  // $80:8114  LDA $4211
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4210)));  // $80:8117  LDA $4210

block_811A:
    KIT_BLOCK(0x80811A, kit_cycles(kW8, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4210)));  // $80:811A  LDA $4210
    kit_and8<kFlagZ>(cpu, 0x80);                                  // $80:811D  AND #$80
    if (kit_branch(cpu, 0x80811A, !cpu->flag_z)) goto block_811A; // $80:811F  BNE $811A

    KIT_BLOCK(0x808121, kit_cycles(kW8, kW16, {0xA9, 0x8D, 0x9C, 0x80}));
    kit_lda8(cpu, 0x81);                                          // $80:8121  LDA #$81
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);                   // $80:8123  STA $4200
    kit_wr8(cpu, kit_abs(cpu, 0x4016), 0);                        // $80:8126  STZ $4016
    KIT_JMP(lbl::CODE_8080F7, 0x808129);                          // $80:8129  BRA $80F7
}
