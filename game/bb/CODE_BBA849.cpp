// The per-frame sprite drawing pass: walks the 26 positions of the draw-order
// table; for each used slot picks the frame (the loaded frame for frames from
// $008D up while the upload queue is at its limit), records the drawn frame
// and the depth word (base depth + byte 3 of the frame's pointer entry),
// drops sprites outside the visible window (a wider one for the frames
// $2670-$26CB), and calls the frame drawer chosen by the two flip bits and
// the frame number. Frames drawn from an 8-byte header then queue their tile
// graphics in SpriteGfxDmaQueue when they differ from the loaded frame
// and the queue has room. The pass ends in CODE_BBAA37; a full OAM shadow at
// a position's start writes $07 to $2100 and returns at once. Every exit
// leaves the data bank $80. Each position starts a block at the entry, so
// the frame watchdog can end the pass.
//
// The horizontal window's addend and bound ($0030/$0160, wide $0058/$01B0)
// go through the host's screen-x hooks, which the widescreen view widens
// (stock: unchanged).
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BB:A849  9C AB 08     STZ $08AB
//   $BB:A84C  A5 8E        LDA $8E
//   $BB:A84E  C9 00 04     CMP #$0400
//   $BB:A851  D0 0F        BNE $A862
//   $BB:A853  E2 20        SEP #$20
//   $BB:A855  A9 07        LDA #$07
//   $BB:A857  8D 00 21     STA $2100
//   $BB:A85A  C2 20        REP #$20
//   $BB:A85C  F4 80 80     PEA $8080
//   $BB:A85F  AB           PLB
//   $BB:A860  AB           PLB
//   $BB:A861  6B           RTL
//   $BB:A862  4B           PHK
//   $BB:A863  AB           PLB
//   $BB:A864  AE AB 08     LDX $08AB
//   $BB:A867  BD B1 0A     LDA $0AB1,X
//   $BB:A86A  A8           TAY
//   $BB:A86B  B9 45 0D     LDA $0D45,Y
//   $BB:A86E  F0 6F        BEQ $A8DF
//   $BB:A870  BE 11 0D     LDX $0D11,Y
//   $BB:A873  AD 0D 17     LDA $170D
//   $BB:A876  C5 3C        CMP $3C
//   $BB:A878  90 08        BCC $A882
//   $BB:A87A  E0 8D 00     CPX #$008D
//   $BB:A87D  90 03        BCC $A882
//   $BB:A87F  BE E5 0A     LDX $0AE5,Y
//   $BB:A882  8A           TXA
//   $BB:A883  99 DD 0C     STA $0CDD,Y
//   $BB:A886  F0 57        BEQ $A8DF
//   $BB:A888  BF 9C CC BB  LDA $BB:CC9C,X
//   $BB:A88C  85 5A        STA $5A
//   $BB:A88E  1A           INC A
//   $BB:A88F  85 5E        STA $5E
//   $BB:A891  BF 9E CC BB  LDA $BB:CC9E,X
//   $BB:A895  85 5C        STA $5C
//   $BB:A897  85 60        STA $60
//   $BB:A899  EB           XBA
//   $BB:A89A  29 FF 00     AND #$00FF
//   $BB:A89D  18           CLC
//   $BB:A89E  79 8D 0B     ADC $0B8D,Y
//   $BB:A8A1  99 7D 0A     STA $0A7D,Y
//   $BB:A8A4  B9 11 0D     LDA $0D11,Y
//   $BB:A8A7  38           SEC
//   $BB:A8A8  E9 70 26     SBC #$2670
//   $BB:A8AB  C9 5C 00     CMP #$005C
//   $BB:A8AE  90 43        BCC $A8F3
//   $BB:A8B0  A5 4A        LDA $4A
//   $BB:A8B2  38           SEC
//   $BB:A8B3  F9 C1 0B     SBC $0BC1,Y
//   $BB:A8B6  38           SEC
//   $BB:A8B7  E9 80 00     SBC #$0080
//   $BB:A8BA  38           SEC
//   $BB:A8BB  ED 95 08     SBC $0895
//   $BB:A8BE  18           CLC
//   $BB:A8BF  6D 87 08     ADC $0887
//   $BB:A8C2  85 92        STA $92
//   $BB:A8C4  69 90 00     ADC #$0090
//   $BB:A8C7  C9 30 01     CMP #$0130
//   $BB:A8CA  B0 13        BCS $A8DF
//   $BB:A8CC  B9 19 0B     LDA $0B19,Y
//   $BB:A8CF  ED 8B 08     SBC $088B
//   $BB:A8D2  85 90        STA $90
//   $BB:A8D4  18           CLC
//   $BB:A8D5  69 30 00     ADC #$0030
//   $BB:A8D8  C9 60 01     CMP #$0160
//   $BB:A8DB  B0 02        BCS $A8DF
//   $BB:A8DD  80 41        BRA $A920
//   $BB:A8DF  EE AB 08     INC $08AB
//   $BB:A8E2  EE AB 08     INC $08AB
//   $BB:A8E5  AD AB 08     LDA $08AB
//   $BB:A8E8  C9 34 00     CMP #$0034
//   $BB:A8EB  F0 03        BEQ $A8F0
//   $BB:A8ED  4C 4C A8     JMP $A84C
//   $BB:A8F0  4C 37 AA     JMP $AA37
//   $BB:A8F3  A5 4A        LDA $4A
//   $BB:A8F5  38           SEC
//   $BB:A8F6  F9 C1 0B     SBC $0BC1,Y
//   $BB:A8F9  38           SEC
//   $BB:A8FA  E9 80 00     SBC #$0080
//   $BB:A8FD  38           SEC
//   $BB:A8FE  ED 95 08     SBC $0895
//   $BB:A901  18           CLC
//   $BB:A902  6D 87 08     ADC $0887
//   $BB:A905  85 92        STA $92
//   $BB:A907  69 90 00     ADC #$0090
//   $BB:A90A  C9 50 01     CMP #$0150
//   $BB:A90D  B0 D0        BCS $A8DF
//   $BB:A90F  B9 19 0B     LDA $0B19,Y
//   $BB:A912  ED 8B 08     SBC $088B
//   $BB:A915  85 90        STA $90
//   $BB:A917  18           CLC
//   $BB:A918  69 58 00     ADC #$0058
//   $BB:A91B  C9 B0 01     CMP #$01B0
//   $BB:A91E  B0 BF        BCS $A8DF
//   $BB:A920  B9 69 0C     LDA $0C69,Y
//   $BB:A923  85 4C        STA $4C
//   $BB:A925  85 4E        STA $4E
//   $BB:A927  30 44        BMI $A96D
//   $BB:A929  89 00 40     BIT #$4000
//   $BB:A92C  D0 1F        BNE $A94D
//   $BB:A92E  A5 90        LDA $90
//   $BB:A930  38           SEC
//   $BB:A931  E9 80 00     SBC #$0080
//   $BB:A934  85 90        STA $90
//   $BB:A936  A5 92        LDA $92
//   $BB:A938  18           CLC
//   $BB:A939  69 10 00     ADC #$0010
//   $BB:A93C  85 92        STA $92
//   $BB:A93E  E0 8C 00     CPX #$008C
//   $BB:A941  B0 05        BCS $A948
//   $BB:A943  20 C4 AA     JSR $AAC4
//   $BB:A946  80 97        BRA $A8DF
//   $BB:A948  20 DF AA     JSR $AADF
//   $BB:A94B  80 41        BRA $A98E
//   $BB:A94D  A5 90        LDA $90
//   $BB:A94F  38           SEC
//   $BB:A950  E9 8F 00     SBC #$008F
//   $BB:A953  85 90        STA $90
//   $BB:A955  A5 92        LDA $92
//   $BB:A957  18           CLC
//   $BB:A958  69 10 00     ADC #$0010
//   $BB:A95B  85 92        STA $92
//   $BB:A95D  E0 8C 00     CPX #$008C
//   $BB:A960  B0 06        BCS $A968
//   $BB:A962  20 63 AC     JSR $AC63
//   $BB:A965  4C DF A8     JMP $A8DF
//   $BB:A968  20 7E AC     JSR $AC7E
//   $BB:A96B  80 21        BRA $A98E
//   $BB:A96D  89 00 40     BIT #$4000
//   $BB:A970  D0 0F        BNE $A981
//   $BB:A972  A5 90        LDA $90
//   $BB:A974  38           SEC
//   $BB:A975  E9 80 00     SBC #$0080
//   $BB:A978  85 90        STA $90
//   $BB:A97A  E6 92        INC $92
//   $BB:A97C  20 17 AE     JSR $AE17
//   $BB:A97F  80 0D        BRA $A98E
//   $BB:A981  A5 90        LDA $90
//   $BB:A983  38           SEC
//   $BB:A984  E9 8F 00     SBC #$008F
//   $BB:A987  85 90        STA $90
//   $BB:A989  E6 92        INC $92
//   $BB:A98B  20 AD AF     JSR $AFAD
//   $BB:A98E  AD 0D 17     LDA $170D
//   $BB:A991  C5 3C        CMP $3C
//   $BB:A993  90 03        BCC $A998
//   $BB:A995  4C DF A8     JMP $A8DF
//   $BB:A998  AE AB 08     LDX $08AB
//   $BB:A99B  BD B1 0A     LDA $0AB1,X
//   $BB:A99E  AA           TAX
//   $BB:A99F  BD 11 0D     LDA $0D11,X
//   $BB:A9A2  DD E5 0A     CMP $0AE5,X
//   $BB:A9A5  D0 03        BNE $A9AA
//   $BB:A9A7  4C DF A8     JMP $A8DF
//   $BB:A9AA  9D E5 0A     STA $0AE5,X
//   $BB:A9AD  AE 0D 17     LDX $170D
//   $BB:A9B0  98           TYA
//   $BB:A9B1  18           CLC
//   $BB:A9B2  65 5A        ADC $5A
//   $BB:A9B4  A8           TAY
//   $BB:A9B5  9D 13 17     STA $1713,X
//   $BB:A9B8  A5 55        LDA $55
//   $BB:A9BA  29 FF 00     AND #$00FF
//   $BB:A9BD  0A           ASL A
//   $BB:A9BE  0A           ASL A
//   $BB:A9BF  0A           ASL A
//   $BB:A9C0  0A           ASL A
//   $BB:A9C1  0A           ASL A
//   $BB:A9C2  9D 0F 17     STA $170F,X
//   $BB:A9C5  85 6C        STA $6C
//   $BB:A9C7  98           TYA
//   $BB:A9C8  18           CLC
//   $BB:A9C9  65 6C        ADC $6C
//   $BB:A9CB  A8           TAY
//   $BB:A9CC  A5 4C        LDA $4C
//   $BB:A9CE  29 FF 01     AND #$01FF
//   $BB:A9D1  0A           ASL A
//   $BB:A9D2  0A           ASL A
//   $BB:A9D3  0A           ASL A
//   $BB:A9D4  0A           ASL A
//   $BB:A9D5  9D 11 17     STA $1711,X
//   $BB:A9D8  A5 5C        LDA $5C
//   $BB:A9DA  09 00 FF     ORA #$FF00
//   $BB:A9DD  9D 15 17     STA $1715,X
//   $BB:A9E0  8A           TXA
//   $BB:A9E1  18           CLC
//   $BB:A9E2  69 08 00     ADC #$0008
//   $BB:A9E5  AA           TAX
//   $BB:A9E6  9E 15 17     STZ $1715,X
//   $BB:A9E9  A5 57        LDA $57
//   $BB:A9EB  29 0F 00     AND #$000F
//   $BB:A9EE  F0 34        BEQ $AA24
//   $BB:A9F0  0A           ASL A
//   $BB:A9F1  0A           ASL A
//   $BB:A9F2  0A           ASL A
//   $BB:A9F3  0A           ASL A
//   $BB:A9F4  0A           ASL A
//   $BB:A9F5  9D 0F 17     STA $170F,X
//   $BB:A9F8  A5 56        LDA $56
//   $BB:A9FA  29 FF 00     AND #$00FF
//   $BB:A9FD  0A           ASL A
//   $BB:A9FE  0A           ASL A
//   $BB:A9FF  0A           ASL A
//   $BB:AA00  0A           ASL A
//   $BB:AA01  85 6C        STA $6C
//   $BB:AA03  A5 4C        LDA $4C
//   $BB:AA05  29 FF 01     AND #$01FF
//   $BB:AA08  0A           ASL A
//   $BB:AA09  0A           ASL A
//   $BB:AA0A  0A           ASL A
//   $BB:AA0B  0A           ASL A
//   $BB:AA0C  18           CLC
//   $BB:AA0D  65 6C        ADC $6C
//   $BB:AA0F  9D 11 17     STA $1711,X
//   $BB:AA12  98           TYA
//   $BB:AA13  9D 13 17     STA $1713,X
//   $BB:AA16  A5 5C        LDA $5C
//   $BB:AA18  09 00 FF     ORA #$FF00
//   $BB:AA1B  9D 15 17     STA $1715,X
//   $BB:AA1E  8A           TXA
//   $BB:AA1F  18           CLC
//   $BB:AA20  69 08 00     ADC #$0008
//   $BB:AA23  AA           TAX
//   $BB:AA24  8E 0D 17     STX $170D
//   $BB:AA27  9E 15 17     STZ $1715,X
//   $BB:AA2A  4C DF A8     JMP $A8DF
#include "host_calls.h"
#include "recomp_labels.h"
#include "wram_names.h"
#include "hitbox_steps.h"

namespace CODE_BBA849_ns {

inline constexpr uint16_t kPosition = 0x08AB;    // byte offset of the current draw-order position
inline constexpr uint16_t kDrawOrder = 0x0AB1;   // DrawOrderTable: slot offsets, 26 words
inline constexpr uint16_t kDepth = 0x0A7D;
inline constexpr uint16_t kBaseDepth = 0x0B8D;
inline constexpr uint16_t kDrawnFrame = 0x0CDD;
inline constexpr uint16_t kCameraYAdd = 0x0887;
inline constexpr uint16_t kQueue = wram::SpriteGfxDmaQueue + 2;  // first entry, $170F
inline constexpr uint32_t kFrameDefinitions = 0xBBCC9C;

KIT_EFFECT_BODY(body) {
    using namespace hitbox_steps;
    const uint32_t b = kf_.entry_addr;
    auto c = [cpu, b](int n) { kit_charge(cpu, b, n); };
    // The origin adjustment of the drawers: $90 -= sub; $92 += $10, or
    // incremented in memory for a vertical flip.
    auto origin = [&](uint16_t sub, bool vflip) {
        c(kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85}));
        kit_lda16(cpu, rd_dp(cpu, kf_, 0x90));       // LDA $90
        kit_sec(cpu);                                // SEC
        kit_sbc16(cpu, sub);                         // SBC #sub
        kit_wr16(cpu, dp(cpu, kf_, 0x90), cpu->a);   // STA $90
        if (vflip) {
            c(kit_cycles(kW16, kW16, {0xE6}));
            kit_inc16(cpu, dp(cpu, kf_, 0x92));      // INC $92
            return;
        }
        c(kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85}));
        kit_lda16(cpu, rd_dp(cpu, kf_, 0x92));       // LDA $92
        kit_clc(cpu);                                // CLC
        kit_adc16(cpu, 0x0010);                      // ADC #$0010
        kit_wr16(cpu, dp(cpu, kf_, 0x92), cpu->a);   // STA $92
    };
    auto shifts = [cpu](int n) {
        for (int i = 0; i < n; ++i) kit_asl_a16(cpu);
    };

    c(kit_cycles(kW16, kW16, {0x9C}));
    kit_wr16(cpu, kit_abs(cpu, kPosition), 0);  // STZ $08AB
    for (;;) {
        bool wide = false;
        // One pass per draw-order position.
        KIT_BLOCK(b, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
        kit_lda16(cpu, rd_dp(cpu, kf_, 0x8E));  // LDA $8E
        kit_cmp16(cpu, 0x0400);                 // CMP #$0400
        if (cpu->flag_z) {                      // BNE (not taken): the OAM shadow is full
            c(kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D}) +
              kit_cycles(kW16, kW16, {0xC2, 0xF4, 0xAB, 0xAB, 0x6B}));
            kit_sep(cpu, 0x20);                                 // SEP #$20
            kit_lda8(cpu, 0x07);                                // LDA #$07
            kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a & 0xFF);  // STA $2100
            kit_rep(cpu, 0x20);                                 // REP #$20
            kit_pea(cpu, 0x8080);                               // PEA $8080
            kit_plb(cpu);                                       // PLB
            kit_plb(cpu);                                       // PLB
            KIT_RTL(b);
        }
        kit_charge_branch(cpu, b);
        c(kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xAE, 0xBD, 0xA8, 0xB9, 0xF0}));
        kit_phk(cpu);                                                   // PHK
        kit_plb(cpu);                                                   // PLB
        kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, kPosition)));         // LDX $08AB
        kit_lda16(cpu, rd_abs_x(cpu, kf_, kDrawOrder));                 // LDA $0AB1,X
        kit_tay16(cpu);                                                 // TAY
        kit_lda16(cpu, rd_abs_y(cpu, kf_, wram::SpriteType));           // LDA $0D45,Y
        if (cpu->flag_z) {                                              // BEQ: a free slot
            kit_charge_branch(cpu, b);
            goto next;
        }
        c(kit_cycles(kW16, kW16, {0xBE, 0xAD, 0xC5, 0x90}));
        kit_ldx16(cpu, rd_abs_y(cpu, kf_, wram::SpriteFrame));                     // LDX $0D11,Y
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::SpriteGfxDmaQueue)));  // LDA $170D
        kit_cmp16(cpu, rd_dp(cpu, kf_, 0x3C));                                     // CMP $3C
        if (!cpu->flag_c) {                                                        // BCC: room in the queue
            kit_charge_branch(cpu, b);
        } else {
            c(kit_cycles(kW16, kW16, {0xE0, 0x90}));
            kit_cpx16(cpu, 0x008D);  // CPX #$008D
            if (!cpu->flag_c) {      // BCC: a frame below $008D
                kit_charge_branch(cpu, b);
            } else {
                c(kit_cycles(kW16, kW16, {0xBE}));
                kit_ldx16(cpu, rd_abs_y(cpu, kf_, wram::sprite_slots::Pose));  // LDX $0AE5,Y
            }
        }
        c(kit_cycles(kW16, kW16, {0x8A, 0x99, 0xF0}));
        kit_txa16(cpu);                                         // TXA
        kit_wr16(cpu, kit_abs_y(cpu, kDrawnFrame), cpu->a);     // STA $0CDD,Y
        if (cpu->flag_z) {                                      // BEQ: no frame
            kit_charge_branch(cpu, b);
            goto next;
        }
        c(kit_cycles(kW16, kW16, {0xBF, 0x85, 0x1A, 0x85, 0xBF, 0x85, 0x85, 0xEB, 0x29, 0x18, 0x79, 0x99, 0xB9, 0x38,
                                  0xE9, 0xC9, 0x90}));
        kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, kFrameDefinitions)));      // LDA $BB:CC9C,X
        kit_wr16(cpu, dp(cpu, kf_, 0x5A), cpu->a);                              // STA $5A
        kit_inc_a16(cpu);                                                       // INC A
        kit_wr16(cpu, dp(cpu, kf_, 0x5E), cpu->a);                              // STA $5E
        kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, kFrameDefinitions + 2)));  // LDA $BB:CC9E,X
        kit_wr16(cpu, dp(cpu, kf_, 0x5C), cpu->a);                              // STA $5C
        kit_wr16(cpu, dp(cpu, kf_, 0x60), cpu->a);                              // STA $60
        kit_xba(cpu);                                                           // XBA
        kit_and16(cpu, 0x00FF);                                                 // AND #$00FF
        kit_clc(cpu);                                                           // CLC
        kit_adc16(cpu, rd_abs_y(cpu, kf_, kBaseDepth));                         // ADC $0B8D,Y
        kit_wr16(cpu, kit_abs_y(cpu, kDepth), cpu->a);                          // STA $0A7D,Y
        kit_lda16(cpu, rd_abs_y(cpu, kf_, wram::SpriteFrame));                  // LDA $0D11,Y
        kit_sec(cpu);                                                           // SEC
        kit_sbc16(cpu, 0x2670);                                                 // SBC #$2670
        kit_cmp16(cpu, 0x005C);                                                 // CMP #$005C
        wide = !cpu->flag_c;                                                    // BCC: the wide window
        if (wide) kit_charge_branch(cpu, b);
        // Vertical window.
        c(kit_cycles(kW16, kW16, {0xA5, 0x38, 0xF9, 0x38, 0xE9, 0x38, 0xED, 0x18, 0x6D, 0x85, 0x69, 0xC9, 0xB0}));
        kit_lda16(cpu, rd_dp(cpu, kf_, wram::sprite_slots::YReference));       // LDA $4A
        kit_sec(cpu);                                                           // SEC
        kit_sbc16(cpu, rd_abs_y(cpu, kf_, wram::SpriteYPos));                   // SBC $0BC1,Y
        kit_sec(cpu);                                                           // SEC
        kit_sbc16(cpu, 0x0080);                                                 // SBC #$0080
        kit_sec(cpu);                                                           // SEC
        kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::sprite_slots::CameraY)));  // SBC $0895
        kit_clc(cpu);                                                           // CLC
        kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, kCameraYAdd)));               // ADC $0887
        kit_wr16(cpu, dp(cpu, kf_, 0x92), cpu->a);                              // STA $92
        kit_adc16(cpu, 0x0090);                                                 // ADC #$0090
        kit_cmp16(cpu, wide ? 0x0150 : 0x0130);                                 // CMP #bound
        if (cpu->flag_c) {                                                      // BCS: outside
            kit_charge_branch(cpu, b);
            goto next;
        }
        // Horizontal window; the carry is clear from the compare.
        c(kit_cycles(kW16, kW16, {0xB9, 0xED, 0x85, 0x18, 0x69, 0xC9, 0xB0}));
        kit_lda16(cpu, rd_abs_y(cpu, kf_, wram::SpriteXPos));                   // LDA $0B19,Y
        kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::sprite_slots::CameraX)));  // SBC $088B
        kit_wr16(cpu, dp(cpu, kf_, 0x90), cpu->a);                              // STA $90
        kit_clc(cpu);                                                           // CLC
        kit_adc16(cpu, kit_host_value(cpu, host_call::x_to_wide, wide ? 0x0058 : 0x0030));  // ADC #addend
        kit_cmp16(cpu, kit_host_value(cpu, host_call::x_right_edge, wide ? 0x01B0 : 0x0160));  // CMP #bound
        if (cpu->flag_c) {                                                      // BCS: outside
            kit_charge_branch(cpu, b);
            goto next;
        }
        if (!wide) c(kit_cycles(kW16, kW16, {0x80}));  // BRA to the drawing
        c(kit_cycles(kW16, kW16, {0xB9, 0x85, 0x85, 0x30}));
        kit_lda16(cpu, rd_abs_y(cpu, kf_, wram::SpriteAttributes));  // LDA $0C69,Y
        kit_wr16(cpu, dp(cpu, kf_, 0x4C), cpu->a);                   // STA $4C
        kit_wr16(cpu, dp(cpu, kf_, 0x4E), cpu->a);                   // STA $4E
        if (cpu->flag_n) {                                           // BMI: vertical flip
            kit_charge_branch(cpu, b);
            c(kit_cycles(kW16, kW16, {0x89, 0xD0}));
            kit_bit_imm16(cpu, 0x4000);                              // BIT #$4000
            if (!cpu->flag_z) {                                      // BNE: both flips
                kit_charge_branch(cpu, b);
                origin(0x008F, true);
                c(kit_cycles(kW16, kW16, {0x20}));
                KIT_EFFECT_JSR(lbl::CODE_BBAFAD);                    // JSR $AFAD
            } else {
                origin(0x0080, true);
                c(kit_cycles(kW16, kW16, {0x20}));
                KIT_EFFECT_JSR(lbl::CODE_BBAE17);                    // JSR $AE17
                c(kit_cycles(kW16, kW16, {0x80}));                   // BRA to the transfer step
            }
        } else {
            c(kit_cycles(kW16, kW16, {0x89, 0xD0}));
            kit_bit_imm16(cpu, 0x4000);                              // BIT #$4000
            const bool hflip = !cpu->flag_z;                         // BNE: horizontal flip
            if (hflip) kit_charge_branch(cpu, b);
            origin(hflip ? 0x008F : 0x0080, false);
            c(kit_cycles(kW16, kW16, {0xE0, 0xB0, 0x20, 0x80}));
            kit_cpx16(cpu, 0x008C);                                  // CPX #$008C
            if (!cpu->flag_c) {                                      // BCS (not taken): 5-byte header
                if (hflip) {
                    KIT_EFFECT_JSR(lbl::CODE_BBAC63);                // JSR $AC63
                } else {
                    KIT_EFFECT_JSR(lbl::CODE_BBAAC4);                // JSR $AAC4
                }
                goto next;                                           // BRA to the next position
            }
            kit_charge_branch(cpu, b);
            if (hflip) {
                KIT_EFFECT_JSR(lbl::CODE_BBAC7E);                    // JSR $AC7E
            } else {
                KIT_EFFECT_JSR(lbl::CODE_BBAADF);                    // JSR $AADF
            }
        }
        // Transfer step.
        c(kit_cycles(kW16, kW16, {0xAD, 0xC5, 0xB0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::SpriteGfxDmaQueue)));  // LDA $170D
        kit_cmp16(cpu, rd_dp(cpu, kf_, 0x3C));                                     // CMP $3C
        if (cpu->flag_c) {                                                         // BCS: the queue is full
            kit_charge_branch(cpu, b);
            goto next;
        }
        c(kit_cycles(kW16, kW16, {0xAE, 0xBD, 0xAA, 0xBD, 0xDD, 0xF0}));
        kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, kPosition)));          // LDX $08AB
        kit_lda16(cpu, rd_abs_x(cpu, kf_, kDrawOrder));                  // LDA $0AB1,X
        kit_tax16(cpu);                                                  // TAX
        kit_lda16(cpu, rd_abs_x(cpu, kf_, wram::SpriteFrame));           // LDA $0D11,X
        kit_cmp16(cpu, rd_abs_x(cpu, kf_, wram::sprite_slots::Pose));    // CMP $0AE5,X
        if (cpu->flag_z) {                                               // BEQ: graphics already loaded
            kit_charge_branch(cpu, b);
            goto next;
        }
        c(kit_cycles(kW16, kW16, {0x9D, 0xAE, 0x98, 0x18, 0x65, 0xA8, 0x9D, 0xA5, 0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A,
                                  0x9D, 0x85, 0x98, 0x18, 0x65, 0xA8, 0xA5, 0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0xA5,
                                  0x09, 0x9D, 0x8A, 0x18, 0x69, 0xAA, 0x9E, 0xA5, 0x29, 0xF0}));
        kit_wr16(cpu, kit_abs_x(cpu, wram::sprite_slots::Pose), cpu->a);           // STA $0AE5,X
        kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::SpriteGfxDmaQueue)));  // LDX $170D
        kit_tya16(cpu);                                                            // TYA
        kit_clc(cpu);                                                              // CLC
        kit_adc16(cpu, rd_dp(cpu, kf_, 0x5A));                                     // ADC $5A
        kit_tay16(cpu);                                                            // TAY
        kit_wr16(cpu, kit_abs_x(cpu, kQueue + 4), cpu->a);                         // STA $1713,X
        kit_lda16(cpu, rd_dp(cpu, kf_, 0x55));                                     // LDA $55
        kit_and16(cpu, 0x00FF);                                                    // AND #$00FF
        shifts(5);                                                                 // ASL A x5
        kit_wr16(cpu, kit_abs_x(cpu, kQueue + 0), cpu->a);                         // STA $170F,X
        kit_wr16(cpu, dp(cpu, kf_, 0x6C), cpu->a);                                 // STA $6C
        kit_tya16(cpu);                                                            // TYA
        kit_clc(cpu);                                                              // CLC
        kit_adc16(cpu, rd_dp(cpu, kf_, 0x6C));                                     // ADC $6C
        kit_tay16(cpu);                                                            // TAY
        kit_lda16(cpu, rd_dp(cpu, kf_, 0x4C));                                     // LDA $4C
        kit_and16(cpu, 0x01FF);                                                    // AND #$01FF
        shifts(4);                                                                 // ASL A x4
        kit_wr16(cpu, kit_abs_x(cpu, kQueue + 2), cpu->a);                         // STA $1711,X
        kit_lda16(cpu, rd_dp(cpu, kf_, 0x5C));                                     // LDA $5C
        kit_ora16(cpu, 0xFF00);                                                    // ORA #$FF00
        kit_wr16(cpu, kit_abs_x(cpu, kQueue + 6), cpu->a);                         // STA $1715,X
        kit_txa16(cpu);                                                            // TXA
        kit_clc(cpu);                                                              // CLC
        kit_adc16(cpu, 0x0008);                                                    // ADC #$0008
        kit_tax16(cpu);                                                            // TAX
        kit_wr16(cpu, kit_abs_x(cpu, kQueue + 6), 0);                              // STZ $1715,X
        kit_lda16(cpu, rd_dp(cpu, kf_, 0x57));                                     // LDA $57
        kit_and16(cpu, 0x000F);                                                    // AND #$000F
        if (cpu->flag_z) {                                                         // BEQ: one chunk
            kit_charge_branch(cpu, b);
        } else {
            c(kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0xA5, 0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x85, 0xA5,
                                      0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x18, 0x65, 0x9D, 0x98, 0x9D, 0xA5, 0x09, 0x9D, 0x8A,
                                      0x18, 0x69, 0xAA}));
            shifts(5);                                                 // ASL A x5
            kit_wr16(cpu, kit_abs_x(cpu, kQueue + 0), cpu->a);         // STA $170F,X
            kit_lda16(cpu, rd_dp(cpu, kf_, 0x56));                     // LDA $56
            kit_and16(cpu, 0x00FF);                                    // AND #$00FF
            shifts(4);                                                 // ASL A x4
            kit_wr16(cpu, dp(cpu, kf_, 0x6C), cpu->a);                 // STA $6C
            kit_lda16(cpu, rd_dp(cpu, kf_, 0x4C));                     // LDA $4C
            kit_and16(cpu, 0x01FF);                                    // AND #$01FF
            shifts(4);                                                 // ASL A x4
            kit_clc(cpu);                                              // CLC
            kit_adc16(cpu, rd_dp(cpu, kf_, 0x6C));                     // ADC $6C
            kit_wr16(cpu, kit_abs_x(cpu, kQueue + 2), cpu->a);         // STA $1711,X
            kit_tya16(cpu);                                            // TYA
            kit_wr16(cpu, kit_abs_x(cpu, kQueue + 4), cpu->a);         // STA $1713,X
            kit_lda16(cpu, rd_dp(cpu, kf_, 0x5C));                     // LDA $5C
            kit_ora16(cpu, 0xFF00);                                    // ORA #$FF00
            kit_wr16(cpu, kit_abs_x(cpu, kQueue + 6), cpu->a);         // STA $1715,X
            kit_txa16(cpu);                                            // TXA
            kit_clc(cpu);                                              // CLC
            kit_adc16(cpu, 0x0008);                                    // ADC #$0008
            kit_tax16(cpu);                                            // TAX
        }
        c(kit_cycles(kW16, kW16, {0x8E, 0x9E, 0x4C}));
        kit_wr16(cpu, kit_abs(cpu, wram::SpriteGfxDmaQueue), cpu->x);  // STX $170D
        kit_wr16(cpu, kit_abs_x(cpu, kQueue + 6), 0);                      // STZ $1715,X
    next:
        c(kit_cycles(kW16, kW16, {0xEE, 0xEE, 0xAD, 0xC9, 0xF0}));
        kit_inc16(cpu, kit_abs(cpu, kPosition));                  // INC $08AB
        kit_inc16(cpu, kit_abs(cpu, kPosition));                  // INC $08AB
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, kPosition)));   // LDA $08AB
        kit_cmp16(cpu, 0x0034);                                   // CMP #$0034
        if (cpu->flag_z) {                                        // BEQ: the last position done
            kit_charge_branch(cpu, b);
            c(kit_cycles(kW16, kW16, {0x4C}));
            KIT_JMP(lbl::CODE_BBAA37, b);                         // JMP $AA37
        }
        c(kit_cycles(kW16, kW16, {0x4C}));                        // JMP to the loop head
    }
}

} // namespace CODE_BBA849_ns

int CODE_BBA849_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBA849_M0X0", 0xBBA849, CODE_BBA849_ns::body);
}
