// Placement command 1: spawns the entry's sprite (slot and VRAM block) when
// its x lies in the frame's activation window, WindowLeft < x <=
// WindowRight, by running on into the spawn routine CODE_BDFA6F; outside,
// the walk ends through the carry-clear exit CODE_BDFAD9. Commands 11 and 6
// also continue here. The bytes are reconstructed from the routine's steps;
// they fill the stretch up to the spawn routine exactly.
//
// free bytes: $BD:FA61 $EF direct page, not absolute $00EF (shortest)
// free bytes: $BD:FA68 $F1 direct page, not absolute $00F1 (shortest)
//
// precision: reconstructed
//
//   $BD:FA61  A5 EF        LDA $EF
//   $BD:FA63  D9 02 00     CMP $0002,Y
//   $BD:FA66  B0 71        BCS $FAD9
//   $BD:FA68  A5 F1        LDA $F1
//   $BD:FA6A  D9 02 00     CMP $0002,Y
//   $BD:FA6D  90 6A        BCC $FAD9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFA61_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFA61_M0X0", 0xBDFA61);

    KIT_BLOCK(0xBDFA61, kit_cycles(kW16, kW16, {0xA5, 0xD9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFA61, 0xEF))); // $BD:FA61  LDA $EF
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFA61, 0x0002)));  // $BD:FA63  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFA61, cpu->flag_c)) KIT_JMP(lbl::CODE_BDFAD9, 0xBDFA66); // $BD:FA66  BCS $FAD9

    KIT_BLOCK(0xBDFA68, kit_cycles(kW16, kW16, {0xA5, 0xD9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFA68, 0xF1))); // $BD:FA68  LDA $F1
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFA68, 0x0002)));  // $BD:FA6A  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFA68, !cpu->flag_c)) KIT_JMP(lbl::CODE_BDFAD9, 0xBDFA6D); // $BD:FA6D  BCC $FAD9
    KIT_JMP(lbl::CODE_BDFA6F, 0xBDFA6D);                                 // falls into $BD:FA6F
}
