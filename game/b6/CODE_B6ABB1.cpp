// Speed split of the path follower: the minor axis's speed from the minor
// distance m (A), the major distance M (Y) and the path speed S ($13E9,X AND
// $7FFF), with the console's multiplier and divider. m is halved until it is
// below $0100 (the scale Y, from 4, counts up), m x (S >> 4) is multiplied
// ($4202/$4203, product at $4216) and set as the dividend ($4204/$4205);
// M = 0 returns 0 undivided; M is halved until below $0100 (Y counts down)
// and divides ($4206, quotient at $4214). Y = 0 returns the quotient; a
// positive Y shifts it left Y + 1 times (Y ends $FFFF); a negative Y halves
// it once (Y ends 0). Near return; X kept.
//
// Bytes reconstructed from the routine's steps; the stated returns at
// $B6:AC02, $AC06 and $AC0E fix the tail from the quotient read at $B6:ABF8
// on (the Y test and the two shift paths, in the one order that meets them).
// The listing is partial: the translated body runs the scale loop and hands
// the frame on where it ends, at $B6:ABBE; the interpreter runs the rest
// through the cartridge's own bytes, and the tail is listed for the
// load-time check.
// gap: $B6:ABBE-$ABF7: the steps from the multiplier's operand store to the
// divisor store take 37 to 49 of its 58 bytes (by the widths of the three
// byte stores); the other 9 to 21 bytes are no described step (the waits the
// multiplier and the divider need would lie there, but the steps do not give
// them)
// free bytes: $B6:ABB1-$ABBD $B6:ABF8-$AC0E the forms of the steps: the shortest that spell them (shortest)
// stated at: $B6:AC02 RTS
// stated at: $B6:AC06 RTS
// stated at: $B6:AC0E RTS
//
// precision: reconstructed
//
//   $B6:ABB1  5A           PHY
//   $B6:ABB2  A0 04 00     LDY #$0004
//   $B6:ABB5  C9 00 01     CMP #$0100
//   $B6:ABB8  90 04        BCC $ABBE  // interpret
//   $B6:ABBA  4A           LSR A
//   $B6:ABBB  C8           INY
//   $B6:ABBC  80 F7        BRA $ABB5
//
//   $B6:ABF8  AD 14 42     LDA $4214
//   $B6:ABFB  C0 00 00     CPY #$0000
//   $B6:ABFE  30 07        BMI $AC07
//   $B6:AC00  D0 08        BNE $AC0A
//   $B6:AC02  60           RTS
//   $B6:AC03  A0 00 00     LDY #$0000
//   $B6:AC06  60           RTS
//   $B6:AC07  4A           LSR A
//   $B6:AC08  80 F9        BRA $AC03
//   $B6:AC0A  0A           ASL A
//   $B6:AC0B  88           DEY
//   $B6:AC0C  10 FC        BPL $AC0A
//   $B6:AC0E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6ABB1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6ABB1_M0X0", 0xB6ABB1);

    KIT_BLOCK(0xB6ABB1, kit_cycles(kW16, kW16, {0x5A, 0xA0}));
    kit_phy16(cpu);                                                      // $B6:ABB1  PHY
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $B6:ABB2  LDY #$0004

block_ABB5:
    KIT_BLOCK(0xB6ABB5, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0x0100);                                              // $B6:ABB5  CMP #$0100
    if (kit_branch(cpu, 0xB6ABB5, !cpu->flag_c)) KIT_JMP_OTHER(0xB6ABBE, 0xB6ABB8); // $B6:ABB8  BCC $ABBE

    KIT_BLOCK(0xB6ABBA, kit_cycles(kW16, kW16, {0x4A, 0xC8, 0x80}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:ABBA  LSR A
    kit_iny16(cpu);                                                      // $B6:ABBB  INY
    goto block_ABB5;                                                     // $B6:ABBC  BRA $ABB5
}
