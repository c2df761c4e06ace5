// Placement event: the fade state word $1DF3 = 5 and a sprite spawned by the
// far spawn entry with the init script at $B5:8C1B; DB is saved around the
// spawn, which leaves $B5 after a spawn. The spawn's carry, A, X and Y are
// returned as it leaves them (no slot free: nothing spawned, no retry).
// Reached only through a command-8 placement entry. The bytes are
// reconstructed from the routine's steps; its address range fixes their
// length, and operands stand in the order the steps give.
//
// extent: $BD:FD99-$FDA8, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BD:FD99  A9 05 00     LDA #$0005
//   $BD:FD9C  8D F3 1D     STA $1DF3
//   $BD:FD9F  8B           PHB
//   $BD:FDA0  A0 1B 8C     LDY #$8C1B
//   $BD:FDA3  22 00 80 B5  JSL $B5:8000
//   $BD:FDA7  AB           PLB
//   $BD:FDA8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFD99_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFD99_M0X0", 0xBDFD99);

    KIT_BLOCK(0xBDFD99, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x8B, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0005);            // $BD:FD99  LDA #$0005
    kit_wr16(cpu, kit_abs(cpu, 0x1DF3), cpu->a); // $BD:FD9C  STA $1DF3
    kit_phb(cpu);                                // $BD:FD9F  PHB
    kit_ldy16(cpu, 0x8C1B);                      // $BD:FDA0  LDY #$8C1B
    KIT_JSL(lbl::CODE_B58000, 0xBDFDA3);         // $BD:FDA3  JSL $B5:8000

    KIT_BLOCK(0xBDFDA7, kit_cycles(kW16, kW16, {0xAB, 0x60}));
    kit_plb(cpu);                                // $BD:FDA7  PLB
    KIT_RTS(0xBDFDA8);                           // $BD:FDA8  RTS
}
