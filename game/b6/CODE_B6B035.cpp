// Line-guided platform: loads the palette of the shown gauge level: DB := $B6 (left so), A and X
// kept on the stack around the far call of CODE_BDF254 (from $B6:B041) with A = the word of the
// gauge palette table at $B6:B048 + 2 x $116D,X. Near return with A and X as on entry.
//
// Bytes reconstructed from the routine's steps; the stated call ($B6:B041) and return ($B6:B047)
// fix their length, and the gauge palette table $B6:B048 follows up to the next label ($B6:B054).
// free bytes: none
// extent: $B6:B035-$B047, the routine's stated addresses
// stated at: $B6:B041 JSL CODE_BDF254
// stated at: $B6:B047 RTS
//
// precision: reconstructed
//
//   $B6:B035  4B           PHK
//   $B6:B036  AB           PLB
//   $B6:B037  DA           PHX
//   $B6:B038  48           PHA
//   $B6:B039  BD 6D 11     LDA $116D,X
//   $B6:B03C  0A           ASL A
//   $B6:B03D  A8           TAY
//   $B6:B03E  B9 48 B0     LDA $B048,Y
//   $B6:B041  22 54 F2 BD  JSL $BD:F254
//   $B6:B045  68           PLA
//   $B6:B046  FA           PLX
//   $B6:B047  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6B035_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6B035_M0X0", 0xB6B035);

    KIT_BLOCK(0xB6B035, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xDA, 0x48, 0xBD, 0x0A, 0xA8, 0xB9, 0x22}));
    kit_phk(cpu);                                                        // $B6:B035  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:B036  PLB
    kit_phx16(cpu);                                                      // $B6:B037  PHX
    kit_pha16(cpu);                                                      // $B6:B038  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6B035, 0x116D))); // $B6:B039  LDA $116D,X
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:B03C  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $B6:B03D  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6B035, 0xB048)));  // $B6:B03E  LDA $B048,Y
    KIT_JSL(lbl::CODE_BDF254, 0xB6B041);                                 // $B6:B041  JSL $BD:F254

    KIT_BLOCK(0xB6B045, kit_cycles(kW16, kW16, {0x68, 0xFA, 0x60}));
    kit_pla16<kNoFlags>(cpu);                                            // $B6:B045  PLA
    kit_plx16(cpu);                                                      // $B6:B046  PLX
    KIT_RTS(0xB6B047);                                                   // $B6:B047  RTS
}
