// Ramp-down of the colour ramp: the counter $1A69 (CameraOffsetX) - 2; while not negative COLDATA
// follows it (CODE_B6D1E0, with the carry the dispatch's shift left clear); when negative the ramp
// state word (CameraZoneOffset, $1E0F) = 0, the counter = 0 and bit 14 of GameStateFlags is set
// (played). RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D1C5) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D1A9  CE 69 1A     DEC $1A69
//   $B6:D1AC  CE 69 1A     DEC $1A69
//   $B6:D1AF  30 04        BMI $D1B5
//   $B6:D1B1  20 E0 D1     JSR $D1E0
//   $B6:D1B4  6B           RTL
//   $B6:D1B5  9C 0F 1E     STZ $1E0F
//   $B6:D1B8  9C 69 1A     STZ $1A69
//   $B6:D1BB  AD 79 05     LDA $0579
//   $B6:D1BE  09 00 40     ORA #$4000
//   $B6:D1C1  8D 79 05     STA $0579
//   $B6:D1C4  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D1A9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D1A9_M0X0", 0xB6D1A9);

    KIT_BLOCK(0xB6D1A9, kit_cycles(kW16, kW16, {0xCE, 0xCE, 0x30}));
    kit_dec16<kNoFlags>(cpu, kit_abs(cpu, 0x1A69));                // $B6:D1A9  DEC $1A69
    kit_dec16(cpu, kit_abs(cpu, 0x1A69));                          // $B6:D1AC  DEC $1A69
    if (kit_branch(cpu, 0xB6D1A9, cpu->flag_n)) goto block_D1B5;   // $B6:D1AF  BMI $D1B5

    KIT_BLOCK(0xB6D1B1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D1E0, 0xB6D1B1);                           // $B6:D1B1  JSR $D1E0

    KIT_BLOCK(0xB6D1B4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6D1B4);                                             // $B6:D1B4  RTL

block_D1B5:
    KIT_BLOCK(0xB6D1B5, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0xAD, 0x09, 0x8D, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E0F), 0);                        // $B6:D1B5  STZ $1E0F
    kit_wr16(cpu, kit_abs(cpu, 0x1A69), 0);                        // $B6:D1B8  STZ $1A69
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579))); // $B6:D1BB  LDA $0579
    kit_ora16(cpu, 0x4000);                                        // $B6:D1BE  ORA #$4000
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                   // $B6:D1C1  STA $0579
    KIT_RTL(0xB6D1C4);                                             // $B6:D1C4  RTL
}
