// Starts animation A on the sprite in CurrentSpriteSlot: DB = $BE, number,
// rate $0100, timer 0, no per-frame routine, script pointer = the script's
// first entry from AnimScriptTable ($BE:8572), then the stepper takes the
// first step at once.
//
// Bytes reconstructed from the routine's steps; the known block and routine
// addresses fix the instruction lengths.
//
// free bytes: $BE:80B1 $82 direct page, not absolute $0082 (shortest)
//
// precision: reconstructed
//
//   $BE:80AF  4B           PHK
//   $BE:80B0  AB           PLB
//   $BE:80B1  A6 82        LDX $82
//   $BE:80B3  9D D1 10     STA $10D1,X
//   $BE:80B6  A8           TAY
//   $BE:80B7  A9 00 01     LDA #$0100
//   $BE:80BA  9D 39 11     STA $1139,X
//   $BE:80BD  9E 05 11     STZ $1105,X
//   $BE:80C0  9E 0D 13     STZ $130D,X
//   $BE:80C3  98           TYA
//   $BE:80C4  0A           ASL A
//   $BE:80C5  DA           PHX
//   $BE:80C6  AA           TAX
//   $BE:80C7  BD 72 85     LDA $8572,X
//   $BE:80CA  FA           PLX
//   $BE:80CB  9D 6D 11     STA $116D,X
//   $BE:80CE  A8           TAY
//   $BE:80CF  4C F6 80     JMP $80F6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Anim_Start_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Anim_Start_M0X0", 0xBE80AF);

    KIT_BLOCK(0xBE80AF, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0x9D, 0xA8, 0xA9, 0x9D, 0x9E, 0x9E, 0x98, 0x0A, 0xDA, 0xAA, 0xBD, 0xFA, 0x9D, 0xA8, 0x4C}));
    kit_phk(cpu);                                                        // $BE:80AF  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BE:80B0  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE80AF, 0x82))); // $BE:80B1  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x10D1), cpu->a);                       // $BE:80B3  STA $10D1,X
    kit_tay16<kNoFlags>(cpu);                                            // $BE:80B6  TAY
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $BE:80B7  LDA #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BE:80BA  STA $1139,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), 0);                            // $BE:80BD  STZ $1105,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x130D), 0);                            // $BE:80C0  STZ $130D,X
    kit_tya16<kNoFlags>(cpu);                                            // $BE:80C3  TYA
    kit_asl_a16<kFlagC>(cpu);                                            // $BE:80C4  ASL A
    kit_phx16(cpu);                                                      // $BE:80C5  PHX
    kit_tax16<kNoFlags>(cpu);                                            // $BE:80C6  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE80AF, 0x8572))); // $BE:80C7  LDA $8572,X
    kit_plx16<kNoFlags>(cpu);                                            // $BE:80CA  PLX
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $BE:80CB  STA $116D,X
    kit_tay16(cpu);                                                      // $BE:80CE  TAY
    KIT_JMP(lbl::CODE_BE80F6, 0xBE80CF);                                 // $BE:80CF  JMP $80F6
}
