#include "wram_dump.h"

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "diag_text.h"
#include "util/digest.h"
#include "util/env.h"
#include "util/file_sync.h"
#include "util/output_file.h"
#include "util/path_text.h"
#include "util/runtime_util.h"

namespace {

constexpr uint32_t kWramBytes = 0x20000;
constexpr const char* kSchema = "qvr1.wram.dump.v1";

bool write_line(WramDumpState* state, const nlohmann::ordered_json& record) {
    std::string line = record.dump();
    line += '\n';
    FILE* f = state->index_file;
    // Each line starts where the last complete one ended, so a line cut off
    // by a failed write is overwritten by the next.
    // (A device or a pipe cannot go back: there a line follows the last.)
    errno = 0;
    if (state->index_seekable && fseeko(f, static_cast<off_t>(state->next_index_offset), SEEK_SET) != 0)
        return false;
    if (std::fwrite(line.data(), 1, line.size(), f) != line.size() || std::fflush(f) != 0 || std::ferror(f)) {
        if (errno == 0) errno = EIO;
        std::clearerr(f);
        return false;
    }
    state->next_index_offset += line.size();
    return true;
}

// Cuts an output written at its own offsets (a regular file of its own) at
// the length; other outputs (a device, a pipe, a standard stream's file) are
// left alone.
bool cut_file(FILE* f, bool seekable, uint64_t length) {
    return !seekable || ftruncate(fileno(f), static_cast<off_t>(length)) == 0;
}

std::string hex5(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%05x", value);
    return text;
}

} // namespace

void wram_dump_error_text(char* error, size_t capacity, const char* message, const TextNames* names,
                          TextNames* error_names) {
    if (!error || !capacity) return;
    if (text_cut_places(error, capacity, message, names) && error_names && names) *error_names = *names;
}

namespace {

// "<what>: cannot write <path>[ (relative to <folder>)]: <reason>", in the
// writer's words. With names, the places of the path and of its folder
// where the text is whole (none where it was cut to fit: its marks are in
// it already).
void write_error_text(char* error, size_t capacity, const char* what, const char* path, int error_number,
                      TextNames* names = nullptr) {
    if (names) names->count = 0;
    if (!error || !capacity) return;
    std::string text = std::string(what) + ": cannot write ";
    TextNames places = {};
    path_text_add(&text, &places, path, 0);
    text += ": ";
    text += file_write_error_words(error_number ? error_number : EIO);
    wram_dump_error_text(error, capacity, text.c_str(), &places, names);
}

} // namespace

void write_hex_digest(FILE* stream, const uint8_t digest[32]) {
    for (int i = 0; i < 32; ++i) std::fprintf(stream, "%02x", digest[i]);
}

bool parse_bounded_uint(const char* text, int base, uint64_t maximum, const char** end, uint64_t* value) {
    if (!text || !text[0] || std::strchr("+- \t\r\n", text[0])) return false;
    uint64_t v = 0;
    const char* after = diag_parse_unsigned(text, base, &v);
    if (!after || v > maximum) return false;
    if (end) *end = after;
    *value = v;
    return true;
}

bool wram_dump_parse_frames(const char* text, uint32_t* first, uint32_t* last) {
    const char* p = nullptr;
    uint64_t a = 0, b = 0;
    if (!parse_bounded_uint(text, 10, 1000000, &p, &a) || a < 1 || *p != '-') return false;
    if (!parse_bounded_uint(p + 1, 10, 1000000, &p, &b) || *p != '\0' || b < a) return false;
    *first = static_cast<uint32_t>(a);
    *last = static_cast<uint32_t>(b);
    return true;
}

bool wram_dump_parse_ranges(WramDumpState* state, const char* text) {
    if (!text || !text[0]) text = "00000-1ffff";
    state->range_count = 0;
    state->payload_size = 0;
    const char* p = text;
    while (*p) {
        if (state->range_count >= kWramDumpMaxRanges) return false;
        uint64_t start = 0, end = 0;
        if (!parse_bounded_uint(p, 16, kWramBytes - 1, &p, &start) || *p != '-') return false;
        if (!parse_bounded_uint(p + 1, 16, kWramBytes - 1, &p, &end) || end < start) return false;
        if (*p != ',' && *p != '\0') return false;
        if (state->range_count > 0 && start <= state->ranges[state->range_count - 1][1]) return false;
        state->ranges[state->range_count][0] = static_cast<uint32_t>(start);
        state->ranges[state->range_count][1] = static_cast<uint32_t>(end);
        ++state->range_count;
        state->payload_size += end - start + 1;
        if (*p == ',') ++p;
    }
    return state->range_count > 0 && state->payload_size <= kWramBytes;
}

int wram_dump_open(WramDumpState* state, char* error, size_t capacity, TextNames* error_names) {
    if (error_names) error_names->count = 0;
    std::memset(state, 0, sizeof *state);
    const char* frames = env_value("QVR1_WRAM_DUMP");
    if (!frames || !frames[0]) return 0;
    if (!wram_dump_parse_frames(frames, &state->first_frame, &state->last_frame)) {
        wram_dump_error_text(error, capacity, "QVR1_WRAM_DUMP must be inclusive relative frames first-last", nullptr);
        return -1;
    }
    // The payload's name holds at most 767 bytes, its index's 799: a longer
    // one is refused whole, never cut into another file's name.
    const char* path = env_value("QVR1_WRAM_DUMP_PATH");
    if (!path || !path[0] || !name_copy_whole(state->payload_path, sizeof state->payload_path, path)) {
        wram_dump_error_text(error, capacity, "QVR1_WRAM_DUMP_PATH is required and is too long or empty", nullptr);
        return -1;
    }
    if (!wram_dump_parse_ranges(state, env_value("QVR1_WRAM_DUMP_RANGES"))) {
        wram_dump_error_text(error, capacity, "QVR1_WRAM_DUMP_RANGES must be sorted non-overlapping hex ranges",
                             nullptr);
        return -1;
    }
    if (!name_copy_whole(state->index_path, sizeof state->index_path, path, ".jsonl")) {
        wram_dump_error_text(error, capacity, "WRAM dump index path is too long", nullptr);
        return -1;
    }
    // The index is a file beside the payload: where the payload is written
    // in place (a standard stream's name, a device) there is no folder of
    // the payload's own to put it in, so the dump is refused before anything
    // is opened.
    const char* in_place = nullptr;
    if (output_path_in_place(path, &in_place)) {
        // The folder and the file's own name, each said twice: the folder
        // is cut first, then the name, never the words between.
        const char* slash = std::strrchr(path, '/');
        const std::string folder = slash ? std::string(path, static_cast<size_t>(slash - path)) : "";
        const char* sep = slash ? "/" : "";
        const char* file = slash ? slash + 1 : path;
        const std::string tail = std::string(" ") + in_place + ", written in place, and nothing is made beside it";
        const TextPart parts[] = {
            {"unable to allocate/open WRAM dump outputs: cannot make the index ", kTextWords, false},
            {folder.c_str(), 0, false}, {sep, kTextWords, false}, {file, 1, false},
            {".jsonl: the payload path ", kTextWords, false}, {folder.c_str(), 0, false}, {sep, kTextWords, false},
            {file, 1, false}, {tail.c_str(), kTextWords, false}};
        std::string text;
        TextNames names = {};
        text_parts_join(parts, sizeof parts / sizeof parts[0], &text, &names);
        wram_dump_error_text(error, capacity, text.c_str(), &names, error_names);
        return -1;
    }
    // Both outputs open as the writer treats a path (a device or a pipe in
    // place, a link followed; a pipe no program reads, a dangling link or a
    // folder refused at once); the reason follows the message. The file of
    // standard output or standard error is written as a pipe is, through
    // the stream's descriptor: never sought in nor cut back.
    state->payload_buffer = static_cast<uint8_t*>(std::malloc(state->payload_size));
    OutputFile out;
    if (state->payload_buffer && output_file_open(&out, state->payload_path, OutputFileMode::kTruncate)) {
        state->payload_file = out.stream;
        state->payload_seekable = output_file_own_regular(out);
        if (output_file_open(&out, state->index_path, OutputFileMode::kTruncate)) {
            state->index_file = out.stream;
            state->index_seekable = output_file_own_regular(out);
        }
    }
    if (!state->index_file) {
        const std::string head = "unable to allocate/open WRAM dump outputs: ";
        const std::string text = head + (state->payload_buffer ? out.message : "out of memory");
        TextNames names = {};
        if (state->payload_buffer) text_names_take(&names, &out.message_names, head.size());
        wram_dump_error_text(error, capacity, text.c_str(), &names, error_names);
        wram_dump_close(state, nullptr, 0);
        return -1;
    }
    nlohmann::ordered_json manifest;
    manifest["schema"] = kSchema;
    manifest["type"] = "manifest";
    manifest["first_frame"] = state->first_frame;
    manifest["last_frame"] = state->last_frame;
    manifest["payload_size"] = state->payload_size;
    nlohmann::ordered_json ranges = nlohmann::ordered_json::array();
    for (uint64_t i = 0; i < state->range_count; ++i)
        ranges.push_back({hex5(state->ranges[i][0]), hex5(state->ranges[i][1])});
    manifest["ranges"] = ranges;
    if (!write_line(state, manifest)) {
        write_error_text(error, capacity, "unable to write WRAM dump index", state->index_path, errno, error_names);
        wram_dump_close(state, nullptr, 0);
        return -1;
    }
    return 1;
}

bool wram_dump_frame(WramDumpState* state, uint32_t relative_frame, int64_t emulator_frame, const uint8_t* wram,
                     char* error, size_t capacity, TextNames* error_names) {
    if (!state->payload_file || relative_frame < state->first_frame || relative_frame > state->last_frame)
        return true;
    uint8_t* out = state->payload_buffer;
    for (uint64_t i = 0; i < state->range_count; ++i) {
        size_t length = state->ranges[i][1] - state->ranges[i][0] + 1;
        std::memcpy(out, wram + state->ranges[i][0], length);
        out += length;
    }
    uint8_t digest[32];
    sha256(state->payload_buffer, state->payload_size, digest);
    // The record goes at its own offset whatever an earlier failed write
    // left behind.
    FILE* f = state->payload_file;
    errno = 0;
    if ((state->payload_seekable && fseeko(f, static_cast<off_t>(state->next_payload_offset), SEEK_SET) != 0) ||
        std::fwrite(state->payload_buffer, 1, state->payload_size, f) != state->payload_size ||
        std::fflush(f) != 0) {
        const int e = errno;
        std::clearerr(f);
        write_error_text(error, capacity, "unable to write WRAM dump payload", state->payload_path, e, error_names);
        return false;
    }
    char hex[65];
    sha256_hex(digest, hex);
    nlohmann::ordered_json record;
    record["schema"] = kSchema;
    record["type"] = "frame";
    record["relative_frame"] = relative_frame;
    record["emulator_frame"] = emulator_frame;
    record["offset"] = state->next_payload_offset;
    record["length"] = state->payload_size;
    record["sha256"] = hex;
    if (!write_line(state, record)) {
        write_error_text(error, capacity, "unable to write WRAM dump index", state->index_path, errno, error_names);
        return false;
    }
    state->next_payload_offset += state->payload_size;
    return true;
}

bool wram_dump_close(WramDumpState* state, char* error, size_t capacity) {
    bool good = true;
    // Bytes past the last complete record or line are what a failed write
    // left behind: cut them off.
    if (state->payload_file) {
        if (std::fflush(state->payload_file) != 0 ||
            !cut_file(state->payload_file, state->payload_seekable, state->next_payload_offset))
            good = false;
        if (std::fclose(state->payload_file) != 0) good = false;
    }
    if (state->index_file) {
        if (std::fflush(state->index_file) != 0 ||
            !cut_file(state->index_file, state->index_seekable, state->next_index_offset))
            good = false;
        if (std::fclose(state->index_file) != 0) good = false;
    }
    state->payload_file = nullptr;
    state->index_file = nullptr;
    std::free(state->payload_buffer);
    state->payload_buffer = nullptr;
    if (!good) wram_dump_error_text(error, capacity, "unable to close WRAM dump outputs", nullptr);
    return good;
}
