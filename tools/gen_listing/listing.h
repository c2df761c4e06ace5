// Routine listings: the instruction listings in the opening comments of the
// translated routine files (game/<bank>/*.cpp and *.h), read into a listing
// image and checked against the cycle statements of the translated blocks.
//
// THE OPENING COMMENT
//
// The opening comment is the run of "//" lines at the top of the file. In it:
//
//   // precision: instruction        (exactly once per file; or "reconstructed", "effect")
//
//   instruction    the description gives the instructions; the listing gives
//                  every instruction of the routine's blocks; every KIT_BLOCK
//                  of the file must be understood and checked.
//   reconstructed  the same, with bytes reconstructed from the description's
//                  steps (generated and swept exactly like instruction).
//   effect         the body is written from the described effect; the file
//                  lists what it can or nothing, and only the blocks the
//                  listing covers are checked.
//
// A file of precision instruction or reconstructed may hold a generated body:
// everything from the marker line (kGeneratedMarker) on is what
// generate_body makes of the listing, and the build refuses any other text
// there (see routine_gen.cpp and runner/src/kit/recomp_kit.md). Annotations on
// its listing lines (struct Note below) say what the bytes cannot. A file
// with a hand body takes only "cycles N" annotations: each on the first line
// of one of its KIT_BLOCKs, whose cycles must come to N.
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
//
// A data line lists bytes that lie inside the routine but are not code (a
// table between two stretches of code): one to sixteen bytes and the text
// ".db" (no annotation):
//
//   //   $80:C5BD  6C 8C DC 8C 43 8D  .db
//
// Its bytes go into the image like any other; the block check and the
// generator skip them, and a flow that reaches a data line is an error,
// except one at a label's address, which falls into that label (the line
// lists the label's first bytes for a reading of this routine that takes
// them as an operand: "reread"). A reading's instructions take their bytes
// from the code and data lines alike.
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
//   // extent: $BC:AF8C-$AFBA ...
//       the routine's stated first and last byte: every byte of it is listed
//       or named (below), the listing does not end before it and does not
//       run past it. "// extent: $BB:AAAA-$AAAA, up to the next label LABEL"
//       is an end no description states, which LABEL's start fixes.
//   // gap: $80:E2B9-$E2BB ...   (or several addresses and ranges, then words)
//       bytes that no line lists, named: what lies there is said in words.
//       Between the first and the last byte a file lists in one bank, and in
//       a stated extent, every byte is listed, named by a gap line or reached
//       by the flow of an "interpret" line (up to the next listed byte);
//       between two runs, bytes from an address where a label starts are
//       that label's (check_extents). A gap line that names a listed byte
//       (the file's own, or another routine's unless the line reads "gap:
//       $BB:AAAA-$AAAA not this routine's: ...") is an error that names
//       both lines.
//
//   // stated at: $80:82C2 JSR CODE_8082FE   (or "$BB:AAAA block", "$BB:AAAA not met: ...")
//       an address where the description states an instruction or a block
//       start: the listing meets it, or the line says which step prevents
//       it (struct StatedAt, check_stated).
//
// SHORT TAILS (short_tails): with the label list, the routines whose
// listing ends short of the next label with the bytes in between unnamed
// are counted by size (the build prints them; it does not fail on them).
//
// FREE-BYTE CHOICES (check_free_bytes): a (shortest) choice where a shorter
// form meets the same addresses, and a (mnemonic) or (shortest) choice where
// an instruction-level file of the same bank reads the same operand in
// another form, fail with the convention that decides (the bank form ranks
// above the mnemonic rule, which ranks above the shortest).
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
// or the end of the run, as a multiset; a block of a generated body may
// instead be a reading of the listed bytes with its own widths ("reread"):
// its opcodes, in order, those of the instructions the listed bytes give
// with each opcode's widths.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace listing {

struct SourceFile {
    std::string path; // its stem is the label ("game/80/CODE_80C955.cpp": CODE_80C955)
    std::string text;
};

// ---- The routine-file format, parsed (the one parser of the tools) ----------

enum class Precision { kNone, kInstruction, kReconstructed, kEffect };

// An annotation on a listing line (after the instruction text, "// word
// args", or on a comment line right below it that starts with "//"):
//   block          a block starts at this instruction
//   cycles N       a block starts here and its cycles (kit_cycles) are N
//   widths mW xW   the widths after this instruction (W = 8 or 16)
//   targets L ...  the labels a JSR/JMP (abs,X), JMP (abs) or JML [abs] reaches
//   host NAME      kit_host_hook(cpu, host_call::NAME) before the instruction
//   host_value NAME  the instruction's immediate goes through
//                  kit_host_value(cpu, host_call::NAME, immediate)
//   interpret      the code after this line (not listed, no label) runs in
//                  the interpreter: the frame is handed over there
//   interpret $AAAA  the same for a gap the flow runs through: the
//                  interpreter hands the frame back at $AAAA, a listed
//                  instruction of the routine (a block start) or a label
//   mend NAME $AAAA  before the instruction, when the game's mend::NAME(cpu)
//                  holds, the flow goes on at $AAAA instead (a listed
//                  instruction of the routine, a block start): a test that
//                  the console's bytes do not make (game/mends.h); inside a
//                  block it splits the block's charge, at a block start it
//                  comes before the yield test
//   reread [N]     on an instruction with an immediate: a variant whose
//                  widths give the immediate another length reads the
//                  listed bytes anew from here with its widths (the same
//                  bytes, other instructions, until that reading meets a
//                  listed instruction); N: the base cycles of the block that
//                  holds this line in that reading
//   hold_if NAME   on a JSR/JSL: a host value asked before the call; a
//                  non-zero answer holds the scheduler's barrier over the
//                  call (a KitBarrierHold released when it returns); on any
//                  other line (a block start): asked before the block's
//                  yield test, the barrier held until the routine returns
//   host_ask NAME N  kit_host_value(cpu, host_call::NAME, N) before the
//                  line's block's yield test (a block start), answer unused
//   host_jump NAME L1 ... Ln  a host value asked right before the
//                  instruction: 0 goes on, k < n a tail jump to Lk, any
//                  other answer one to Ln
//   host_after NAME  on a JSR/JSL: kit_host_hook(cpu, host_call::NAME)
//                  after the call returns (not after a non-local return)
//   host_around IN OUT  on a JSR/JSL: hook IN right before the call, hook
//                  OUT after it however it returns (a non-local return
//                  too), and OUT before the yield test of the call's block
//                  when a yield is due there (a pair that no yield splits)
struct Note {
    std::string word;              // block, cycles, widths, targets, host, host_value, interpret, mend, reread
    std::vector<std::string> args;
    int line = 0;
};

struct Instr {
    uint32_t addr24 = 0;
    std::vector<uint8_t> bytes;
    int line = 0;
    std::string text;              // the instruction text
    std::vector<Note> notes;
    bool data = false;             // a ".db" line: data bytes inside the routine, not an instruction
};

struct Run {
    std::vector<Instr> instrs;
};

// A run of the file's own listing or a copy of another label's, in the order
// of the opening comment.
struct Entry {
    int run = -1;           // index into runs
    std::string alias;      // or: the label copied
    uint32_t alias_bank = 0;
    int line = 0;
};

struct BlockValues {
    std::vector<std::pair<uint32_t, bool>> values; // address, template bank
    int line;
};

// A "free bytes" line of the opening comment (runner/src/kit/recomp_kit.md,
// "Free bytes"): which bytes the description leaves free and the convention
// that chose them.
//
//   // free bytes: none
//   // free bytes: $BF:B3BD-$B3BE LDX $82 direct page (shortest)
//   // free bytes: $80:940D $80:9423 what was chosen (bank form: CODE_80905C)
//
// One or more addresses ($BB:AAAA, a range $BB:AAAA-$AAAA; a single address
// stands for the instruction listed there), the choice in words, and the
// tag: (stated), (bank form: LABEL), (mnemonic) or (shortest). A range runs
// over whole instructions, from the first byte of its first to the last byte
// of its last; a single address is an instruction's first byte
// (check_free_byte_ranges).
struct FreeBytes {
    int line = 0;
    bool none = false;
    std::vector<std::pair<uint32_t, uint32_t>> ranges; // first, last (a single address: first == last)
    std::string tag;   // stated, bank form, mnemonic, shortest
    std::string label; // the bank form's label
    std::string words; // the choice in words, between the addresses and the tag
};

// A stretch of the routine's address space that the opening comment names:
//
//   // extent: $BC:AF8C-$AFBA (the routine's stated first and last byte)
//   // gap: $80:E2B9-$E2BB covered by no block: ... (bytes no listing line gives)
//
// One address ($BB:AAAA) or a range ($BB:AAAA-$AAAA, also $BB:AAAA-$BB:AAAA
// in one bank), then words. Every byte of a stated extent, and every byte
// between the first and the last byte a file lists in one bank, is listed,
// lies in a gap line's range, or is code the interpreter runs from an
// "interpret" line (from where that line's flow enters it up to the next
// listed byte): check_extents refuses any other.
//
// A gap line names only bytes that no line lists: neither the file's own
// listed bytes nor another routine's. A gap line that names another
// routine's bytes on purpose (a stretch between two runs that a label's
// own listing fills) says so right after its addresses:
//
//   // gap: $80:E2E4-$E337 not this routine's: CODE_80E2E4's own blocks, ...
//
// and may then name that routine's listed bytes (never its own).
//
// An extent line states the routine's first and last byte as its description
// gives them. One whose words read "up to the next label LABEL" instead
// gives the end that the next label fixes, where no description states one:
// LABEL starts at the byte after it (check_extent_ends), and the line is not
// counted among the stated extents.
struct Stretch {
    int line = 0;
    uint32_t first = 0, last = 0;
    bool others = false;    // a gap line "not this routine's"
    std::string next_label; // an extent "up to the next label LABEL": LABEL ("" for a stated end)
};

// A "stated at" line of the opening comment: an address where the
// routine's description states that its code has a given instruction or a
// block start.
//
//   // stated at: $80:82C2 JSR CODE_8082FE
//   // stated at: $BF:FAB9 RTL
//   // stated at: $B6:A27A block
//   // stated at: $B6:DD09 not met: the first block's five steps take twelve bytes
//
// An instruction: the listing has an instruction with that mnemonic starting
// at the address; a target, when given (a label of the label list, $AAAA in
// the address's bank or $BB:AAAA), is what the instruction names: the
// callee of a JSR/JSL, the destination of a JMP/JML/BRL or branch, the
// pointer of an indirect jump. A block: a KIT_BLOCK of some file starts
// there. Not met: no encoding of the steps puts the code there; the words
// name the step that prevents it. The listing step fails on a line whose
// address the listing does not meet (check_stated), and counts and prints
// the lines not met.
struct StatedAt {
    enum class Kind { kInstruction, kBlock, kNotMet };
    int line = 0;
    uint32_t addr24 = 0;
    Kind kind = Kind::kInstruction;
    std::string mnemonic; // an instruction: its mnemonic
    std::string target;   // and what it names, as written ("" for none)
    std::string step;     // not met: the step that prevents it
};

struct FileInfo {
    std::string path, label;
    std::vector<StatedAt> stated; // "stated at:" lines
    Precision precision = Precision::kNone;
    int precision_line = 0;
    std::vector<FreeBytes> free_bytes;
    std::vector<Stretch> extents; // "extent:" lines
    std::vector<Stretch> gaps;    // the ranges of "gap:" lines
    std::vector<Run> runs;
    std::vector<Entry> entries;
    std::map<std::string, BlockValues> block_values;
    int comment_end = 0;     // lines of the opening comment
    int marker_line = 0;     // the generated-body marker's line (1-based), 0 without one
    size_t marker_pos = 0;   // offset of the text below the marker's lines
};

// Parses a routine file's opening comment (and finds the generated-body
// marker); faults go to errors as "path:line: message".
FileInfo parse_file(const SourceFile& file, std::vector<std::string>& errors);

// A variant definition as the dispatch scan (qvr1_gen_dispatch) finds it: a
// line that starts "int NAME_MxXy(RecompCpu*" (spaces where C++ allows).
// True with the label NAME and the variant MxXy.
bool variant_definition(const std::string& line, std::string& label, std::string& variant);

// ---- Console addresses ----------------------------------------------------------

// "$BB:AAAA".
std::string addr_text(uint32_t a24);
// A C identifier: letters, digits and '_', not starting with a digit.
bool is_identifier(const std::string& s);
// Banks $00-$3F and $80-$BF show the same ROM at $8000-$FFFF: one address
// (the bank-$80-$BF one).
uint32_t canonical(uint32_t a24);
// n bytes on from a24, within its bank.
uint32_t advance(uint32_t a24, size_t n);

// ---- Listed bytes and interpret flows -------------------------------------------

// The file's listed bytes (its own runs, data lines too), by canonical address.
std::set<uint32_t> listed_bytes(const FileInfo& f);
// Where the flow of an "interpret" line enters unlisted bytes (the
// interpreter runs the cartridge's code from there up to the next listed
// byte): canonical address -> the line.
std::map<uint32_t, int> interpret_entries_of(const FileInfo& f, const std::set<uint32_t>& listed);

// The addresses where the file's KIT_BLOCK statements start blocks (macro
// invocations and "block values" included; a bank template's in bank $80),
// canonical; a block whose address is not understood is left out (the
// listing step reports it).
std::set<uint32_t> block_starts(const std::string& text, const FileInfo& f);

// ---- Generated bodies ---------------------------------------------------------

// One row of game/labels.tsv: "ADDRESS<TAB>LABEL<TAB>VARIANTS", six
// hexadecimal digits, a C identifier and the comma list of the label's
// target variants (M0X0, M0X1, M1X0, M1X1).
struct LabelRow {
    uint32_t addr24;
    std::string name;
    std::vector<std::string> variants; // M0X0 ...
    int line = 0;                      // in labels.tsv
};

// Reads game/labels.tsv, rows in file order; false with a message ("line N:
// ...") on a malformed row, an unknown or repeated variant, or an address or
// label listed twice.
bool read_labels(const std::string& text, std::vector<LabelRow>& rows, std::string& why);

// The marker that opens a generated body (its first line) and the command
// that regenerates the bodies.
extern const char* const kGeneratedMarker;
extern const char* const kRegenerateCommand;

// The generated body of an instruction-level routine file (the text below
// its marker, marker lines included). Faults go to errors ("path:line: ...").
// flag computations the dead-flag pass left out are added to *dead_flags.
std::string generate_body(const FileInfo& f, const std::vector<LabelRow>& labels, std::vector<std::string>& errors,
                          int* dead_flags = nullptr);

// Statistics of the generator over the files it generated (for the report).
struct GenStats {
    int files = 0, variants = 0, blocks = 0, instructions = 0;
};

// A contiguous run of listed bytes of a label.
struct Chunk {
    uint32_t addr24;
    std::vector<uint8_t> bytes;
    std::string label;
};

// A host call that a listing line names ("host NAME" or "host_value NAME"):
// the site's instruction as the listing gives it, for the host's pre-opcode
// hooks of interpreted code (game/listing_image.h).
struct HostSite {
    uint32_t addr24;
    std::vector<uint8_t> bytes;
    char kind;         // 'h' a hook before the instruction, 'v' a value for its immediate, 'm' a mend,
                       // 'i' a call by index ("by_index")
    std::string call;  // host_call::NAME (a mend: mend::NAME; a call by index: "by_index")
    std::string label; // the routine that makes it
    uint32_t target24 = 0;             // a mend: where the flow goes on when it holds; a call by index: its count of targets
    std::vector<uint8_t> target_bytes; // and the instruction listed there
};

// The target of a mend annotation ("$AAAA" in the site's bank, or "$BB:AAAA").
bool mend_target(const std::string& t, uint32_t site24, uint32_t& out);

// A routine that ends short of its next label: the unnamed bytes first-last
// (canonical) before the label `next`.
struct ShortTail {
    std::string label, path, next;
    Precision precision = Precision::kNone;
    uint32_t first = 0, last = 0;
};

struct Result {
    std::vector<Chunk> chunks;       // the listing image, grouped by label
    std::vector<HostSite> host_sites; // in address order
    int routines = 0;                // labels with a listing (their own or a copy)
    int instructions = 0;            // instructions of the files' own listings
    int blocks_checked = 0;          // translated blocks compared with their listing
    std::vector<std::string> errors; // "path:line: message"
    // Generated bodies (with a label list): how many files have one, and
    // with `write` set, the files whose body differs, rewritten.
    bool write = false;
    int generated = 0;
    int dead_flags = 0; // flag computations the generated bodies leave out
    std::vector<size_t> stale;
    std::vector<std::pair<std::string, std::string>> rewritten; // path, new text
    // The free-byte conventions (check_free_bytes): reconstructed files, and
    // their free-bytes lines by tag.
    int reconstructed = 0, free_none = 0;
    std::map<std::string, int> free_tags; // stated, bank form, mnemonic, shortest
    // check_extents: stated extents met, and unlisted stretches named (by a
    // gap line or an interpret flow).
    // Extents up to the next label (no stated end) are counted apart.
    int extents = 0, named_gaps = 0, named_interpret = 0, next_label_extents = 0;
    // "stated at" lines (struct StatedAt): instructions and block starts met,
    // and the lines not met (the file, the line and what it says). Of the
    // calls met (JSR and JSL), those that name their callee and those that
    // name none (a call to any routine there meets the latter).
    int stated_instructions = 0, stated_blocks = 0;
    int stated_calls_named = 0, stated_calls_unnamed = 0;
    struct NotMet {
        std::string path;
        int line = 0;
        uint32_t addr24 = 0;
        std::string step;
    };
    std::vector<NotMet> not_met;
    // Routine files (game/<bank>/LABEL.cpp) per precision word, by bank
    // folder: instruction, reconstructed, effect.
    std::map<std::string, std::array<int, 3>> precision_by_bank;
    // With the label list: the routines whose listing ends short of the next
    // label (the next row of labels.tsv in address order) with the bytes in
    // between named by nothing (no listing line, gap line or interpret flow,
    // and no extent that states an earlier end), in address order.
    std::vector<ShortTail> short_tails;
};

// The free-byte conventions of a reconstructed file (runner/src/kit/recomp_kit.md,
// "Free bytes"): it names its free bytes; an absolute operand below $0100
// whose instruction has a direct-page form, a JMP or BRL to a listed
// instruction that a BRA reaches, and a BIT #imm after which A is loaded
// again before it is read (and N set before it is read), where the
// convention takes AND, each need a free-bytes line that names their
// address. A bank form names an instruction-level file. A named choice that a
// higher convention decides fails with that convention: a (shortest) choice
// where a shorter form meets the same addresses (those forms, and a JML to
// its own bank), and a (mnemonic) or (shortest) choice where an
// instruction-level listing of the same bank reads the same operand in
// another form (direct page against absolute; BIT against LDA and AND #) and
// none in this one. Faults go to errors as "path:line: message".
void check_free_bytes(const FileInfo& f, const std::vector<FileInfo>& all, Result& r);

// The addresses of a file's free-bytes lines (struct FreeBytes): each lies in
// the file's listing; a range starts at the first byte of a listed
// instruction and ends at the last byte of one, a single address is an
// instruction's first byte. A line of one address or range whose words open
// with instructions ("DEC A, DEC A for ...": mnemonics, each with its operand
// in the listing notation or none, separated by ", ", up to the first that
// goes on in other words) names instructions its range covers, in their
// order and with the operands given; a line whose words are those
// instructions and nothing else names exactly the instructions it covers.
// Faults go to errors as "path:line: message".
void check_free_byte_ranges(const FileInfo& f, Result& r);

// The extents of a file with a listing (struct Stretch): a byte inside a
// stated extent or between the first and last listed byte of a bank that no
// line lists, no gap line names and no "interpret" flow reaches is an
// error, as is a listing that ends before its stated end. Between two runs
// a stretch in which a label (label_addrs, canonical) starts is that label's.
void check_extents(const FileInfo& f, const std::set<uint32_t>& label_addrs, Result& r);

// The ends of a file's extent lines: a listing that runs on past a stated
// end (a listed byte after it in its bank) and a "not this routine's" gap
// line over bytes of the routine's own stated extent are errors; with the
// label list, an extent "up to the next label LABEL" must end at the byte
// before the first label after its start, and that label must be LABEL.
void check_extent_ends(const FileInfo& f, const std::vector<LabelRow>* labels, Result& r);

// The routines of the files (those with a label row and a listing in the
// label's stretch) that end short of their next label with the bytes in
// between unnamed, in address order (struct ShortTail).
std::vector<ShortTail> short_tails(const std::vector<FileInfo>& files, const std::vector<LabelRow>& labels);

// The "stated at" lines of the files (struct StatedAt) against the listings
// of all of them, with texts[i] the text of infos[i] (its KIT_BLOCKs give
// the block starts) and the label list for label targets: a line the
// listing does not meet fails with what the listing has at its address (the
// instruction there, or the one the address lies inside); met lines are
// counted, lines not met are collected in r.not_met.
void check_stated(const std::vector<FileInfo>& infos, const std::vector<std::string>& texts,
                  const std::vector<LabelRow>* labels, Result& r);

// Reads the listings of the files and checks every translated block.
void check_files(const std::vector<SourceFile>& files, Result& r);

// check_files, and with the label list: every generated body must equal what
// the generator makes of its listing (a stale or edited body is an error, or
// with r.write set a file to rewrite).
void check_files(const std::vector<SourceFile>& files, const std::vector<LabelRow>* labels, Result& r);


// The text of one instruction in the listing notation ("" when the byte
// count does not fit the opcode).
std::string disassemble(uint32_t addr24, const std::vector<uint8_t>& bytes);

// The generated C++ source of the listing image (see game/listing_image.h).
std::string image_source(const Result& r);

} // namespace listing
