// Script command "jump to routine" (three bytes: command, address word):
// the script parks on this command (script pointer = its address),
// RoutinePointer = the routine in bank $81, Y = the address after the
// command, and the jump through it: no compiled targets, the interpreter
// runs it from $81:D98F to the step's return. The routine goes on with the
// script (a jump to the stepper) or stops the step by its RTL.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $81:D981-$D991 the forms of the steps: the shortest that spell them (shortest)
// stated at: $81:D98F JMP
//
// precision: reconstructed
//
//   $81:D981  A6 82        LDX $82
//   $81:D983  98           TYA
//   $81:D984  9D 6D 11     STA $116D,X
//   $81:D987  C8           INY
//   $81:D988  B9 00 00     LDA $0000,Y
//   $81:D98B  85 7A        STA $7A
//   $81:D98D  C8           INY
//   $81:D98E  C8           INY
//   $81:D98F  6C 7A 00     JMP ($007A)
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D981_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D981_M0X0", 0x81D981);

    KIT_BLOCK(0x81D981, kit_cycles(kW16, kW16, {0xA6, 0x98, 0x9D, 0xC8, 0xB9, 0x85, 0xC8, 0xC8, 0x6C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D981, 0x82))); // $81:D981  LDX $82
    kit_tya16<kNoFlags>(cpu);                                            // $81:D983  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $81:D984  STA $116D,X
    kit_iny16<kNoFlags>(cpu);                                            // $81:D987  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81D981, 0x0000))); // $81:D988  LDA $0000,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D981, 0x7A), cpu->a);                // $81:D98B  STA $7A
    kit_iny16<kNoFlags>(cpu);                                            // $81:D98D  INY
    kit_iny16(cpu);                                                      // $81:D98E  INY
    {                                                                    // $81:D98F  JMP ($007A)
        uint32_t t_ = static_cast<uint32_t>(cpu->pb) << 16 | kit_pointer_word<0x007A>(cpu);
        KIT_JMP_OTHER(t_, 0x81D98F);
    }
}
