// Restricted sprite walk (A = SpritePassFlags AND $1A): bits 3 or 4 go on to
// CODE_BF8091. Otherwise runs the heroes (slots 2 and 4) whatever their type,
// every type-$17 sprite, and type $26 unless its state word $1029 is 0 or 5,
// then jumps to the pass end.
//
// Bytes assembled from the routine's steps; they fit its block and call-site
// addresses.
//
// The host may open a transaction around the main routine (its prefetch
// guard): hold_if prefetch_begin at $BF:8069 asks it before the JSL, and a
// non-zero answer holds the scheduler's barrier while the main routine runs
// (it runs whole, without a yield); host_after prefetch_end closes it after
// the call returns.
//
// free bytes: $BF:8067 $BF:806D $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:8076 $BF:8085 BRA, not JMP (shortest)
// stated at: $BF:804B block
// stated at: $BF:804B AND
// stated at: $BF:8050 block
// stated at: $BF:8053 block
// stated at: $BF:8058 block
// stated at: $BF:805D block
// stated at: $BF:8062 block
// stated at: $BF:8067 block
// stated at: $BF:8069 JSL CODE_BF8087
// stated at: $BF:806D block
// stated at: $BF:806F block
// stated at: $BF:8076 block
// stated at: $BF:8078 block
// stated at: $BF:8080 block
// stated at: $BF:8085 block
//
// precision: reconstructed
//
//   $BF:804B  29 18 00     AND #$0018
//   $BF:804E  D0 41        BNE $8091
//   $BF:8050  A2 02 00     LDX #$0002
//   $BF:8053  BD 45 0D     LDA $0D45,X
//   $BF:8056  F0 17        BEQ $806F
//   $BF:8058  E0 06 00     CPX #$0006
//   $BF:805B  30 0A        BMI $8067
//   $BF:805D  C9 26 00     CMP #$0026
//   $BF:8060  F0 16        BEQ $8078
//   $BF:8062  C9 17 00     CMP #$0017
//   $BF:8065  D0 08        BNE $806F
//   $BF:8067  86 82        STX $82
//   $BF:8069  22 87 80 BF  JSL $BF:8087  // hold_if prefetch_begin  // host_after prefetch_end
//   $BF:806D  A6 82        LDX $82
//   $BF:806F  E8           INX
//   $BF:8070  E8           INX
//   $BF:8071  E0 34 00     CPX #$0034
//   $BF:8074  90 DD        BCC $8053
//   $BF:8076  80 C4        BRA $803C
//   $BF:8078  BC 29 10     LDY $1029,X
//   $BF:807B  C0 00 00     CPY #$0000
//   $BF:807E  F0 EF        BEQ $806F
//   $BF:8080  C0 05 00     CPY #$0005
//   $BF:8083  F0 EA        BEQ $806F
//   $BF:8085  80 E0        BRA $8067
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF804B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF804B_M0X0", 0xBF804B);

    KIT_BLOCK(0xBF804B, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16(cpu, 0x0018);                                              // $BF:804B  AND #$0018
    if (kit_branch(cpu, 0xBF804B, !cpu->flag_z)) KIT_JMP(lbl::CODE_BF8091, 0xBF804E); // $BF:804E  BNE $8091

    KIT_BLOCK(0xBF8050, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0002);                                    // $BF:8050  LDX #$0002

block_8053:
    KIT_BLOCK(0xBF8053, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8053, 0x0D45))); // $BF:8053  LDA $0D45,X
    if (kit_branch(cpu, 0xBF8053, cpu->flag_z)) goto block_806F;         // $BF:8056  BEQ $806F

    KIT_BLOCK(0xBF8058, kit_cycles(kW16, kW16, {0xE0, 0x30}));
    kit_cpx16(cpu, 0x0006);                                              // $BF:8058  CPX #$0006
    if (kit_branch(cpu, 0xBF8058, cpu->flag_n)) goto block_8067;         // $BF:805B  BMI $8067

    KIT_BLOCK(0xBF805D, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0026);                                      // $BF:805D  CMP #$0026
    if (kit_branch(cpu, 0xBF805D, cpu->flag_z)) goto block_8078;         // $BF:8060  BEQ $8078

    KIT_BLOCK(0xBF8062, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x0017);                                              // $BF:8062  CMP #$0017
    if (kit_branch(cpu, 0xBF8062, !cpu->flag_z)) goto block_806F;        // $BF:8065  BNE $806F

block_8067:
    KIT_BLOCK(0xBF8067, kit_cycles(kW16, kW16, {0x86, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8067, 0x82), cpu->x);                // $BF:8067  STX $82
    {
        KitBarrierHold hold_;
        if (kit_host_value(cpu, host_call::prefetch_begin, 0)) hold_.enter(); // hold_if prefetch_begin
        KIT_JSL(lbl::CODE_BF8087, 0xBF8069);                             // $BF:8069  JSL $BF:8087
    }
    kit_host_hook(cpu, host_call::prefetch_end);                         // host_after prefetch_end

    KIT_BLOCK(0xBF806D, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF806D, 0x82))); // $BF:806D  LDX $82

block_806F:
    KIT_BLOCK(0xBF806F, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
    kit_inx16<kNoFlags>(cpu);                                            // $BF:806F  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BF:8070  INX
    kit_cpx16(cpu, 0x0034);                                              // $BF:8071  CPX #$0034
    if (kit_branch(cpu, 0xBF806F, !cpu->flag_c)) goto block_8053;        // $BF:8074  BCC $8053

    KIT_BLOCK(0xBF8076, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_BF803C, 0xBF8076);                                 // $BF:8076  BRA $803C

block_8078:
    KIT_BLOCK(0xBF8078, kit_cycles(kW16, kW16, {0xBC, 0xC0, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8078, 0x1029))); // $BF:8078  LDY $1029,X
    kit_cpy16<kFlagZ>(cpu, 0x0000);                                      // $BF:807B  CPY #$0000
    if (kit_branch(cpu, 0xBF8078, cpu->flag_z)) goto block_806F;         // $BF:807E  BEQ $806F

    KIT_BLOCK(0xBF8080, kit_cycles(kW16, kW16, {0xC0, 0xF0}));
    kit_cpy16(cpu, 0x0005);                                              // $BF:8080  CPY #$0005
    if (kit_branch(cpu, 0xBF8080, cpu->flag_z)) goto block_806F;         // $BF:8083  BEQ $806F

    KIT_BLOCK(0xBF8085, kit_cycles(kW16, kW16, {0x80}));
    goto block_8067;                                                     // $BF:8085  BRA $8067
}
