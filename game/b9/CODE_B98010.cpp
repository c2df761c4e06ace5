// Display-extras dispatcher of an entrance: jumps to the handler that the word
// of Entrance_DisplaySetupTable ($B9:81EA + 2 x EntranceNumber) names. The
// handler's RTL returns to the level load chain.
//
// Bytes reconstructed from the routine's steps and jump site.
//
// precision: instruction
//
//   $B9:8010  A5 3E        LDA $3E
//   $B9:8012  0A           ASL A
//   $B9:8013  AA           TAX
//   $B9:8014  7C EA 81     JMP ($81EA,X)
#include "recomp_labels.h"
#include "wram/shared.h"

int CODE_B98010_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98010_M0X0", 0xB98010);

    KIT_BLOCK(0xB98010, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0x7C}));
    kit_charge_dp(cpu, 0xB98010);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::EntranceNumber))); // LDA $3E
    kit_asl_a16(cpu);                                                 // ASL A
    kit_tax16(cpu);                                                   // TAX
    // JMP ($81EA,X): the entrance's handler; a word that names none of the
    // known handlers goes to the interpreter.
    KIT_JMP_TABLE(0xB98014, 0x81EA,
                  lbl::CODE_B985F0, lbl::CODE_B98608, lbl::CODE_B9861B, lbl::CODE_B9862E,
                  lbl::CODE_B9887B, lbl::CODE_B989D7, lbl::CODE_B989E6, lbl::CODE_B98A5B,
                  lbl::CODE_B98A76, lbl::CODE_B98AD4, lbl::CODE_B98AE2, lbl::CODE_B98BB6,
                  lbl::CODE_B98C0B, lbl::CODE_B98C4E, lbl::CODE_B98CDD, lbl::CODE_B98D2A,
                  lbl::CODE_B98D9A, lbl::CODE_B98E10, lbl::CODE_B98E56, lbl::CODE_B98E9C,
                  lbl::CODE_B98EAA, lbl::CODE_B98F29, lbl::CODE_B9900B);
}
