// State 3 of the credits controller: waits while the roll runs ($7F:36B5
// non-zero); once it has ended, ReturnEntranceNumber, EntranceNumber and
// $0565 become 0 and $0563 = $0016, and the game restarts through
// `CODE_B89618` (long jump handing on the frame; it never returns).
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: $81:D5F3 $40 direct page, not absolute $0040 (shortest)
// free bytes: $81:D5F5 $3E direct page, not absolute $003E (shortest)
// stated at: $81:D5EA block
// stated at: $81:D5F0 block
// stated at: $81:D600 JML CODE_B89618
// stated at: $81:D604 block
// stated at: $81:D604 RTL
//
// precision: reconstructed
//
//   $81:D5EA  AF B5 36 7F  LDA $7F:36B5
//   $81:D5EE  D0 14        BNE $D604
//   $81:D5F0  A9 00 00     LDA #$0000
//   $81:D5F3  85 40        STA $40
//   $81:D5F5  85 3E        STA $3E
//   $81:D5F7  8D 65 05     STA $0565
//   $81:D5FA  A9 16 00     LDA #$0016
//   $81:D5FD  8D 63 05     STA $0563
//   $81:D600  5C 18 96 B8  JML $B8:9618
//   $81:D604  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D5EA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D5EA_M0X0", 0x81D5EA);

    KIT_BLOCK(0x81D5EA, kit_cycles(kW16, kW16, {0xAF, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F36B5)));       // $81:D5EA  LDA $7F:36B5
    if (kit_branch(cpu, 0x81D5EA, !cpu->flag_z)) goto block_D604; // $81:D5EE  BNE $D604

    KIT_BLOCK(0x81D5F0, kit_cycles(kW16, kW16, {0xA9, 0x85, 0x85, 0x8D, 0xA9, 0x8D, 0x5C}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                             // $81:D5F0  LDA #$0000
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D5F0, 0x40), cpu->a);         // $81:D5F3  STA $40
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D5F0, 0x3E), cpu->a);         // $81:D5F5  STA $3E
    kit_wr16(cpu, kit_abs(cpu, 0x0565), cpu->a);                  // $81:D5F7  STA $0565
    kit_lda16(cpu, 0x0016);                                       // $81:D5FA  LDA #$0016
    kit_wr16(cpu, kit_abs(cpu, 0x0563), cpu->a);                  // $81:D5FD  STA $0563
    KIT_JML(lbl::CODE_B89618, 0x81D600);                          // $81:D600  JML $B8:9618

block_D604:
    KIT_BLOCK(0x81D604, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D604);                                            // $81:D604  RTL
}
