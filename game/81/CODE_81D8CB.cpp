// Script start on the current slot: DB = $81, then for the slot in
// CurrentSpriteSlot the start address and the script pointer = A, Y = A,
// rate $0100, timer 0, no per-frame routine, and on into the stepper
// `CODE_81D8F9`, which shows the first frame in this same call.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $81:D8CB-$D8E3 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $81:D8CB  4B           PHK
//   $81:D8CC  AB           PLB
//   $81:D8CD  A6 82        LDX $82
//   $81:D8CF  9D D1 10     STA $10D1,X
//   $81:D8D2  9D 6D 11     STA $116D,X
//   $81:D8D5  A8           TAY
//   $81:D8D6  A9 00 01     LDA #$0100
//   $81:D8D9  9D 39 11     STA $1139,X
//   $81:D8DC  9E 05 11     STZ $1105,X
//   $81:D8DF  9E 0D 13     STZ $130D,X
//   $81:D8E2  80 15        BRA $D8F9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D8CB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D8CB_M0X0", 0x81D8CB);

    KIT_BLOCK(0x81D8CB, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0x9D, 0x9D, 0xA8, 0xA9, 0x9D, 0x9E, 0x9E, 0x80}));
    kit_phk(cpu);                                                        // $81:D8CB  PHK
    kit_plb<kNoFlags>(cpu);                                              // $81:D8CC  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D8CB, 0x82))); // $81:D8CD  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x10D1), cpu->a);                       // $81:D8CF  STA $10D1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $81:D8D2  STA $116D,X
    kit_tay16<kNoFlags>(cpu);                                            // $81:D8D5  TAY
    kit_lda16(cpu, 0x0100);                                              // $81:D8D6  LDA #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $81:D8D9  STA $1139,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), 0);                            // $81:D8DC  STZ $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x130D), 0);                            // $81:D8DF  STZ $130D,X
    KIT_JMP(lbl::CODE_81D8F9, 0x81D8E2);                                 // $81:D8E2  BRA $D8F9
}
