// Blinking cursor of four mirrored 8 x 8 quarters centred on the packed screen
// position P in X, written as four OAM entries at Y (through the data bank): W
// = $3062 XOR (FrameCounter bit 2 moved to bit 9), kept in dp $76; entries {P,
// W}, {P - $0007, W | $4000}, {P - $0700, W | $8000} and {P - $0707, W |
// $C000}. Y = A = Y + 16; X kept. RTS.
//
// At a full buffer no entry is written that would start at or past $0400: the
// drawer stops there, and Y and A give the end of the entries written. Before
// each entry's first load (mend oam_full_BCB392 at $BC:B39E,
// oam_full_after_1_BCB392 at $BC:B3A7, oam_full_after_2_BCB392 at $BC:B3B7 and
// oam_full_after_3_BCB392 at $BC:B3C7, on to the TAY at $BC:B3DC), when that
// entry would start at or past $0400 (Y + 0, 4, 8 or 12), A is set to that
// start, the end of the entries written, which the TAY makes Y. The console's
// code has no such test (the listed bytes are its steps); the mends are the
// translation's (a deliberate departure), identical to the game whenever the
// buffer has room.
//
// The bytes are reconstructed from the routine's steps; they end 200 bytes
// before the next label ($BC:B4A6), which stay unlisted.
// free bytes: $BC:B392-$B3DD the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B392  A5 28        LDA $28
//   $BC:B394  29 04 00     AND #$0004
//   $BC:B397  EB           XBA
//   $BC:B398  4A           LSR A
//   $BC:B399  49 62 30     EOR #$3062
//   $BC:B39C  85 76        STA $76
//   $BC:B39E  8A           TXA  // mend oam_full_BCB392 $B3DC
//   $BC:B39F  99 00 00     STA $0000,Y
//   $BC:B3A2  A5 76        LDA $76
//   $BC:B3A4  99 02 00     STA $0002,Y
//   $BC:B3A7  8A           TXA  // mend oam_full_after_1_BCB392 $B3DC
//   $BC:B3A8  38           SEC
//   $BC:B3A9  E9 07 00     SBC #$0007
//   $BC:B3AC  99 04 00     STA $0004,Y
//   $BC:B3AF  A5 76        LDA $76
//   $BC:B3B1  09 00 40     ORA #$4000
//   $BC:B3B4  99 06 00     STA $0006,Y
//   $BC:B3B7  8A           TXA  // mend oam_full_after_2_BCB392 $B3DC
//   $BC:B3B8  38           SEC
//   $BC:B3B9  E9 00 07     SBC #$0700
//   $BC:B3BC  99 08 00     STA $0008,Y
//   $BC:B3BF  A5 76        LDA $76
//   $BC:B3C1  09 00 80     ORA #$8000
//   $BC:B3C4  99 0A 00     STA $000A,Y
//   $BC:B3C7  8A           TXA  // mend oam_full_after_3_BCB392 $B3DC
//   $BC:B3C8  38           SEC
//   $BC:B3C9  E9 07 07     SBC #$0707
//   $BC:B3CC  99 0C 00     STA $000C,Y
//   $BC:B3CF  A5 76        LDA $76
//   $BC:B3D1  09 00 C0     ORA #$C000
//   $BC:B3D4  99 0E 00     STA $000E,Y
//   $BC:B3D7  98           TYA
//   $BC:B3D8  18           CLC
//   $BC:B3D9  69 10 00     ADC #$0010
//   $BC:B3DC  A8           TAY
//   $BC:B3DD  60           RTS
#include "recomp_labels.h"
#include "mends.h"

namespace CODE_BCB392_ns {
// The entry after the `written` ones at Y would start at or past $0400: A =
// that start (the end of the entries written), for the TAY that makes it Y.
// Asked again, it finds A already so.
inline bool full_after(RecompCpu* cpu, unsigned written) {
    const unsigned end = cpu->y + 4u * written;
    if (end < 0x0400) return false;
    cpu->a = static_cast<uint16_t>(end);
    return true;
}
} // namespace CODE_BCB392_ns

GAME_MEND(oam_full_BCB392) { return CODE_BCB392_ns::full_after(cpu, 0); }
GAME_MEND(oam_full_after_1_BCB392) { return CODE_BCB392_ns::full_after(cpu, 1); }
GAME_MEND(oam_full_after_2_BCB392) { return CODE_BCB392_ns::full_after(cpu, 2); }
GAME_MEND(oam_full_after_3_BCB392) { return CODE_BCB392_ns::full_after(cpu, 3); }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB392_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB392_M0X0", 0xBCB392);

    KIT_BLOCK(0xBCB392, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xEB, 0x4A, 0x49, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB392, 0x28))); // $BC:B392  LDA $28
    kit_and16<kNoFlags>(cpu, 0x0004);                                    // $BC:B394  AND #$0004
    kit_xba<kNoFlags>(cpu);                                              // $BC:B397  XBA
    kit_lsr_a16<kFlagC>(cpu);                                            // $BC:B398  LSR A
    kit_eor16(cpu, 0x3062);                                              // $BC:B399  EOR #$3062
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB392, 0x76), cpu->a);                // $BC:B39C  STA $76
    if (mend::oam_full_BCB392(cpu)) goto block_B3DC;                     // mend oam_full_BCB392
    kit_charge(cpu, 0xBCB392, kit_cycles(kW16, kW16, {0x8A, 0x99, 0xA5, 0x99}));
    kit_txa16<kNoFlags>(cpu);                                            // $BC:B39E  TXA
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $BC:B39F  STA $0000,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB392, 0x76)));        // $BC:B3A2  LDA $76
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                       // $BC:B3A4  STA $0002,Y
    if (mend::oam_full_after_1_BCB392(cpu)) goto block_B3DC;             // mend oam_full_after_1_BCB392
    kit_charge(cpu, 0xBCB392, kit_cycles(kW16, kW16, {0x8A, 0x38, 0xE9, 0x99, 0xA5, 0x09, 0x99}));
    kit_txa16<kNoFlags>(cpu);                                            // $BC:B3A7  TXA
    kit_sec(cpu);                                                        // $BC:B3A8  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0007);                             // $BC:B3A9  SBC #$0007
    kit_wr16(cpu, kit_abs_y(cpu, 0x0004), cpu->a);                       // $BC:B3AC  STA $0004,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB392, 0x76))); // $BC:B3AF  LDA $76
    kit_ora16(cpu, 0x4000);                                              // $BC:B3B1  ORA #$4000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0006), cpu->a);                       // $BC:B3B4  STA $0006,Y
    if (mend::oam_full_after_2_BCB392(cpu)) goto block_B3DC;             // mend oam_full_after_2_BCB392
    kit_charge(cpu, 0xBCB392, kit_cycles(kW16, kW16, {0x8A, 0x38, 0xE9, 0x99, 0xA5, 0x09, 0x99}));
    kit_txa16<kNoFlags>(cpu);                                            // $BC:B3B7  TXA
    kit_sec(cpu);                                                        // $BC:B3B8  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0700);                             // $BC:B3B9  SBC #$0700
    kit_wr16(cpu, kit_abs_y(cpu, 0x0008), cpu->a);                       // $BC:B3BC  STA $0008,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB392, 0x76))); // $BC:B3BF  LDA $76
    kit_ora16(cpu, 0x8000);                                              // $BC:B3C1  ORA #$8000
    kit_wr16(cpu, kit_abs_y(cpu, 0x000A), cpu->a);                       // $BC:B3C4  STA $000A,Y
    if (mend::oam_full_after_3_BCB392(cpu)) goto block_B3DC;             // mend oam_full_after_3_BCB392
    kit_charge(cpu, 0xBCB392, kit_cycles(kW16, kW16, {0x8A, 0x38, 0xE9, 0x99, 0xA5, 0x09, 0x99, 0x98, 0x18, 0x69}));
    kit_txa16<kNoFlags>(cpu);                                            // $BC:B3C7  TXA
    kit_sec(cpu);                                                        // $BC:B3C8  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0707);                                    // $BC:B3C9  SBC #$0707
    kit_wr16(cpu, kit_abs_y(cpu, 0x000C), cpu->a);                       // $BC:B3CC  STA $000C,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB392, 0x76))); // $BC:B3CF  LDA $76
    kit_ora16<kNoFlags>(cpu, 0xC000);                                    // $BC:B3D1  ORA #$C000
    kit_wr16(cpu, kit_abs_y(cpu, 0x000E), cpu->a);                       // $BC:B3D4  STA $000E,Y
    kit_tya16<kNoFlags>(cpu);                                            // $BC:B3D7  TYA
    kit_clc(cpu);                                                        // $BC:B3D8  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0010);                             // $BC:B3D9  ADC #$0010

block_B3DC:
    KIT_BLOCK(0xBCB3DC, kit_cycles(kW16, kW16, {0xA8, 0x60}));
    kit_tay16(cpu);                                                      // $BC:B3DC  TAY
    KIT_RTS(0xBCB3DD);                                                   // $BC:B3DD  RTS
}
