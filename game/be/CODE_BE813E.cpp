// Animation command dispatcher (A = the word whose high byte is the command
// byte c, Y = the command entry - 1): Y = the command byte's address, A = X =
// 2 x (c - $80), then JMP ($83CD,X) through AnimCommandTable. A table word
// that is none of the known handlers runs in the interpreter; there is no
// range check.
//
// Bytes reconstructed from the routine's steps; the known block and jump
// addresses fix the instruction lengths.
//
// free bytes: none
//
// stated at: $BE:8149 JMP
//
// precision: reconstructed
//
//   $BE:813E  29 00 FF     AND #$FF00
//   $BE:8141  C8           INY
//   $BE:8142  EB           XBA
//   $BE:8143  38           SEC
//   $BE:8144  E9 80 00     SBC #$0080
//   $BE:8147  0A           ASL A
//   $BE:8148  AA           TAX
//   $BE:8149  7C CD 83     JMP ($83CD,X)
//                          // targets CODE_BE814C CODE_BE815F CODE_BE817C CODE_BE8186 CODE_BE8197 CODE_BE81AF
//                          // targets CODE_BE81C0 CODE_BE81D1 CODE_BE81E2 CODE_BE821E CODE_BE826A CODE_BE82AB
//                          // targets CODE_BE82C8 CODE_BE8304 CODE_BE8350 CODE_BE8391 CODE_BE83AE
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE813E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE813E_M0X0", 0xBE813E);

    KIT_BLOCK(0xBE813E, kit_cycles(kW16, kW16, {0x29, 0xC8, 0xEB, 0x38, 0xE9, 0x0A, 0xAA, 0x7C}));
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BE:813E  AND #$FF00
    kit_iny16<kNoFlags>(cpu);                                            // $BE:8141  INY
    kit_xba<kNoFlags>(cpu);                                              // $BE:8142  XBA
    kit_sec(cpu);                                                        // $BE:8143  SEC
    kit_sbc16<kFlagV>(cpu, 0x0080);                                      // $BE:8144  SBC #$0080
    kit_asl_a16<kFlagC>(cpu);                                            // $BE:8147  ASL A
    kit_tax16(cpu);                                                      // $BE:8148  TAX
    KIT_JMP_TABLE(0xBE8149, 0x83CD, lbl::CODE_BE814C, lbl::CODE_BE815F, lbl::CODE_BE817C, lbl::CODE_BE8186, lbl::CODE_BE8197, lbl::CODE_BE81AF, lbl::CODE_BE81C0, lbl::CODE_BE81D1, lbl::CODE_BE81E2, lbl::CODE_BE821E, lbl::CODE_BE826A, lbl::CODE_BE82AB, lbl::CODE_BE82C8, lbl::CODE_BE8304, lbl::CODE_BE8350, lbl::CODE_BE8391, lbl::CODE_BE83AE); // $BE:8149  JMP ($83CD,X)
}
