// Random sound countdown of the boss: decrements $1375; when it goes
// negative it queues sound $0E (alternate entry) and reloads it with the
// base (A) plus the random word AND the mask (Y) plus the generator's carry.
// Mask and base are left in dp $76 and $78. Returns X = CurrentSpriteSlot.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: $B6:E133 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:E13A $B6:E142 $76 direct page, not absolute $0076 (shortest)
// free bytes: $B6:E13C $B6:E144 $78 direct page, not absolute $0078 (shortest)
// stated at: $B6:E13A block
// stated at: $B6:E13E JSL CODE_BFFA4D
// stated at: $B6:E142 AND
// stated at: $B6:E14C JSL Sound_QueueSFX_Alt_Far
// stated at: $B6:E150 RTS
//
// precision: reconstructed
//
//   $B6:E133  A6 82        LDX $82
//   $B6:E135  DE 75 13     DEC $1375,X
//   $B6:E138  10 16        BPL $E150
//   $B6:E13A  84 76        STY $76
//   $B6:E13C  85 78        STA $78
//   $B6:E13E  22 4D FA BF  JSL $BF:FA4D
//   $B6:E142  25 76        AND $76
//   $B6:E144  65 78        ADC $78
//   $B6:E146  9D 75 13     STA $1375,X
//   $B6:E149  A9 0E 00     LDA #$000E
//   $B6:E14C  22 F6 FA BF  JSL $BF:FAF6
//   $B6:E150  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E133_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E133_M0X0", 0xB6E133);

    KIT_BLOCK(0xB6E133, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E133, 0x82))); // $B6:E133  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                              // $B6:E135  DEC $1375,X
    if (kit_branch(cpu, 0xB6E133, !cpu->flag_n)) goto block_E150;        // $B6:E138  BPL $E150

    KIT_BLOCK(0xB6E13A, kit_cycles(kW16, kW16, {0x84, 0x85, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E13A, 0x76), cpu->y);                // $B6:E13A  STY $76
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E13A, 0x78), cpu->a);                // $B6:E13C  STA $78
    KIT_JSL(lbl::CODE_BFFA4D, 0xB6E13E);                                 // $B6:E13E  JSL $BF:FA4D

    KIT_BLOCK(0xB6E142, kit_cycles(kW16, kW16, {0x25, 0x65, 0x9D, 0xA9, 0x22}));
    kit_and16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E142, 0x76))); // $B6:E142  AND $76
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E142, 0x78))); // $B6:E144  ADC $78
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:E146  STA $1375,X
    kit_lda16(cpu, 0x000E);                                              // $B6:E149  LDA #$000E
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB6E14C);                      // $B6:E14C  JSL $BF:FAF6

block_E150:
    KIT_BLOCK(0xB6E150, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6E150);                                                   // $B6:E150  RTS
}
