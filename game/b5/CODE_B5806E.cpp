// Init-script loop head: reads the word at DB:Y. Bit 15 clear: a set-field
// word ($B5:8064). Bit 15 set: the high byte is the opcode ($80-$97); its
// handler's address is the word at $B5:8080 + 2 x (opcode - $80), reached by
// an indirect jump with A = X = that table offset and carry clear. A word of
// an opcode above $97 is read from the code after the table, as the console
// does, and any target that is not one of the 24 handlers runs in the
// interpreter.
//
// Bytes assembled from the routine's steps.
//
// free bytes: none
// stated at: $B5:807D JMP
//
// precision: reconstructed
//
//   $B5:806E  B9 00 00     LDA $0000,Y
//   $B5:8071  10 F1        BPL $8064
//   $B5:8073  29 00 FF     AND #$FF00
//   $B5:8076  EB           XBA
//   $B5:8077  38           SEC
//   $B5:8078  E9 80 00     SBC #$0080
//   $B5:807B  0A           ASL A
//   $B5:807C  AA           TAX
//   $B5:807D  7C 80 80     JMP ($8080,X)
//                          // targets CODE_B580B6 CODE_B580BC CODE_B580CF CODE_B580D1 CODE_B580E5 CODE_B580F7
//                          // targets CODE_B5810C CODE_B58121 CODE_B58136 CODE_B58152 CODE_B58164 CODE_B58179
//                          // targets CODE_B5818E CODE_B581A3 CODE_B581CB CODE_B581E3 CODE_B5821E CODE_B58283
//                          // targets CODE_B582A5 CODE_B582BF CODE_B5831C CODE_B5833B CODE_B583C7 CODE_B583D8
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B5806E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B5806E_M0X0", 0xB5806E);

    KIT_BLOCK(0xB5806E, kit_cycles(kW16, kW16, {0xB9, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB5806E, 0x0000)));  // $B5:806E  LDA $0000,Y
    if (kit_branch(cpu, 0xB5806E, !cpu->flag_n)) KIT_JMP(lbl::CODE_B58064, 0xB58071); // $B5:8071  BPL $8064

    KIT_BLOCK(0xB58073, kit_cycles(kW16, kW16, {0x29, 0xEB, 0x38, 0xE9, 0x0A, 0xAA, 0x7C}));
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $B5:8073  AND #$FF00
    kit_xba<kNoFlags>(cpu);                                              // $B5:8076  XBA
    kit_sec(cpu);                                                        // $B5:8077  SEC
    kit_sbc16<kFlagV>(cpu, 0x0080);                                      // $B5:8078  SBC #$0080
    kit_asl_a16<kFlagC>(cpu);                                            // $B5:807B  ASL A
    kit_tax16(cpu);                                                      // $B5:807C  TAX
    KIT_JMP_TABLE(0xB5807D, 0x8080, lbl::CODE_B580B6, lbl::CODE_B580BC, lbl::CODE_B580CF, lbl::CODE_B580D1, lbl::CODE_B580E5, lbl::CODE_B580F7, lbl::CODE_B5810C, lbl::CODE_B58121, lbl::CODE_B58136, lbl::CODE_B58152, lbl::CODE_B58164, lbl::CODE_B58179, lbl::CODE_B5818E, lbl::CODE_B581A3, lbl::CODE_B581CB, lbl::CODE_B581E3, lbl::CODE_B5821E, lbl::CODE_B58283, lbl::CODE_B582A5, lbl::CODE_B582BF, lbl::CODE_B5831C, lbl::CODE_B5833B, lbl::CODE_B583C7, lbl::CODE_B583D8); // $B5:807D  JMP ($8080,X)
}
