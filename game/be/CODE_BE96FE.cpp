// Screen-shake start: the amplitude $1B0B = the magnitude of A and the
// phase $1B0D = 0, replacing any running shake; the camera's shake step
// applies and halves it. The sign is the N flag at entry, not bit 15 of A
// (every caller loads A just before the call): with N clear A is stored as
// it is. Out: A = the amplitude; X, Y and the carry kept. Entered by JSR.
//
// Bytes reconstructed from the routine's steps; its branch at $BE:9701 and
// RTSs at $BE:9706 and $BE:9711 fix the instruction lengths.
//
// free bytes: none
// stated at: $BE:9701 BMI
// stated at: $BE:9703 block
// stated at: $BE:9706 RTS
// stated at: $BE:9707 block
// stated at: $BE:9711 RTS
//
// precision: reconstructed
//
//   $BE:96FE  8D 0B 1B     STA $1B0B
//   $BE:9701  30 04        BMI $9707
//   $BE:9703  9C 0D 1B     STZ $1B0D
//   $BE:9706  60           RTS
//   $BE:9707  49 FF FF     EOR #$FFFF
//   $BE:970A  1A           INC A
//   $BE:970B  8D 0B 1B     STA $1B0B
//   $BE:970E  9C 0D 1B     STZ $1B0D
//   $BE:9711  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE96FE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE96FE_M0X0", 0xBE96FE);

    KIT_BLOCK(0xBE96FE, kit_cycles(kW16, kW16, {0x8D, 0x30}));
    kit_wr16(cpu, kit_abs(cpu, 0x1B0B), cpu->a);                 // $BE:96FE  STA $1B0B
    if (kit_branch(cpu, 0xBE96FE, cpu->flag_n)) goto block_9707; // $BE:9701  BMI $9707

    KIT_BLOCK(0xBE9703, kit_cycles(kW16, kW16, {0x9C, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1B0D), 0);                      // $BE:9703  STZ $1B0D
    KIT_RTS(0xBE9706);                                           // $BE:9706  RTS

block_9707:
    KIT_BLOCK(0xBE9707, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x8D, 0x9C, 0x60}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                            // $BE:9707  EOR #$FFFF
    kit_inc_a16(cpu);                                            // $BE:970A  INC A
    kit_wr16(cpu, kit_abs(cpu, 0x1B0B), cpu->a);                 // $BE:970B  STA $1B0B
    kit_wr16(cpu, kit_abs(cpu, 0x1B0D), 0);                      // $BE:970E  STZ $1B0D
    KIT_RTS(0xBE9711);                                           // $BE:9711  RTS
}
