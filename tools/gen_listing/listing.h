// Routine listings: the instruction listings in the opening comments of the
// translated routine files (game/<bank>/*.cpp and *.h), read into a listing
// image and checked against the cycle statements of the translated blocks.
//
// THE OPENING COMMENT
//
// The opening comment is the run of "//" lines at the top of the file. In it:
//
//   // precision: instruction        (exactly once per file; or "step", "effect")
//
//   instruction  the listing gives every instruction of the routine's blocks;
//                every KIT_BLOCK of the file must be understood and checked.
//   step         the routine is written from steps without a complete
//   effect       listing, or by its effect (KIT_EFFECT_BODY); the file lists
//                what it can or nothing, and only the blocks the listing
//                covers are checked.
//
// A listing line is one instruction:
//
//   //   $80:C955  4B           PHK
//   //   $80:C957  E2 20        SEP #$20
//
// "//", one or more spaces, the address $BB:AAAA (upper-case hex), two
// spaces, the instruction's bytes as two-digit upper-case hex separated by
// single spaces, at least two spaces, the instruction text. The text must be
// the disassembly of the bytes in this notation:
//
//   LDA #$01   LDA #$0001   LDA $3E   LDA $3E,X   LDA $1E15   LDA $1E15,Y
//   LDA $EE:964B   LDA $EE:964B,X   LDA ($4E)   LDA ($4E),Y   LDA ($4E,X)
//   LDA [$4E]   LDA [$4E],Y   LDA $03,S   LDA ($03,S),Y   ASL A
//   JSR ($C5BD,X)   JMP ($8000)   JML [$8000]   JSL $B8:819F
//   BNE $C1D0 (branches name their target in the bank)   MVN $src,$dst
//
// The byte count must fit the opcode (an immediate of LDA, CMP, ... takes one
// or two bytes by the widths, of LDX, CPY, ... by the index width).
// Consecutive listing lines form a run: each address must follow the previous
// instruction. A run ends at an empty comment line ("//") or at the end of
// the opening comment; any other line directly after a listing line is an
// error (an elision such as "..." is not allowed). Runs may leave gaps
// between them. Two listings must not give different bytes for one address
// (banks $00-$3F and $80-$BF show the same ROM at $8000-$FFFF, so $00:C0B4
// and $80:C0B4 are one address).
//
// Directives:
//
//   // listing: same bytes as CODE_80C0B4 at bank $00
//       the label's listing (the file CODE_80C0B4.cpp's runs) at another bank
//       that shows the same ROM; the copy goes into the image under this
//       file's label.
//   // block values: block = $BB18 $BB2B
//       a KIT_BLOCK whose address is the expression "block" stands for these
//       addresses ($AAAA: in the bank of a bank template, $BB:AAAA: as given).
//
// THE BLOCK CHECK
//
// For every KIT_BLOCK(address, cycles) of a file: the address is a literal
// (0x80C955), a bank template's "B | 0xC0B4" (any identifier, or
// "Bank << 16", or'ed with a 16-bit literal: checked at bank $80), a
// parameter of a function-like macro (each invocation is a block), or a name
// of a "block values" directive. The cycles are a sum of kit_cycles(w, w,
// {opcodes}) terms, each possibly multiplied by an integer literal. The
// opcodes, with their multipliers, must be the opcodes of the listed
// instructions from the block's address up to the file's next block address
// or the end of the run, as a multiset.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace listing {

struct SourceFile {
    std::string path; // its stem is the label ("game/80/CODE_80C955.cpp": CODE_80C955)
    std::string text;
};

// A contiguous run of listed bytes of a label.
struct Chunk {
    uint32_t addr24;
    std::vector<uint8_t> bytes;
    std::string label;
};

struct Result {
    std::vector<Chunk> chunks;       // the listing image, grouped by label
    int routines = 0;                // labels with a listing (their own or a copy)
    int instructions = 0;            // instructions of the files' own listings
    int blocks_checked = 0;          // translated blocks compared with their listing
    std::vector<std::string> errors; // "path:line: message"
};

// Reads the listings of the files and checks every translated block.
void check_files(const std::vector<SourceFile>& files, Result& r);

// The text of one instruction in the listing notation ("" when the byte
// count does not fit the opcode).
std::string disassemble(uint32_t addr24, const std::vector<uint8_t>& bytes);

// The generated C++ source of the listing image (see game/listing_image.h).
std::string image_source(const Result& r);

} // namespace listing
