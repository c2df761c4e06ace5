// Caption fade step, on every update: level = $7F:36B7 + the
// step $7F:36B9, 0 when negative and at most $1F; the caption
// attribute $7F:36BB loses its priority bits; L = level (left in
// DP $4C) gives the first colour, the grey L | L << 5 | L << 10 (two
// rounds of five shifts and an OR with $4C), and the second, L >> 1
// in red only.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// labels fix their lengths, not the clamp's JMP and the second read
// of the level, which are ours.
//
// precision: effect
//
//   $81:D3F4  AF B7 36 7F  LDA $7F:36B7
//   $81:D3F8  18           CLC
//   $81:D3F9  6F B9 36 7F  ADC $7F:36B9
//   $81:D3FD  10 05        BPL $D404
//   $81:D3FF  A9 00 00     LDA #$0000
//   $81:D402  4C 0C D4     JMP $D40C
//   $81:D405  C9 1F 00     CMP #$001F
//   $81:D408  90 02        BCC $D40C
//   $81:D40A  A9 1F 00     LDA #$001F
//   $81:D40D  8F B7 36 7F  STA $7F:36B7
//   $81:D411  AF BB 36 7F  LDA $7F:36BB
//   $81:D415  29 CF FF     AND #$FFCF
//   $81:D418  8F BB 36 7F  STA $7F:36BB
//   $81:D41C  AF B7 36 7F  LDA $7F:36B7
//   $81:D420  29 1F 00     AND #$001F
//   $81:D423  85 4C        STA $4C
//   $81:D425  0A           ASL A
//   $81:D426  0A           ASL A
//   $81:D427  0A           ASL A
//   $81:D428  0A           ASL A
//   $81:D429  0A           ASL A
//   $81:D42A  05 4C        ORA $4C
//   $81:D42C  0A           ASL A
//   $81:D42D  0A           ASL A
//   $81:D42E  0A           ASL A
//   $81:D42F  0A           ASL A
//   $81:D430  0A           ASL A
//   $81:D431  05 4C        ORA $4C
//   $81:D433  8F BF 36 7F  STA $7F:36BF
//   $81:D437  AF B7 36 7F  LDA $7F:36B7
//   $81:D43B  4A           LSR A
//   $81:D43C  8F C1 36 7F  STA $7F:36C1
//   $81:D440  60           RTS
#include "recomp_labels.h"
#include "wram/credits.h"

namespace CODE_81D3F4_ns {

KIT_EFFECT_BODY(fade) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAF, 0x18, 0x6F, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, wram::CaptionLevel)));
    kit_clc(cpu);
    kit_adc16(cpu, kit_rd16(cpu, kit_long(cpu, wram::CaptionStep)));
    if (cpu->flag_n) {
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
        kit_lda16(cpu, 0x0000);
    } else {
        kit_charge(cpu, kf_.entry_addr, 1 + kit_cycles(kW16, kW16, {0xC9, 0x90}));
        kit_cmp16(cpu, 0x001F);
        if (cpu->flag_c) {
            kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9}));
            kit_lda16(cpu, 0x001F);
        } else {
            kit_extra_cycle(cpu, kf_.entry_addr);
        }
    }
    kit_charge(cpu, kf_.entry_addr,
               kit_cycles(kW16, kW16, {0x8F, 0xAF, 0x29, 0x8F, 0xAF, 0x29, 0x85, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x05,
                                       0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x05, 0x8F, 0xAF, 0x4A, 0x8F, 0x60}));
    kit_wr16(cpu, kit_long(cpu, wram::CaptionLevel), cpu->a);
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, wram::CaptionAttribute)));
    kit_and16(cpu, 0xFFCF);
    kit_wr16(cpu, kit_long(cpu, wram::CaptionAttribute), cpu->a);
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, wram::CaptionLevel)));
    kit_and16(cpu, 0x001F);
    kit_wr16(cpu, kit_dp(cpu, 0x4C), cpu->a);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 5; ++i) kit_asl_a16(cpu);
        kit_ora16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x4C)));
    }
    kit_wr16(cpu, kit_long(cpu, wram::CaptionColours), cpu->a);
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, wram::CaptionLevel)));
    kit_lsr_a16(cpu);
    kit_wr16(cpu, kit_long(cpu, wram::CaptionColours + 2), cpu->a);
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_81D3F4_ns

int CODE_81D3F4_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81D3F4_M0X0", 0x81D3F4, CODE_81D3F4_ns::fade); }
