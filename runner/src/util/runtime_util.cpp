#include "runtime_util.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "digest.h"
#include "file_sync.h"
#include "host_services.h"

namespace {

inline uint32_t rd16(const uint8_t* p) { return p[0] | (uint32_t)p[1] << 8; }
inline uint32_t rd24(const uint8_t* p) { return p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16; }
inline uint32_t rd32(const uint8_t* p) { return rd24(p) | (uint32_t)p[3] << 24; }
inline bool is_blank(char c) { return c == ' ' || c == '\t'; }
inline char fold(char c) { return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c; }

} // namespace

ByteRange string_table_entry(ByteRange table, uint32_t index) {
    const ByteRange none{nullptr, 0};
    const size_t len = table.length;
    if (!table.data || len < 2) return none;
    const uint32_t trailer = rd16(table.data + len - 2);
    const uint32_t n = trailer & 0x0FFF;
    const bool remapped = (trailer & 0x4000) != 0;
    const size_t width = (trailer & 0x8000) ? 2 : 4;

    uint32_t f = n;
    size_t trailer_start = len - 2;
    if (remapped) {
        if (len < 4) return none;
        f = rd16(table.data + len - 4);
        const size_t entry_size = f < 256 ? 1 : 2;
        const size_t remap_size = ((size_t)n + 1) * entry_size;
        if (n < index || remap_size > len - 4) return none;
        trailer_start = len - 4 - remap_size;
        const uint8_t* remap = table.data + trailer_start;
        index = entry_size == 1 ? remap[index] : rd16(remap + 2 * (size_t)index);
    }

    const size_t table_size = (size_t)f * width;
    if (f < index || table_size > trailer_start) return none;
    auto end_offset = [&](uint32_t i) -> size_t {
        const uint8_t* p = table.data + (size_t)i * width;
        return width == 2 ? rd16(p) : rd32(p);
    };
    const size_t start = table_size + (index > 0 ? end_offset(index - 1) : 0);
    const size_t end = index == f ? trailer_start : table_size + end_offset(index);
    if (!(start <= end && end <= trailer_start)) return none;
    return ByteRange{table.data + start, end - start};
}

const uint8_t* address_map_lookup(ByteRange map, uint32_t address) {
    if (!map.data || map.length < 2) return nullptr;
    const size_t count = rd16(map.data);
    if (map.length < 6 * count + 2) return nullptr;
    const uint8_t* keys = map.data + 2;
    const uint8_t* bases = keys + 3 * count;
    // Last key <= address.
    size_t lo = 0, hi = count;
    while (lo < hi) {
        size_t mid = lo + (hi - lo) / 2;
        if (rd24(keys + 3 * mid) <= address)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo == 0) return nullptr;
    const size_t i = lo - 1;
    const size_t offset = (size_t)rd24(bases + 3 * i) + (address - rd24(keys + 3 * i));
    return offset < map.length ? map.data + offset : nullptr;
}

void buffer_resize(GrowBuffer* buffer, size_t length) {
    if (buffer->capacity < length) {
        size_t grown = buffer->capacity + buffer->capacity / 2 + 8;
        size_t capacity = length > grown ? length : grown;
        void* data = std::realloc(buffer->data, capacity);
        if (!data) host_fatal("memory allocation failed");
        buffer->data = static_cast<uint8_t*>(data);
        buffer->capacity = capacity;
    }
    buffer->length = length;
}

void buffer_append(GrowBuffer* buffer, const void* bytes, size_t n) {
    const size_t old = buffer->length;
    if (n > SIZE_MAX - old) host_fatal("memory allocation failed");
    buffer_resize(buffer, old + n);
    if (n) std::memcpy(buffer->data + old, bytes, n);
}

void buffer_free(GrowBuffer* buffer) {
    std::free(buffer->data);
    buffer->data = nullptr;
    buffer->length = 0;
    buffer->capacity = 0;
}

uint8_t* read_whole_file(const char* path, size_t* out_length) {
    uint64_t size = 0;
    FileOpenStatus status;
    FILE* f = fopen_regular_file(path, kWholeFileMaxBytes, &size, &status);
    if (!f) {
        const int reason = errno;
        if (status != FileOpenStatus::kMissing && status != FileOpenStatus::kError)
            std::fprintf(stderr, "%s %s; not read\n", path, file_open_status_text(status, reason).c_str());
        return nullptr;
    }
    uint8_t* data = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size) + 1));
    if (!data) {
        std::fclose(f);
        host_fatal("malloc failed");
    }
    if (std::fread(data, 1, static_cast<size_t>(size), f) != size) {
        std::fclose(f);
        std::free(data);
        host_fatal("fread failed");
    }
    data[size] = 0;
    std::fclose(f);
    if (out_length) *out_length = static_cast<size_t>(size);
    return data;
}

char* next_field(char** cursor, char separator) {
    char* p = *cursor;
    if (!p) return nullptr;
    while (is_blank(*p)) ++p;
    char* field = p;
    char* sep = std::strchr(p, separator);
    if (sep && separator != '\0') {
        *sep = '\0';
        *cursor = sep + 1;
    } else {
        *cursor = nullptr;
    }
    return field;
}

char* next_line(char** cursor) {
    char* p = *cursor;
    if (!p) return nullptr;
    char* nl = std::strchr(p, '\n');
    if (nl) {
        *nl = '\0';
        *cursor = nl + 1;
    } else {
        *cursor = nullptr;
    }
    if (char* hash = std::strchr(p, '#')) *hash = '\0';
    size_t n = std::strlen(p);
    while (n > 0 && (p[n - 1] == '\r' || is_blank(p[n - 1]))) p[--n] = '\0';
    while (is_blank(*p)) ++p;
    return p;
}

char* next_word(char** cursor) {
    char* p = *cursor;
    if (!p) return nullptr;
    while (is_blank(*p)) ++p;
    char* word;
    char* end;
    if (*p == '"') {
        word = p + 1;
        end = std::strchr(word, '"');
        if (!end) end = word + std::strlen(word);
    } else {
        word = p;
        end = word;
        while (*end && !is_blank(*end)) ++end;
    }
    char* rest = end;
    if (*rest) {
        *rest = '\0';
        ++rest;
    }
    while (is_blank(*rest)) ++rest;
    *cursor = rest;
    return word;
}

char* split_key_value(char* line) {
    char* eq = std::strchr(line, '=');
    if (!eq) return nullptr;
    char* key_end = eq;
    while (key_end > line && is_blank(key_end[-1])) --key_end;
    *key_end = '\0';
    char* value = eq + 1;
    while (is_blank(*value)) ++value;
    return value;
}

bool text_equal_nocase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (fold(*a) != fold(*b)) return false;
    return *a == *b;
}

const char* text_prefix_nocase(const char* text, const char* prefix) {
    for (; *prefix; ++text, ++prefix)
        if (fold(*text) != fold(*prefix)) return nullptr;
    return text;
}

const char* text_prefix(const char* text, const char* prefix) {
    size_t n = std::strlen(prefix);
    return std::strncmp(text, prefix, n) == 0 ? text + n : nullptr;
}

void text_cut_to_whole_characters(char* text) {
    size_t n = std::strlen(text);
    // The last lead byte within the last four bytes: its sequence must fit.
    size_t lead = n;
    for (size_t back = 1; back <= 4 && back <= n; ++back) {
        const unsigned char c = static_cast<unsigned char>(text[n - back]);
        if ((c & 0xC0) != 0x80) {
            lead = n - back;
            break;
        }
    }
    if (lead == n) return;
    const unsigned char c = static_cast<unsigned char>(text[lead]);
    // $C0, $C1 and $F5-$FF start no character: such a byte is one of its
    // own, never a character cut short.
    if (c == 0xC0 || c == 0xC1 || c >= 0xF5) return;
    const size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (n - lead < need) text[lead] = '\0';
}

namespace {

constexpr char kCutMark[] = "...";
constexpr size_t kCutMarkLength = sizeof kCutMark - 1;

// A stretch of a text that may be cut to make the text fit: a name (a path,
// a folder the text names its files by, another writer's words). Cut, it
// shows its head, the mark and, for a path that keeps its file's own name,
// that name.
struct CutSpan {
    size_t start;
    size_t length;
    bool keep_name;   // a path: its file's own name (from its last '/') stays after the mark where it can
    size_t whole;     // bytes of whole characters (length, unless it ends inside one: cut before)
    bool marked;      // laid out cut: head bytes, the mark, end bytes
    size_t head;
    size_t end;
    int64_t group;    // spans of one group are the places of one name, cut alike
};

size_t shown_length(const CutSpan& span) {
    return span.marked ? span.head + kCutMarkLength + span.end : span.length;
}

size_t laid_out_length(size_t text_length, const std::vector<CutSpan>& spans) {
    size_t n = text_length;
    for (const CutSpan& span : spans) n = n - span.length + shown_length(span);
    return n;
}

// Bytes of the first `n` of text that are whole characters.
size_t whole_prefix(const char* text, size_t n) {
    char probe[8] = "";
    const size_t keep = n < 4 ? n : 4;
    std::memcpy(probe, text + n - keep, keep);
    probe[keep] = '\0';
    text_cut_to_whole_characters(probe);
    return n - keep + std::strlen(probe);
}

// Cuts the spans [first, last) (the places of one name) so that the text
// fits `limit` bytes, as far as they alone can make it: the room left to
// them by the rest of the text is shared, each place showing the same head
// of its name (no more than its own), or, for a path whose file's own name
// fits in no more than half of its share, the folder's head and that name;
// a place whose whole name fits there is shown whole, unmarked. With no
// room each is the mark alone. A place no longer than the mark is left
// whole.
void cut_group(const char* text, size_t text_length, size_t limit, std::vector<CutSpan>& spans, size_t first,
               size_t last) {
    std::vector<size_t> cut;
    for (size_t i = first; i < last; ++i)
        if (spans[i].marked || spans[i].length > kCutMarkLength) cut.push_back(i);
    if (cut.empty()) return;
    for (size_t i : cut) {
        spans[i].marked = true;
        spans[i].head = spans[i].end = 0;
    }
    const size_t others = laid_out_length(text_length, spans) - cut.size() * kCutMarkLength;
    if (others + cut.size() * kCutMarkLength >= limit) return;
    size_t room = limit - others - cut.size() * kCutMarkLength;
    const size_t share = room / cut.size();
    std::vector<size_t> head_limit(cut.size());
    size_t widest = 0;
    for (size_t k = 0; k < cut.size(); ++k) {
        CutSpan& span = spans[cut[k]];
        const char* bytes = text + span.start;
        head_limit[k] = span.whole;
        if (span.keep_name && span.whole == span.length) {
            for (size_t i = span.length; i-- > 0;)
                if (bytes[i] == '/') {
                    const size_t name = span.length - i;
                    if (share >= 2 * name) {
                        span.end = name;
                        head_limit[k] = i;
                        room -= name;
                    }
                    break;
                }
        }
        if (head_limit[k] > widest) widest = head_limit[k];
    }
    // The longest head every place can show with the rest still fitting. A
    // place whose head and end make its whole name lost nothing: it is
    // shown whole, without the mark, its mark's bytes left to the others.
    size_t budget = room + cut.size() * kCutMarkLength;  // what the group may show, marks and ends with it
    for (size_t i : cut) budget += spans[i].end;
    for (size_t h = widest < budget ? widest : budget;; --h) {
        size_t shown = 0;
        for (size_t k = 0; k < cut.size(); ++k) {
            CutSpan& span = spans[cut[k]];
            span.head = whole_prefix(text + span.start, h < head_limit[k] ? h : head_limit[k]);
            span.marked = span.head + span.end < span.length;
            shown += span.marked ? span.head + span.end + kCutMarkLength : span.length;
        }
        if (shown <= budget || h == 0) break;
    }
    for (size_t i : cut)
        if (!spans[i].marked) spans[i].head = spans[i].length, spans[i].end = 0;
}

// Writes text into out (capacity bytes) with the spans (in the order they
// are cut, a group's together, disjoint) laid out: the text whole where it
// fits; otherwise the spans cut one group after another until it does, the
// words outside them kept whole; where even those do not fit, the end is
// cut and marked too.
bool cut_text(char* out, size_t capacity, const char* text, std::vector<CutSpan> spans) {
    if (!out || capacity == 0) return false;
    const size_t length = std::strlen(text);
    const size_t limit = capacity - 1;
    bool cut = false;
    for (CutSpan& span : spans) {
        span.marked = span.whole < span.length;   // cut before: said so
        span.head = span.whole;
        span.end = 0;
        cut = cut || span.marked;
    }
    for (size_t i = 0; i < spans.size() && laid_out_length(length, spans) > limit;) {
        size_t last = i + 1;
        while (last < spans.size() && spans[last].group == spans[i].group) ++last;
        cut_group(text, length, limit, spans, i, last);
        cut = true;
        i = last;
    }
    std::vector<const CutSpan*> in_order;
    for (const CutSpan& span : spans) in_order.push_back(&span);
    std::sort(in_order.begin(), in_order.end(), [](const CutSpan* a, const CutSpan* b) { return a->start < b->start; });
    std::string shown;
    shown.reserve(laid_out_length(length, spans));
    size_t at = 0;
    for (const CutSpan* span : in_order) {
        shown.append(text + at, span->start - at);
        if (span->marked) {
            shown.append(text + span->start, span->head);
            shown.append(kCutMark);
            shown.append(text + span->start + span->length - span->end, span->end);
        } else {
            shown.append(text + span->start, span->length);
        }
        at = span->start + span->length;
    }
    shown.append(text + at, length - at);
    if (shown.size() > limit) {
        // The words outside the spans do not fit either.
        const bool room_for_mark = limit > kCutMarkLength;
        size_t keep = whole_prefix(shown.data(), room_for_mark ? limit - kCutMarkLength : limit);
        shown.resize(keep);
        if (room_for_mark) shown.append(kCutMark);
        cut = true;
    }
    std::memcpy(out, shown.data(), shown.size());
    out[shown.size()] = '\0';
    return !cut;
}

// text_join_cut and text_join_name: the middle is the one span. middle_whole:
// the middle is a name given whole (a path as the caller has it), so its end
// is its own, whatever bytes it ends in; otherwise an end inside a
// character is taken for an earlier cut.
bool join_cut(char* out, size_t capacity, const char* head, const char* middle, const char* tail, bool middle_whole) {
    head = head ? head : "";
    middle = middle ? middle : "";
    tail = tail ? tail : "";
    const std::string text = std::string(head) + middle + tail;
    const size_t m = std::strlen(middle);
    const CutSpan span = {std::strlen(head), m, true, middle_whole || m == 0 ? m : whole_prefix(middle, m),
                          false, 0, 0, 0};
    return cut_text(out, capacity, text.c_str(), {span});
}

} // namespace

bool text_join_cut(char* out, size_t capacity, const char* head, const char* middle, const char* tail) {
    return join_cut(out, capacity, head, middle, tail, false);
}

bool text_join_name(char* out, size_t capacity, const char* head, const char* name, const char* tail) {
    return join_cut(out, capacity, head, name, tail, true);
}

void text_names_to_folders(TextNames* names, const char* text) {
    if (!names || !text) return;
    const size_t length = std::strlen(text);
    uint32_t kept = 0;
    for (uint32_t i = 0; i < names->count && i < kTextNamesMax; ++i) {
        TextName name = names->at[i];
        if (name.keep_file && name.start < length) {
            size_t n = name.length < length - name.start ? name.length : length - name.start;
            while (n > 0 && text[name.start + n - 1] != '/') --n;
            name.length = static_cast<uint32_t>(n > 0 ? n - 1 : 0);
            name.keep_file = 0;
        }
        if (name.length > 0) names->at[kept++] = name;
    }
    names->count = kept;
}

void text_parts_join(const TextPart* parts, size_t count, std::string* text, TextNames* names) {
    text->clear();
    if (names) names->count = 0;
    for (size_t i = 0; parts && i < count; ++i) {
        const char* bytes = parts[i].text ? parts[i].text : "";
        const size_t length = std::strlen(bytes);
        if (parts[i].name >= 0) text_names_add(names, text->size(), length, parts[i].name, parts[i].keep_file);
        text->append(bytes, length);
    }
}

bool text_cut_places(char* out, size_t capacity, const char* text, const TextNames* names) {
    text = text ? text : "";
    const size_t length = std::strlen(text);
    std::vector<CutSpan> places;
    for (uint32_t i = 0; names && i < names->count && i < kTextNamesMax; ++i) {
        const TextName& name = names->at[i];
        if (name.start >= length || name.length == 0) continue;
        const size_t n = name.length < length - name.start ? name.length : length - name.start;
        // Clipped by the text's end inside a character: the name was cut
        // before, so that part goes and the cut is marked.
        const size_t whole = n < name.length ? whole_prefix(text + name.start, n) : n;
        places.push_back({name.start, n, name.keep_file != 0, whole, false, 0, 0, name.rank});
    }
    // Cut in the order of the ranks, the places of one name in the text's
    // order, whatever order they were given in; a place overlapping one kept
    // before is no place.
    std::stable_sort(places.begin(), places.end(), [](const CutSpan& a, const CutSpan& b) {
        return a.group != b.group ? a.group < b.group : a.start < b.start;
    });
    std::vector<CutSpan> spans;
    for (const CutSpan& place : places) {
        bool overlaps = false;
        for (const CutSpan& kept : spans)
            overlaps = overlaps || (place.start < kept.start + kept.length && kept.start < place.start + place.length);
        if (!overlaps) spans.push_back(place);
    }
    return cut_text(out, capacity, text, spans);
}

bool text_cut_parts(char* out, size_t capacity, const TextPart* parts, size_t count) {
    std::string text;
    TextNames names = {};
    text_parts_join(parts, count, &text, &names);
    return text_cut_places(out, capacity, text.c_str(), &names);
}

int parse_bool(const char* text, bool* out) {
    static const char* const no[] = {"0", "false", "no", "off"};
    static const char* const yes[] = {"1", "true", "yes", "on"};
    int value = -1;
    if (text) {
        for (const char* w : no)
            if (text_equal_nocase(text, w)) value = 0;
        for (const char* w : yes)
            if (text_equal_nocase(text, w)) value = 1;
    }
    if (out) {
        if (value < 0) return 0;
        *out = value == 1;
        return 1;
    }
    return value == 1 ? 1 : 0;
}

void replace_string(char** slot, const char* text) {
    char* copy = nullptr;
    if (text) {
        size_t n = std::strlen(text) + 1;
        copy = static_cast<char*>(std::malloc(n));
        if (!copy) host_fatal("memory allocation failed");
        std::memcpy(copy, text, n);
    }
    std::free(*slot);
    *slot = copy;
}

char* sibling_path(const char* path, const char* name) {
    size_t dir = 0;
    for (size_t i = 0; path[i]; ++i)
        if (path[i] == '/' || path[i] == '\\') dir = i + 1;
    size_t n = std::strlen(name);
    char* out = static_cast<char*>(std::malloc(dir + n + 1));
    if (!out) host_fatal("memory allocation failed");
    std::memcpy(out, path, dir);
    std::memcpy(out + dir, name, n + 1);
    return out;
}

namespace {

// Reader of the patch body, bounded by the footer.
struct BpsReader {
    const uint8_t* data;
    size_t pos;
    size_t end; // start of the 12-byte footer
    bool ok;

    uint8_t byte() {
        if (pos >= end) {
            ok = false;
            return 0;
        }
        return data[pos++];
    }

    // BPS number: 7 bits a byte, low groups first, top bit ends it, and each
    // continuation adds the next power of 128. Guards every step against
    // overflow of 64 bits.
    uint64_t number() {
        uint64_t value = 0, shift = 1;
        for (;;) {
            uint8_t x = byte();
            if (!ok) return 0;
            uint64_t part = (uint64_t)(x & 0x7F);
            if (part != 0 && shift > UINT64_MAX / part) break;
            if (part * shift > UINT64_MAX - value) break;
            value += part * shift;
            if (x & 0x80) return value;
            if (shift > (UINT64_MAX >> 7)) break;
            shift <<= 7;
            if (shift > UINT64_MAX - value) break;
            value += shift;
        }
        ok = false;
        return 0;
    }
};

} // namespace

uint8_t* bps_apply(const uint8_t* source, size_t source_size, const uint8_t* patch,
                   size_t patch_size, size_t* out_target_size) {
    if (!patch || patch_size < 4 + 12 || std::memcmp(patch, "BPS1", 4) != 0) return nullptr;
    const uint8_t* footer = patch + patch_size - 12;
    const uint32_t want_source = rd32(footer);
    const uint32_t want_target = rd32(footer + 4);
    const uint32_t want_patch = rd32(footer + 8);
    if (crc32(source, source_size) != want_source) return nullptr;
    if (crc32(patch, patch_size - 4) != want_patch) return nullptr;

    BpsReader r{patch, 4, patch_size - 12, true};
    const uint64_t src_size = r.number();
    const uint64_t dst_size = r.number();
    const uint64_t meta_size = r.number();
    // Source and target are cartridge images: neither may be larger than
    // the largest image the loader reads, so a patch can never ask for more
    // memory than that.
    if (!r.ok || src_size != source_size || src_size > kBpsMaxImageBytes || dst_size > kBpsMaxImageBytes)
        return nullptr;
    if (meta_size > r.end - r.pos) return nullptr;
    r.pos += (size_t)meta_size;

    if (out_target_size) *out_target_size = (size_t)dst_size;
    uint8_t* target = static_cast<uint8_t*>(std::malloc((size_t)dst_size + 1));
    if (!target) return nullptr;

    uint64_t out = 0, source_rel = 0, target_rel = 0;
    bool ok = true;
    while (ok && r.pos < r.end) {
        const uint64_t action = r.number();
        if (!r.ok) {
            ok = false;
            break;
        }
        const uint64_t count = (action >> 2) + 1;
        if (count > dst_size - out) {
            ok = false;
            break;
        }
        switch (action & 3) {
        case 0: // source read: same position in the source
            if (out > source_size || count > source_size - out) {
                ok = false;
                break;
            }
            std::memcpy(target + out, source + out, (size_t)count);
            out += count;
            break;
        case 1: // target read: bytes from the patch
            if (count > r.end - r.pos) {
                ok = false;
                break;
            }
            std::memcpy(target + out, patch + r.pos, (size_t)count);
            r.pos += (size_t)count;
            out += count;
            break;
        case 2:
        case 3: {
            const uint64_t raw = r.number();
            if (!r.ok) {
                ok = false;
                break;
            }
            const uint64_t magnitude = raw >> 1;
            uint64_t& rel = (action & 3) == 2 ? source_rel : target_rel;
            if (raw & 1) {
                if (magnitude > rel) {
                    ok = false;
                    break;
                }
                rel -= magnitude;
            } else {
                if (magnitude > UINT64_MAX - rel) {
                    ok = false;
                    break;
                }
                rel += magnitude;
            }
            if ((action & 3) == 2) {
                if (rel > source_size || count > source_size - rel) {
                    ok = false;
                    break;
                }
                std::memcpy(target + out, source + rel, (size_t)count);
                out += count;
                rel += count;
            } else {
                // Copy from the target written so far, byte by byte, so that a
                // run overlapping the output repeats.
                if (rel >= out) {
                    ok = false;
                    break;
                }
                for (uint64_t i = 0; i < count; ++i) target[out++] = target[rel++];
            }
            break;
        }
        }
    }
    if (!ok || !r.ok || out != dst_size || crc32(target, (size_t)dst_size) != want_target) {
        std::free(target);
        return nullptr;
    }
    return target;
}
