// Text roll of the minigame's closing screen (service 6, once per frame
// after the OAM pass): idle while the state word $7F:36B5 is 0; the request
// 1 sets the word to 2 and the roll's start (top line $EFDE, position
// $DFFD, end $F070, tile word $3380); any other value, and 1 after the
// start, runs one frame of the roll, `CODE_81EED0`, whose RTL ends both.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; the
// labels and the text after the code fix their lengths.
//
// precision: effect
//
//   $81:EEA1  AF B5 36 7F  LDA $7F:36B5
//   $81:EEA5  D0 01        BNE $EEA8
//   $81:EEA7  6B           RTL
//   $81:EEA8  C9 01 00     CMP #$0001
//   $81:EEAB  D0 23        BNE $EED0
//   $81:EEAD  A9 02 00     LDA #$0002
//   $81:EEB0  8F B5 36 7F  STA $7F:36B5
//   $81:EEB4  A9 DE EF     LDA #$EFDE
//   $81:EEB7  8F 6B 37 7F  STA $7F:376B
//   $81:EEBB  A9 FD DF     LDA #$DFFD
//   $81:EEBE  8F 6D 37 7F  STA $7F:376D
//   $81:EEC2  A9 70 F0     LDA #$F070
//   $81:EEC5  8F 6F 37 7F  STA $7F:376F
//   $81:EEC9  A9 80 33     LDA #$3380
//   $81:EECC  8F BB 36 7F  STA $7F:36BB
#include "recomp_labels.h"
#include "sequencer_formats.h"
#include "wram/credits.h"

namespace CODE_81EEA1_ns {

KIT_EFFECT_BODY(roll_service) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAF, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, wram::CaptionLine)));
    if (cpu->flag_z) {
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(kf_.entry_addr);
    }
    kit_charge(cpu, kf_.entry_addr, 1 + kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x0001);
    if (cpu->flag_z) {
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F, 0xA9, 0x8F}));
        const struct {
            uint32_t word;
            uint16_t value;
        } start[] = {{wram::CaptionLine, 0x0002},
                     {wram::TextRollLine, sequencer_formats::kMinigameRollText},
                     {wram::TextRollPosition, 0xDFFD},
                     {wram::TextRollEnd, sequencer_formats::kMinigameRollEnd},
                     {wram::CaptionAttribute, 0x3380}};
        for (const auto& s : start) {
            kit_lda16(cpu, s.value);
            kit_wr16(cpu, kit_long(cpu, s.word), cpu->a);
        }
    } else {
        kit_extra_cycle(cpu, kf_.entry_addr);
    }
    KIT_JMP(lbl::CODE_81EED0, kf_.entry_addr);
}

} // namespace CODE_81EEA1_ns

int CODE_81EEA1_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_81EEA1_M0X0", 0x81EEA1, CODE_81EEA1_ns::roll_service); }
