// Script command dispatcher (from the stepper: A = the word whose high
// byte is the command byte c, Y = the byte before it): Y = the command's
// address, X = A = 2 x (c - $80), and the jump through the command table
// at $81:D9E6 (cartridge data) to the handler, which takes over the
// step's frame. The nine handlers are the compiled targets; any other
// word runs in the interpreter at $81:word.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $81:D941-$D94E the forms of the steps: the shortest that spell them (shortest)
// stated at: $81:D94C JMP
//
// precision: reconstructed
//
//   $81:D941  29 00 FF     AND #$FF00
//   $81:D944  C8           INY
//   $81:D945  EB           XBA
//   $81:D946  38           SEC
//   $81:D947  E9 80 00     SBC #$0080
//   $81:D94A  0A           ASL A
//   $81:D94B  AA           TAX
//   $81:D94C  7C E6 D9     JMP ($D9E6,X)
//                          // targets CODE_81D94F CODE_81D95A CODE_81D977 CODE_81D981 CODE_81D992
//                          // targets CODE_81D9A3 CODE_81D9B4 CODE_81D9C5 CODE_81D9D5
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D941_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D941_M0X0", 0x81D941);

    KIT_BLOCK(0x81D941, kit_cycles(kW16, kW16, {0x29, 0xC8, 0xEB, 0x38, 0xE9, 0x0A, 0xAA, 0x7C}));
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $81:D941  AND #$FF00
    kit_iny16<kNoFlags>(cpu);                                            // $81:D944  INY
    kit_xba<kNoFlags>(cpu);                                              // $81:D945  XBA
    kit_sec(cpu);                                                        // $81:D946  SEC
    kit_sbc16<kFlagV>(cpu, 0x0080);                                      // $81:D947  SBC #$0080
    kit_asl_a16<kFlagC>(cpu);                                            // $81:D94A  ASL A
    kit_tax16(cpu);                                                      // $81:D94B  TAX
    KIT_JMP_TABLE(0x81D94C, 0xD9E6, lbl::CODE_81D94F, lbl::CODE_81D95A, lbl::CODE_81D977, lbl::CODE_81D981, lbl::CODE_81D992, lbl::CODE_81D9A3, lbl::CODE_81D9B4, lbl::CODE_81D9C5, lbl::CODE_81D9D5); // $81:D94C  JMP ($D9E6,X)
}
