// Script command "long call" (four bytes: command, address word, bank
// byte): RoutinePointer = the routine ($7D receives the next entry's first
// byte), DP $8A and the script pointer = the address after the command,
// then $81 and $D910 pushed, so that the routine's RTL resumes
// at $81:D911, and the long jump through RoutinePointer: no compiled
// targets, the interpreter runs it from $81:D974 to the step's return.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $81:D95A-$D976 the forms of the steps: the shortest that spell them (shortest)
// stated at: $81:D974 JML
//
// precision: reconstructed
//
//   $81:D95A  A6 82        LDX $82
//   $81:D95C  C8           INY
//   $81:D95D  B9 00 00     LDA $0000,Y
//   $81:D960  85 7A        STA $7A
//   $81:D962  C8           INY
//   $81:D963  C8           INY
//   $81:D964  B9 00 00     LDA $0000,Y
//   $81:D967  85 7C        STA $7C
//   $81:D969  C8           INY
//   $81:D96A  98           TYA
//   $81:D96B  85 8A        STA $8A
//   $81:D96D  9D 6D 11     STA $116D,X
//   $81:D970  4B           PHK
//   $81:D971  F4 10 D9     PEA $D910
//   $81:D974  DC 7A 00     JML [$007A]
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D95A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D95A_M0X0", 0x81D95A);

    KIT_BLOCK(0x81D95A, kit_cycles(kW16, kW16, {0xA6, 0xC8, 0xB9, 0x85, 0xC8, 0xC8, 0xB9, 0x85, 0xC8, 0x98, 0x85, 0x9D, 0x4B, 0xF4, 0xDC}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D95A, 0x82))); // $81:D95A  LDX $82
    kit_iny16<kNoFlags>(cpu);                                            // $81:D95C  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81D95A, 0x0000))); // $81:D95D  LDA $0000,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D95A, 0x7A), cpu->a);                // $81:D960  STA $7A
    kit_iny16<kNoFlags>(cpu);                                            // $81:D962  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:D963  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x81D95A, 0x0000))); // $81:D964  LDA $0000,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D95A, 0x7C), cpu->a);                // $81:D967  STA $7C
    kit_iny16<kNoFlags>(cpu);                                            // $81:D969  INY
    kit_tya16(cpu);                                                      // $81:D96A  TYA
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D95A, 0x8A), cpu->a);                // $81:D96B  STA $8A
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $81:D96D  STA $116D,X
    kit_phk(cpu);                                                        // $81:D970  PHK
    kit_pea(cpu, 0xD910);                                                // $81:D971  PEA $D910
    {                                                                    // $81:D974  JML [$007A]
        uint32_t t_ = kit_pointer_long<0x007A>(cpu);
        KIT_JMP_OTHER(t_, 0x81D974);
    }
}
