// Level-start element set-up (JSL, from the level-load chains): dp $D1 =
// $71E0 ($61E0 in scene mode 7); $0531 = CODE_BDF1F0's palette bits for
// $86F2 OR $3000; the 38 bytes $7F:36B5-$7F:36DA, $1E23, LivesDisplaySlot
// and BuddyTokenDisplaySlot = 0; DB = $B8 (not restored); LevelNumber =
// the byte of $B8:B41D for EntranceNumber; ElementGroupMask byte = 1,
// ElementCursor = 0. Then ElementArray (layout and links:
// wram/element_array.h) is built from the level's list at $B8:C0E1 + the
// level's offset, 4 bytes per element (bit 0 group, bits 1-9 shape, 10-20
// PosY / 8, 21-31 PosX / 8; a zero low word ends it): each element's
// record, a strip start's links, and its column words decoded from its
// shape's bit stream (shape table at the word $B8:C0DF; column count byte
// 0, mask code byte 1 bits 0-5, mask word $B8:B7AD + 2 x code, the stream
// from byte 2 bit 0 up, each bit rotated into the column register from the
// top; a bit falling out of the bottom completes a column). The terminator
// follows, then the PrevStripLink pass from the last strip to the first
// and the NextStripLink pass from the first to the last.
//
// The build ends at the first element that does not fit: the 256th (no
// room would be left for the terminator), one whose column words would
// pass $7E:FFFF (or follow words that end there, where the running address
// has wrapped to $0000), or one whose shape has no columns (the decoder
// would run through 65,536). The terminator takes its place (mend
// element_does_not_fit_B580 at $B8:B5DB: on to the terminator step at the
// address $B8:B694 with A = 0, the value it stores as its zero words), so
// the link passes always meet records 16 bytes apart and end. Data within
// those limits is built exactly as the console builds it.
//
// Bytes reconstructed from the routine's steps, in their order; the extent
// fixes their length: 559 bytes from $B8:B580 to the RTL at $B8:B7AE, whose
// last two bytes ($B8:B7AD-$B7AE) are the word that mask code 0 reads. The
// build's registers: X the record offset, Y the list offset (both saved on
// the stack over an element), then Y the shape record's address and the
// stream's, X the running column-word address.
// free bytes: $B8:B585-$B58C CMP #$0007 and BNE over the second LDX (shortest)
// free bytes: $B8:B59F LDA #$0000 for the zero the loop stores long (bank form: CODE_809813)
// free bytes: $B8:B5A9-$B5B1 STZ for the three zero words (bank form: CODE_809137)
// free bytes: $B8:B5BE-$B5C5 SEP #$20, LDA #$01, STA $C4, REP #$20 for the byte store (bank form:
//             CODE_8082CF)
// free bytes: $B8:B5CC LDA $30: LevelNumber loaded again after the byte store (shortest)
// free bytes: $B8:B5DE-$B5E2 BNE over JMP $B694: the terminator step lies beyond a branch's
//             reach (shortest)
// free bytes: $B8:B5E8 INC A for "+ 1" (shortest)
// free bytes: $B8:B60A $B8:B611 s2 kept in Y (TAY, TYA) from step 6 to step 8, no scratch word
//             (shortest)
// free bytes: $B8:B620-$B624 LDA ($5C) and AND #$00FF for the byte n (shortest)
// free bytes: $B8:B62C-$B62D two ASL A for 8n from 2n (shortest)
// free bytes: $B8:B636-$B638 $B8:B64A PosY kept in Y for dp $6A (TAY, STY $6A) and CMP $6A for the
//             strip test's difference (shortest)
// free bytes: $B8:B641-$B643 TXA, then LDX $68 for the strip start's links (shortest)
// free bytes: $B8:B64C-$B663 Y = R: the mask word by LDA $0001,Y and the stream by LDA $0000,Y
//             after two INY, 16-bit sums within bank $B8 (stated)
// free bytes: $B8:B65D $B8:B66E-$B673 $B8:B683 the column-word address in X (LDX $53, a long
//             indexed store, INX, INX, STX $53): dp $53 is a bank-$7E address stored back after
//             the words (stated)
// free bytes: $B8:B67E-$B682 LSR A, BNE to the next bit, BRA to the next word (shortest)
// free bytes: $B8:B691 JMP back to the list-end test, beyond a BRA's reach (shortest)
// free bytes: $B8:B6AF-$B6B1 TAX for X = dp $68, LDA $5E for the test of T (shortest)
// free bytes: $B8:B6B6 BNE over an RTL for "if T is 0, return" (shortest)
// free bytes: $B8:B6CE-$B6E4 P, F and K in the steps' order, K read through X = P: K read by E
//             at $7E:BFF2,X would be a byte shorter and end the routine a byte before its extent
//             (stated)
// free bytes: $B8:B6F3-$B6FE $B8:B71C-$B727 $B8:B731-$B738 X - 16 by TXA, SEC, SBC #$0010, TAX;
//             BNE and BRA back to step 1 (shortest)
// free bytes: $B8:B70B $B8:B713 PHX and PLX around K's load (shortest)
// free bytes: $B8:B739-$B73C R = 0 by STZ $5E, step 2 entered through LDX $5E (shortest)
// free bytes: $B8:B765 the record before X read at $7E:BFF2,X (shortest)
// free bytes: $B8:B773-$B77E $B8:B7A2-$B7AD X + 16 by TXA, CLC, ADC #$0010, TAX; BCC and BRA back
//             to step 2 (shortest)
// free bytes: $B8:B7AE RTL for the forward pass's return (shortest)
// stated at: $B8:B7AE RTL
//
// precision: reconstructed
//
//   $B8:B580  A2 E0 71     LDX #$71E0
//   $B8:B583  A5 32        LDA $32
//   $B8:B585  C9 07 00     CMP #$0007
//   $B8:B588  D0 03        BNE $B58D
//   $B8:B58A  A2 E0 61     LDX #$61E0
//   $B8:B58D  86 D1        STX $D1
//   $B8:B58F  A9 F2 86     LDA #$86F2
//   $B8:B592  22 F0 F1 BD  JSL $BD:F1F0
//   $B8:B596  09 00 30     ORA #$3000
//   $B8:B599  8D 31 05     STA $0531
//   $B8:B59C  A2 24 00     LDX #$0024
//   $B8:B59F  A9 00 00     LDA #$0000
//   $B8:B5A2  9F B5 36 7F  STA $7F:36B5,X
//   $B8:B5A6  CA           DEX
//   $B8:B5A7  10 F9        BPL $B5A2
//   $B8:B5A9  9C 23 1E     STZ $1E23
//   $B8:B5AC  9C 25 1E     STZ $1E25
//   $B8:B5AF  9C 27 1E     STZ $1E27
//   $B8:B5B2  4B           PHK
//   $B8:B5B3  AB           PLB
//   $B8:B5B4  A6 3E        LDX $3E
//   $B8:B5B6  BD 1D B4     LDA $B41D,X
//   $B8:B5B9  29 FF 00     AND #$00FF
//   $B8:B5BC  85 30        STA $30
//   $B8:B5BE  E2 20        SEP #$20
//   $B8:B5C0  A9 01        LDA #$01
//   $B8:B5C2  85 C4        STA $C4
//   $B8:B5C4  C2 20        REP #$20
//   $B8:B5C6  64 C2        STZ $C2
//   $B8:B5C8  64 68        STZ $68
//   $B8:B5CA  64 6A        STZ $6A
//   $B8:B5CC  A5 30        LDA $30
//   $B8:B5CE  0A           ASL A
//   $B8:B5CF  AA           TAX
//   $B8:B5D0  BC E1 C0     LDY $C0E1,X
//   $B8:B5D3  A2 00 00     LDX #$0000
//   $B8:B5D6  A9 00 D0     LDA #$D000
//   $B8:B5D9  85 53        STA $53
//   $B8:B5DB  B9 E1 C0     LDA $C0E1,Y  // mend element_does_not_fit_B580 $B694
//   $B8:B5DE  D0 03        BNE $B5E3
//   $B8:B5E0  4C 94 B6     JMP $B694
//   $B8:B5E3  DA           PHX
//   $B8:B5E4  5A           PHY
//   $B8:B5E5  29 01 00     AND #$0001
//   $B8:B5E8  1A           INC A
//   $B8:B5E9  9F 08 C0 7E  STA $7E:C008,X
//   $B8:B5ED  B9 E3 C0     LDA $C0E3,Y
//   $B8:B5F0  29 E0 FF     AND #$FFE0
//   $B8:B5F3  4A           LSR A
//   $B8:B5F4  4A           LSR A
//   $B8:B5F5  9F 00 C0 7E  STA $7E:C000,X
//   $B8:B5F9  B9 E2 C0     LDA $C0E2,Y
//   $B8:B5FC  29 FC 1F     AND #$1FFC
//   $B8:B5FF  0A           ASL A
//   $B8:B600  9F 02 C0 7E  STA $7E:C002,X
//   $B8:B604  B9 E1 C0     LDA $C0E1,Y
//   $B8:B607  29 FE 03     AND #$03FE
//   $B8:B60A  A8           TAY
//   $B8:B60B  A5 53        LDA $53
//   $B8:B60D  9F 0A C0 7E  STA $7E:C00A,X
//   $B8:B611  98           TYA
//   $B8:B612  18           CLC
//   $B8:B613  6D DF C0     ADC $C0DF
//   $B8:B616  A8           TAY
//   $B8:B617  B9 00 00     LDA $0000,Y
//   $B8:B61A  18           CLC
//   $B8:B61B  6D DF C0     ADC $C0DF
//   $B8:B61E  85 5C        STA $5C
//   $B8:B620  B2 5C        LDA ($5C)
//   $B8:B622  29 FF 00     AND #$00FF
//   $B8:B625  85 5A        STA $5A
//   $B8:B627  0A           ASL A
//   $B8:B628  9F 04 C0 7E  STA $7E:C004,X
//   $B8:B62C  0A           ASL A
//   $B8:B62D  0A           ASL A
//   $B8:B62E  9F 06 C0 7E  STA $7E:C006,X
//   $B8:B632  BF 02 C0 7E  LDA $7E:C002,X
//   $B8:B636  A8           TAY
//   $B8:B637  C5 6A        CMP $6A
//   $B8:B639  10 0F        BPL $B64A
//   $B8:B63B  A5 68        LDA $68
//   $B8:B63D  9F 0C C0 7E  STA $7E:C00C,X
//   $B8:B641  8A           TXA
//   $B8:B642  A6 68        LDX $68
//   $B8:B644  9F 0E C0 7E  STA $7E:C00E,X
//   $B8:B648  85 68        STA $68
//   $B8:B64A  84 6A        STY $6A
//   $B8:B64C  A4 5C        LDY $5C
//   $B8:B64E  B9 01 00     LDA $0001,Y
//   $B8:B651  0A           ASL A
//   $B8:B652  29 7F 00     AND #$007F
//   $B8:B655  AA           TAX
//   $B8:B656  BD AD B7     LDA $B7AD,X
//   $B8:B659  85 64        STA $64
//   $B8:B65B  85 66        STA $66
//   $B8:B65D  A6 53        LDX $53
//   $B8:B65F  C8           INY
//   $B8:B660  C8           INY
//   $B8:B661  B9 00 00     LDA $0000,Y
//   $B8:B664  38           SEC
//   $B8:B665  6A           ROR A
//   $B8:B666  66 64        ROR $64
//   $B8:B668  90 14        BCC $B67E
//   $B8:B66A  85 4C        STA $4C
//   $B8:B66C  A5 64        LDA $64
//   $B8:B66E  9F 00 00 7E  STA $7E:0000,X
//   $B8:B672  E8           INX
//   $B8:B673  E8           INX
//   $B8:B674  A5 66        LDA $66
//   $B8:B676  85 64        STA $64
//   $B8:B678  C6 5A        DEC $5A
//   $B8:B67A  F0 07        BEQ $B683
//   $B8:B67C  A5 4C        LDA $4C
//   $B8:B67E  4A           LSR A
//   $B8:B67F  D0 E5        BNE $B666
//   $B8:B681  80 DC        BRA $B65F
//   $B8:B683  86 53        STX $53
//   $B8:B685  7A           PLY
//   $B8:B686  FA           PLX
//   $B8:B687  C8           INY
//   $B8:B688  C8           INY
//   $B8:B689  C8           INY
//   $B8:B68A  C8           INY
//   $B8:B68B  8A           TXA
//   $B8:B68C  18           CLC
//   $B8:B68D  69 10 00     ADC #$0010
//   $B8:B690  AA           TAX
//   $B8:B691  4C DB B5     JMP $B5DB
//   $B8:B694  86 5E        STX $5E
//   $B8:B696  9F 02 C0 7E  STA $7E:C002,X
//   $B8:B69A  9F 0A C0 7E  STA $7E:C00A,X
//   $B8:B69E  9F 0E C0 7E  STA $7E:C00E,X
//   $B8:B6A2  A9 FF FF     LDA #$FFFF
//   $B8:B6A5  9F 00 C0 7E  STA $7E:C000,X
//   $B8:B6A9  A5 68        LDA $68
//   $B8:B6AB  9F 0C C0 7E  STA $7E:C00C,X
//   $B8:B6AF  AA           TAX
//   $B8:B6B0  A5 5E        LDA $5E
//   $B8:B6B2  9F 0E C0 7E  STA $7E:C00E,X
//   $B8:B6B6  D0 01        BNE $B6B9
//   $B8:B6B8  6B           RTL
//   $B8:B6B9  A6 5E        LDX $5E
//   $B8:B6BB  8A           TXA
//   $B8:B6BC  38           SEC
//   $B8:B6BD  E9 10 00     SBC #$0010
//   $B8:B6C0  85 5C        STA $5C
//   $B8:B6C2  BF 0C C0 7E  LDA $7E:C00C,X
//   $B8:B6C6  F0 60        BEQ $B728
//   $B8:B6C8  85 5E        STA $5E
//   $B8:B6CA  C5 5C        CMP $5C
//   $B8:B6CC  F0 EB        BEQ $B6B9
//   $B8:B6CE  AA           TAX
//   $B8:B6CF  38           SEC
//   $B8:B6D0  E9 10 00     SBC #$0010
//   $B8:B6D3  85 60        STA $60
//   $B8:B6D5  BF 0C C0 7E  LDA $7E:C00C,X
//   $B8:B6D9  85 62        STA $62
//   $B8:B6DB  A6 60        LDX $60
//   $B8:B6DD  BF 02 C0 7E  LDA $7E:C002,X
//   $B8:B6E1  85 50        STA $50
//   $B8:B6E3  A6 5C        LDX $5C
//   $B8:B6E5  BF 02 C0 7E  LDA $7E:C002,X
//   $B8:B6E9  C5 50        CMP $50
//   $B8:B6EB  90 12        BCC $B6FF
//   $B8:B6ED  A5 60        LDA $60
//   $B8:B6EF  9F 0C C0 7E  STA $7E:C00C,X
//   $B8:B6F3  8A           TXA
//   $B8:B6F4  38           SEC
//   $B8:B6F5  E9 10 00     SBC #$0010
//   $B8:B6F8  AA           TAX
//   $B8:B6F9  E4 5E        CPX $5E
//   $B8:B6FB  D0 E8        BNE $B6E5
//   $B8:B6FD  80 BA        BRA $B6B9
//   $B8:B6FF  A5 60        LDA $60
//   $B8:B701  C5 62        CMP $62
//   $B8:B703  F0 11        BEQ $B716
//   $B8:B705  38           SEC
//   $B8:B706  E9 10 00     SBC #$0010
//   $B8:B709  85 60        STA $60
//   $B8:B70B  DA           PHX
//   $B8:B70C  AA           TAX
//   $B8:B70D  BF 02 C0 7E  LDA $7E:C002,X
//   $B8:B711  85 50        STA $50
//   $B8:B713  FA           PLX
//   $B8:B714  80 CF        BRA $B6E5
//   $B8:B716  A5 62        LDA $62
//   $B8:B718  9F 0C C0 7E  STA $7E:C00C,X
//   $B8:B71C  8A           TXA
//   $B8:B71D  38           SEC
//   $B8:B71E  E9 10 00     SBC #$0010
//   $B8:B721  AA           TAX
//   $B8:B722  E4 5E        CPX $5E
//   $B8:B724  B0 F0        BCS $B716
//   $B8:B726  80 91        BRA $B6B9
//   $B8:B728  A6 5C        LDX $5C
//   $B8:B72A  A9 FF FF     LDA #$FFFF
//   $B8:B72D  9F 0C C0 7E  STA $7E:C00C,X
//   $B8:B731  8A           TXA
//   $B8:B732  38           SEC
//   $B8:B733  E9 10 00     SBC #$0010
//   $B8:B736  AA           TAX
//   $B8:B737  10 F1        BPL $B72A
//   $B8:B739  64 5E        STZ $5E
//   $B8:B73B  A6 5E        LDX $5E
//   $B8:B73D  8A           TXA
//   $B8:B73E  18           CLC
//   $B8:B73F  69 10 00     ADC #$0010
//   $B8:B742  85 5C        STA $5C
//   $B8:B744  BF 0E C0 7E  LDA $7E:C00E,X
//   $B8:B748  F0 64        BEQ $B7AE
//   $B8:B74A  85 5E        STA $5E
//   $B8:B74C  C5 5C        CMP $5C
//   $B8:B74E  F0 EB        BEQ $B73B
//   $B8:B750  AA           TAX
//   $B8:B751  85 60        STA $60
//   $B8:B753  BF 0E C0 7E  LDA $7E:C00E,X
//   $B8:B757  85 62        STA $62
//   $B8:B759  BF 02 C0 7E  LDA $7E:C002,X
//   $B8:B75D  18           CLC
//   $B8:B75E  69 67 01     ADC #$0167
//   $B8:B761  85 50        STA $50
//   $B8:B763  A6 5C        LDX $5C
//   $B8:B765  BF F2 BF 7E  LDA $7E:BFF2,X
//   $B8:B769  C5 50        CMP $50
//   $B8:B76B  B0 12        BCS $B77F
//   $B8:B76D  A5 60        LDA $60
//   $B8:B76F  9F 0E C0 7E  STA $7E:C00E,X
//   $B8:B773  8A           TXA
//   $B8:B774  18           CLC
//   $B8:B775  69 10 00     ADC #$0010
//   $B8:B778  AA           TAX
//   $B8:B779  E4 5E        CPX $5E
//   $B8:B77B  90 E8        BCC $B765
//   $B8:B77D  80 BC        BRA $B73B
//   $B8:B77F  A5 60        LDA $60
//   $B8:B781  18           CLC
//   $B8:B782  69 10 00     ADC #$0010
//   $B8:B785  C5 62        CMP $62
//   $B8:B787  B0 13        BCS $B79C
//   $B8:B789  85 60        STA $60
//   $B8:B78B  86 5C        STX $5C
//   $B8:B78D  AA           TAX
//   $B8:B78E  BF 02 C0 7E  LDA $7E:C002,X
//   $B8:B792  18           CLC
//   $B8:B793  69 67 01     ADC #$0167
//   $B8:B796  85 50        STA $50
//   $B8:B798  A6 5C        LDX $5C
//   $B8:B79A  80 C9        BRA $B765
//   $B8:B79C  A5 60        LDA $60
//   $B8:B79E  9F 0E C0 7E  STA $7E:C00E,X
//   $B8:B7A2  8A           TXA
//   $B8:B7A3  18           CLC
//   $B8:B7A4  69 10 00     ADC #$0010
//   $B8:B7A7  AA           TAX
//   $B8:B7A8  E4 5E        CPX $5E
//   $B8:B7AA  90 F0        BCC $B79C
//   $B8:B7AC  80 8D        BRA $B73B
//   $B8:B7AE  6B           RTL
#include "recomp_labels.h"
#include "mends.h"
#include "wram/element_array.h"
#include "wram/camera_zones.h"

namespace CODE_B8B580_ns {

namespace ea = element_array;

constexpr uint8_t kDpColumnAddr = 0x53; // where the next column word goes (bank $7E)

// A cartridge byte at a console address, read without the bus: a word's low
// byte, or at a page's end the high byte of the word before it.
bool peek8(const RecompCpu* cpu, uint32_t at, uint8_t* out) {
    uint16_t w;
    if (mend_peek16(cpu, at, &w)) {
        *out = static_cast<uint8_t>(w);
        return true;
    }
    if (!mend_peek16(cpu, (at - 1) & 0xFFFFFF, &w)) return false;
    *out = static_cast<uint8_t>(w >> 8);
    return true;
}

// The list entry at Y is an element (its low word is not 0) that does not
// fit: it would be the 256th record, its shape has no columns, or its column
// words would pass $7E:FFFF (the running address below ElementColumnWords:
// the words before it ended at $7E:FFFF and it wrapped). The reads are the
// build's own, through DB.
bool does_not_fit(const RecompCpu* cpu) {
    const uint32_t bank = uint32_t{cpu->db} << 16;
    uint16_t w0, shapes, offset;
    if (!mend_peek16(cpu, (bank + (wram::kElementListIndex & 0xFFFF) + cpu->y) & 0xFFFFFF, &w0) || w0 == 0)
        return false;
    if (cpu->x >= (ea::kCapacity - 1) * ea::kRecordSize) return true;
    if (!mend_peek16(cpu, bank | (wram::kElementShapeTablePointer & 0xFFFF), &shapes)) return false;
    if (!mend_peek16(cpu, bank | static_cast<uint16_t>(shapes + (w0 & 0x03FE)), &offset)) return false;
    uint8_t n;
    if (!peek8(cpu, bank | static_cast<uint16_t>(shapes + offset), &n)) return false;
    const uint16_t words = mend_ram16(cpu, static_cast<uint16_t>(cpu->d + kDpColumnAddr));
    return n == 0 || words < (ea::kColumnWords & 0xFFFF) || uint32_t{words} + 2u * n > 0x10000;
}

} // namespace CODE_B8B580_ns

// The element at the list's offset Y does not fit: the terminator takes its
// place, with A = 0 for its zero words.
GAME_MEND(element_does_not_fit_B580) {
    if (!CODE_B8B580_ns::does_not_fit(cpu)) return false;
    cpu->a = 0;
    return true;
}

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8B580_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8B580_M0X0", 0xB8B580);

    KIT_BLOCK(0xB8B580, kit_cycles(kW16, kW16, {0xA2, 0xA5, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, 0x71E0);                                    // $B8:B580  LDX #$71E0
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B580, 0x32))); // $B8:B583  LDA $32
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0007);                             // $B8:B585  CMP #$0007
    if (kit_branch(cpu, 0xB8B580, !cpu->flag_z)) goto block_B58D;        // $B8:B588  BNE $B58D

    KIT_BLOCK(0xB8B58A, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x61E0);                                    // $B8:B58A  LDX #$61E0

block_B58D:
    KIT_BLOCK(0xB8B58D, kit_cycles(kW16, kW16, {0x86, 0xA9, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B58D, 0xD1), cpu->x);                // $B8:B58D  STX $D1
    kit_lda16(cpu, 0x86F2);                                              // $B8:B58F  LDA #$86F2
    KIT_JSL(lbl::CODE_BDF1F0, 0xB8B592);                                 // $B8:B592  JSL $BD:F1F0

    KIT_BLOCK(0xB8B596, kit_cycles(kW16, kW16, {0x09, 0x8D, 0xA2, 0xA9}));
    kit_ora16<kNoFlags>(cpu, 0x3000);                                    // $B8:B596  ORA #$3000
    kit_wr16(cpu, kit_abs(cpu, 0x0531), cpu->a);                         // $B8:B599  STA $0531
    kit_ldx16<kNoFlags>(cpu, 0x0024);                                    // $B8:B59C  LDX #$0024
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B8:B59F  LDA #$0000

block_B5A2:
    KIT_BLOCK(0xB8B5A2, kit_cycles(kW16, kW16, {0x9F, 0xCA, 0x10}));
    kit_wr16(cpu, kit_long_x(cpu, 0x7F36B5), cpu->a);                    // $B8:B5A2  STA $7F:36B5,X
    kit_dex16<kFlagN>(cpu);                                              // $B8:B5A6  DEX
    if (kit_branch(cpu, 0xB8B5A2, !cpu->flag_n)) goto block_B5A2;        // $B8:B5A7  BPL $B5A2

    KIT_BLOCK(0xB8B5A9, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x4B, 0xAB, 0xA6, 0xBD, 0x29, 0x85, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x85, 0xC2}) + kit_cycles(kW16, kW16, {0x64, 0x64, 0x64, 0xA5, 0x0A, 0xAA, 0xBC, 0xA2, 0xA9, 0x85}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E23), 0);                              // $B8:B5A9  STZ $1E23
    kit_wr16(cpu, kit_abs(cpu, 0x1E25), 0);                              // $B8:B5AC  STZ $1E25
    kit_wr16(cpu, kit_abs(cpu, 0x1E27), 0);                              // $B8:B5AF  STZ $1E27
    kit_phk(cpu);                                                        // $B8:B5B2  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B8:B5B3  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B5A9, 0x3E))); // $B8:B5B4  LDX $3E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8B5A9, 0xB41D))); // $B8:B5B6  LDA $B41D,X
    kit_and16(cpu, 0x00FF);                                              // $B8:B5B9  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B5A9, 0x30), cpu->a);                // $B8:B5BC  STA $30
    kit_sep(cpu, 0x20);                                                  // $B8:B5BE  SEP #$20
    kit_lda8(cpu, 0x01);                                                 // $B8:B5C0  LDA #$01
    kit_wr8(cpu, kit_dp_c(cpu, 0xB8B5A9, 0xC4), cpu->a);                 // $B8:B5C2  STA $C4
    kit_rep(cpu, 0x20);                                                  // $B8:B5C4  REP #$20
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B5A9, 0xC2), 0);                     // $B8:B5C6  STZ $C2
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B5A9, 0x68), 0);                     // $B8:B5C8  STZ $68
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B5A9, 0x6A), 0);                     // $B8:B5CA  STZ $6A
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B5A9, 0x30))); // $B8:B5CC  LDA $30
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:B5CE  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B8:B5CF  TAX
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8B5A9, 0xC0E1))); // $B8:B5D0  LDY $C0E1,X
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $B8:B5D3  LDX #$0000
    kit_lda16(cpu, 0xD000);                                              // $B8:B5D6  LDA #$D000
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B5A9, 0x53), cpu->a);                // $B8:B5D9  STA $53

block_B5DB:
    if (mend::element_does_not_fit_B580(cpu)) goto block_B694;           // mend element_does_not_fit_B580
    KIT_BLOCK(0xB8B5DB, kit_cycles(kW16, kW16, {0xB9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B5DB, 0xC0E1)));  // $B8:B5DB  LDA $C0E1,Y
    if (kit_branch(cpu, 0xB8B5DB, !cpu->flag_z)) goto block_B5E3;        // $B8:B5DE  BNE $B5E3

    KIT_BLOCK(0xB8B5E0, kit_cycles(kW16, kW16, {0x4C}));
    goto block_B694;                                                     // $B8:B5E0  JMP $B694

block_B5E3:
    KIT_BLOCK(0xB8B5E3, kit_cycles(kW16, kW16, {0xDA, 0x5A, 0x29, 0x1A, 0x9F, 0xB9, 0x29, 0x4A, 0x4A, 0x9F, 0xB9, 0x29, 0x0A, 0x9F, 0xB9, 0x29, 0xA8, 0xA5, 0x9F, 0x98, 0x18, 0x6D, 0xA8, 0xB9, 0x18, 0x6D, 0x85, 0xB2, 0x29, 0x85, 0x0A, 0x9F, 0x0A, 0x0A, 0x9F, 0xBF, 0xA8, 0xC5, 0x10}));
    kit_phx16(cpu);                                                      // $B8:B5E3  PHX
    kit_phy16(cpu);                                                      // $B8:B5E4  PHY
    kit_and16<kNoFlags>(cpu, 0x0001);                                    // $B8:B5E5  AND #$0001
    kit_inc_a16<kNoFlags>(cpu);                                          // $B8:B5E8  INC A
    kit_wr16(cpu, kit_long_x(cpu, 0x7EC008), cpu->a);                    // $B8:B5E9  STA $7E:C008,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B5E3, 0xC0E3))); // $B8:B5ED  LDA $C0E3,Y
    kit_and16<kNoFlags>(cpu, 0xFFE0);                                    // $B8:B5F0  AND #$FFE0
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:B5F3  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:B5F4  LSR A
    kit_wr16(cpu, kit_long_x(cpu, 0x7EC000), cpu->a);                    // $B8:B5F5  STA $7E:C000,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B5E3, 0xC0E2))); // $B8:B5F9  LDA $C0E2,Y
    kit_and16<kNoFlags>(cpu, 0x1FFC);                                    // $B8:B5FC  AND #$1FFC
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:B5FF  ASL A
    kit_wr16(cpu, kit_long_x(cpu, 0x7EC002), cpu->a);                    // $B8:B600  STA $7E:C002,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B5E3, 0xC0E1))); // $B8:B604  LDA $C0E1,Y
    kit_and16<kNoFlags>(cpu, 0x03FE);                                    // $B8:B607  AND #$03FE
    kit_tay16<kNoFlags>(cpu);                                            // $B8:B60A  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B5E3, 0x53))); // $B8:B60B  LDA $53
    kit_wr16(cpu, kit_long_x(cpu, 0x7EC00A), cpu->a);                    // $B8:B60D  STA $7E:C00A,X
    kit_tya16<kNoFlags>(cpu);                                            // $B8:B611  TYA
    kit_clc(cpu);                                                        // $B8:B612  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0xC0DF)));       // $B8:B613  ADC $C0DF
    kit_tay16<kNoFlags>(cpu);                                            // $B8:B616  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B5E3, 0x0000))); // $B8:B617  LDA $0000,Y
    kit_clc(cpu);                                                        // $B8:B61A  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0xC0DF)));         // $B8:B61B  ADC $C0DF
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B5E3, 0x5C), cpu->a);                // $B8:B61E  STA $5C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_c(cpu, 0xB8B5E3, 0x5C))); // $B8:B620  LDA ($5C)
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:B622  AND #$00FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B5E3, 0x5A), cpu->a);                // $B8:B625  STA $5A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:B627  ASL A
    kit_wr16(cpu, kit_long_x(cpu, 0x7EC004), cpu->a);                    // $B8:B628  STA $7E:C004,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:B62C  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:B62D  ASL A
    kit_wr16(cpu, kit_long_x(cpu, 0x7EC006), cpu->a);                    // $B8:B62E  STA $7E:C006,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));  // $B8:B632  LDA $7E:C002,X
    kit_tay16<kNoFlags>(cpu);                                            // $B8:B636  TAY
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B5E3, 0x6A))); // $B8:B637  CMP $6A
    if (kit_branch(cpu, 0xB8B5E3, !cpu->flag_n)) goto block_B64A;        // $B8:B639  BPL $B64A

    KIT_BLOCK(0xB8B63B, kit_cycles(kW16, kW16, {0xA5, 0x9F, 0x8A, 0xA6, 0x9F, 0x85}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B63B, 0x68))); // $B8:B63B  LDA $68
    kit_wr16(cpu, kit_long_x(cpu, 0x7EC00C), cpu->a);                    // $B8:B63D  STA $7E:C00C,X
    kit_txa16<kNoFlags>(cpu);                                            // $B8:B641  TXA
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B63B, 0x68))); // $B8:B642  LDX $68
    kit_wr16(cpu, kit_long_x(cpu, 0x7EC00E), cpu->a);                    // $B8:B644  STA $7E:C00E,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B63B, 0x68), cpu->a);                // $B8:B648  STA $68

block_B64A:
    KIT_BLOCK(0xB8B64A, kit_cycles(kW16, kW16, {0x84, 0xA4, 0xB9, 0x0A, 0x29, 0xAA, 0xBD, 0x85, 0x85, 0xA6}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B64A, 0x6A), cpu->y);                // $B8:B64A  STY $6A
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B64A, 0x5C))); // $B8:B64C  LDY $5C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B64A, 0x0001))); // $B8:B64E  LDA $0001,Y
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:B651  ASL A
    kit_and16<kNoFlags>(cpu, 0x007F);                                    // $B8:B652  AND #$007F
    kit_tax16<kNoFlags>(cpu);                                            // $B8:B655  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8B64A, 0xB7AD))); // $B8:B656  LDA $B7AD,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B64A, 0x64), cpu->a);                // $B8:B659  STA $64
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B64A, 0x66), cpu->a);                // $B8:B65B  STA $66
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B64A, 0x53))); // $B8:B65D  LDX $53

block_B65F:
    KIT_BLOCK(0xB8B65F, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xB9, 0x38, 0x6A}));
    kit_iny16<kNoFlags>(cpu);                                            // $B8:B65F  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:B660  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8B65F, 0x0000))); // $B8:B661  LDA $0000,Y
    kit_sec(cpu);                                                        // $B8:B664  SEC
    kit_ror_a16<kFlagC>(cpu);                                            // $B8:B665  ROR A

block_B666:
    KIT_BLOCK(0xB8B666, kit_cycles(kW16, kW16, {0x66, 0x90}));
    kit_ror16<kFlagC>(cpu, kit_dp_c(cpu, 0xB8B666, 0x64));               // $B8:B666  ROR $64
    if (kit_branch(cpu, 0xB8B666, !cpu->flag_c)) goto block_B67E;        // $B8:B668  BCC $B67E

    KIT_BLOCK(0xB8B66A, kit_cycles(kW16, kW16, {0x85, 0xA5, 0x9F, 0xE8, 0xE8, 0xA5, 0x85, 0xC6, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B66A, 0x4C), cpu->a);                // $B8:B66A  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B66A, 0x64))); // $B8:B66C  LDA $64
    kit_wr16(cpu, kit_long_x(cpu, 0x7E0000), cpu->a);                    // $B8:B66E  STA $7E:0000,X
    kit_inx16<kNoFlags>(cpu);                                            // $B8:B672  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B8:B673  INX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B66A, 0x66))); // $B8:B674  LDA $66
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B66A, 0x64), cpu->a);                // $B8:B676  STA $64
    kit_dec16<kFlagZ>(cpu, kit_dp_c(cpu, 0xB8B66A, 0x5A));               // $B8:B678  DEC $5A
    if (kit_branch(cpu, 0xB8B66A, cpu->flag_z)) goto block_B683;         // $B8:B67A  BEQ $B683

    KIT_BLOCK(0xB8B67C, kit_cycles(kW16, kW16, {0xA5}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B67C, 0x4C))); // $B8:B67C  LDA $4C

block_B67E:
    KIT_BLOCK(0xB8B67E, kit_cycles(kW16, kW16, {0x4A, 0xD0}));
    kit_lsr_a16(cpu);                                                    // $B8:B67E  LSR A
    if (kit_branch(cpu, 0xB8B67E, !cpu->flag_z)) goto block_B666;        // $B8:B67F  BNE $B666

    KIT_BLOCK(0xB8B681, kit_cycles(kW16, kW16, {0x80}));
    goto block_B65F;                                                     // $B8:B681  BRA $B65F

block_B683:
    KIT_BLOCK(0xB8B683, kit_cycles(kW16, kW16, {0x86, 0x7A, 0xFA, 0xC8, 0xC8, 0xC8, 0xC8, 0x8A, 0x18, 0x69, 0xAA, 0x4C}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B683, 0x53), cpu->x);                // $B8:B683  STX $53
    kit_ply16<kNoFlags>(cpu);                                            // $B8:B685  PLY
    kit_plx16<kNoFlags>(cpu);                                            // $B8:B686  PLX
    kit_iny16<kNoFlags>(cpu);                                            // $B8:B687  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:B688  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:B689  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:B68A  INY
    kit_txa16<kNoFlags>(cpu);                                            // $B8:B68B  TXA
    kit_clc(cpu);                                                        // $B8:B68C  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0010);                             // $B8:B68D  ADC #$0010
    kit_tax16(cpu);                                                      // $B8:B690  TAX
    goto block_B5DB;                                                     // $B8:B691  JMP $B5DB

block_B694:
    KIT_BLOCK(0xB8B694, kit_cycles(kW16, kW16, {0x86, 0x9F, 0x9F, 0x9F, 0xA9, 0x9F, 0xA5, 0x9F, 0xAA, 0xA5, 0x9F, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B694, 0x5E), cpu->x);                // $B8:B694  STX $5E
    kit_wr16(cpu, kit_long_x(cpu, 0x7EC002), cpu->a);                    // $B8:B696  STA $7E:C002,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7EC00A), cpu->a);                    // $B8:B69A  STA $7E:C00A,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7EC00E), cpu->a);                    // $B8:B69E  STA $7E:C00E,X
    kit_lda16<kNoFlags>(cpu, 0xFFFF);                                    // $B8:B6A2  LDA #$FFFF
    kit_wr16(cpu, kit_long_x(cpu, 0x7EC000), cpu->a);                    // $B8:B6A5  STA $7E:C000,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B694, 0x68))); // $B8:B6A9  LDA $68
    kit_wr16(cpu, kit_long_x(cpu, 0x7EC00C), cpu->a);                    // $B8:B6AB  STA $7E:C00C,X
    kit_tax16<kNoFlags>(cpu);                                            // $B8:B6AF  TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B694, 0x5E)));        // $B8:B6B0  LDA $5E
    kit_wr16(cpu, kit_long_x(cpu, 0x7EC00E), cpu->a);                    // $B8:B6B2  STA $7E:C00E,X
    if (kit_branch(cpu, 0xB8B694, !cpu->flag_z)) goto block_B6B9;        // $B8:B6B6  BNE $B6B9

    KIT_BLOCK(0xB8B6B8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB8B6B8);                                                   // $B8:B6B8  RTL

block_B6B9:
    KIT_BLOCK(0xB8B6B9, kit_cycles(kW16, kW16, {0xA6, 0x8A, 0x38, 0xE9, 0x85, 0xBF, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B6B9, 0x5E))); // $B8:B6B9  LDX $5E
    kit_txa16<kNoFlags>(cpu);                                            // $B8:B6BB  TXA
    kit_sec(cpu);                                                        // $B8:B6BC  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0010);                                    // $B8:B6BD  SBC #$0010
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B6B9, 0x5C), cpu->a);                // $B8:B6C0  STA $5C
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC00C)));    // $B8:B6C2  LDA $7E:C00C,X
    if (kit_branch(cpu, 0xB8B6B9, cpu->flag_z)) goto block_B728;         // $B8:B6C6  BEQ $B728

    KIT_BLOCK(0xB8B6C8, kit_cycles(kW16, kW16, {0x85, 0xC5, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B6C8, 0x5E), cpu->a);                // $B8:B6C8  STA $5E
    kit_cmp16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B6C8, 0x5C))); // $B8:B6CA  CMP $5C
    if (kit_branch(cpu, 0xB8B6C8, cpu->flag_z)) goto block_B6B9;         // $B8:B6CC  BEQ $B6B9

    KIT_BLOCK(0xB8B6CE, kit_cycles(kW16, kW16, {0xAA, 0x38, 0xE9, 0x85, 0xBF, 0x85, 0xA6, 0xBF, 0x85, 0xA6}));
    kit_tax16<kNoFlags>(cpu);                                            // $B8:B6CE  TAX
    kit_sec(cpu);                                                        // $B8:B6CF  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0010);                                    // $B8:B6D0  SBC #$0010
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B6CE, 0x60), cpu->a);                // $B8:B6D3  STA $60
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC00C)));  // $B8:B6D5  LDA $7E:C00C,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B6CE, 0x62), cpu->a);                // $B8:B6D9  STA $62
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B6CE, 0x60))); // $B8:B6DB  LDX $60
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));  // $B8:B6DD  LDA $7E:C002,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B6CE, 0x50), cpu->a);                // $B8:B6E1  STA $50
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B6CE, 0x5C))); // $B8:B6E3  LDX $5C

block_B6E5:
    KIT_BLOCK(0xB8B6E5, kit_cycles(kW16, kW16, {0xBF, 0xC5, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));  // $B8:B6E5  LDA $7E:C002,X
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B6E5, 0x50))); // $B8:B6E9  CMP $50
    if (kit_branch(cpu, 0xB8B6E5, !cpu->flag_c)) goto block_B6FF;        // $B8:B6EB  BCC $B6FF

    KIT_BLOCK(0xB8B6ED, kit_cycles(kW16, kW16, {0xA5, 0x9F, 0x8A, 0x38, 0xE9, 0xAA, 0xE4, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B6ED, 0x60))); // $B8:B6ED  LDA $60
    kit_wr16(cpu, kit_long_x(cpu, 0x7EC00C), cpu->a);                    // $B8:B6EF  STA $7E:C00C,X
    kit_txa16<kNoFlags>(cpu);                                            // $B8:B6F3  TXA
    kit_sec(cpu);                                                        // $B8:B6F4  SEC
    kit_sbc16<kFlagV>(cpu, 0x0010);                                      // $B8:B6F5  SBC #$0010
    kit_tax16<kNoFlags>(cpu);                                            // $B8:B6F8  TAX
    kit_cpx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B6ED, 0x5E)));        // $B8:B6F9  CPX $5E
    if (kit_branch(cpu, 0xB8B6ED, !cpu->flag_z)) goto block_B6E5;        // $B8:B6FB  BNE $B6E5

    KIT_BLOCK(0xB8B6FD, kit_cycles(kW16, kW16, {0x80}));
    goto block_B6B9;                                                     // $B8:B6FD  BRA $B6B9

block_B6FF:
    KIT_BLOCK(0xB8B6FF, kit_cycles(kW16, kW16, {0xA5, 0xC5, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B6FF, 0x60))); // $B8:B6FF  LDA $60
    kit_cmp16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B6FF, 0x62))); // $B8:B701  CMP $62
    if (kit_branch(cpu, 0xB8B6FF, cpu->flag_z)) goto block_B716;         // $B8:B703  BEQ $B716

    KIT_BLOCK(0xB8B705, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x85, 0xDA, 0xAA, 0xBF, 0x85, 0xFA, 0x80}));
    kit_sec(cpu);                                                        // $B8:B705  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0010);                             // $B8:B706  SBC #$0010
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B705, 0x60), cpu->a);                // $B8:B709  STA $60
    kit_phx16(cpu);                                                      // $B8:B70B  PHX
    kit_tax16<kNoFlags>(cpu);                                            // $B8:B70C  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));  // $B8:B70D  LDA $7E:C002,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B705, 0x50), cpu->a);                // $B8:B711  STA $50
    kit_plx16(cpu);                                                      // $B8:B713  PLX
    goto block_B6E5;                                                     // $B8:B714  BRA $B6E5

block_B716:
    KIT_BLOCK(0xB8B716, kit_cycles(kW16, kW16, {0xA5, 0x9F, 0x8A, 0x38, 0xE9, 0xAA, 0xE4, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B716, 0x62))); // $B8:B716  LDA $62
    kit_wr16(cpu, kit_long_x(cpu, 0x7EC00C), cpu->a);                    // $B8:B718  STA $7E:C00C,X
    kit_txa16<kNoFlags>(cpu);                                            // $B8:B71C  TXA
    kit_sec(cpu);                                                        // $B8:B71D  SEC
    kit_sbc16<kFlagV>(cpu, 0x0010);                                      // $B8:B71E  SBC #$0010
    kit_tax16<kNoFlags>(cpu);                                            // $B8:B721  TAX
    kit_cpx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B716, 0x5E)));        // $B8:B722  CPX $5E
    if (kit_branch(cpu, 0xB8B716, cpu->flag_c)) goto block_B716;         // $B8:B724  BCS $B716

    KIT_BLOCK(0xB8B726, kit_cycles(kW16, kW16, {0x80}));
    goto block_B6B9;                                                     // $B8:B726  BRA $B6B9

block_B728:
    KIT_BLOCK(0xB8B728, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B728, 0x5C))); // $B8:B728  LDX $5C

block_B72A:
    KIT_BLOCK(0xB8B72A, kit_cycles(kW16, kW16, {0xA9, 0x9F, 0x8A, 0x38, 0xE9, 0xAA, 0x10}));
    kit_lda16<kNoFlags>(cpu, 0xFFFF);                                    // $B8:B72A  LDA #$FFFF
    kit_wr16(cpu, kit_long_x(cpu, 0x7EC00C), cpu->a);                    // $B8:B72D  STA $7E:C00C,X
    kit_txa16<kNoFlags>(cpu);                                            // $B8:B731  TXA
    kit_sec(cpu);                                                        // $B8:B732  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0010);                                    // $B8:B733  SBC #$0010
    kit_tax16<kFlagN>(cpu);                                              // $B8:B736  TAX
    if (kit_branch(cpu, 0xB8B72A, !cpu->flag_n)) goto block_B72A;        // $B8:B737  BPL $B72A

    KIT_BLOCK(0xB8B739, kit_cycles(kW16, kW16, {0x64}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B739, 0x5E), 0);                     // $B8:B739  STZ $5E

block_B73B:
    KIT_BLOCK(0xB8B73B, kit_cycles(kW16, kW16, {0xA6, 0x8A, 0x18, 0x69, 0x85, 0xBF, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B73B, 0x5E))); // $B8:B73B  LDX $5E
    kit_txa16<kNoFlags>(cpu);                                            // $B8:B73D  TXA
    kit_clc(cpu);                                                        // $B8:B73E  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0010);                             // $B8:B73F  ADC #$0010
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B73B, 0x5C), cpu->a);                // $B8:B742  STA $5C
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC00E)));            // $B8:B744  LDA $7E:C00E,X
    if (kit_branch(cpu, 0xB8B73B, cpu->flag_z)) goto block_B7AE;         // $B8:B748  BEQ $B7AE

    KIT_BLOCK(0xB8B74A, kit_cycles(kW16, kW16, {0x85, 0xC5, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B74A, 0x5E), cpu->a);                // $B8:B74A  STA $5E
    kit_cmp16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B74A, 0x5C))); // $B8:B74C  CMP $5C
    if (kit_branch(cpu, 0xB8B74A, cpu->flag_z)) goto block_B73B;         // $B8:B74E  BEQ $B73B

    KIT_BLOCK(0xB8B750, kit_cycles(kW16, kW16, {0xAA, 0x85, 0xBF, 0x85, 0xBF, 0x18, 0x69, 0x85, 0xA6}));
    kit_tax16<kNoFlags>(cpu);                                            // $B8:B750  TAX
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B750, 0x60), cpu->a);                // $B8:B751  STA $60
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC00E)));  // $B8:B753  LDA $7E:C00E,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B750, 0x62), cpu->a);                // $B8:B757  STA $62
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));  // $B8:B759  LDA $7E:C002,X
    kit_clc(cpu);                                                        // $B8:B75D  CLC
    kit_adc16<kNoFlags>(cpu, 0x0167);                                    // $B8:B75E  ADC #$0167
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B750, 0x50), cpu->a);                // $B8:B761  STA $50
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B750, 0x5C))); // $B8:B763  LDX $5C

block_B765:
    KIT_BLOCK(0xB8B765, kit_cycles(kW16, kW16, {0xBF, 0xC5, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EBFF2)));  // $B8:B765  LDA $7E:BFF2,X
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B765, 0x50))); // $B8:B769  CMP $50
    if (kit_branch(cpu, 0xB8B765, cpu->flag_c)) goto block_B77F;         // $B8:B76B  BCS $B77F

    KIT_BLOCK(0xB8B76D, kit_cycles(kW16, kW16, {0xA5, 0x9F, 0x8A, 0x18, 0x69, 0xAA, 0xE4, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B76D, 0x60))); // $B8:B76D  LDA $60
    kit_wr16(cpu, kit_long_x(cpu, 0x7EC00E), cpu->a);                    // $B8:B76F  STA $7E:C00E,X
    kit_txa16<kNoFlags>(cpu);                                            // $B8:B773  TXA
    kit_clc(cpu);                                                        // $B8:B774  CLC
    kit_adc16<kFlagV>(cpu, 0x0010);                                      // $B8:B775  ADC #$0010
    kit_tax16<kNoFlags>(cpu);                                            // $B8:B778  TAX
    kit_cpx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B76D, 0x5E)));        // $B8:B779  CPX $5E
    if (kit_branch(cpu, 0xB8B76D, !cpu->flag_c)) goto block_B765;        // $B8:B77B  BCC $B765

    KIT_BLOCK(0xB8B77D, kit_cycles(kW16, kW16, {0x80}));
    goto block_B73B;                                                     // $B8:B77D  BRA $B73B

block_B77F:
    KIT_BLOCK(0xB8B77F, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0xC5, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B77F, 0x60))); // $B8:B77F  LDA $60
    kit_clc(cpu);                                                        // $B8:B781  CLC
    kit_adc16<kNoFlags>(cpu, 0x0010);                                    // $B8:B782  ADC #$0010
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B77F, 0x62))); // $B8:B785  CMP $62
    if (kit_branch(cpu, 0xB8B77F, cpu->flag_c)) goto block_B79C;         // $B8:B787  BCS $B79C

    KIT_BLOCK(0xB8B789, kit_cycles(kW16, kW16, {0x85, 0x86, 0xAA, 0xBF, 0x18, 0x69, 0x85, 0xA6, 0x80}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B789, 0x60), cpu->a);                // $B8:B789  STA $60
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B789, 0x5C), cpu->x);                // $B8:B78B  STX $5C
    kit_tax16<kNoFlags>(cpu);                                            // $B8:B78D  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EC002)));  // $B8:B78E  LDA $7E:C002,X
    kit_clc(cpu);                                                        // $B8:B792  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0167);                             // $B8:B793  ADC #$0167
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B789, 0x50), cpu->a);                // $B8:B796  STA $50
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B789, 0x5C)));        // $B8:B798  LDX $5C
    goto block_B765;                                                     // $B8:B79A  BRA $B765

block_B79C:
    KIT_BLOCK(0xB8B79C, kit_cycles(kW16, kW16, {0xA5, 0x9F, 0x8A, 0x18, 0x69, 0xAA, 0xE4, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B79C, 0x60))); // $B8:B79C  LDA $60
    kit_wr16(cpu, kit_long_x(cpu, 0x7EC00E), cpu->a);                    // $B8:B79E  STA $7E:C00E,X
    kit_txa16<kNoFlags>(cpu);                                            // $B8:B7A2  TXA
    kit_clc(cpu);                                                        // $B8:B7A3  CLC
    kit_adc16<kFlagV>(cpu, 0x0010);                                      // $B8:B7A4  ADC #$0010
    kit_tax16<kNoFlags>(cpu);                                            // $B8:B7A7  TAX
    kit_cpx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B79C, 0x5E)));        // $B8:B7A8  CPX $5E
    if (kit_branch(cpu, 0xB8B79C, !cpu->flag_c)) goto block_B79C;        // $B8:B7AA  BCC $B79C

    KIT_BLOCK(0xB8B7AC, kit_cycles(kW16, kW16, {0x80}));
    goto block_B73B;                                                     // $B8:B7AC  BRA $B73B

block_B7AE:
    KIT_BLOCK(0xB8B7AE, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB8B7AE);                                                   // $B8:B7AE  RTL
}
