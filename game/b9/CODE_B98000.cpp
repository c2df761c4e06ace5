// Graphics set-up dispatcher of an entrance: switches every HDMA channel off
// (HDMAEN through DB), then jumps to the handler that the word of
// Entrance_GfxSetupTable ($B9:801E + 2 x EntranceNumber) names. The handler's
// RTL returns to the level load chain.
//
// Bytes reconstructed from the routine's steps and jump site.
//
// precision: instruction
//
//   $B9:8000  E2 20        SEP #$20
//   $B9:8002  A9 00        LDA #$00
//   $B9:8004  8D 0C 42     STA $420C
//   $B9:8007  C2 20        REP #$20
//   $B9:8009  A5 3E        LDA $3E
//   $B9:800B  0A           ASL A
//   $B9:800C  AA           TAX
//   $B9:800D  7C 1E 80     JMP ($801E,X)
#include "recomp_labels.h"
#include "wram/shared.h"

int CODE_B98000_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98000_M0X0", 0xB98000);

    KIT_BLOCK(0xB98000, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0x7C}));
    kit_sep(cpu, 0x20);                                               // SEP #$20
    kit_lda8(cpu, 0x00);                                              // LDA #$00
    kit_wr8(cpu, kit_abs(cpu, 0x420C), cpu->a);                       // STA $420C: every HDMA channel off
    kit_rep(cpu, 0x20);                                               // REP #$20
    kit_charge_dp(cpu, 0xB98000);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::EntranceNumber))); // LDA $3E
    kit_asl_a16(cpu);                                                 // ASL A
    kit_tax16(cpu);                                                   // TAX
    // JMP ($801E,X): the entrance's handler; a word that names none of the
    // known handlers goes to the interpreter.
    KIT_JMP_TABLE(0xB9800D, 0x801E,
                  lbl::CODE_B98590, lbl::CODE_B98597, lbl::CODE_B98711, lbl::CODE_B98725,
                  lbl::CODE_B9877B, lbl::CODE_B9878F, lbl::CODE_B987A3, lbl::CODE_B987B7,
                  lbl::CODE_B9883A, lbl::CODE_B9890F, lbl::CODE_B98943, lbl::CODE_B9898D,
                  lbl::CODE_B989F7, lbl::CODE_B98A07, lbl::CODE_B98A17, lbl::CODE_B98A27,
                  lbl::CODE_B98A8B, lbl::CODE_B98B7C, lbl::CODE_B98BC8, lbl::CODE_B98C1D,
                  lbl::CODE_B98C60, lbl::CODE_B98C6D, lbl::CODE_B98C71, lbl::CODE_B98CEF,
                  lbl::CODE_B98D66, lbl::CODE_B98DCA, lbl::CODE_B98DDB, lbl::CODE_B98E22,
                  lbl::CODE_B98E68, lbl::CODE_B98EEC, lbl::CODE_B98FBB);
}
