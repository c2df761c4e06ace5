// Tail of the two tilemap row builders: of the 36 words of
// TilemapBuildScratch it stores the 33 that cover the view's tile columns,
// scratch word s + j (s = (camera x >> 3) & 3) into ring word (m + j) & 63
// (m = (camera x >> 3) & 63) of the row ring of section 0 ($08AD) when $08A1
// is zero, else of section $C0 ($096D). Leaves dp $4E = X = the end offset,
// A = Y = twice the ring position after the last word.
//
// At each return the host may answer that a camera shift's second pass is
// due: the builder of that kind then runs again with this entry frame
// handed over, instead of the return (host_jump stream_shift_end on both
// RTLs: 1 the main layer's CODE_81890E, any other non-zero answer the
// second layer's CODE_818CEF).
//
// stated at: $81:8A18 block
// stated at: $81:8A1D block
// stated at: $81:8A30 block
// stated at: $81:8A45 block
// stated at: $81:8A45 RTL
// stated at: $81:8A46 block
// stated at: $81:8A59 block
// stated at: $81:8A6E block
// stated at: $81:8A6E RTL
//
// precision: instruction
//
//   $81:8A18  AD A1 08     LDA $08A1
//   $81:8A1B  D0 29        BNE $8A46
//   $81:8A1D  AD 8B 08     LDA $088B
//   $81:8A20  29 F8 01     AND #$01F8
//   $81:8A23  4A           LSR A
//   $81:8A24  4A           LSR A
//   $81:8A25  A8           TAY
//   $81:8A26  29 06 00     AND #$0006
//   $81:8A29  AA           TAX
//   $81:8A2A  18           CLC
//   $81:8A2B  69 42 00     ADC #$0042
//   $81:8A2E  85 4E        STA $4E
//   $81:8A30  BD 2D 0A     LDA $0A2D,X
//   $81:8A33  99 AD 08     STA $08AD,Y
//   $81:8A36  98           TYA
//   $81:8A37  18           CLC
//   $81:8A38  69 02 00     ADC #$0002
//   $81:8A3B  29 7E 00     AND #$007E
//   $81:8A3E  A8           TAY
//   $81:8A3F  E8           INX
//   $81:8A40  E8           INX
//   $81:8A41  E4 4E        CPX $4E
//   $81:8A43  D0 EB        BNE $8A30
//   $81:8A45  6B           RTL  // host_jump stream_shift_end CODE_81890E CODE_818CEF
//   $81:8A46  AD 8B 08     LDA $088B
//   $81:8A49  29 F8 01     AND #$01F8
//   $81:8A4C  4A           LSR A
//   $81:8A4D  4A           LSR A
//   $81:8A4E  A8           TAY
//   $81:8A4F  29 06 00     AND #$0006
//   $81:8A52  AA           TAX
//   $81:8A53  18           CLC
//   $81:8A54  69 42 00     ADC #$0042
//   $81:8A57  85 4E        STA $4E
//   $81:8A59  BD 2D 0A     LDA $0A2D,X
//   $81:8A5C  99 6D 09     STA $096D,Y
//   $81:8A5F  98           TYA
//   $81:8A60  18           CLC
//   $81:8A61  69 02 00     ADC #$0002
//   $81:8A64  29 7E 00     AND #$007E
//   $81:8A67  A8           TAY
//   $81:8A68  E8           INX
//   $81:8A69  E8           INX
//   $81:8A6A  E4 4E        CPX $4E
//   $81:8A6C  D0 EB        BNE $8A59
//   $81:8A6E  6B           RTL  // host_jump stream_shift_end CODE_81890E CODE_818CEF
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818A18_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818A18_M0X0", 0x818A18);

    KIT_BLOCK(0x818A18, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08A1)));         // $81:8A18  LDA $08A1
    if (kit_branch(cpu, 0x818A18, !cpu->flag_z)) goto block_8A46;        // $81:8A1B  BNE $8A46

    KIT_BLOCK(0x818A1D, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x4A, 0x4A, 0xA8, 0x29, 0xAA, 0x18, 0x69, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $81:8A1D  LDA $088B
    kit_and16<kNoFlags>(cpu, 0x01F8);                                    // $81:8A20  AND #$01F8
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8A23  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8A24  LSR A
    kit_tay16<kNoFlags>(cpu);                                            // $81:8A25  TAY
    kit_and16<kNoFlags>(cpu, 0x0006);                                    // $81:8A26  AND #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $81:8A29  TAX
    kit_clc(cpu);                                                        // $81:8A2A  CLC
    kit_adc16<kNoFlags>(cpu, 0x0042);                                    // $81:8A2B  ADC #$0042
    kit_wr16(cpu, kit_dp_c(cpu, 0x818A1D, 0x4E), cpu->a);                // $81:8A2E  STA $4E

block_8A30:
    KIT_BLOCK(0x818A30, kit_cycles(kW16, kW16, {0xBD, 0x99, 0x98, 0x18, 0x69, 0x29, 0xA8, 0xE8, 0xE8, 0xE4, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x818A30, 0x0A2D))); // $81:8A30  LDA $0A2D,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x08AD), cpu->a);                       // $81:8A33  STA $08AD,Y
    kit_tya16<kNoFlags>(cpu);                                            // $81:8A36  TYA
    kit_clc(cpu);                                                        // $81:8A37  CLC
    kit_adc16<kFlagV>(cpu, 0x0002);                                      // $81:8A38  ADC #$0002
    kit_and16<kNoFlags>(cpu, 0x007E);                                    // $81:8A3B  AND #$007E
    kit_tay16<kNoFlags>(cpu);                                            // $81:8A3E  TAY
    kit_inx16<kNoFlags>(cpu);                                            // $81:8A3F  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:8A40  INX
    kit_cpx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818A30, 0x4E)));        // $81:8A41  CPX $4E
    if (kit_branch(cpu, 0x818A30, !cpu->flag_z)) goto block_8A30;        // $81:8A43  BNE $8A30

    KIT_BLOCK(0x818A45, kit_cycles(kW16, kW16, {0x6B}));
    switch (kit_host_value(cpu, host_call::stream_shift_end, 0)) {       // host_jump stream_shift_end
    case 0: break;
    case 1: KIT_JMP(lbl::CODE_81890E, 0x818A45);
    default: KIT_JMP(lbl::CODE_818CEF, 0x818A45);
    }
    KIT_RTL(0x818A45);                                                   // $81:8A45  RTL

block_8A46:
    KIT_BLOCK(0x818A46, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x4A, 0x4A, 0xA8, 0x29, 0xAA, 0x18, 0x69, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $81:8A46  LDA $088B
    kit_and16<kNoFlags>(cpu, 0x01F8);                                    // $81:8A49  AND #$01F8
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8A4C  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $81:8A4D  LSR A
    kit_tay16<kNoFlags>(cpu);                                            // $81:8A4E  TAY
    kit_and16<kNoFlags>(cpu, 0x0006);                                    // $81:8A4F  AND #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $81:8A52  TAX
    kit_clc(cpu);                                                        // $81:8A53  CLC
    kit_adc16<kNoFlags>(cpu, 0x0042);                                    // $81:8A54  ADC #$0042
    kit_wr16(cpu, kit_dp_c(cpu, 0x818A46, 0x4E), cpu->a);                // $81:8A57  STA $4E

block_8A59:
    KIT_BLOCK(0x818A59, kit_cycles(kW16, kW16, {0xBD, 0x99, 0x98, 0x18, 0x69, 0x29, 0xA8, 0xE8, 0xE8, 0xE4, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x818A59, 0x0A2D))); // $81:8A59  LDA $0A2D,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x096D), cpu->a);                       // $81:8A5C  STA $096D,Y
    kit_tya16<kNoFlags>(cpu);                                            // $81:8A5F  TYA
    kit_clc(cpu);                                                        // $81:8A60  CLC
    kit_adc16<kFlagV>(cpu, 0x0002);                                      // $81:8A61  ADC #$0002
    kit_and16<kNoFlags>(cpu, 0x007E);                                    // $81:8A64  AND #$007E
    kit_tay16<kNoFlags>(cpu);                                            // $81:8A67  TAY
    kit_inx16<kNoFlags>(cpu);                                            // $81:8A68  INX
    kit_inx16<kNoFlags>(cpu);                                            // $81:8A69  INX
    kit_cpx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818A59, 0x4E)));        // $81:8A6A  CPX $4E
    if (kit_branch(cpu, 0x818A59, !cpu->flag_z)) goto block_8A59;        // $81:8A6C  BNE $8A59

    KIT_BLOCK(0x818A6E, kit_cycles(kW16, kW16, {0x6B}));
    switch (kit_host_value(cpu, host_call::stream_shift_end, 0)) {       // host_jump stream_shift_end
    case 0: break;
    case 1: KIT_JMP(lbl::CODE_81890E, 0x818A6E);
    default: KIT_JMP(lbl::CODE_818CEF, 0x818A6E);
    }
    KIT_RTL(0x818A6E);                                                   // $81:8A6E  RTL
}
