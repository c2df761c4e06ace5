// Tail of the two tilemap row builders: of the 36 words of
// TilemapBuildScratch it stores the 33 that cover the view's tile columns,
// scratch word s + j (s = (camera x >> 3) & 3) into ring word (m + j) & 63
// (m = (camera x >> 3) & 63) of the row ring of section 0 ($08AD) when $08A1
// is zero, else of section $C0 ($096D). Leaves dp $4E = X = the end offset,
// A = Y = twice the ring position after the last word.
//
// At each return the host may answer that a camera shift's second pass is
// due: the builder of that kind then runs again with this entry frame
// handed over, instead of the return.
//
// Kept by hand: at its returns a host value chooses between the RTL and a second pass of the shift, which the listing cannot say.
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
//   $81:8A45  6B           RTL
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
//   $81:8A6E  6B           RTL
#include "host_calls.h"
#include "recomp_labels.h"
#include "wram/tilemap_stream.h"

namespace CODE_818A18_ns {

// LDA $088B; AND #$01F8; LSR A; LSR A; TAY; AND #$0006; TAX; CLC;
// ADC #$0042; STA $4E.
inline void ring_start(RecompCpu* cpu, uint32_t block) {
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraX)));
    kit_and16(cpu, 0x01F8);
    kit_lsr_a16(cpu);
    kit_lsr_a16(cpu);                                                   // 2m
    kit_tay16(cpu);
    kit_and16(cpu, 0x0006);                                             // 2s
    kit_tax16(cpu);
    kit_clc(cpu);
    kit_adc16(cpu, 0x0042);
    kit_charge_dp(cpu, block);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchWords), cpu->a);             // end offset
}

// One copy: LDA $0A2D,X; STA ring,Y; TYA; CLC; ADC #$0002; AND #$007E;
// TAY; INX; INX; CPX $4E. Z set after the last.
inline void ring_copy(RecompCpu* cpu, uint32_t block, uint16_t ring) {
    kit_charge_page_cross(cpu, block, wram::TilemapBuildScratch, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::TilemapBuildScratch)));
    kit_wr16(cpu, kit_abs_y(cpu, ring), cpu->a);
    kit_tya16(cpu);
    kit_clc(cpu);
    kit_adc16(cpu, 0x0002);
    kit_and16(cpu, 0x007E);                                             // wraps at 64 words
    kit_tay16(cpu);
    kit_inx16(cpu);
    kit_inx16(cpu);
    kit_charge_dp(cpu, block);
    kit_cpx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchWords)));
}

} // namespace CODE_818A18_ns

int CODE_818A18_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818A18_M0X0", 0x818A18);

    KIT_BLOCK(0x818A18, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::TilemapStreamState)));  // LDA $08A1
    if (!cpu->flag_z) {                                                     // BNE $8A46
        kit_charge_branch(cpu, 0x818A18);
        goto section_c0;
    }

    KIT_BLOCK(0x818A1D, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x4A, 0x4A, 0xA8, 0x29, 0xAA, 0x18, 0x69, 0x85}));
    CODE_818A18_ns::ring_start(cpu, 0x818A1D);

copy_0:
    KIT_BLOCK(0x818A30, kit_cycles(kW16, kW16, {0xBD, 0x99, 0x98, 0x18, 0x69, 0x29, 0xA8, 0xE8, 0xE8, 0xE4, 0xD0}));
    CODE_818A18_ns::ring_copy(cpu, 0x818A30, wram::TilemapRowBuffers);    // STA $08AD,Y
    if (!cpu->flag_z) {                                                   // BNE $8A30
        kit_charge_branch(cpu, 0x818A30);
        goto copy_0;
    }

    KIT_BLOCK(0x818A45, kit_cycles(kW16, kW16, {0x6B}));
    switch (kit_host_value(cpu, host_call::stream_shift_end, 0)) {
    case 0: break;
    case 1: KIT_JMP(lbl::CODE_81890E, 0x818A45);                          // the shift's second pass
    default: KIT_JMP(lbl::CODE_818CEF, 0x818A45);
    }
    KIT_RTL(0x818A45);                                                    // RTL

section_c0:
    KIT_BLOCK(0x818A46, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x4A, 0x4A, 0xA8, 0x29, 0xAA, 0x18, 0x69, 0x85}));
    CODE_818A18_ns::ring_start(cpu, 0x818A46);

copy_c0:
    KIT_BLOCK(0x818A59, kit_cycles(kW16, kW16, {0xBD, 0x99, 0x98, 0x18, 0x69, 0x29, 0xA8, 0xE8, 0xE8, 0xE4, 0xD0}));
    CODE_818A18_ns::ring_copy(cpu, 0x818A59, wram::TilemapRowBuffers + 0xC0);  // STA $096D,Y
    if (!cpu->flag_z) {                                                        // BNE $8A59
        kit_charge_branch(cpu, 0x818A59);
        goto copy_c0;
    }

    KIT_BLOCK(0x818A6E, kit_cycles(kW16, kW16, {0x6B}));
    switch (kit_host_value(cpu, host_call::stream_shift_end, 0)) {
    case 0: break;
    case 1: KIT_JMP(lbl::CODE_81890E, 0x818A6E);                          // the shift's second pass
    default: KIT_JMP(lbl::CODE_818CEF, 0x818A6E);
    }
    KIT_RTL(0x818A6E);                                                    // RTL
}
