// Side entry from the left: the entry's start offset +80 and X speed +3.0
// ($0300) go into the slot-0 scratch words of the X-position and X-speed
// arrays ($0B19, $0E89), then it runs on into the shared tail CODE_808787,
// the next label.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_808787 exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $80:877B  A9 50 00     LDA #$0050
//   $80:877E  8D 19 0B     STA $0B19
//   $80:8781  A9 00 03     LDA #$0300
//   $80:8784  8D 89 0E     STA $0E89
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80877B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80877B_M0X0", 0x80877B);

    KIT_BLOCK(0x80877B, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x0050);            // $80:877B  LDA #$0050
    kit_wr16(cpu, kit_abs(cpu, 0x0B19), cpu->a); // $80:877E  STA $0B19
    kit_lda16(cpu, 0x0300);                      // $80:8781  LDA #$0300
    kit_wr16(cpu, kit_abs(cpu, 0x0E89), cpu->a); // $80:8784  STA $0E89
    KIT_JMP(lbl::CODE_808787, 0x808784);         // falls into $80:8787
}
