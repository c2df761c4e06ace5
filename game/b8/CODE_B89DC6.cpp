// Status readouts, drawn as hexadecimal number sprites. For the 120 calls
// after a sprite palette request found no free slot ($1E3D counts them down)
// a readout is drawn only when bit 0 of FrameCounter is set.
//   Readout A (SpritePassCountdown $0535 = 0), at the fixed entries from
//   $03C0, OamWritePointer untouched: the scanner delay $1E13 at (192, 208)
//   when it is non-zero, the hero input words $0516 at (16, 32) and $0518 at
//   (56, 32).
//   Readout B (any other value), appended at OamWritePointer: the count of
//   non-zero words of $1AD5-$1AE3 at (16, 216); when the sprite of
//   SelectedSpriteSlot ($1E45) is of type 3, its x (16, 16) and y (64, 16)
//   and a terrain query at its x: the height (64, 216), dp $9C (184, 216)
//   and dp $9E (224, 216).
// Readout B draws a number only when its four entries end at or before
// $03FF (mend oam_room_B89DC6 before each of its number calls, on to the STY
// $8E at $B8:9E75): it stops at the first number that does not fit, with
// OamWritePointer after the last number drawn. The console's code has no such
// test (it writes past the end of the sprite table); the mend is the
// translation's (a deliberate departure), identical to the game whenever the
// table has room.
//
// Bytes reconstructed from the routine's steps; they fit its block addresses
// and block cycle counts (each listed block's count on its first line). The listing is partial: readout A's two further
// numbers lie in blocks ($B8:9DE7, $B8:9DEC, $B8:9DFD, $B8:9E02) that hold
// instructions without effect besides the steps, whose bytes are not known,
// so from its first number on (the branch to $B8:9DE7 and the call's return)
// the interpreter runs the readout through the cartridge's own bytes. The
// two numbers' calls at $B8:9DFA and $B8:9E13, which end their blocks, and
// readout A's RTS at $B8:9E16 are listed for the load-time check: the steps
// give their bytes and the block layout their places.
// gap: $B8:9DE7-$9DF9 $B8:9DFD-$9E12 covered by no known bytes: the stated
// blocks at $B8:9DE7, $9DEC, $9DFD and $9E02 hold instructions besides the
// steps
// free bytes: $B8:9DCE $B8:9E17-$9E1A $B8:9E23 $B8:9E29 $B8:9E31 $B8:9E68 $B8:9E70 $B8:9E75
//   direct page for dp $28, $8E, $76, $9C and $9E (shortest)
// free bytes: $B8:9DC6-$9DE6 $B8:9E1B-$9E77 the other forms of the steps: the shortest that spell them (shortest)
// stated at: $B8:9DC6 block
// stated at: $B8:9DCB block
// stated at: $B8:9DD3 block
// stated at: $B8:9DD4 block
// stated at: $B8:9DD9 block
// stated at: $B8:9DE1 block
// stated at: $B8:9DE4 JSR CODE_B89E7C
// stated at: $B8:9DE7 not met: the block lies in the gap $B8:9DE7-$9DF9, whose instructions besides the steps are not known
// stated at: $B8:9DEC not met: the block lies in the gap $B8:9DE7-$9DF9, whose instructions besides the steps are not known
// stated at: $B8:9DFA JSR CODE_B89E7C
// stated at: $B8:9DFD not met: the block lies in the gap $B8:9DFD-$9E12, whose instructions besides the steps are not known
// stated at: $B8:9E02 not met: the block lies in the gap $B8:9DFD-$9E12, whose instructions besides the steps are not known
// stated at: $B8:9E13 JSR CODE_B89E7C
// stated at: $B8:9E16 RTS
// stated at: $B8:9E17 block
// stated at: $B8:9E1E block
// stated at: $B8:9E23 block
// stated at: $B8:9E25 block
// stated at: $B8:9E29 block
// stated at: $B8:9E2E JSR CODE_B89E7C
// stated at: $B8:9E31 block
// stated at: $B8:9E3E block
// stated at: $B8:9E47 JSR CODE_B89E7C
// stated at: $B8:9E4A block
// stated at: $B8:9E53 JSR CODE_B89E7C
// stated at: $B8:9E56 block
// stated at: $B8:9E5A JSL Collision_GetSurfaceYAtPoint
// stated at: $B8:9E5E block
// stated at: $B8:9E62 JSR CODE_B89E7C
// stated at: $B8:9E65 block
// stated at: $B8:9E6A JSR CODE_B89E7C
// stated at: $B8:9E6D block
// stated at: $B8:9E72 JSR CODE_B89E7C
// stated at: $B8:9E75 block
// stated at: $B8:9E77 block
// stated at: $B8:9E77 RTS
//
// precision: reconstructed
//
//   $B8:9DC6  AD 3D 1E     LDA $1E3D  // cycles 7
//   $B8:9DC9  F0 09        BEQ $9DD4
//   $B8:9DCB  CE 3D 1E     DEC $1E3D  // cycles 16
//   $B8:9DCE  A5 28        LDA $28
//   $B8:9DD0  4A           LSR A
//   $B8:9DD1  B0 01        BCS $9DD4
//   $B8:9DD3  60           RTS  // cycles 6
//   $B8:9DD4  AD 35 05     LDA $0535  // cycles 7
//   $B8:9DD7  D0 3E        BNE $9E17
//   $B8:9DD9  A0 C0 03     LDY #$03C0  // cycles 10
//   $B8:9DDC  AD 13 1E     LDA $1E13
//   $B8:9DDF  F0 06        BEQ $9DE7  // interpret
//   $B8:9DE1  A2 C0 D0     LDX #$D0C0  // cycles 9
//   $B8:9DE4  20 7C 9E     JSR $9E7C  // interpret
//
//   $B8:9DFA  20 7C 9E     JSR $9E7C
//
//   $B8:9E13  20 7C 9E     JSR $9E7C
//   $B8:9E16  60           RTS
//
//   $B8:9E17  A4 8E        LDY $8E  // cycles 11
//   $B8:9E19  64 76        STZ $76
//   $B8:9E1B  A2 10 00     LDX #$0010
//   $B8:9E1E  BD D3 1A     LDA $1AD3,X  // cycles 7
//   $B8:9E21  F0 02        BEQ $9E25
//   $B8:9E23  E6 76        INC $76  // cycles 7
//   $B8:9E25  CA           DEX  // cycles 6
//   $B8:9E26  CA           DEX
//   $B8:9E27  D0 F5        BNE $9E1E
//   $B8:9E29  A5 76        LDA $76  // cycles 13
//   $B8:9E2B  A2 10 D8     LDX #$D810
//   $B8:9E2E  20 7C 9E     JSR $9E7C  // mend oam_room_B89DC6 $9E75
//   $B8:9E31  84 8E        STY $8E  // cycles 19
//   $B8:9E33  AE 45 1E     LDX $1E45
//   $B8:9E36  BD 45 0D     LDA $0D45,X
//   $B8:9E39  C9 03 00     CMP #$0003
//   $B8:9E3C  D0 39        BNE $9E77
//   $B8:9E3E  AE 45 1E     LDX $1E45  // cycles 19
//   $B8:9E41  BD 19 0B     LDA $0B19,X
//   $B8:9E44  A2 10 10     LDX #$1010
//   $B8:9E47  20 7C 9E     JSR $9E7C  // mend oam_room_B89DC6 $9E75
//   $B8:9E4A  AE 45 1E     LDX $1E45  // cycles 19
//   $B8:9E4D  BD C1 0B     LDA $0BC1,X
//   $B8:9E50  A2 40 10     LDX #$1040
//   $B8:9E53  20 7C 9E     JSR $9E7C  // mend oam_room_B89DC6 $9E75
//   $B8:9E56  5A           PHY  // cycles 17
//   $B8:9E57  AE 45 1E     LDX $1E45
//   $B8:9E5A  22 00 80 81  JSL $81:8000
//   $B8:9E5E  7A           PLY  // cycles 14
//   $B8:9E5F  A2 40 D8     LDX #$D840
//   $B8:9E62  20 7C 9E     JSR $9E7C  // mend oam_room_B89DC6 $9E75
//   $B8:9E65  A2 B8 D8     LDX #$D8B8  // cycles 13
//   $B8:9E68  A5 9C        LDA $9C
//   $B8:9E6A  20 7C 9E     JSR $9E7C  // mend oam_room_B89DC6 $9E75
//   $B8:9E6D  A2 E0 D8     LDX #$D8E0  // cycles 13
//   $B8:9E70  A5 9E        LDA $9E
//   $B8:9E72  20 7C 9E     JSR $9E7C  // mend oam_room_B89DC6 $9E75
//   $B8:9E75  84 8E        STY $8E  // cycles 4
//   $B8:9E77  60           RTS  // cycles 6
#include "recomp_labels.h"
#include "mends.h"

// The next number's four entries would end past $03FF (Y above $03F0): the
// readout stops, and the STY at $B8:9E75 leaves the pointer after the last
// number drawn.
GAME_MEND(oam_room_B89DC6) { return cpu->y > 0x03F0; }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89DC6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89DC6_M0X0", 0xB89DC6);

    KIT_BLOCK(0xB89DC6, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E3D)));         // $B8:9DC6  LDA $1E3D
    if (kit_branch(cpu, 0xB89DC6, cpu->flag_z)) goto block_9DD4;         // $B8:9DC9  BEQ $9DD4

    KIT_BLOCK(0xB89DCB, kit_cycles(kW16, kW16, {0xCE, 0xA5, 0x4A, 0xB0}));
    kit_dec16<kNoFlags>(cpu, kit_abs(cpu, 0x1E3D));                      // $B8:9DCB  DEC $1E3D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89DCB, 0x28))); // $B8:9DCE  LDA $28
    kit_lsr_a16(cpu);                                                    // $B8:9DD0  LSR A
    if (kit_branch(cpu, 0xB89DCB, cpu->flag_c)) goto block_9DD4;         // $B8:9DD1  BCS $9DD4

    KIT_BLOCK(0xB89DD3, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB89DD3);                                                   // $B8:9DD3  RTS

block_9DD4:
    KIT_BLOCK(0xB89DD4, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0535)));         // $B8:9DD4  LDA $0535
    if (kit_branch(cpu, 0xB89DD4, !cpu->flag_z)) goto block_9E17;        // $B8:9DD7  BNE $9E17

    KIT_BLOCK(0xB89DD9, kit_cycles(kW16, kW16, {0xA0, 0xAD, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, 0x03C0);                                    // $B8:9DD9  LDY #$03C0
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E13)));                 // $B8:9DDC  LDA $1E13
    if (kit_branch(cpu, 0xB89DD9, cpu->flag_z)) KIT_JMP_OTHER(0xB89DE7, 0xB89DDF); // $B8:9DDF  BEQ $9DE7

    KIT_BLOCK(0xB89DE1, kit_cycles(kW16, kW16, {0xA2, 0x20}));
    kit_ldx16(cpu, 0xD0C0);                                              // $B8:9DE1  LDX #$D0C0
    KIT_JSR(lbl::CODE_B89E7C, 0xB89DE4);                                 // $B8:9DE4  JSR $9E7C
    KIT_JMP_OTHER(0xB89DE7, 0xB89DE7);                                   // the interpreter runs on from $B8:9DE7

block_9E17:
    KIT_BLOCK(0xB89E17, kit_cycles(kW16, kW16, {0xA4, 0x64, 0xA2}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89E17, 0x8E))); // $B8:9E17  LDY $8E
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89E17, 0x76), 0);                     // $B8:9E19  STZ $76
    kit_ldx16<kNoFlags>(cpu, 0x0010);                                    // $B8:9E1B  LDX #$0010

block_9E1E:
    KIT_BLOCK(0xB89E1E, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB89E1E, 0x1AD3))); // $B8:9E1E  LDA $1AD3,X
    if (kit_branch(cpu, 0xB89E1E, cpu->flag_z)) goto block_9E25;         // $B8:9E21  BEQ $9E25

    KIT_BLOCK(0xB89E23, kit_cycles(kW16, kW16, {0xE6}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB89E23, 0x76));             // $B8:9E23  INC $76

block_9E25:
    KIT_BLOCK(0xB89E25, kit_cycles(kW16, kW16, {0xCA, 0xCA, 0xD0}));
    kit_dex16<kNoFlags>(cpu);                                            // $B8:9E25  DEX
    kit_dex16<kFlagZ>(cpu);                                              // $B8:9E26  DEX
    if (kit_branch(cpu, 0xB89E25, !cpu->flag_z)) goto block_9E1E;        // $B8:9E27  BNE $9E1E

    KIT_BLOCK(0xB89E29, kit_cycles(kW16, kW16, {0xA5, 0xA2}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89E29, 0x76))); // $B8:9E29  LDA $76
    kit_ldx16(cpu, 0xD810);                                              // $B8:9E2B  LDX #$D810
    if (mend::oam_room_B89DC6(cpu)) goto block_9E75;                     // mend oam_room_B89DC6
    kit_charge(cpu, 0xB89E29, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B89E7C, 0xB89E2E);                                 // $B8:9E2E  JSR $9E7C

    KIT_BLOCK(0xB89E31, kit_cycles(kW16, kW16, {0x84, 0xAE, 0xBD, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89E31, 0x8E), cpu->y);                // $B8:9E31  STY $8E
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));       // $B8:9E33  LDX $1E45
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB89E31, 0x0D45))); // $B8:9E36  LDA $0D45,X
    kit_cmp16(cpu, 0x0003);                                              // $B8:9E39  CMP #$0003
    if (kit_branch(cpu, 0xB89E31, !cpu->flag_z)) goto block_9E77;        // $B8:9E3C  BNE $9E77

    KIT_BLOCK(0xB89E3E, kit_cycles(kW16, kW16, {0xAE, 0xBD, 0xA2}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));       // $B8:9E3E  LDX $1E45
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB89E3E, 0x0B19))); // $B8:9E41  LDA $0B19,X
    kit_ldx16(cpu, 0x1010);                                              // $B8:9E44  LDX #$1010
    if (mend::oam_room_B89DC6(cpu)) goto block_9E75;                     // mend oam_room_B89DC6
    kit_charge(cpu, 0xB89E3E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B89E7C, 0xB89E47);                                 // $B8:9E47  JSR $9E7C

    KIT_BLOCK(0xB89E4A, kit_cycles(kW16, kW16, {0xAE, 0xBD, 0xA2}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));       // $B8:9E4A  LDX $1E45
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB89E4A, 0x0BC1))); // $B8:9E4D  LDA $0BC1,X
    kit_ldx16(cpu, 0x1040);                                              // $B8:9E50  LDX #$1040
    if (mend::oam_room_B89DC6(cpu)) goto block_9E75;                     // mend oam_room_B89DC6
    kit_charge(cpu, 0xB89E4A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B89E7C, 0xB89E53);                                 // $B8:9E53  JSR $9E7C

    KIT_BLOCK(0xB89E56, kit_cycles(kW16, kW16, {0x5A, 0xAE, 0x22}));
    kit_phy16(cpu);                                                      // $B8:9E56  PHY
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));                 // $B8:9E57  LDX $1E45
    KIT_JSL(lbl::Collision_GetSurfaceYAtPoint, 0xB89E5A);                // $B8:9E5A  JSL $81:8000

    KIT_BLOCK(0xB89E5E, kit_cycles(kW16, kW16, {0x7A, 0xA2}));
    kit_ply16<kNoFlags>(cpu);                                            // $B8:9E5E  PLY
    kit_ldx16(cpu, 0xD840);                                              // $B8:9E5F  LDX #$D840
    if (mend::oam_room_B89DC6(cpu)) goto block_9E75;                     // mend oam_room_B89DC6
    kit_charge(cpu, 0xB89E5E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B89E7C, 0xB89E62);                                 // $B8:9E62  JSR $9E7C

    KIT_BLOCK(0xB89E65, kit_cycles(kW16, kW16, {0xA2, 0xA5}));
    kit_ldx16<kNoFlags>(cpu, 0xD8B8);                                    // $B8:9E65  LDX #$D8B8
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89E65, 0x9C)));        // $B8:9E68  LDA $9C
    if (mend::oam_room_B89DC6(cpu)) goto block_9E75;                     // mend oam_room_B89DC6
    kit_charge(cpu, 0xB89E65, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B89E7C, 0xB89E6A);                                 // $B8:9E6A  JSR $9E7C

    KIT_BLOCK(0xB89E6D, kit_cycles(kW16, kW16, {0xA2, 0xA5}));
    kit_ldx16<kNoFlags>(cpu, 0xD8E0);                                    // $B8:9E6D  LDX #$D8E0
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89E6D, 0x9E)));        // $B8:9E70  LDA $9E
    if (mend::oam_room_B89DC6(cpu)) goto block_9E75;                     // mend oam_room_B89DC6
    kit_charge(cpu, 0xB89E6D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B89E7C, 0xB89E72);                                 // $B8:9E72  JSR $9E7C

block_9E75:
    KIT_BLOCK(0xB89E75, kit_cycles(kW16, kW16, {0x84}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89E75, 0x8E), cpu->y);                // $B8:9E75  STY $8E

block_9E77:
    KIT_BLOCK(0xB89E77, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB89E77);                                                   // $B8:9E77  RTS
}
