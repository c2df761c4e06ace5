// General utilities of the runtime library: packed-data lookups, a growable
// byte buffer, a whole-file reader, in-place text splitting for simple
// configuration files, a boolean parser, path and string helpers, and the
// BPS patch applier. Unrecoverable failures end the process via host_fatal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "launcher.h"
#include "text_names.h"

struct ByteRange {
    const uint8_t* data;
    size_t length;
};

struct GrowBuffer {
    uint8_t* data; // owned
    size_t length;
    size_t capacity;
};

// Entry of a packed string table (trailer word at the end: bits 0-11 entry
// count, bit 14 remapped indexes, bit 15 16-bit offsets). {null, 0} on failure.
ByteRange string_table_entry(ByteRange table, uint32_t index);

// Sparse address map: u16 count C, C ascending 24-bit keys, C 24-bit bases.
// Pointer into the map for the address, or null.
const uint8_t* address_map_lookup(ByteRange map, uint32_t address);

void buffer_resize(GrowBuffer* buffer, size_t length);
void buffer_append(GrowBuffer* buffer, const void* bytes, size_t n);
void buffer_free(GrowBuffer* buffer);

// Whole file with a 0 byte after the content (free with std::free), or null
// when the file cannot be opened. A directory, FIFO, device or a file larger
// than kWholeFileMaxBytes is refused (with a line on stderr) before reading.
constexpr uint64_t kWholeFileMaxBytes = uint64_t{256} << 20;
uint8_t* read_whole_file(const char* path, size_t* out_length);

// In-place text splitting. Each returns the piece and moves *cursor on; the
// cursor becomes null at the end.
char* next_field(char** cursor, char separator);
char* next_line(char** cursor);  // comment ('#') and surrounding blanks removed
char* next_word(char** cursor);  // optionally in double quotes
// Null when the line has no '='; otherwise cuts the line to the key (trailing
// blanks removed) and returns the value (leading blanks skipped).
char* split_key_value(char* line);

bool text_equal_nocase(const char* a, const char* b);
// Remainder of text after prefix, or null.
const char* text_prefix_nocase(const char* text, const char* prefix);
const char* text_prefix(const char* text, const char* prefix);
// Cuts off a UTF-8 character left incomplete at the end of text (a buffer
// that snprintf cut short can end inside one), so the text stays whole
// characters; text without such an end is left as it is.
void text_cut_to_whole_characters(char* text);
// Writes head, middle and tail one after another into out (capacity bytes).
// When the whole does not fit, the middle (a path, another writer's words) is
// cut at a whole character and marked "...", so head and tail (the reason,
// what happens next) stay whole. A middle that names a file keeps the file's
// own name (from its last '/') after the mark, so that its folder's name is
// what is cut, where it fits and no less of the middle before it stays. When
// even head and tail do not fit, the middle is the mark alone and the end
// of the whole is cut at a whole character and marked too. A middle that
// already ends inside a character (cut short before) loses that part and is
// marked as cut. True when nothing was cut.
bool text_join_cut(char* out, size_t capacity, const char* head, const char* middle, const char* tail);
// text_join_cut for a middle that is a name given whole (a path as it came
// to the caller): it is shown as it is when it fits, whatever bytes it ends
// in (a name may end in a byte that starts a character, or in one UTF-8
// never uses), and marked only where it is cut to fit.
bool text_join_name(char* out, size_t capacity, const char* head, const char* name, const char* tail);
// Each place of a path that keeps its file's own name becomes the place of
// the path's folder alone (its bytes before their last '/'; none when that
// is empty), the file's own name then words of text: for a line whose file
// is known by its name wherever its folder lies.
void text_names_to_folders(TextNames* names, const char* text);
// A part of a text built from its words and names: words (name < 0) or a
// place of the name of that rank.
constexpr int kTextWords = -1;
struct TextPart {
    const char* text;
    int name;
    bool keep_file;
};
// Writes the parts one after another into text (its old content replaced)
// and their places into names (cleared first; may be null).
void text_parts_join(const TextPart* parts, size_t count, std::string* text, TextNames* names);
// Writes text into out (capacity bytes): whole where it fits; otherwise the
// names at their places are cut, the lowest rank first, every place of a
// name alike, until it does, each at its end at a whole character and
// marked "..." (a keep_file path keeping its file's own name after the
// mark where it fits in no more than half the room), so the words around
// them, the reason among them, and the words between two places of a name
// stay whole. A place of a rank that fits whole in the room its rank
// shares (a short name beside a long one) is shown whole, unmarked: a mark
// always means that something was cut. A later name is cut only where the
// earlier ones cut to the mark alone leave the text too long; where even
// the words outside the names do not fit, the end is cut at a whole
// character and marked. A place past the text's end is clipped to it; one
// that overlaps a place of a lower rank (or an earlier one of its rank) is
// no place. A name is shown as it came where it fits, whatever bytes it
// ends in. True when nothing was cut.
bool text_cut_places(char* out, size_t capacity, const char* text, const TextNames* names);
// text_cut_places of the text the parts make.
bool text_cut_parts(char* out, size_t capacity, const TextPart* parts, size_t count);

// Accepts exactly 0/false/no/off and 1/true/yes/on in any letter case. With
// out: stores the value and returns 1, or returns 0 for other text. Without
// out: returns the value (0 also for other text).
int parse_bool(const char* text, bool* out);

// *slot becomes an owned copy of text (null stays null); the old one is freed.
void replace_string(char** slot, const char* text);

// Owned string (std::free): the directory part of path followed by name.
char* sibling_path(const char* path, const char* name);

// Largest source or target image of a BPS patch: the largest cartridge image
// file the loader reads.
constexpr uint64_t kBpsMaxImageBytes = kRomFileMaxBytes;

// Applies a BPS patch. Owned target (std::free) and its size, or null when
// the patch is malformed, does not fit the source, declares a source or
// target larger than kBpsMaxImageBytes, or any CRC disagrees.
uint8_t* bps_apply(const uint8_t* source, size_t source_size, const uint8_t* patch,
                   size_t patch_size, size_t* out_target_size);
