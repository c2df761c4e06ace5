// Placement command 5, a group: when the entry's PlacementUsedFlags byte is
// clear, the first member's x (the record at operand + 8) has reached R =
// camera x + the host's 288 and the last member's x still lies beyond B =
// camera x - the host's 32 (for B at $FC00 or above, camera x below the
// margin, the test is x <= B), a tracker sprite (type $0044, the entry's
// placement index) takes a slot among offsets 2 to 28 (CODE_BDF3A2), the
// entry's byte becomes $FF and every member is created under its own
// placement index (CODE_BDFC59), its $15FD then negated. Carry set after
// the members and for a placed entry (CODE_BDFB72); clear when the list is
// out of range or no slot was free (CODE_BDFB74). dp $76/$78 keep the
// entry's and the first member's addresses.
//
// First the host's wide-view fix-up (host_call::stream_wide_spawn_fixup):
// when it answers non-zero it has pushed EntryIndex and set EntryIndex, Y
// and dp $76/$78 for the first member, and the command runs its member loop
// from there, which pulls that word again; the stock host answers 0.
//
// Bad data is bounded: each walk over the member list stops after 256
// members, and a member whose placement index is 256 or more, which would
// address past PlacementUsedFlags, is taken as present and skipped
// (SpawnedSpriteSlot 0, as for a present member).
//
// Kept by hand: the host's fix-up is a value at the entry whose non-zero
// answer sends the flow to the member loop at $BD:FBF5, which no listing
// annotation says (a host value replaces an immediate operand).
// The hand body yields only at its entry and holds the barrier while it
// runs; its calls push the kit's rule return address.
//
// The bytes are reconstructed from the routine's steps; the member loop at
// $BD:FBF5, where the host's fix-up goes on, and the next label at $BD:FC1A
// fix their lengths. The first step begins as the other commands do
// (CODE_BDFB26, CODE_BDFC59).
//
// free bytes: $BD:FB76 $BD:FBCA $BD:FBD8 $BD:FBE3 $BD:FBEF $BD:FBF1 $BD:FC08 $BD:FC16 $A4 direct page, not
//             absolute $00A4 (shortest)
// free bytes: $BD:FB80 $BD:FBE9 $76 direct page, not absolute $0076 (shortest)
// free bytes: $BD:FB96 $BD:FBE6 $BD:FBF3 $78 direct page, not absolute $0078 (shortest)
// free bytes: $BD:FBF9 $86 direct page, not absolute $0086 (shortest)
// free bytes: $BD:FBA3 $BD:FBB3 BRA, not JMP (shortest)
// free bytes: $BD:FBAC-$FBBD the left test as the stated blocks of the window test CODE_BDF78C make
//             it, a sign test and then CMP #$FC00 in a block of its own that goes back to the unsigned
//             test below that bound: two bytes more than one CMP #$FC00 before the test, which the
//             member loop at $BD:FBF5 needs (stated)
// free bytes: $BD:FBE3-$FBE5 LDA $A4, PHA for the push, not PEI ($A4): $BD:FBF5 needs its byte (stated)
// free bytes: $BD:FC03 INC A for "add 1": $BD:FC1A leaves no room for CLC, ADC #$0001 (stated)
// free bytes: $BD:FC18 SEC, RTS as the last step spells it, not BRA $FB72 of the same length (shortest)
//
// precision: effect
//
//   $BD:FB76  A6 A4        LDX $A4
//   $BD:FB78  BD 2B 19     LDA $192B,X
//   $BD:FB7B  29 FF 00     AND #$00FF
//   $BD:FB7E  D0 F2        BNE $FB72
//   $BD:FB80  84 76        STY $76
//   $BD:FB82  B9 06 00     LDA $0006,Y
//   $BD:FB85  18           CLC
//   $BD:FB86  69 08 00     ADC #$0008
//   $BD:FB89  A8           TAY
//   $BD:FB8A  AD 8B 08     LDA $088B
//   $BD:FB8D  18           CLC
//   $BD:FB8E  69 20 01     ADC #$0120
//   $BD:FB91  D9 02 00     CMP $0002,Y
//   $BD:FB94  90 DE        BCC $FB74
//   $BD:FB96  84 78        STY $78
//   $BD:FB98  B9 08 00     LDA $0008,Y
//   $BD:FB9B  F0 08        BEQ $FBA5
//   $BD:FB9D  98           TYA
//   $BD:FB9E  18           CLC
//   $BD:FB9F  69 08 00     ADC #$0008
//   $BD:FBA2  A8           TAY
//   $BD:FBA3  80 F3        BRA $FB98
//   $BD:FBA5  AD 8B 08     LDA $088B
//   $BD:FBA8  38           SEC
//   $BD:FBA9  E9 20 00     SBC #$0020
//   $BD:FBAC  30 07        BMI $FBB5
//   $BD:FBAE  D9 02 00     CMP $0002,Y
//   $BD:FBB1  B0 C1        BCS $FB74
//   $BD:FBB3  80 0A        BRA $FBBF
//   $BD:FBB5  C9 00 FC     CMP #$FC00
//   $BD:FBB8  90 F4        BCC $FBAE
//   $BD:FBBA  D9 02 00     CMP $0002,Y
//   $BD:FBBD  90 B5        BCC $FB74
//   $BD:FBBF  20 A2 F3     JSR $F3A2
//   $BD:FBC2  B0 B0        BCS $FB74
//   $BD:FBC4  A9 44 00     LDA #$0044
//   $BD:FBC7  9D 45 0D     STA $0D45,X
//   $BD:FBCA  A5 A4        LDA $A4
//   $BD:FBCC  9D FD 15     STA $15FD,X
//   $BD:FBCF  9E A1 11     STZ $11A1,X
//   $BD:FBD2  9E 11 0D     STZ $0D11,X
//   $BD:FBD5  9E E5 0A     STZ $0AE5,X
//   $BD:FBD8  A6 A4        LDX $A4
//   $BD:FBDA  E2 20        SEP #$20
//   $BD:FBDC  A9 FF        LDA #$FF
//   $BD:FBDE  9D 2B 19     STA $192B,X
//   $BD:FBE1  C2 20        REP #$20
//   $BD:FBE3  A5 A4        LDA $A4
//   $BD:FBE5  48           PHA
//   $BD:FBE6  A5 78        LDA $78
//   $BD:FBE8  38           SEC
//   $BD:FBE9  E5 76        SBC $76
//   $BD:FBEB  4A           LSR A
//   $BD:FBEC  4A           LSR A
//   $BD:FBED  4A           LSR A
//   $BD:FBEE  18           CLC
//   $BD:FBEF  65 A4        ADC $A4
//   $BD:FBF1  85 A4        STA $A4
//   $BD:FBF3  A4 78        LDY $78
//   $BD:FBF5  5A           PHY
//   $BD:FBF6  20 59 FC     JSR $FC59
//   $BD:FBF9  A4 86        LDY $86
//   $BD:FBFB  F0 0A        BEQ $FC07
//   $BD:FBFD  B9 FD 15     LDA $15FD,Y
//   $BD:FC00  49 FF FF     EOR #$FFFF
//   $BD:FC03  1A           INC A
//   $BD:FC04  99 FD 15     STA $15FD,Y
//   $BD:FC07  7A           PLY
//   $BD:FC08  E6 A4        INC $A4
//   $BD:FC0A  98           TYA
//   $BD:FC0B  18           CLC
//   $BD:FC0C  69 08 00     ADC #$0008
//   $BD:FC0F  A8           TAY
//   $BD:FC10  B9 00 00     LDA $0000,Y
//   $BD:FC13  D0 E0        BNE $FBF5
//   $BD:FC15  68           PLA
//   $BD:FC16  85 A4        STA $A4
//   $BD:FC18  38           SEC
//   $BD:FC19  60           RTS
#include "host_calls.h"
#include "recomp_labels.h"

namespace CODE_BDFB76_ns {

constexpr uint16_t kEntryIndex = 0xA4;          // dp: EntryIndex
constexpr uint16_t kSpawnedSlot = 0x86;         // dp: SpawnedSpriteSlot
constexpr uint16_t kEntryAddr = 0x76;           // dp: the group entry (E)
constexpr uint16_t kFirstMember = 0x78;         // dp: its first member (F)
constexpr uint16_t kUsedFlags = 0x192B;         // PlacementUsedFlags, 256 bytes
constexpr uint16_t kCameraX = 0x088B;
constexpr uint16_t kSlotType = 0x0D45;
constexpr uint16_t kSlotPlacement = 0x15FD;
constexpr int kMemberCap = 256;

inline uint16_t dp_word(RecompCpu* cpu, uint16_t off) { return kit_rd16(cpu, kit_dp(cpu, off)); }
inline uint16_t entry_word(RecompCpu* cpu, uint16_t off) { return kit_rd16(cpu, kit_abs_y(cpu, off)); }

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA9, 0xD0}));
    if (kit_host_value(cpu, host_call::stream_wide_spawn_fixup, 0) == 0) {
        // The entry's byte: a placed group goes on with the next entry.
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xD0}));
        kit_ldx16(cpu, dp_word(cpu, kEntryIndex));                        // LDX $A4
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kUsedFlags)));        // LDA $192B,X
        kit_and16(cpu, 0x00FF);                                           // AND #$00FF
        if (!cpu->flag_z) KIT_JMP(lbl::CODE_BDFB72, kf_.entry_addr);

        // E, F and the right test against the first member's x.
        kit_charge(cpu, kf_.entry_addr,
                   kit_cycles(kW16, kW16, {0x84, 0xB9, 0x18, 0x69, 0xA8, 0xAD, 0x18, 0x69, 0xD9, 0x90}));
        kit_wr16(cpu, kit_dp(cpu, kEntryAddr), cpu->y);                   // STY $76
        kit_lda16(cpu, entry_word(cpu, 0x0006));                          // LDA $0006,Y
        kit_clc(cpu);
        kit_adc16(cpu, 0x0008);                                           // ADC #$0008
        kit_tay16(cpu);                                                   // TAY: F
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, kCameraX)));            // LDA $088B
        kit_clc(cpu);
        kit_adc16(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0120)); // R
        kit_cmp16(cpu, entry_word(cpu, 0x0002));                          // CMP $0002,Y
        if (!cpu->flag_c) KIT_JMP(lbl::CODE_BDFB74, kf_.entry_addr);
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x84}));
        kit_wr16(cpu, kit_dp(cpu, kFirstMember), cpu->y);                 // STY $78

        // Y = the last member: the records after F while their command word
        // is non-zero, at most 256 members in all.
        for (int n = 1; n < kMemberCap; ++n) {
            KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xB9, 0xF0, 0x98, 0x18, 0x69, 0xA8, 0x80}));
            kit_lda16(cpu, entry_word(cpu, 0x0008));                      // LDA $0008,Y
            if (cpu->flag_z) break;
            kit_tya16(cpu);
            kit_clc(cpu);
            kit_adc16(cpu, 0x0008);
            kit_tay16(cpu);                                               // Y = Y + 8
        }

        // The left test against the last member's x.
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xC9, 0x90, 0xD9, 0xB0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, kCameraX)));            // LDA $088B
        kit_sec(cpu);
        kit_sbc16(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // B
        const uint16_t left = cpu->a;
        const uint16_t last_x = entry_word(cpu, 0x0002);
        kit_cmp16(cpu, last_x);                                           // CMP $0002,Y
        const bool outside = left >= 0xFC00 ? left < last_x : left >= last_x;
        if (outside) KIT_JMP(lbl::CODE_BDFB74, kf_.entry_addr);

        // The tracker: a slot among offsets 2 to 28, none free ends the pass.
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x20}));
        KIT_EFFECT_JSR(lbl::CODE_BDF3A2);                                 // JSR $F3A2
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xB0}));
        if (cpu->flag_c) KIT_JMP(lbl::CODE_BDFB74, kf_.entry_addr);
        kit_charge(cpu, kf_.entry_addr,
                   kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA5, 0x9D, 0x9E, 0x9E, 0x9E, 0xA6, 0xE2}) +
                       kit_cycles(kW8, kW16, {0xA9, 0x9D, 0xC2}));
        kit_lda16(cpu, 0x0044);
        kit_wr16(cpu, kit_abs_x(cpu, kSlotType), cpu->a);                 // STA $0D45,X
        kit_lda16(cpu, dp_word(cpu, kEntryIndex));
        kit_wr16(cpu, kit_abs_x(cpu, kSlotPlacement), cpu->a);            // STA $15FD,X
        kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                         // STZ $11A1,X
        kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                         // STZ $0D11,X
        kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                         // STZ $0AE5,X
        kit_ldx16(cpu, dp_word(cpu, kEntryIndex));                        // LDX $A4
        kit_sep(cpu, 0x20);
        kit_lda8(cpu, 0xFF);
        kit_wr8(cpu, kit_abs_x(cpu, kUsedFlags), cpu->a);                 // STA $192B,X: placed
        kit_rep(cpu, 0x20);

        // EntryIndex saved; the first member's index from the addresses.
        kit_charge(cpu, kf_.entry_addr,
                   kit_cycles(kW16, kW16, {0xA5, 0x48, 0xA5, 0x38, 0xE5, 0x4A, 0x4A, 0x4A, 0x18, 0x65, 0x85, 0xA4}));
        kit_lda16(cpu, dp_word(cpu, kEntryIndex));
        kit_pha16(cpu);                                                   // PHA: EntryIndex
        kit_lda16(cpu, dp_word(cpu, kFirstMember));
        kit_sec(cpu);
        kit_sbc16(cpu, dp_word(cpu, kEntryAddr));                         // F - E
        kit_lsr_a16(cpu);
        kit_lsr_a16(cpu);
        kit_lsr_a16(cpu);
        kit_clc(cpu);
        kit_adc16(cpu, dp_word(cpu, kEntryIndex));
        kit_wr16(cpu, kit_dp(cpu, kEntryIndex), cpu->a);                  // STA $A4
        kit_ldy16(cpu, dp_word(cpu, kFirstMember));                       // LDY $78
    }

    // The members, from the record at Y: the first always, then each while
    // its command word is non-zero, at most 256.
    for (int n = 0; n < kMemberCap; ++n) {
        KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0x5A, 0x20, 0xA4, 0xF0, 0xB9, 0x49, 0x1A, 0x99, 0x7A,
                                                           0xE6, 0x98, 0x18, 0x69, 0xA8, 0xB9, 0xD0}));
        if (dp_word(cpu, kEntryIndex) < 0x0100) {
            kit_phy16(cpu);                                               // PHY
            KIT_EFFECT_JSR(lbl::CODE_BDFC59);                             // JSR $FC59
            kit_ldy16(cpu, dp_word(cpu, kSpawnedSlot));                   // LDY $86
            if (!cpu->flag_z) {
                kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, kSlotPlacement)));
                kit_eor16(cpu, 0xFFFF);
                kit_inc_a16(cpu);
                kit_wr16(cpu, kit_abs_y(cpu, kSlotPlacement), cpu->a);    // $15FD,Y negated
            }
            kit_ply16(cpu);                                               // PLY
        } else {
            kit_wr16(cpu, kit_dp(cpu, kSpawnedSlot), 0);                  // past the flags: present
        }
        kit_inc16(cpu, kit_dp(cpu, kEntryIndex));                         // INC $A4
        kit_tya16(cpu);
        kit_clc(cpu);
        kit_adc16(cpu, 0x0008);
        kit_tay16(cpu);                                                   // Y = Y + 8
        kit_lda16(cpu, entry_word(cpu, 0x0000));
        if (cpu->flag_z) break;
    }

    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x68, 0x85, 0x38, 0x60}));
    kit_pla16(cpu);                                                       // PLA
    kit_wr16(cpu, kit_dp(cpu, kEntryIndex), cpu->a);                      // STA $A4: the entry's index
    kit_sec(cpu);
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_BDFB76_ns

int CODE_BDFB76_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDFB76_M0X0", 0xBDFB76, CODE_BDFB76_ns::body);
}
