// Horizontal approach of the placement: the signed distance d = target x
// $16B9,Y - x $0B19,X into DP $4C, its size into DP $4E, and the speed
// $0E89,X = 16 x d (16 x the size, negated when d is negative; truncated to
// 16 bits). Expects X = the slot and Y = HeroIndex; leaves A = the speed.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:8C8E)
// fixes the length, which these forms fill exactly: a distance of 0 takes
// the path of the rightward side, whose size and speed are then 0 (the
// steps' own test for 0 is not a separate branch here).
//
// free bytes: $BF:8C6E $4C direct page, not absolute $004C (shortest)
// free bytes: $BF:8C76 $BF:8C84 $4E direct page, not absolute $004E (shortest)
//
// precision: reconstructed
//
//   $BF:8C67  B9 B9 16     LDA $16B9,Y
//   $BF:8C6A  38           SEC
//   $BF:8C6B  FD 19 0B     SBC $0B19,X
//   $BF:8C6E  85 4C        STA $4C
//   $BF:8C70  10 12        BPL $8C84
//   $BF:8C72  49 FF FF     EOR #$FFFF
//   $BF:8C75  1A           INC A
//   $BF:8C76  85 4E        STA $4E
//   $BF:8C78  0A           ASL A
//   $BF:8C79  0A           ASL A
//   $BF:8C7A  0A           ASL A
//   $BF:8C7B  0A           ASL A
//   $BF:8C7C  49 FF FF     EOR #$FFFF
//   $BF:8C7F  1A           INC A
//   $BF:8C80  9D 89 0E     STA $0E89,X
//   $BF:8C83  60           RTS
//   $BF:8C84  85 4E        STA $4E
//   $BF:8C86  0A           ASL A
//   $BF:8C87  0A           ASL A
//   $BF:8C88  0A           ASL A
//   $BF:8C89  0A           ASL A
//   $BF:8C8A  9D 89 0E     STA $0E89,X
//   $BF:8C8D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8C67_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8C67_M0X0", 0xBF8C67);

    KIT_BLOCK(0xBF8C67, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD, 0x85, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8C67, 0x16B9))); // $BF:8C67  LDA $16B9,Y
    kit_sec(cpu);                                                        // $BF:8C6A  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8C67, 0x0B19))); // $BF:8C6B  SBC $0B19,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8C67, 0x4C), cpu->a);                // $BF:8C6E  STA $4C
    if (kit_branch(cpu, 0xBF8C67, !cpu->flag_n)) goto block_8C84;        // $BF:8C70  BPL $8C84

    KIT_BLOCK(0xBF8C72, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x85, 0x0A, 0x0A, 0x0A, 0x0A, 0x49, 0x1A, 0x9D, 0x60}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:8C72  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:8C75  INC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8C72, 0x4E), cpu->a);                // $BF:8C76  STA $4E
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:8C78  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:8C79  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:8C7A  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:8C7B  ASL A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:8C7C  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:8C7F  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:8C80  STA $0E89,X
    KIT_RTS(0xBF8C83);                                                   // $BF:8C83  RTS

block_8C84:
    KIT_BLOCK(0xBF8C84, kit_cycles(kW16, kW16, {0x85, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8C84, 0x4E), cpu->a);                // $BF:8C84  STA $4E
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:8C86  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:8C87  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:8C88  ASL A
    kit_asl_a16(cpu);                                                    // $BF:8C89  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:8C8A  STA $0E89,X
    KIT_RTS(0xBF8C8D);                                                   // $BF:8C8D  RTS
}
