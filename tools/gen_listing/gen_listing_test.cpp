// The listing check on small synthetic routine files: what it accepts, the
// image it extracts, and the faults it must refuse.
#include "listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using listing::Result;
using listing::SourceFile;

// A routine with three blocks and its complete listing.
const std::string kRoutine = R"(// First sound start.
//
// precision: instruction
//
//   $80:C239  AD 25 05     LDA $0525
//   $80:C23C  D0 07        BNE $C245
//   $80:C23E  EE 25 05     INC $0525
//   $80:C241  22 F1 B3 8A  JSL $8A:B3F1
//   $80:C245  6B           RTL
#include "recomp_labels.h"

int CODE_80C239_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C239_M0X0", 0x80C239);
    KIT_BLOCK(0x80C239, kit_cycles(kW16, kW16, {0xAD, 0xD0}));
    // KIT_BLOCK(0x80C23C, ...) in a comment is not a block.
    KIT_BLOCK(0x80C23E, kit_cycles(kW16, kW16,
                                   {0xEE, 0x22}));
    KIT_BLOCK(0x80C245, kit_cycles(kW16, kW16, {0x6B}));
}
)";

// Runs the check on in-memory files through the form of check_files that takes no label list, so a
// stated callee cannot be resolved to a label and short tails are not refused. Tests that depend
// on labels call check_files themselves with a pointer to their list. The errors stay in the
// Result; nothing is asserted here.
Result check(const std::vector<SourceFile>& files) {
    Result r;
    listing::check_files(files, r);
    return r;
}

// Changes the first occurrence of from and leaves later ones as they are, so from has to be long
// enough to hit the intended line. In kRoutine the bytes 25 05 stand in two listing lines, so an
// edit there needs the opcode too.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
    size_t p = s.find(from);
    EXPECT_NE(p, std::string::npos) << from;
    // A text that does not occur has already failed the test above, so a case cannot pass on an
    // unedited routine. EXPECT is used because ASSERT needs a void function, and this one still
    // has to return a string.
    if (p != std::string::npos) s.replace(p, from.size(), to);
    return s;
}

// Joins the errors in order, one per line, so an empty result means an empty error list and gtest
// prints the messages themselves on failure. A search for a fragment is satisfied by one message
// among several; tests that demand a single fault also compare r.errors.size().
std::string all_errors(const Result& r) {
    std::string s;
    for (const std::string& e : r.errors) s += e + "\n";
    return s;
}

// Follows kRoutine from its listing to the image source. The three blocks counted are $C239, $C23E
// and $C245: the KIT_BLOCK at $C23C stands in a comment of the body, and counting it would give
// four.
TEST(GenListing, ACompleteListingGivesTheImageAndChecksEveryBlock) {
    Result r = check({{"game/80/CODE_80C239.cpp", kRoutine}});
    EXPECT_EQ(all_errors(r), "");
    EXPECT_EQ(r.blocks_checked, 3);
    EXPECT_EQ(r.routines, 1);
    EXPECT_EQ(r.instructions, 5);
    // Another size stops the test before chunks[0] is read. The five instructions take 3 + 2 + 3 +
    // 4 + 1 = 13 bytes and follow each other without a gap, so they make a single chunk.
    ASSERT_EQ(r.chunks.size(), 1u);
    EXPECT_EQ(r.chunks[0].label, "CODE_80C239");
    EXPECT_EQ(r.chunks[0].addr24, 0x80C239u);
    EXPECT_EQ(r.chunks[0].bytes, (std::vector<uint8_t>{0xAD, 0x25, 0x05, 0xD0, 0x07, 0xEE, 0x25, 0x05, 0x22, 0xF1,
                                                       0xB3, 0x8A, 0x6B}));
    std::string src = listing::image_source(r);
    EXPECT_NE(src.find("{0x80C239, 13, kChunk0, \"CODE_80C239\"}"), std::string::npos) << src;
}

// The shared-body forms: a template bank's B | 0xAAAA, a macro's parameter,
// named block values, and a copy of another label's listing at bank $00.
TEST(GenListing, SharedBodiesMacrosNamedValuesAndCopies) {
    // The header has blocks but no listing, so its opcodes have to be matched with a listing from
    // another file. B | 0xC239 and (Bank << 16 | 0xC245) fix the low sixteen bits and leave the
    // bank to the template; block gets its value from the directive in the opening comment. The
    // block at $C23E adds two kit_cycles terms, whose opcodes EE and 22 together match the listing
    // there.
    const std::string body = R"(// The body of both copies.
//
// precision: instruction
// block values: block = $C23E
#pragma once
template <uint32_t Bank>
inline int body(RecompCpu* cpu) {
    constexpr uint32_t B = Bank << 16;
#define TEST_AND_BRANCH(at) KIT_BLOCK(at, kit_cycles(kW16, kW16, {0xAD, 0xD0})); \
    if (!cpu->flag_z) goto done;
    TEST_AND_BRANCH(B | 0xC239)
#undef TEST_AND_BRANCH
    const uint32_t block = B | 0xC23E;
    KIT_BLOCK(block, 1 * kit_cycles(kW16, kW16, {0xEE}) + kit_cycles(kW8, kW16, {0x22}));
done:
    KIT_BLOCK((Bank << 16 | 0xC245), kit_cycles(kW16, kW16, {0x6B}));
}
)";
    // The copy lists no bytes itself: the directive takes those of CODE_80C239 and moves them from
    // $80:C239 to $00:C239. Both addresses show the same ROM bytes, and as the bytes are equal
    // there is no conflict.
    const std::string copy = "// precision: instruction\n// listing: same bytes as CODE_80C239 at bank $00\n";
    Result r = check({{"game/80/CODE_80C239.cpp", kRoutine}, {"game/80/body.h", body}, {"game/00/bank_00_C239.cpp", copy}});
    EXPECT_EQ(all_errors(r), "");
    EXPECT_EQ(r.blocks_checked, 6); // three in each file
    EXPECT_EQ(r.routines, 2);
    ASSERT_EQ(r.chunks.size(), 2u);
    EXPECT_EQ(r.chunks[1].label, "bank_00_C239");
    EXPECT_EQ(r.chunks[1].addr24, 0x00C239u);
    EXPECT_EQ(r.chunks[1].bytes, r.chunks[0].bytes);
}

// Under precision effect a listing may stop early. The RTL line is taken out and its block given
// the plain count 3 + 4; that block raises no error and is not counted, so blocks_checked falls
// from 3 to 2. Under precision instruction a KIT_BLOCK with a plain number is refused, as the next
// test shows.
TEST(GenListing, RoutinesWithoutACompleteListingCheckOnlyWhatTheyList) {
    std::string step = replaced(kRoutine, "precision: instruction", "precision: effect");
    step = replaced(step, "//   $80:C245  6B           RTL\n", "");
    step = replaced(step, "KIT_BLOCK(0x80C245, kit_cycles(kW16, kW16, {0x6B}))", "KIT_BLOCK(0x80C245, 3 + 4)");
    Result r = check({{"game/80/CODE_80C239.cpp", step}});
    EXPECT_EQ(all_errors(r), "");
    EXPECT_EQ(r.blocks_checked, 2);
}

TEST(GenListing, RefusesListingsThatDisagree) {
    struct Case {
        const char* name;
        std::string from, to;
        const char* error;
    };
    // In the branch case D0 08 at $C23C counts from the next instruction, $C23E + 8 = $C246, while
    // the text says $C245. Removing the INC line is caught in two ways: within one run $C23C plus
    // 2 bytes has to be followed by $C23E; with an empty comment line in its place a new run may
    // start at $C241, and the fault surfaces at the block $C23E.
    const Case cases[] = {
        {"wrong operand byte", "AD 25 05     LDA $0525", "AD 26 05     LDA $0525",
         "CODE_80C239.cpp:5: the text \"LDA $0525\" is not the instruction of the bytes AD 26 05 at $80:C239 (\"LDA $0526\")"},
        {"wrong opcode byte", "EE 25 05     INC $0525", "CE 25 05     INC $0525", "(\"DEC $0525\")"},
        {"branch target", "D0 07        BNE $C245", "D0 08        BNE $C245", "(\"BNE $C246\")"},
        {"byte count", "22 F1 B3 8A  JSL", "22 F1 B3     JSL", "3 byte(s) for opcode 22 (JSL)"},
        {"lower-case bytes", "6B           RTL", "6b           RTL", "bytes must be two-digit upper-case hex"},
        {"one space before the text", "6B           RTL", "6B RTL", "bytes must be two-digit upper-case hex"},
        {"wrong kit_cycles opcode", "{0xEE, 0x22}", "{0xEE, 0x20}",
         "CODE_80C239.cpp:16: block $80:C23E: kit_cycles names the opcodes EE 20 but the listing has EE 22 "
         "(in the listing only: 22; in kit_cycles only: 20)"},
        {"opcode missing from kit_cycles", "{0xAD, 0xD0}", "{0xAD}", "(in the listing only: D0; in kit_cycles only: (none))"},
        {"elided listing", "//   $80:C23E  EE 25 05     INC $0525\n", "//   ...\n",
         "CODE_80C239.cpp:7: line inside a listing is not an instruction"},
        {"gap inside a run", "//   $80:C23E  EE 25 05     INC $0525\n", "",
         "listing address $80:C241 does not follow $80:C23C (2 bytes): expected $80:C23E"},
        {"gap hidden by a new run", "//   $80:C23E  EE 25 05     INC $0525\n", "//\n",
         "block $80:C23E: no listed instruction starts there"},
        {"block not understood", "KIT_BLOCK(0x80C245, kit_cycles(kW16, kW16, {0x6B}))", "KIT_BLOCK(0x80C245, 6)",
         "CODE_80C239.cpp:18: KIT_BLOCK not understood"},
        {"unknown address form", "KIT_BLOCK(0x80C245,", "KIT_BLOCK(next_block,", "no \"block values\" directive names next_block"},
        {"no precision line", "// precision: instruction\n", "", "has no \"// precision: instruction|reconstructed|effect\" line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r = check({{"game/80/CODE_80C239.cpp", replaced(kRoutine, c.from, c.to)}});
        EXPECT_NE(all_errors(r).find(c.error), std::string::npos) << all_errors(r);
    }
}

// kRoutine's body has no generated-body marker, so a cycles note on a listing line is a count to
// be held against the KIT_BLOCK that starts at that line's address.
TEST(GenListing, AHandBodyTakesDocumentedCountsAndChecksThem) {
    // $C239: LDA abs (5) and BNE (2) at 16 bits.
    const std::string good = replaced(kRoutine, "LDA $0525\n", "LDA $0525  // cycles 7\n");
    EXPECT_EQ(all_errors(check({{"game/80/CODE_80C239.cpp", good}})), "");
    struct Case {
        const char* from;
        const char* to;
        const char* error;
    };
    // The note on BNE fails although 2 is that instruction's own time: a count belongs to a whole
    // block, and $C23C lies within the block that starts at $C239.
    const Case cases[] = {
        {"LDA $0525\n", "LDA $0525  // cycles 8\n", "the block at $80:C239 takes 7 cycles, not the documented 8"},
        {"BNE $C245\n", "BNE $C245  // cycles 2\n", "a documented count where no KIT_BLOCK of this file starts"},
        {"LDA $0525\n", "LDA $0525  // block\n", "annotations other than cycles on a listing without a generated body"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        Result r = check({{"game/80/CODE_80C239.cpp", replaced(kRoutine, c.from, c.to)}});
        EXPECT_NE(all_errors(r).find(c.error), std::string::npos) << all_errors(r);
    }
}

TEST(GenListing, RefusesTwoListingsWithDifferentBytesForOneAddress) {
    // The same ROM seen from bank $00: $00:C245 is $80:C245.
    const std::string other = "// precision: effect\n//\n//   $00:C244  8A           TXA\n//   $00:C245  60           RTS\n";
    // The byte at $C244 agrees although it is read differently: 8A is TXA here and the bank byte
    // of the JSL operand at $80:C241 there. Bytes are compared, not instructions, so the conflict
    // is at $C245 alone.
    Result r = check({{"game/80/CODE_80C239.cpp", kRoutine}, {"game/00/bank_00_C244.cpp", other}});
    EXPECT_NE(all_errors(r).find("bank_00_C244.cpp:4: the listing gives $60 at $00:C245 but "
                                 "game/80/CODE_80C239.cpp:9 gives $6B"),
              std::string::npos)
        << all_errors(r);
    // The same bytes are no conflict.
    const std::string same = "// precision: effect\n//\n//   $00:C245  6B           RTL\n";
    EXPECT_EQ(all_errors(check({{"game/80/CODE_80C239.cpp", kRoutine}, {"game/00/x.cpp", same}})), "");
}

// A reconstructed routine that breaks each mechanical convention once: an
// absolute operand below $0100, a JMP a BRA would do, a BIT #imm whose A and
// N nobody reads again.
const std::string kReconstructed = R"(// A reconstructed test.
//
// FREE
//
// precision: reconstructed
//
//   $BF:9000  AD 82 00     LDA $0082
//   $BF:9003  89 00 10     BIT #$1000
//   $BF:9006  D0 03        BNE $900B
//   $BF:9008  4C 0E 90     JMP $900E
//   $BF:900B  A5 88        LDA $88
//   $BF:900D  60           RTS
//   $BF:900E  A5 84        LDA $84
//   $BF:9010  60           RTS
)";

// Goes through the free-bytes rules in turn: a file without the line, choices that break a
// convention unnamed, lines that do not parse, continued lines, and then the data lines and the
// flag use that the rules have to leave alone.
TEST(GenListing, TheFreeByteConventions) {
    auto errors_with = [](const std::string& lines) {
        return all_errors(check({{"game/bf/CODE_BF9000.cpp", replaced(kReconstructed, "// FREE\n", lines)},
                                 {"game/80/CODE_80C239.cpp", kRoutine}}));
    };
    // No free-bytes line at all.
    EXPECT_NE(errors_with("").find("game/bf/CODE_BF9000.cpp:4: a reconstructed file names its free bytes"),
              std::string::npos);
    // Each choice that breaks a convention is named with its line.
    std::string e = errors_with("// free bytes: $BF:900B $BF:900E dp $88 and $84 direct page (shortest)\n");
    EXPECT_NE(e.find("CODE_BF9000.cpp:7: \"LDA $0082\": an absolute operand below $0100"), std::string::npos) << e;
    // BIT #imm leaves A alone and AND changes it. AND would do here because both ways out of the
    // BNE load A anew, at $900B and at $900E.
    EXPECT_NE(e.find("CODE_BF9000.cpp:8: \"BIT #$1000\": a bit test"), std::string::npos) << e;
    // A BRA at $9008 would count from $900A, and $900E is 4 bytes on, within the 127 a one-byte
    // offset can go forward; JMP spends a third byte.
    EXPECT_NE(e.find("CODE_BF9000.cpp:10: \"JMP $900E\": a BRA reaches"), std::string::npos) << e;
    // Named, they pass: a single address names its instruction, a range every instruction in it.
    EXPECT_EQ(errors_with("// free bytes: $BF:9000 LDA $0082 absolute: the addresses fix its length (stated)\n"
                          "// free bytes: $BF:9003-$BF:900A BIT, then JMP: the addresses fix them (stated)\n"
                          "// free bytes: $BF:900B $BF:900E dp $88 and $84 direct page (shortest)\n"),
              "");
    // The format: tags, addresses, "none" alone, a bank form from an instruction-level file.
    struct Bad {
        const char* line;
        const char* error;
    };
    // A range gives its bank once, so a second bank after the dash is refused. $BF:A000 is well
    // formed but outside the listing. The last line names its own file as the bank form, and that
    // file is reconstructed, not at instruction level.
    const Bad bad[] = {
        {"// free bytes: $BF:9000 a guess (hunch)\n", "unknown tag \"(hunch)\""},
        {"// free bytes: LDA $82 (shortest)\n", "no address"},
        {"// free bytes: $BF:9000\n", "the choice in words and a tag at the end are missing"},
        {"// free bytes: $BF:9003-$9001 x (stated)\n", "ends before it starts"},
        {"// free bytes: $BF:9003-$BE:9005 x (stated)\n", "is not an address $BB:AAAA or a range"},
        {"// free bytes: none\n// free bytes: $BF:9000 x (stated)\n", "\"free bytes: none\" stands alone"},
        {"// free bytes: $BF:A000 x (stated)\n", "the free bytes at $BF:A000 are not in the file's listing"},
        {"// free bytes: $BF:9000 x (bank form: CODE_BF9000)\n", "the bank form CODE_BF9000 is not an instruction-level"},
    };
    // The search picks the expected message out of others, as these lines leave further choices
    // unnamed. The second errors_with call builds the failure text and runs just when the
    // expectation fails.
    for (const Bad& b : bad) EXPECT_NE(errors_with(b.line).find(b.error), std::string::npos) << b.line << errors_with(b.line);
    // A long line goes on over the comment lines below it, up to its tag.
    EXPECT_EQ(errors_with("// free bytes: $BF:9000-$9010 all of it, in words that\n//   go on over a second line (stated)\n"), "");
    // A bank form from an instruction-level file is taken.
    EXPECT_EQ(errors_with("// free bytes: $BF:9000-$9010 all of it (bank form: CODE_80C239)\n"), "");
    // An inverted branch over a JMP whose target the branch reaches.
    const std::string inverted = "// Inverted.\n//\n// free bytes: $BF:9100 dp (shortest)\n//\n// precision: reconstructed\n//\n"
                                 "//   $BF:9100  A5 10        LDA $10\n//   $BF:9102  D0 03        BNE $9107\n"
                                 "//   $BF:9104  4C 80 91     JMP $9180\n//   $BF:9107  60           RTS\n";
    EXPECT_NE(all_errors(check({{"game/bf/CODE_BF9100.cpp", inverted}}))
                  .find("CODE_BF9100.cpp:9: \"BNE $9107\" over \"JMP $9180\": one conditional branch reaches the target"),
              std::string::npos)
        << all_errors(check({{"game/bf/CODE_BF9100.cpp", inverted}}));
    // A data line inside the listing: its bytes go into the image, the block check skips them.
    std::string data = replaced(kRoutine, "//   $80:C245  6B           RTL\n",
                                "//   $80:C245  6B           RTL\n//   $80:C246  01 02 03  .db\n");
    // Three data bytes after the RTL lengthen the chunk from 13 to 16 bytes, while the block at
    // $C245 still names 6B alone and passes.
    Result d = check({{"game/80/CODE_80C239.cpp", data}});
    EXPECT_EQ(all_errors(d), "");
    ASSERT_EQ(d.chunks.size(), 1u);
    EXPECT_EQ(d.chunks[0].bytes.size(), 16u);
    EXPECT_EQ(d.chunks[0].bytes.back(), 0x03);
    EXPECT_NE(all_errors(check({{"game/80/CODE_80C239.cpp",
                                 replaced(kRoutine, "//   $80:C245  6B           RTL\n",
                                          "//   $80:C245  6B           RTL\n//   $80:C246  01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11  .db\n")}}))
                  .find("a data line has at most sixteen bytes"),
              std::string::npos);
    // BIT stays free of the rule where A or N is read after it.
    std::string live = replaced(replaced(kReconstructed, "//   $BF:900B  A5 88        LDA $88", "//   $BF:900B  85 88        STA $88"),
                                "// FREE\n", "// free bytes: $BF:9000 $BF:9008 $BF:900B $BF:900E x (stated)\n");
    // With STA $88 at $900B the taken branch stores the A from before the test, so AND in place of
    // BIT would change what is stored. The free-bytes line does not name $BF:9003, and the BIT
    // still passes.
    EXPECT_EQ(all_errors(check({{"game/bf/CODE_BF9000.cpp", live}})), "");
}

// A free-bytes range runs over whole instructions, and a line that opens
// with instructions names ones its range covers: each wrong line fails with
// one message that names the file, the line and the fault.
TEST(GenListing, AFreeBytesLineNamesWholeInstructions) {
    // Every instruction of kReconstructed is named by the first line; the
    // case's line comes second (line 4).
    auto check_line = [](const std::string& line) {
        return check({{"game/bf/CODE_BF9000.cpp",
                       replaced(kReconstructed, "// FREE\n",
                                "// free bytes: $BF:9000-$9010 all of it (stated)\n// free bytes: " + line + "\n")}});
    };
    struct Case {
        const char* name;
        const char* line;
        const char* error; // nullptr: the line passes
    };
    // The bounds that matter are BIT $9003-$9005, BNE $9006-$9007 and JMP $9008-$900A. $9003-$900A
    // starts and ends on them; $9003-$9009 and $9003-$9008 end within the JMP. $3F:9003 is the
    // mirror of $BF:9003. A line may name a selection of its instructions if other words follow,
    // as in BNE over the JMP, but a bare list has to be complete.
    const Case cases[] = {
        {"a range from an instruction's first byte to its last instruction's last byte",
         "$BF:9003-$900A BIT #$1000, BNE $900B, JMP $900E (stated)", nullptr},
        {"a single address at an instruction's first byte", "$BF:9008 JMP $900E for the continuation (stated)", nullptr},
        {"named instructions among others the range covers, in their order",
         "$BF:9003-$900A BIT #$1000, BNE over the JMP (stated)", nullptr},
        {"words that name no instruction first", "$BF:9003-$900A the bit test and the jump (stated)", nullptr},
        {"a range in the mirror bank", "$3F:9003-$900A BIT, then JMP (stated)", nullptr},
        {"a start inside an instruction", "$BF:9004-$900A x (stated)",
         "CODE_BF9000.cpp:4: the free-bytes range $BF:9004-$900A: $BF:9004 is inside the instruction at $BF:9003 "
         "(BIT #$1000): a range starts at the first byte of an instruction"},
        {"an end inside an instruction", "$BF:9003-$9009 x (stated)",
         "CODE_BF9000.cpp:4: the free-bytes range $BF:9003-$9009: $BF:9009 is inside the instruction at $BF:9008 "
         "(JMP $900E), which ends at $BF:900A: a range ends at the last byte of its last instruction"},
        {"an end at the first byte of a multi-byte last instruction", "$BF:9003-$9008 x (stated)",
         "CODE_BF9000.cpp:4: the free-bytes range $BF:9003-$9008: $BF:9008 is the first byte of the instruction at "
         "$BF:9008 (JMP $900E), which ends at $BF:900A: a range ends at the last byte of its last instruction"},
        {"a single address inside an instruction", "$BF:9001 x (stated)",
         "CODE_BF9000.cpp:4: the free-bytes address $BF:9001: $BF:9001 is inside the instruction at $BF:9000 "
         "(LDA $0082): a single address is an instruction's first byte"},
        {"an end past the listing", "$BF:900E-$9012 x (stated)",
         "CODE_BF9000.cpp:4: the free-bytes range $BF:900E-$9012: $BF:9012 is in no instruction of the file's listing"},
        {"a start outside the listing", "$BF:8FF0-$9002 x (stated)",
         "CODE_BF9000.cpp:4: the free bytes at $BF:8FF0 are not in the file's listing"},
        {"a named instruction the range does not cover", "$BF:9003-$9005 BIT #$1000, BNE for the bit test (stated)",
         "CODE_BF9000.cpp:4: the free-bytes line names BIT #$1000, BNE, but $BF:9003-$9005 covers BIT #$1000: the "
         "instructions a line names are ones its range covers, in their order"},
        {"a single address whose words name the instruction before it", "$BF:9008 BNE $900B over JMP $900E (stated)",
         "CODE_BF9000.cpp:4: the free-bytes line names BNE $900B, but $BF:9008 covers JMP $900E: the instructions a "
         "line names are ones its range covers"},
        {"a twice-named instruction listed once", "$BF:9006-$900A BNE, BNE over the JMP (stated)",
         "CODE_BF9000.cpp:4: the free-bytes line names BNE, BNE, but $BF:9006-$900A covers BNE $900B, JMP $900E"},
        {"another operand", "$BF:9003-$9007 BIT #$2000, BNE for the bit test (stated)",
         "CODE_BF9000.cpp:4: the free-bytes line names BIT #$2000, BNE, but $BF:9003-$9007 covers BIT #$1000, BNE $900B"},
        {"named instructions out of order", "$BF:9003-$9007 BNE, BIT for the bit test (stated)",
         "CODE_BF9000.cpp:4: the free-bytes line names BNE, BIT, but $BF:9003-$9007 covers BIT #$1000, BNE $900B"},
        {"a list of instructions that leaves one out", "$BF:9003-$900A BIT #$1000, BNE $900B (stated)",
         "CODE_BF9000.cpp:4: the free-bytes line names BIT #$1000, BNE $900B and nothing else, but $BF:9003-$900A "
         "covers BIT #$1000, BNE $900B, JMP $900E: a line that lists its instructions lists every one its range covers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r = check_line(c.line);
        // A null error marks a line that has to pass; it is handled before the search, since find
        // needs a real string.
        if (!c.error) {
            EXPECT_EQ(all_errors(r), "");
            continue;
        }
        // One fault, one message (a range off its bounds is not also read for its mnemonics).
        EXPECT_EQ(r.errors.size(), 1u) << all_errors(r);
        EXPECT_NE(all_errors(r).find(c.error), std::string::npos) << all_errors(r);
    }
}

// A free-byte choice that a higher rule decides fails, naming that rule: a
// (shortest) choice where a shorter form meets the same addresses, and a
// (mnemonic) or (shortest) choice where the bank's instruction-level
// listings read the same operand in another form.
TEST(GenListing, AChoiceThatAHigherRuleDecidesFails) {
    auto errors_of = [](const std::vector<SourceFile>& files) { return all_errors(check(files)); };
    // Named (shortest) as a whole, the long forms of kReconstructed are refused.
    std::string e = errors_of({{"game/bf/CODE_BF9000.cpp",
                                replaced(kReconstructed, "// FREE\n", "// free bytes: $BF:9000-$9010 all of it (shortest)\n")}});
    // Naming a choice is not enough when its tag claims a rule that gives another answer. The
    // (shortest) line covers the whole listing, and $0082 fits a direct-page operand: A5 82 takes
    // two bytes where AD 82 00 takes three.
    EXPECT_NE(e.find("CODE_BF9000.cpp:7: \"LDA $0082\", a (shortest) choice of line 3: the direct-page form LDA $82 is a "
                     "byte shorter: the shortest rule takes it"),
              std::string::npos)
        << e;
    EXPECT_NE(e.find("CODE_BF9000.cpp:10: \"JMP $900E\", a (shortest) choice of line 3: BRA $900E reaches the target in two bytes"),
              std::string::npos)
        << e;
    // AND #$1000 is as long as BIT #$1000, so length cannot decide between them, and the message
    // refers to the mnemonic rule instead.
    EXPECT_NE(e.find("CODE_BF9000.cpp:8: \"BIT #$1000\", a (shortest) choice of line 3: a bit test after which A is "
                     "loaded again before it is read is AND by the mnemonic rule"),
              std::string::npos)
        << e;
    // The same choices named (stated) pass: a stated address decides them.
    EXPECT_EQ(errors_of({{"game/bf/CODE_BF9000.cpp",
                          replaced(kReconstructed, "// FREE\n", "// free bytes: $BF:9000-$9010 all of it (stated)\n")}}),
              "");
    // A long jump within the bank is a byte longer than JMP.
    const std::string jml = "// Jump.\n//\n// free bytes: $BF:9100-$9103 x (shortest)\n//\n// precision: reconstructed\n//\n"
                            "//   $BF:9100  5C 00 A0 BF  JML $BF:A000\n";
    // 5C 00 A0 BF carries the bank in its fourth byte, and $BF is the bank the jump stands in, so
    // 4C 00 A0 reaches the same place in three.
    EXPECT_NE(errors_of({{"game/bf/CODE_BF9100.cpp", jml}}).find("JMP $A000 reaches the target in the same bank in three bytes"),
              std::string::npos);
    // Tagged (mnemonic), the same bytes pass: the length comparison is made for (shortest)
    // choices.
    EXPECT_EQ(errors_of({{"game/bf/CODE_BF9100.cpp", replaced(jml, "(shortest)", "(mnemonic)")}}), "");
    // The bank form: an instruction-level file of the bank tests the bit by BIT.
    const std::string facing = "// Facing.\n//\n// free bytes: $BF:9200-$9205 the bit test by LDA, AND (TAG)\n"
                               "// free bytes: $BF:9208 $82 direct page (shortest)\n//\n// precision: reconstructed\n//\n"
                               "//   $BF:9200  BD 69 0C     LDA $0C69,X\n"
                               "//   $BF:9203  29 00 40     AND #$4000\n"
                               "//   $BF:9206  D0 02        BNE $920A\n"
                               "//   $BF:9208  A5 82        LDA $82\n"
                               "//   $BF:920A  6B           RTL\n";
    const std::string bank_file = "// Instructions.\n//\n// precision: instruction\n//\n"
                                  "//   $BF:9300  3C 69 0C     BIT $0C69,X\n"
                                  "//   $BF:9303  AD 82 00     LDA $0082\n"
                                  "//   $BF:9306  6B           RTL\n";
    // The bank form rule outranks both tags, so the first message differs between the two runs
    // just in the tag's name. The LDA $82 choice keeps its (shortest) tag in both runs.
    for (const char* tag : {"mnemonic", "shortest"}) {
        SCOPED_TRACE(tag);
        e = errors_of({{"game/bf/CODE_BF9200.cpp", replaced(facing, "TAG", tag)}, {"game/bf/CODE_BF9300.cpp", bank_file}});
        EXPECT_NE(e.find(std::string("CODE_BF9200.cpp:8: \"LDA $0C69,X\", a (") + tag +
                         ") choice of line 3: with \"AND #$4000\" a bit test that the bank's instructions make by "
                         "\"BIT $0C69,X\" (game/bf/CODE_BF9300.cpp:5): the bank form rule ranks above the " + tag +
                         " rule; take that form and name it (bank form: CODE_BF9300)"),
                  std::string::npos)
            << e;
        // The other addressing form of one mnemonic: the bank reads $0082 absolute.
        EXPECT_NE(e.find("CODE_BF9200.cpp:11: \"LDA $82\", a (shortest) choice of line 4: the bank's instructions read "
                         "$0082 as \"LDA $0082\" (game/bf/CODE_BF9300.cpp:6)"),
                  std::string::npos)
            << e;
    }
    // Another bank's instructions are no bank form; the bank's own use of the same form clears it.
    EXPECT_EQ(errors_of({{"game/bf/CODE_BF9200.cpp", replaced(facing, "TAG", "mnemonic")},
                         {"game/80/CODE_809300.cpp", replaced(replaced(replaced(bank_file, "$BF:9300", "$80:9300"),
                                                                           "$BF:9303", "$80:9303"),
                                                                  "$BF:9306", "$80:9306")}}),
              "");
    // Here the bank file holds both ways, BIT $0C69,X beside LDA $0C69,X and LDA $0082 beside LDA
    // $82, so it no longer speaks against the facing routine's choices. The new instructions keep
    // the run unbroken: $9306 + 3 = $9309, and + 2 = $930B.
    const std::string both = replaced(bank_file, "//   $BF:9306  6B           RTL\n",
                                      "//   $BF:9306  BD 69 0C     LDA $0C69,X\n//   $BF:9309  A5 82        LDA $82\n"
                                      "//   $BF:930B  6B           RTL\n");
    EXPECT_EQ(errors_of({{"game/bf/CODE_BF9200.cpp", replaced(facing, "TAG", "mnemonic")}, {"game/bf/CODE_BF9300.cpp", both}}),
              "");
}

// A listing meets its stated extent, and every byte between its first and
// last listed byte is listed or named (a gap line, an interpret flow).
TEST(GenListing, ExtentsAndGaps) {
    // $80:9000-$9005 and $80:9008-$9009: two runs, $80:9006-$9007 between them.
    const std::string two_runs = "// Two runs.\n//\n// precision: instruction\n// EXTRA\n//\n"
                                 "//   $80:9000  A5 10        LDA $10\n"
                                 "//   $80:9002  F0 04        BEQ $9008\n"
                                 "//   $80:9004  A5 12        LDA $12  // NOTE\n"
                                 "//\n"
                                 "//   $80:9008  A5 14        LDA $14\n"
                                 "//   $80:900A  60           RTS\n"
                                 "#include \"recomp_labels.h\"\n" +
                                 std::string(listing::kGeneratedMarker) + "\n";
    // An empty extra removes its line and a longer one moves the listing down, which the expected
    // line numbers follow. The text ends with the generated-body marker because notes such as
    // interpret are refused on a listing without one; check passes no label list, so the empty
    // body below the marker is not compared with the listing.
    auto errors_with = [&](const std::string& extra, const std::string& note) {
        return all_errors(check({{"game/80/CODE_809000.cpp",
                                  replaced(replaced(two_runs, "// EXTRA\n", extra), "  // NOTE", note)}}));
    };
    struct Case {
        const char* extra;
        const char* note;
        const char* error; // "" passes
    };
    // The first run ends at $9005 and the next begins at $9008, so $9006-$9007 has to be accounted
    // for. The last listed byte is the RTS at $900A: an extent to $900C leaves $900B-$900C open,
    // and one from $8FFF leaves a single byte in front.
    const Case cases[] = {
        // The bytes between the runs, unnamed: the line before them is named.
        {"", "", "CODE_809000.cpp:7: $80:9006-$9007 (2 bytes), between listed bytes of the routine "
                 "($80:9000-$900A), is listed by nothing and named nowhere"},
        // Named by a gap line (a range, or single addresses), or by an interpret flow into them.
        {"// gap: $80:9006-$9007 not known\n", "", ""},
        {"// gap: $80:9006 $80:9007: two bytes not known\n", "", ""},
        {"", "  // interpret", ""},
        // A gap line that names only one of them leaves the other.
        {"// gap: $80:9006 not known\n", "", "$80:9007 (1 byte), between listed bytes"},
        // A stated extent past the last listed byte: the listing ends short of it.
        {"// gap: $80:9006-$9007 x\n// extent: $80:9000-$900C\n", "",
         "CODE_809000.cpp:5: the listing ends at $80:900A, before the stated end $80:900C of the extent "
         "$80:9000-$900C: $80:900B-$900C (2 bytes) is listed by nothing and named nowhere"},
        // A stated extent that starts before the listing.
        {"// gap: $80:9006-$9007 x\n// extent: $80:8FFF-$900A\n", "",
         "$80:8FFF (1 byte), inside the stated extent $80:8FFF-$900A, is listed by nothing"},
        {"// gap: $80:9006-$9007 x\n// extent: $80:9000-$900A\n", "", ""},
        {"// gap: $80:9006-$9007 $80:900B-$900C x\n// extent: $80:9000-$900C\n", "", ""},
        // The format.
        // (a single address: the listing's last byte, which it does not run past)
        {"// extent: $80:900A\n// gap: $80:9006-$9007 x\n", "", ""},
        {"// extent: $80:9000-$900A $80:9010\n// gap: $80:9006-$9007 x\n", "", "extent line does not parse: it names one range"},
        {"// extent: to the next label\n// gap: $80:9006-$9007 x\n", "", "extent line does not parse"},
        {"// gap: $80:9007-$9006 x\n", "", "gap line does not parse: the range $80:9007-$9006 ends before it starts"},
    };
    for (const Case& c : cases) {
        std::string e = errors_with(c.extra, c.note);
        SCOPED_TRACE(std::string(c.extra) + c.note);
        // An empty expected text needs its own branch: a search for it succeeds on any string and
        // would prove nothing.
        if (*c.error == 0) EXPECT_EQ(e, "");
        else EXPECT_NE(e.find(c.error), std::string::npos) << e;
    }
    // Where a label starts between the runs, the bytes there are that label's.
    Result r;
    std::string text = replaced(replaced(two_runs, "// EXTRA\n", ""), "  // NOTE", "");
    // Calls check_extents directly with one label address, $80:9006, the first byte between the
    // runs. The stretch then needs no gap line, so the text that fails as the first case above
    // passes. parse_file writes to the same r.errors, so a parse fault would show here too.
    listing::check_extents(listing::parse_file({"game/80/CODE_809000.cpp", text}, r.errors), {0x809006}, r);
    EXPECT_EQ(all_errors(r), "");
    // An extent line in a file without a listing.
    EXPECT_NE(all_errors(check({{"game/80/CODE_809000.cpp", "// Effect.\n//\n// extent: $80:9000-$9005\n// precision: effect\n"}}))
                  .find("an extent line in a file without a listing"),
              std::string::npos);
}

// An extent line's end: a listing that runs past a stated end, and a "not
// this routine's" gap line inside the routine's own stated extent, are
// refused; an extent "up to the next label LABEL" ends right before that
// label and is not counted among the stated ones.
TEST(GenListing, AnExtentsEndIsStatedOrTheNextLabels) {
    // A table jump at $80:9004-$9006, its table at $80:9007-$9008, the next label at $80:9009.
    const std::string jump = "//   $80:9000  A5 10        LDA $10\n"
                             "//   $80:9002  0A           ASL A\n"
                             "//   $80:9003  AA           TAX\n"
                             "//   $80:9004  7C 07 90     JMP ($9007,X)\n";
    // The two bytes are the little-endian word $9009, the address of the next label.
    const std::string table = "//   $80:9007  09 90        .db\n";
    // An immediate read with a 16-bit accumulator too: its wider reading takes $80:9003.
    const std::string wide = "//   $80:9000  18           CLC\n"
                             "//   $80:9001  69 40        ADC #$40  // reread 5\n"
                             "//   $80:9003  C9           .db\n";
    // The same bytes as wide, without the reread note. In wide the 16-bit operand of ADC is 40 C9,
    // so the byte at $9003 belongs to an instruction that starts before the stated end $9002; here
    // no reading takes it.
    const std::string plain_wide = "//   $80:9000  18           CLC\n"
                                   "//   $80:9001  69 40        ADC #$40\n"
                                   "//   $80:9003  C9           .db\n";
    // With the next label at $80:9009, an extent up to it has to end at $80:9008. The range
    // $9000-$9006 is refused when it claims to run up to the label, yet passes as a stated extent.
    const std::vector<listing::LabelRow> labels = {{0x809000, "CODE_809000", {"M0X0"}, 1},
                                                   {0x809009, "CODE_809009", {"M0X0"}, 2}};
    struct Case {
        const char* name;
        const char* lines;         // extent and gap lines
        std::string listing;
        const char* error;         // "" passes
        int stated, next_label;    // the extents counted as stated and as up to the next label
    };
    // JMP takes $9004-$9006, so a stated end of $9006 is met by the jump alone and the table at
    // $9007-$9008 comes after it. The table is accepted there under a gap line or a second stated
    // extent, but not as listed lines alone. Bytes called not this routine's may follow the stated
    // end but not lie within it.
    const Case cases[] = {
        {"a stated extent the listing meets", "// extent: $80:9000-$9006, the routine's stated addresses", jump, "",
         1, 0},
        {"the table listed past the stated end", "// extent: $80:9000-$9006, the routine's stated addresses",
         jump + table,
         "game/80/CODE_809000.cpp:10: the listing runs past the stated end $80:9006 of the extent $80:9000-$9006 "
         "(line 4): $80:9007-$9008 is listed after it",
         1, 0},
        {"the table named as the data it is",
         "// extent: $80:9000-$9006, the routine's stated addresses\n"
         "// gap: $80:9007-$9008 the table that JMP ($9007,X) at $80:9004 reads (cartridge data)",
         jump, "", 1, 0},
        {"the table in a second stated extent",
         "// extent: $80:9000-$9006, the routine's stated addresses\n// extent: $80:9007-$9008, the stated table",
         jump + table, "", 2, 0},
        {"the high byte of a reread immediate", "// extent: $80:9000-$9002, the routine's stated addresses", wide,
         "", 1, 0},
        {"a byte past the end that no reading takes", "// extent: $80:9000-$9002, the routine's stated addresses",
         plain_wide, "CODE_809000.cpp:8: the listing runs past the stated end $80:9002 of the extent $80:9000-$9002",
         1, 0},
        {"another routine's bytes inside the own stated extent",
         "// extent: $80:9000-$9008, the routine's stated addresses\n"
         "// gap: $80:9007-$9008 not this routine's: the next routine's",
         jump,
         "game/80/CODE_809000.cpp:5: the gap line calls $80:9007-$9008 not this routine's, but it lies inside the "
         "routine's stated extent $80:9000-$9008 (line 4)",
         1, 0},
        {"another routine's bytes after the stated end",
         "// extent: $80:9000-$9006, the routine's stated addresses\n"
         "// gap: $80:9007-$9008 not this routine's: the next routine's",
         jump, "", 1, 0},
        {"up to the next label", "// extent: $80:9000-$9008, up to the next label CODE_809009\n"
                                 "// gap: $80:9007-$9008 the table that JMP ($9007,X) at $80:9004 reads (cartridge data)",
         jump, "", 0, 1},
        {"up to the next label, the table listed",
         "// extent: $80:9000-$9008, up to the next label CODE_809009 (the stated entry)", jump + table, "", 0, 1},
        {"up to the next label, ending short of it", "// extent: $80:9000-$9006, up to the next label CODE_809009",
         jump,
         "game/80/CODE_809000.cpp:4: the extent $80:9000-$9006 reads \"up to the next label CODE_809009\", but the "
         "next label after $80:9000 is CODE_809009 at $80:9009",
         0, 1},
        {"up to a label that is not the next", "// extent: $80:9000-$9008, up to the next label CODE_809007", jump + table,
         "reads \"up to the next label CODE_809007\", but the next label after $80:9000 is CODE_809009", 0, 1},
        {"up to the next label, no label named", "// extent: $80:9000-$9008, up to the next label", jump + table,
         "reads \"up to the next label ?\"", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = "// Jump.\n//\n// precision: instruction\n" + std::string(c.lines) + "\n//\n" + c.listing;
        Result r;
        const listing::FileInfo f = listing::parse_file({"game/80/CODE_809000.cpp", text}, r.errors);
        ASSERT_EQ(all_errors(r), "");
        listing::check_extent_ends(f, &labels, r);
        const std::string e = all_errors(r);
        if (*c.error == 0) EXPECT_EQ(e, "");
        else EXPECT_NE(e.find(c.error), std::string::npos) << e;
        // Only a stated end counts as stated.
        Result counts;
        // A separate Result keeps the errors of check_extents out of the text judged above.
        // Counting goes by the wording of the extent line, not by whether it is right: lines that
        // name a wrong label, or none, still count as a next-label extent.
        listing::check_extents(f, {0x809009}, counts);
        EXPECT_EQ(counts.extents, c.stated);
        EXPECT_EQ(counts.next_label_extents, c.next_label);
    }
}

// A gap line names only bytes that no line lists: not the file's own, and
// another routine's only in the form that says so.
TEST(GenListing, AGapLineNamesNoListedByte) {
    // $80:9000-$9005 and $80:9008-$900A listed, $80:9006-$9007 between the runs.
    const std::string two_runs = "// Two runs.\n//\n// precision: instruction\n// GAP\n//\n"
                                 "//   $80:9000  A5 10        LDA $10\n"
                                 "//   $80:9002  F0 04        BEQ $9008\n"
                                 "//   $80:9004  A5 12        LDA $12\n"
                                 "//\n"
                                 "//   $80:9008  A5 14        LDA $14\n"
                                 "//   $80:900A  60           RTS\n";
    // Another routine that lists the bytes between the runs (at bank $00 too: the same bytes).
    const std::string other = "// Between.\n//\n// precision: instruction\n//\n"
                              "//   $80:9006  EA           NOP\n"
                              "//   $80:9007  EA           NOP\n";
    const std::string other00 = "// Between.\n//\n// precision: instruction\n//\n//   $00:9006  EA EA        .db\n";
    struct Case {
        const char* name;
        const char* gap;
        const std::string* other; // a second file, or none
        const char* error;        // "" passes
    };
    // $9005 is the operand byte of LDA $12 at $9004. A gap of $9005-$9009 thus crosses three
    // stretches: $9005 listed, $9006-$9007 unlisted, $9008-$9009 listed as LDA $14. The listed
    // stretches are reported apart, and two cases with the same gap line look for one each.
    const Case cases[] = {
        {"unlisted bytes", "// gap: $80:9006-$9007 not known", nullptr, ""},
        {"one listed byte of its own", "// gap: $80:9006-$9007 $80:9008 not known", nullptr,
         "game/80/CODE_809000.cpp:4: the gap line names $80:9008, which this file lists "
         "(game/80/CODE_809000.cpp:10, \"LDA $14\"): a gap line names only bytes that no line lists"},
        {"a range over its own instructions", "// gap: $80:9005-$9009 not known", nullptr,
         "CODE_809000.cpp:4: the gap line names $80:9005, which this file lists (game/80/CODE_809000.cpp:8, "
         "\"LDA $12\")"},
        {"the same range, its second stretch", "// gap: $80:9005-$9009 not known", nullptr,
         "CODE_809000.cpp:4: the gap line names $80:9008-$9009, which this file lists (game/80/CODE_809000.cpp:10"},
        {"its own bytes are never another's", "// gap: $80:9008-$900A not this routine's: x", nullptr,
         "the gap line names $80:9008-$900A, which this file lists (game/80/CODE_809000.cpp:10-11, \"LDA $14\")"},
        {"another routine's bytes", "// gap: $80:9006-$9007 the next routine", &other,
         "CODE_809000.cpp:4: the gap line names $80:9006-$9007, which CODE_809006 lists "
         "(game/80/CODE_809006.cpp:5-6, \"NOP\"): a gap line names only bytes that no line lists; one that names "
         "another routine's bytes on purpose reads \"gap: $BB:AAAA-$AAAA not this routine's: ...\""},
        {"another routine's bytes seen at bank $00", "// gap: $80:9006-$9007 the next routine", &other00,
         "the gap line names $80:9006-$9007, which CODE_809006 lists (game/00/CODE_809006.cpp:5, \".db\")"},
        {"another routine's bytes, in the form that says so", "// gap: $80:9006-$9007 not this routine's: its blocks",
         &other, ""},
        {"another wording is not that form", "// gap: $80:9006-$9007 another routine's bytes", &other,
         "which CODE_809006 lists"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SourceFile> files = {{"game/80/CODE_809000.cpp", replaced(two_runs, "// GAP", c.gap)}};
        // Comparing pointers, not contents, tells which text the case uses, so that the one with
        // $00 addresses goes under game/00 and the other under game/80.
        if (c.other) files.push_back({c.other == &other00 ? "game/00/CODE_809006.cpp" : "game/80/CODE_809006.cpp", *c.other});
        std::string e = all_errors(check(files));
        if (*c.error == 0) EXPECT_EQ(e, "");
        else EXPECT_NE(e.find(c.error), std::string::npos) << e;
    }
}

// The routines that end short of their next label with the bytes before it
// named by nothing: counted, not refused.
TEST(GenListing, ShortTailsBeforeTheNextLabel) {
    // $80:9000-$9005 listed; the next label at $80:9008 (two bytes on).
    const std::string routine = "// Short.\n//\n// precision: instruction\n// NAMED\n//\n"
                                "//   $80:9000  A5 10        LDA $10\n"
                                "//   $80:9002  F0 02        BEQ $9006\n"
                                "//   $80:9004  A5 12        LDA $12  // NOTE\n";
    // The next routine, whose listing starts a byte before its label (an RTL it branches back to).
    const std::string next_rtl = "// Next.\n//\n// precision: instruction\n//\n"
                                 "//   $80:9007  6B           RTL\n"
                                 "//   $80:9008  6B           RTL\n";
    // Not const, because the end of the test moves the routine's label and puts it back. Both
    // lambdas hold the list by reference and see it as it stands at the call.
    std::vector<listing::LabelRow> labels = {{0x809000, "CODE_809000", {"M0X0"}, 1},
                                             {0x809008, "CODE_809008", {"M0X0"}, 2},
                                             {0x809009, "CODE_809009", {"M0X0"}, 3}};
    // Calls short_tails on parsed files instead of the full check, which would refuse a tail of
    // one to three bytes. With other set, the next routine's listing joins in.
    auto tails_of = [&](const std::string& text, bool other) {
        std::vector<std::string> errors;
        std::vector<listing::FileInfo> files = {listing::parse_file({"game/80/CODE_809000.cpp", text}, errors)};
        if (other) files.push_back(listing::parse_file({"game/80/CODE_809008.cpp", next_rtl}, errors));
        // errors[0] is evaluated just when the expectation fails, and then the vector has an
        // element; the same holds for t[0] below.
        EXPECT_TRUE(errors.empty()) << errors[0];
        return listing::short_tails(files, labels);
    };
    struct Case {
        const char* name;
        const char* named;
        const char* note;
        bool other;           // the next routine lists $80:9007
        uint32_t first, last; // the tail counted (0: none)
    };
    // The listing ends at $9005 and the next label is $9008, so the tail starts out as
    // $9006-$9007, and what something else accounts for is taken off it. A gap line for $9006
    // leaves $9007, the other routine's listing of $9007 leaves $9006, and the two together leave
    // nothing.
    const Case cases[] = {
        {"unnamed", "//", "", false, 0x809006, 0x809007},
        {"a gap line", "// gap: $80:9006-$9007 bytes the steps' forms leave over", "", false, 0, 0},
        {"a gap line for one of them", "// gap: $80:9006 x", "", false, 0x809007, 0x809007},
        {"an interpret flow", "//", "  // interpret", false, 0, 0},
        {"an extent that ends earlier", "// extent: $80:9000-$9005", "", false, 0, 0},
        {"another routine's listing", "// gap: $80:9006 x", "", true, 0, 0},
        {"another routine's listing, a byte before it unnamed", "//", "", true, 0x809006, 0x809006},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<listing::ShortTail> t =
            tails_of(replaced(replaced(routine, "// NAMED", c.named), "  // NOTE", c.note), c.other);
        if (!c.first) {
            EXPECT_TRUE(t.empty()) << t[0].label;
            continue;
        }
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].label, "CODE_809000");
        EXPECT_EQ(t[0].next, "CODE_809008");
        EXPECT_EQ(t[0].first, c.first);
        EXPECT_EQ(t[0].last, c.last);
    }
    // A listing that meets its next label, and one that does not reach its label's stretch.
    const std::string plain = replaced(replaced(routine, "// NAMED", "//"), "  // NOTE", "");
    EXPECT_TRUE(tails_of(plain + "//   $80:9006  A5 14        LDA $14\n", false).empty());
    // With the label moved to $9100, the listing at $9000-$9005 lies before the stretch from $9100
    // to the label at $9200, and no tail is reported.
    labels[0].addr24 = 0x809100;
    labels.push_back({0x809200, "CODE_809200", {"M0X0"}, 4});
    EXPECT_TRUE(tails_of(plain, false).empty());
    // Puts the list back, as refused below checks with it and expects $9008 to be the next label.
    labels[0].addr24 = 0x809000;
    labels.pop_back();

    // The listing step refuses a tail of one to three bytes that nothing
    // names, and lets a named one pass.
    auto refused = [&](const std::string& text) {
        // Runs the full check with the labels and looks for the one message about the tail. Other
        // errors are not looked at: false says that this message is absent, not that the file
        // passes.
        Result r;
        listing::check_files({{"game/80/CODE_809000.cpp", text}}, &labels, r);
        return all_errors(r).find("2 bytes before its next label CODE_809008 ($80:9006-$9007") != std::string::npos;
    };
    EXPECT_TRUE(refused(plain));
    EXPECT_FALSE(refused(replaced(replaced(routine, "// NAMED", "// gap: $80:9006-$9007 bytes the steps' forms leave over"),
                                  "  // NOTE", "")));
}

// The address goes in with the bytes because a relative branch is written as its target, which
// depends on where the instruction stands.
TEST(GenListing, DisassemblesEveryOperandForm) {
    struct Case {
        uint32_t at;
        std::vector<uint8_t> bytes;
        const char* text;
    };
    // The number of bytes sets the width of an immediate: two give LDA #$01, three LDX #$4000. BNE
    // with F9 (-7) at $C1D5 counts from $C1D7 and lands on $C1D0. BRA at $FFFE counts from the
    // bank's end, so the target wraps to $0010 in the same bank. BRL with $FFFD (-3) comes back to
    // $8000. MVN stores the destination bank first but is written source first. A lone A9 lacks
    // its operand and gives an empty text.
    const Case cases[] = {
        {0x808000, {0xA9, 0x01}, "LDA #$01"},           {0x808000, {0xA2, 0x00, 0x40}, "LDX #$4000"},
        {0x808000, {0xC2, 0x30}, "REP #$30"},           {0x808000, {0xB7, 0x4E}, "LDA [$4E],Y"},
        {0x808000, {0x74, 0x4C}, "STZ $4C,X"},           {0x808000, {0xB1, 0x10}, "LDA ($10),Y"},
        {0x808000, {0xA3, 0x03}, "LDA $03,S"},           {0x808000, {0xB3, 0x03}, "LDA ($03,S),Y"},
        {0x808000, {0xFC, 0xBD, 0xC5}, "JSR ($C5BD,X)"}, {0x808000, {0xDC, 0x00, 0x80}, "JML [$8000]"},
        {0x808000, {0xBF, 0x4B, 0x96, 0xEE}, "LDA $EE:964B,X"},
        {0x80C1D5, {0xD0, 0xF9}, "BNE $C1D0"},          {0x80FFFE, {0x80, 0x10}, "BRA $0010"},
        {0x808000, {0x82, 0xFD, 0xFF}, "BRL $8000"},     {0x808000, {0x54, 0x7E, 0x7F}, "MVN $7F,$7E"},
        {0x808000, {0x4A}, "LSR A"},                     {0x808000, {0xCB}, "WAI"},
        {0x808000, {0xA9}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(listing::disassemble(c.at, c.bytes), c.text);
}

} // namespace

// "stated at" lines: an instruction (and what it names) or a block start at
// a stated address, or a line that says which step prevents it.
TEST(GenListing, StatedAddressesAreMetOrSayWhyNot) {
    // CODE_80C239 is a real label as well, so the case that states it as the JSL's callee fails on
    // the comparison of targets and not on an unknown name.
    const std::vector<listing::LabelRow> labels = {{0x80C239, "CODE_80C239", {"M0X0"}, 1},
                                                   {0x8AB3F1, "CODE_8AB3F1", {"M0X0"}, 2}};
    struct Case {
        const char* name;
        const char* line;  // after "// stated at: "
        const char* error; // "" passes
        int instructions, blocks, not_met;
    };
    // The listing: $80:C239 LDA $0525 (line 6), $C23C BNE $C245, $C23E INC $0525,
    // $C241 JSL $8A:B3F1, $C245 RTL (line 10); blocks at $C239, $C23E, $C245.
    const Case cases[] = {
        {"a call met, its label named", "$80:C241 JSL CODE_8AB3F1", "", 1, 0, 0},
        {"a branch met, its target an address in the bank", "$80:C23C BNE $C245", "", 1, 0, 0},
        {"a target as a long address", "$80:C241 JSL $8A:B3F1", "", 1, 0, 0},
        {"a return met, no target", "$80:C245 RTL", "", 1, 0, 0},
        {"a bank-$00 address of the same byte", "$00:C241 JSL CODE_8AB3F1", "", 1, 0, 0},
        {"met, with the wrong target", "$80:C241 JSL CODE_80C239",
         "game/80/CODE_80C239.cpp:4: stated at $80:C241 JSL CODE_80C239: the listing's JSL $8A:B3F1 there "
         "(game/80/CODE_80C239.cpp:9) names $8A:B3F1 (CODE_8AB3F1), not CODE_80C239 ($80:C239)",
         0, 0, 0},
        {"a branch to another address", "$80:C23C BNE $C23E",
         "stated at $80:C23C BNE $C23E: the listing's BNE $C245 there (game/80/CODE_80C239.cpp:7) names $80:C245, "
         "not $C23E",
         0, 0, 0},
        {"another instruction there", "$80:C23E JSR",
         "game/80/CODE_80C239.cpp:4: stated at $80:C23E JSR: the listing has INC $0525 there "
         "(game/80/CODE_80C239.cpp:8)",
         0, 0, 0},
        {"an address inside another instruction", "$80:C242 JSL CODE_8AB3F1",
         "game/80/CODE_80C239.cpp:4: stated at $80:C242 JSL CODE_8AB3F1: $80:C242 is inside JSL $8A:B3F1 at $80:C241 "
         "(game/80/CODE_80C239.cpp:9)",
         0, 0, 0},
        {"an address no line lists", "$80:C250 RTS", "stated at $80:C250 RTS: no line lists $80:C250", 0, 0, 0},
        {"a target for an instruction that names none", "$80:C239 LDA $0525",
         "stated at $80:C239 LDA $0525: the listing's LDA $0525 there (game/80/CODE_80C239.cpp:6) names no target", 0,
         0, 0},
        {"a target that is no label", "$80:C241 JSL CODE_8AB3F2",
         "stated at $80:C241 JSL CODE_8AB3F2: CODE_8AB3F2 is not a label of the label list", 0, 0, 0},
        {"a block met", "$80:C23E block", "", 0, 1, 0},
        {"a block missed at an instruction (a KIT_BLOCK in a comment is none)", "$80:C23C block",
         "game/80/CODE_80C239.cpp:4: stated at $80:C23C block: no KIT_BLOCK starts there; the listing has BNE $C245 "
         "there (game/80/CODE_80C239.cpp:7), in the block that starts at $80:C239",
         0, 0, 0},
        {"a block missed inside an instruction", "$80:C243 block",
         "stated at $80:C243 block: no KIT_BLOCK starts there; $80:C243 is inside JSL $8A:B3F1 at $80:C241 "
         "(game/80/CODE_80C239.cpp:9), in the block that starts at $80:C23E",
         0, 0, 0},
        {"not met: counted, not failed", "$80:C23A not met: the load before it takes three bytes", "", 0, 0, 1},
        {"malformed: lower-case hex", "$80:c241 JSL", "stated-at line does not parse: addresses are upper-case hex",
         0, 0, 0},
        {"malformed: no bank", "$C241 JSL", "stated-at line does not parse: \"$C241\" is not an address $BB:AAAA", 0,
         0, 0},
        {"malformed: no mnemonic", "$80:C241 CALL", "stated-at line does not parse: \"CALL\" is no mnemonic", 0, 0, 0},
        {"malformed: words after the target", "$80:C241 JSL CODE_8AB3F1 (the sound call)",
         "stated-at line does not parse: words after the target \"CODE_8AB3F1\"", 0, 0, 0},
        {"malformed: a target that is neither", "$80:C241 JSL #$01",
         "stated-at line does not parse: the target \"#$01\" is neither a label nor $AAAA or $BB:AAAA", 0, 0, 0},
        {"malformed: not met without the step", "$80:C241 not met:",
         "stated-at line does not parse: a line not met names the step that prevents it", 0, 0, 0},
        {"malformed: nothing stated", "$80:C241", "stated-at line does not parse: nothing is stated at $80:C241", 0, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = replaced(kRoutine, "// precision: instruction\n",
                                    "// precision: instruction\n// stated at: " + std::string(c.line) + "\n");
        Result r;
        listing::check_files({{"game/80/CODE_80C239.cpp", text}}, &labels, r);
        const std::string e = all_errors(r);
        if (*c.error == 0) EXPECT_EQ(e, "");
        else EXPECT_NE(e.find(c.error), std::string::npos) << e;
        // One fault has to give one message: a line that does not parse, for example, may not be
        // reported again as an address that no line lists.
        if (*c.error == 0) EXPECT_EQ(r.errors.size(), 0u);
        else EXPECT_EQ(r.errors.size(), 1u) << e;
        // The counters hold what was met, so a failing line leaves them at 0. A line that says not
        // met goes to not_met instead and raises no error.
        EXPECT_EQ(r.stated_instructions, c.instructions);
        EXPECT_EQ(r.stated_blocks, c.blocks);
        // The size is asserted before not_met[0] is read.
        ASSERT_EQ(r.not_met.size(), static_cast<size_t>(c.not_met));
        if (c.not_met) {
            EXPECT_EQ(r.not_met[0].path, "game/80/CODE_80C239.cpp");
            EXPECT_EQ(r.not_met[0].line, 4);
            EXPECT_EQ(r.not_met[0].addr24, 0x80C23Au);
            EXPECT_EQ(r.not_met[0].step, "the load before it takes three bytes");
        }
    }
}

// A stated address another file lists, and a block start of a body the
// regenerating step rewrites, are checked like the file's own.
TEST(GenListing, StatedAddressesReadEveryListing) {
    const std::string caller = "// The caller.\n//\n// precision: effect\n// stated at: $80:C241 JSL CODE_8AB3F1\n"
                               "// stated at: $80:C245 block\n";
    Result r;
    listing::check_files({{"game/80/CODE_80C239.cpp", kRoutine}, {"game/80/CODE_80C200.cpp", caller}}, r);
    EXPECT_NE(all_errors(r).find("CODE_80C200.cpp:4: stated at $80:C241 JSL CODE_8AB3F1: CODE_8AB3F1 is not a label "
                                 "of the label list (the step was given none)"),
              std::string::npos)
        << all_errors(r);
    EXPECT_EQ(r.stated_blocks, 1);
}

// The census of the stated calls met: a JSR or JSL line that names its callee
// and one that names none are counted apart; other instructions, blocks and
// lines that fail are not calls met.
TEST(GenListing, StatedCallsAreCountedByWhetherTheyNameTheCallee) {
    const std::vector<listing::LabelRow> labels = {{0x80C239, "CODE_80C239", {"M0X0"}, 1},
                                                   {0x8AB3F1, "CODE_8AB3F1", {"M0X0"}, 2}};
    // Accounts for one named and one unnamed call in each case: 20 39 C2 is JSR $C239 at both
    // $C300 and $C303, stated with its callee first and without it second. The RTS is stated and
    // met too but is no call.
    const std::string caller = "// The caller.\n//\n// precision: effect\n"
                               "// stated at: $80:C300 JSR CODE_80C239\n"
                               "// stated at: $80:C303 JSR\n"
                               "// stated at: $80:C306 RTS\n"
                               "//\n"
                               "//   $80:C300  20 39 C2     JSR $C239\n"
                               "//   $80:C303  20 39 C2     JSR $C239\n"
                               "//   $80:C306  60           RTS\n";
    struct Case {
        const char* name;
        const char* lines; // of CODE_80C239, after its precision line
        int named, unnamed, errors;
    };
    // The sums start from the caller's 1 and 1. Two lines for one JSL, at $80:C241 and its mirror
    // $00:C241, raise the unnamed count to 3, so lines are counted, not addresses. In the failing
    // case one line names the wrong callee and the other expects a JSL where INC $0525 stands: two
    // errors, and the counts stay as they were.
    const Case cases[] = {
        {"no call of its own", "", 1, 1, 0},
        {"a JSL naming its callee", "// stated at: $80:C241 JSL CODE_8AB3F1\n", 2, 1, 0},
        {"a JSL naming none, twice (the mirror bank too)", "// stated at: $80:C241 JSL\n// stated at: $00:C241 JSL\n",
         1, 3, 0},
        {"not calls", "// stated at: $80:C245 RTL\n// stated at: $80:C23C BNE $C245\n// stated at: $80:C23E block\n",
         1, 1, 0},
        {"a call that fails is not counted", "// stated at: $80:C241 JSL CODE_80C239\n// stated at: $80:C23E JSL\n", 1,
         1, 2},
        {"a call not met is not counted", "// stated at: $80:C241 not met: the load before it is longer\n", 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r;
        listing::check_files({{"game/80/CODE_80C239.cpp", replaced(kRoutine, "// precision: instruction\n",
                                                                   "// precision: instruction\n" + std::string(c.lines))},
                              {"game/80/CODE_80C300.cpp", caller}},
                             &labels, r);
        EXPECT_EQ(r.errors.size(), static_cast<size_t>(c.errors)) << all_errors(r);
        EXPECT_EQ(r.stated_calls_named, c.named);
        EXPECT_EQ(r.stated_calls_unnamed, c.unnamed);
    }
}
