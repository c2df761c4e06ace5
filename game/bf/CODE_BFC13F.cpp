// Glide set-up of the hero swap, X = the hero being run, Y = the other
// hero: the other hero's count $1375,Y = 32; for x and then y, the
// difference own - other (SBC after SEC, 16 bits, by the decimal flag)
// times 8 (three shifts, the bits shifted out lost) becomes the other
// hero's speed and its negation the running hero's, so 32 applications
// carry each hero onto the other's place. Returns A = the new $0EF1,X.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:C16E)
// fixes their length, which leaves INC A as the negation's +1.
//
// extent: $BF:C13F-$C16D, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BF:C13F  A9 20 00     LDA #$0020
//   $BF:C142  99 75 13     STA $1375,Y
//   $BF:C145  38           SEC
//   $BF:C146  BD 19 0B     LDA $0B19,X
//   $BF:C149  F9 19 0B     SBC $0B19,Y
//   $BF:C14C  0A           ASL A
//   $BF:C14D  0A           ASL A
//   $BF:C14E  0A           ASL A
//   $BF:C14F  99 89 0E     STA $0E89,Y
//   $BF:C152  49 FF FF     EOR #$FFFF
//   $BF:C155  1A           INC A
//   $BF:C156  9D 89 0E     STA $0E89,X
//   $BF:C159  38           SEC
//   $BF:C15A  BD C1 0B     LDA $0BC1,X
//   $BF:C15D  F9 C1 0B     SBC $0BC1,Y
//   $BF:C160  0A           ASL A
//   $BF:C161  0A           ASL A
//   $BF:C162  0A           ASL A
//   $BF:C163  99 F1 0E     STA $0EF1,Y
//   $BF:C166  49 FF FF     EOR #$FFFF
//   $BF:C169  1A           INC A
//   $BF:C16A  9D F1 0E     STA $0EF1,X
//   $BF:C16D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC13F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC13F_M0X0", 0xBFC13F);

    KIT_BLOCK(0xBFC13F, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x38, 0xBD, 0xF9, 0x0A, 0x0A, 0x0A, 0x99, 0x49, 0x1A, 0x9D, 0x38, 0xBD, 0xF9, 0x0A, 0x0A, 0x0A, 0x99, 0x49, 0x1A, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x0020);                                    // $BF:C13F  LDA #$0020
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $BF:C142  STA $1375,Y
    kit_sec(cpu);                                                        // $BF:C145  SEC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC13F, 0x0B19))); // $BF:C146  LDA $0B19,X
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC13F, 0x0B19))); // $BF:C149  SBC $0B19,Y
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:C14C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:C14D  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:C14E  ASL A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BF:C14F  STA $0E89,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:C152  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:C155  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:C156  STA $0E89,X
    kit_sec(cpu);                                                        // $BF:C159  SEC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC13F, 0x0BC1))); // $BF:C15A  LDA $0BC1,X
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC13F, 0x0BC1))); // $BF:C15D  SBC $0BC1,Y
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:C160  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:C161  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:C162  ASL A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BF:C163  STA $0EF1,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:C166  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:C169  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:C16A  STA $0EF1,X
    KIT_RTS(0xBFC16D);                                                   // $BF:C16D  RTS
}
