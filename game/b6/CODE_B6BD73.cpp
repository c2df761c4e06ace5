// Shellspit behaviour script, interpreter: the low byte of the word at the
// pointer Y in bank $B6 is the command n (Y moves past it), and the run jumps to the handler
// named by the word at $B6:BD7F + 2n. A run ends only at a wait or play
// command; the handlers that go on jump back here, so a goto loop without
// either (corrupt data) chains tail jumps until the kit's nesting cap hands
// the chain to the interpreter here, where the frame watchdog ends it.
//
// Bytes reconstructed from the routine's steps; the block and the table's
// address fix the instruction lengths.
//
// free bytes: none
// stated at: $B6:BD73 block
//
// precision: reconstructed
//
//   $B6:BD73  B9 00 00     LDA $0000,Y
//   $B6:BD76  C8           INY
//   $B6:BD77  29 FF 00     AND #$00FF
//   $B6:BD7A  0A           ASL A
//   $B6:BD7B  AA           TAX
//   $B6:BD7C  7C 7F BD     JMP ($BD7F,X)  // targets CODE_B6BD94 CODE_B6BDA4 CODE_B6BDB8 CODE_B6BDE2 CODE_B6BDF2 CODE_B6BDF9 CODE_B6BE06
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BD73_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BD73_M0X0", 0xB6BD73);

    KIT_BLOCK(0xB6BD73, kit_cycles(kW16, kW16, {0xB9, 0xC8, 0x29, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BD73, 0x0000))); // $B6:BD73  LDA $0000,Y
    kit_iny16<kNoFlags>(cpu);                                            // $B6:BD76  INY
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:BD77  AND #$00FF
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:BD7A  ASL A
    kit_tax16(cpu);                                                      // $B6:BD7B  TAX
    KIT_JMP_TABLE(0xB6BD7C, 0xBD7F, lbl::CODE_B6BD94, lbl::CODE_B6BDA4, lbl::CODE_B6BDB8, lbl::CODE_B6BDE2, lbl::CODE_B6BDF2, lbl::CODE_B6BDF9, lbl::CODE_B6BE06); // $B6:BD7C  JMP ($BD7F,X)
}
