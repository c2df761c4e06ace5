// Graphics set-up dispatcher of an entrance: switches every HDMA channel off
// (HDMAEN through DB), then jumps to the handler that the word of
// Entrance_GfxSetupTable ($B9:801E + 2 x EntranceNumber) names. The handler's
// RTL returns to the level load chain.
//
// Bytes reconstructed from the routine's steps and jump site.
//
// free bytes: $B9:8009 $3E direct page, not absolute $003E (shortest)
//
// precision: reconstructed
//
//   $B9:8000  E2 20        SEP #$20
//   $B9:8002  A9 00        LDA #$00
//   $B9:8004  8D 0C 42     STA $420C
//   $B9:8007  C2 20        REP #$20
//   $B9:8009  A5 3E        LDA $3E
//   $B9:800B  0A           ASL A
//   $B9:800C  AA           TAX
//   $B9:800D  7C 1E 80     JMP ($801E,X)
//                          // targets CODE_B98590 CODE_B98597 CODE_B98711 CODE_B98725 CODE_B9877B CODE_B9878F
//                          // targets CODE_B987A3 CODE_B987B7 CODE_B9883A CODE_B9890F CODE_B98943 CODE_B9898D
//                          // targets CODE_B989F7 CODE_B98A07 CODE_B98A17 CODE_B98A27 CODE_B98A8B CODE_B98B7C
//                          // targets CODE_B98BC8 CODE_B98C1D CODE_B98C60 CODE_B98C6D CODE_B98C71 CODE_B98CEF
//                          // targets CODE_B98D66 CODE_B98DCA CODE_B98DDB CODE_B98E22 CODE_B98E68 CODE_B98EEC
//                          // targets CODE_B98FBB
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98000_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98000_M0X0", 0xB98000);

    KIT_BLOCK(0xB98000, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0x7C}));
    kit_sep(cpu, 0x20);                                                  // $B9:8000  SEP #$20
    kit_lda8(cpu, 0x00);                                                 // $B9:8002  LDA #$00
    kit_wr8(cpu, kit_abs(cpu, 0x420C), cpu->a);                          // $B9:8004  STA $420C
    kit_rep(cpu, 0x20);                                                  // $B9:8007  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB98000, 0x3E))); // $B9:8009  LDA $3E
    kit_asl_a16<kFlagC>(cpu);                                            // $B9:800B  ASL A
    kit_tax16(cpu);                                                      // $B9:800C  TAX
    KIT_JMP_TABLE(0xB9800D, 0x801E, lbl::CODE_B98590, lbl::CODE_B98597, lbl::CODE_B98711, lbl::CODE_B98725, lbl::CODE_B9877B, lbl::CODE_B9878F, lbl::CODE_B987A3, lbl::CODE_B987B7, lbl::CODE_B9883A, lbl::CODE_B9890F, lbl::CODE_B98943, lbl::CODE_B9898D, lbl::CODE_B989F7, lbl::CODE_B98A07, lbl::CODE_B98A17, lbl::CODE_B98A27, lbl::CODE_B98A8B, lbl::CODE_B98B7C, lbl::CODE_B98BC8, lbl::CODE_B98C1D, lbl::CODE_B98C60, lbl::CODE_B98C6D, lbl::CODE_B98C71, lbl::CODE_B98CEF, lbl::CODE_B98D66, lbl::CODE_B98DCA, lbl::CODE_B98DDB, lbl::CODE_B98E22, lbl::CODE_B98E68, lbl::CODE_B98EEC, lbl::CODE_B98FBB); // $B9:800D  JMP ($801E,X)
}
