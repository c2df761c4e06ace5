// Item display state 6, leave at once (Y = the display from the dispatcher): target radius 0,
// radius step $0100, the target turning speed negated into itself and the turning speed, the state
// word up by one (7), sound $58; then the leaving body CODE_B6D5FD in this frame.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D5FD) fixes their length.
// free bytes: $B6:D5EC INC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:D5DC  BB           TYX
//   $B6:D5DD  9E 8D 0F     STZ $0F8D,X
//   $B6:D5E0  A9 00 01     LDA #$0100
//   $B6:D5E3  9D F1 0E     STA $0EF1,X
//   $B6:D5E6  BD 25 0F     LDA $0F25,X
//   $B6:D5E9  49 FF FF     EOR #$FFFF
//   $B6:D5EC  1A           INC A
//   $B6:D5ED  9D 25 0F     STA $0F25,X
//   $B6:D5F0  9D 89 0E     STA $0E89,X
//   $B6:D5F3  FE 29 10     INC $1029,X
//   $B6:D5F6  A9 58 00     LDA #$0058
//   $B6:D5F9  22 09 FB BF  JSL $BF:FB09
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D5DC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D5DC_M0X0", 0xB6D5DC);

    KIT_BLOCK(0xB6D5DC, kit_cycles(kW16, kW16, {0xBB, 0x9E, 0xA9, 0x9D, 0xBD, 0x49, 0x1A, 0x9D, 0x9D, 0xFE, 0xA9, 0x22}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:D5DC  TYX
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), 0);                            // $B6:D5DD  STZ $0F8D,X
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $B6:D5E0  LDA #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:D5E3  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D5DC, 0x0F25))); // $B6:D5E6  LDA $0F25,X
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:D5E9  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:D5EC  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:D5ED  STA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:D5F0  STA $0E89,X
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:D5F3  INC $1029,X
    kit_lda16(cpu, 0x0058);                                              // $B6:D5F6  LDA #$0058
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6D5F9);                          // $B6:D5F9  JSL $BF:FB09
    KIT_JMP(lbl::CODE_B6D5FD, 0xB6D5F9);                                 // falls into $B6:D5FD
}
