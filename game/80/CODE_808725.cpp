// Side entry from the right: the entry's start offset -80 and X speed -3.0
// ($FD00) go into the slot-0 scratch words of the X-position and X-speed
// arrays ($0B19, $0E89), then a branch continues into the shared tail
// CODE_808787.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_808733 exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $80:8725  A9 B0 FF     LDA #$FFB0
//   $80:8728  8D 19 0B     STA $0B19
//   $80:872B  A9 00 FD     LDA #$FD00
//   $80:872E  8D 89 0E     STA $0E89
//   $80:8731  80 54        BRA $8787
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808725_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808725_M0X0", 0x808725);

    KIT_BLOCK(0x808725, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0x80}));
    kit_lda16<kNoFlags>(cpu, 0xFFB0);            // $80:8725  LDA #$FFB0
    kit_wr16(cpu, kit_abs(cpu, 0x0B19), cpu->a); // $80:8728  STA $0B19
    kit_lda16(cpu, 0xFD00);                      // $80:872B  LDA #$FD00
    kit_wr16(cpu, kit_abs(cpu, 0x0E89), cpu->a); // $80:872E  STA $0E89
    KIT_JMP(lbl::CODE_808787, 0x808731);         // $80:8731  BRA $8787
}
