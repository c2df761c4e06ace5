// Sprite palette fade release, run by the palette flash step at its end: for
// X = 14 down to 0 rotates the mask word $1E1F left, and for every slot
// whose bit comes out (slot 7 first) decrements the reference count in
// place and frees the slot (palette id 0) when the count becomes exactly 0.
// A count of 0 becomes $FFFF and keeps its slot. Returns with X = $FFFE.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them (the entry jumps to the loop's X -= 2 at $B6:B0E3).
//
// free bytes: $B6:B0D6 BRA, not JMP (shortest)
// extent: $B6:B0D0-$B0E7, the routine's stated addresses, up to the next label CODE_B6B0E8
// stated at: $B6:B0D0 block
// stated at: $B6:B0D8 block
// stated at: $B6:B0DB block
// stated at: $B6:B0E0 block
// stated at: $B6:B0E3 block
// stated at: $B6:B0E7 block
//
// precision: reconstructed
//
//   $B6:B0D0  A2 10 00     LDX #$0010  // cycles 11
//   $B6:B0D3  AD 1F 1E     LDA $1E1F
//   $B6:B0D6  80 0B        BRA $B0E3
//   $B6:B0D8  2A           ROL A  // cycles 4
//   $B6:B0D9  90 08        BCC $B0E3
//   $B6:B0DB  DE E3 1A     DEC $1AE3,X  // cycles 11
//   $B6:B0DE  D0 03        BNE $B0E3
//   $B6:B0E0  9E D3 1A     STZ $1AD3,X  // cycles 6
//   $B6:B0E3  CA           DEX  // cycles 6
//   $B6:B0E4  CA           DEX
//   $B6:B0E5  10 F1        BPL $B0D8
//   $B6:B0E7  6B           RTL  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6B0D0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6B0D0_M0X0", 0xB6B0D0);

    KIT_BLOCK(0xB6B0D0, kit_cycles(kW16, kW16, {0xA2, 0xAD, 0x80}));
    kit_ldx16<kNoFlags>(cpu, 0x0010);                             // $B6:B0D0  LDX #$0010
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E1F)));          // $B6:B0D3  LDA $1E1F
    goto block_B0E3;                                              // $B6:B0D6  BRA $B0E3

block_B0D8:
    KIT_BLOCK(0xB6B0D8, kit_cycles(kW16, kW16, {0x2A, 0x90}));
    kit_rol_a16<kFlagC>(cpu);                                     // $B6:B0D8  ROL A
    if (kit_branch(cpu, 0xB6B0D8, !cpu->flag_c)) goto block_B0E3; // $B6:B0D9  BCC $B0E3

    KIT_BLOCK(0xB6B0DB, kit_cycles(kW16, kW16, {0xDE, 0xD0}));
    kit_dec16<kFlagZ>(cpu, kit_abs_x(cpu, 0x1AE3));               // $B6:B0DB  DEC $1AE3,X
    if (kit_branch(cpu, 0xB6B0DB, !cpu->flag_z)) goto block_B0E3; // $B6:B0DE  BNE $B0E3

    KIT_BLOCK(0xB6B0E0, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1AD3), 0);                     // $B6:B0E0  STZ $1AD3,X

block_B0E3:
    KIT_BLOCK(0xB6B0E3, kit_cycles(kW16, kW16, {0xCA, 0xCA, 0x10}));
    kit_dex16<kNoFlags>(cpu);                                     // $B6:B0E3  DEX
    kit_dex16(cpu);                                               // $B6:B0E4  DEX
    if (kit_branch(cpu, 0xB6B0E3, !cpu->flag_n)) goto block_B0D8; // $B6:B0E5  BPL $B0D8

    KIT_BLOCK(0xB6B0E7, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6B0E7);                                            // $B6:B0E7  RTL
}
