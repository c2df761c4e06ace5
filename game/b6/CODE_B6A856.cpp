// Lives counter, take a life: makes sure the lives display exists (CODE_B6A804, X = its slot);
// when the display's loss mark $13E9,X is already set nothing changes (one life per display), else
// LivesCounter - 1 (0 gives -1, game over to the game flow) and the loss mark + 1. Returns X =
// LivesDisplaySlot.
//
// Where the display's spawn failed (LivesDisplaySlot still 0 after CODE_B6A804) the life is taken
// with no loss mark to read or set (mend no_lives_display at $B6:A85A, on to the decrement, and at
// $B6:A862, on to the RTL): X names no display then. The console's bytes read and mark the word
// of whatever slot X names.
//
// Bytes reconstructed from the routine's steps; they end 2 bytes before the next label ($B6:A868),
// which stay unlisted.
// extent: $B6:A856-$A867, up to the next label CODE_B6A868
// gap: $B6:A866-$A867 before the next label: bytes the steps' forms leave over, not known
// free bytes: none
// stated at: $B6:A856 JSL CODE_B6A804
//
// precision: reconstructed
//
//   $B6:A856  22 04 A8 B6  JSL $B6:A804
//   $B6:A85A  BD E9 13     LDA $13E9,X  // mend no_lives_display $A85F
//   $B6:A85D  D0 06        BNE $A865
//   $B6:A85F  CE 75 05     DEC $0575
//   $B6:A862  FE E9 13     INC $13E9,X  // mend no_lives_display $A865
//   $B6:A865  6B           RTL
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A856_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A856_M0X0", 0xB6A856);

    KIT_BLOCK(0xB6A856, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6A804, 0xB6A856);                                // $B6:A856  JSL $B6:A804

    if (mend::no_lives_display(cpu)) goto block_A85F;                   // mend no_lives_display
    KIT_BLOCK(0xB6A85A, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A85A, 0x13E9))); // $B6:A85A  LDA $13E9,X
    if (kit_branch(cpu, 0xB6A85A, !cpu->flag_z)) goto block_A865;       // $B6:A85D  BNE $A865

block_A85F:
    KIT_BLOCK(0xB6A85F, kit_cycles(kW16, kW16, {0xCE}));
    kit_dec16(cpu, kit_abs(cpu, 0x0575));                               // $B6:A85F  DEC $0575
    if (mend::no_lives_display(cpu)) goto block_A865;                   // mend no_lives_display
    kit_charge(cpu, 0xB6A85F, kit_cycles(kW16, kW16, {0xFE}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x13E9));                             // $B6:A862  INC $13E9,X

block_A865:
    KIT_BLOCK(0xB6A865, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6A865);                                                  // $B6:A865  RTL
}
