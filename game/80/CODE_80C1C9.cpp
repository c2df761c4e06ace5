// Screen start: records the screen's frame routine (A, an address in bank
// $80) in FrameRoutinePointer, clears a pending NMI flag, waits until RDNMI
// reads clear, enables the NMI, the H/V IRQs and the joypad auto-read, and
// waits for the interrupt. Entered by a tail jump from a screen set-up.
//
// Bytes reconstructed from the routine's steps; the known block, call and
// routine addresses fix the instruction lengths.
//
// free bytes: $80:C1C9 $1C direct page, not absolute $001C (shortest)
// gap: $80:C1E2-$C1E3 the screen's idle loop after the wait, where the yield resumes: it has
//      no translated body and runs in the interpreter
// stated at: $80:C1D0 LDA
// stated at: $80:C1D7 SEP
// stated at: $80:C1DB STA
// stated at: $80:C1E1 WAI
//
// precision: reconstructed
//
//   $80:C1C9  85 1C        STA $1C  // cycles 11
//   $80:C1CB  E2 20        SEP #$20
//   $80:C1CD  AD 10 42     LDA $4210
//   $80:C1D0  AD 10 42     LDA $4210
//   $80:C1D3  29 80        AND #$80
//   $80:C1D5  D0 F9        BNE $C1D0
//   $80:C1D7  E2 20        SEP #$20  // cycles 16
//   $80:C1D9  A9 B1        LDA #$B1
//   $80:C1DB  8D 00 42     STA $4200
//   $80:C1DE  9C 16 40     STZ $4016
//   $80:C1E1  CB           WAI
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C1C9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C1C9_M0X0", 0x80C1C9);

    KIT_BLOCK(0x80C1C9, kit_cycles(kW16, kW16, {0x85, 0xE2}) + kit_cycles(kW8, kW16, {0xAD}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80C1C9, 0x1C), cpu->a);         // $80:C1C9  STA $1C
    kit_sep(cpu, 0x20);                                           // $80:C1CB  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4210)));  // $80:C1CD  LDA $4210

block_C1D0:
    KIT_BLOCK(0x80C1D0, kit_cycles(kW8, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4210)));  // $80:C1D0  LDA $4210
    kit_and8(cpu, 0x80);                                          // $80:C1D3  AND #$80
    if (kit_branch(cpu, 0x80C1D0, !cpu->flag_z)) goto block_C1D0; // $80:C1D5  BNE $C1D0

    KIT_BLOCK(0x80C1D7, kit_cycles(kW8, kW16, {0xE2, 0xA9, 0x8D, 0x9C, 0xCB}));
    kit_sep(cpu, 0x20);                                           // $80:C1D7  SEP #$20
    kit_lda8(cpu, 0xB1);                                          // $80:C1D9  LDA #$B1
    kit_wr8(cpu, kit_abs(cpu, 0x4200), cpu->a);                   // $80:C1DB  STA $4200
    kit_wr8(cpu, kit_abs(cpu, 0x4016), 0);                        // $80:C1DE  STZ $4016
    KIT_WAI(0x80C1E2);                                            // $80:C1E1  WAI
}
