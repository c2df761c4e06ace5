/*
 * Parses a text script into a fixed table of steps and then plays it one call at a time, giving
 * the input mask for each frame. input_script_load clears the old script, and parse_line turns
 * each line into a ScriptStep that script_append_step stores in g_script. input_script_next then
 * walks the table: input steps run for their frame count, waiting steps run until
 * script_predicate_holds or their timeout, and the others hand a name to the caller. The functions
 * share g_script without a lock, so calls must not overlap.
 */
#include "input_script.h"
#include "util/file_sync.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Predicate addresses are offsets 0..0x1FFFF into this block.
constexpr uint32_t kWramBytes = 0x20000;
// fgets returns a longer line in pieces, and each piece is parsed and counted as a line of its
// own.
constexpr size_t kLineBytes = 512; // 511 characters and the terminator
// Room for the longest form: pulse with MASK ON OFF base HEX takes 6 tokens, ADDR OP VALUE 3, and
// one use of every option 9, which makes 18.
constexpr int kMaxTokens = 20;

// Has to stay plain data, because input_script_clear resets it with memset. While index is below
// count it names the current step; frames goes back to 0 whenever index moves on.
struct ScriptState {
    ScriptStep steps[kScriptMaxSteps];
    uint64_t count;
    uint64_t index;
    int32_t frames; // frames counted in the current step
    bool active;
    bool failed;
    char error[256];
};

ScriptState g_script;

const char* const kOptionsMessage = "options: width 1|2|4, mask HEX, shift N, signed, timeout N";
const char* const kWidthMessage = "predicate value/mask/shift exceeds its WRAM width";

uint32_t width_mask(uint8_t width) {
    return width == 1 ? 0xFFu : width == 2 ? 0xFFFFu : 0xFFFFFFFFu;
}

bool is_alnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A hold step shows as "wait", since parse_line stores both under the same kind.
const char* kind_name(int32_t kind) {
    switch (kind) {
    case kScriptInput: return "input";
    case kScriptWait: return "wait";
    case kScriptPulse: return "pulse";
    case kScriptCheckpoint: return "checkpoint";
    case kScriptStateSave: return "state save";
    case kScriptStateLoad: return "state load";
    default: return "unknown";
    }
}

// Stores the number in out even when the range check then refuses it, so callers may use it only
// after true.
bool in_range(const char* token, int base, uint32_t low, uint32_t high, uint32_t* out) {
    return script_parse_number(token, out, base) && *out >= low && *out <= high;
}

// Returns false so that a parser can set the text and leave in one statement.
bool error_at(const char* message, long line) {
    input_script_set_error(message, line);
    return false;
}

// Parses one line that is not empty. False with the error text set.
bool parse_line(char* text, long line) {
    char* tokens[kMaxTokens];
    int count = 0;
    for (char* save = nullptr, *t = strtok_r(text, " \t", &save); t && count < kMaxTokens;
         t = strtok_r(nullptr, " \t", &save))
        tokens[count++] = t;
    // A blank line or one with only a comment adds no step, but the loader has counted it, so line
    // numbers in messages match the file.
    if (count == 0) return true;

    // Zeroed fields carry meaning: a plain wait keeps mask 0 and so presses nothing, and a null
    // name can be passed to free.
    ScriptStep step{};
    step.line = static_cast<int32_t>(line);
    const char* word = tokens[0];
    if (std::strcmp(word, "wait") == 0) {
        step.kind = kScriptWait;
        if (!script_parse_predicate(tokens + 1, count - 1, &step, line)) return false;
    } else if (std::strcmp(word, "hold") == 0) {
        uint32_t mask = 0;
        // Five tokens is the shortest form: hold MASK ADDR OP VALUE.
        if (count < 5 || !script_parse_number(tokens[1], &mask, 16))
            return error_at("hold needs MASK then a predicate", line);
        step.kind = kScriptWait;
        if (!script_parse_predicate(tokens + 2, count - 2, &step, line)) return false;
        step.mask = mask;
    } else if (std::strcmp(word, "pulse") == 0) {
        uint32_t mask = 0, on = 0, off = 0, base = 0;
        if (count < 7 || !script_parse_number(tokens[1], &mask, 16) || !in_range(tokens[2], 10, 1, 600, &on) ||
            !in_range(tokens[3], 10, 1, 600, &off))
            return error_at("pulse needs MASK ON OFF then a predicate", line);
        // The predicate starts at token 4, or at token 6 after "base HEX". If the word after
        // "base" is no hex number, "base" itself is read as the address and refused there.
        int first = 4;
        if (std::strcmp(tokens[4], "base") == 0 && script_parse_number(tokens[5], &base, 16))
            first = 6;
        else
            base = 0;
        step.kind = kScriptPulse;
        if (!script_parse_predicate(tokens + first, count - first, &step, line)) return false;
        // The base mask stays pressed in both phases: mask 0x80 with base 0x01 gives 0x81 while on
        // and 0x01 while off.
        step.mask = mask | base;
        step.on = on;
        step.off = off;
        step.base = base;
    } else if (std::strcmp(word, "checkpoint") == 0 || std::strcmp(word, "state_save") == 0 ||
               std::strcmp(word, "state_load") == 0) {
        if (count != 2) return error_at("directive needs exactly one argument", line);
        if (word[0] == 'c') {
            if (!safe_file_name(tokens[1]))
                return error_at("checkpoint name must be a safe 1..64 character filename", line);
            step.kind = kScriptCheckpoint;
        } else {
            // Character 6 is the first one after "state_", so it tells "save" from "load".
            step.kind = word[6] == 's' ? kScriptStateSave : kScriptStateLoad;
        }
        // The token points into the loader's line buffer, which the next line overwrites, so the
        // step needs its own copy.
        step.name = strdup(tokens[1]);
        if (!step.name) return error_at("out of memory", line);
    } else {
        uint32_t mask = 0;
        // Any word that is no directive lands here, so a misspelt one is reported as a bad mask.
        // The limit allows 24 bits.
        if (!script_parse_number(word, &mask, 16) || mask >= 0x1000000)
            return error_at("expected hex input mask or directive", line);
        int next = 1;
        // The star is optional but must stand as its own token: "80 * 5" and "80 5" both hold 0x80
        // for 5 frames.
        if (next < count && std::strcmp(tokens[next], "*") == 0) ++next;
        uint32_t repeat = 1;
        if (next < count && !in_range(tokens[next], 10, 1, 1000000, &repeat))
            return error_at("repeat count must be 1..1000000", line);
        step.kind = kScriptInput;
        step.mask = mask;
        step.repeat = repeat;
    }
    // The stored copy takes over the name pointer; only when the table is full does the name still
    // belong to this function.
    if (!script_append_step(&step, line)) {
        std::free(step.name);
        return false;
    }
    return true;
}

} // namespace

// Null counts as empty and is refused. Path separators fail at any position and a leading dot
// fails too, so neither ".." nor "a/b" passes.
bool safe_file_name(const char* name) {
    size_t n = name ? std::strlen(name) : 0;
    if (n < 1 || n > 64) return false;
    if (!is_alnum(name[0]) && name[0] != '_') return false;
    for (size_t i = 1; i < n; ++i)
        if (!is_alnum(name[i]) && name[i] != '_' && name[i] != '-' && name[i] != '.') return false;
    return true;
}

// Leaves out untouched when it returns false. The token must be digits to its very end, so "12g"
// and "-1" fail.
bool script_parse_number(const char* token, uint32_t* out, int base) {
    if (!token) return false;
    const char* p = token;
    // Characters that are no digit keep the value 99, which is above either base, so one
    // comparison refuses them as well as digits too large for the base.
    auto digit = [base](char c) -> int {
        int d = 99;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        return d < base ? d : -1;
    };
    // The prefix is skipped only when a digit follows. A bare "0x" is read from its "0" and then
    // fails at the "x".
    if (base == 16 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && digit(p[2]) >= 0) p += 2;
    if (digit(*p) < 0) return false;
    uint64_t value = 0;
    for (; *p; ++p) {
        int d = digit(*p);
        if (d < 0) return false;
        value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
        if (value > 0xFFFFFFFFu) value = 0x100000000u; // saturates; stays small enough not to overflow
    }
    *out = value > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(value);
    return true;
}

// Writes the predicate fields and the timeout into the step only after all checks have passed;
// mask, on, off and base are left to parse_line.
bool script_parse_predicate(char** tokens, int count, ScriptStep* step, long line) {
    uint32_t address = 0, value = 0;
    if (count < 3 || !script_parse_number(tokens[0], &address, 16) || address >= kWramBytes)
        return error_at("expected hex WRAM address", line);
    static const char* const kOps[] = {"==", "!=", ">", ">=", "<", "<=", "&", "!&"};
    const char* op = nullptr;
    for (const char* candidate : kOps)
        if (std::strcmp(tokens[1], candidate) == 0) op = candidate;
    if (!op) return error_at("operator must be == != > >= < <= & !&", line);
    if (!script_parse_number(tokens[2], &value, 16)) return error_at("expected hexadecimal comparison value", line);

    // Without options the test reads two bytes, unsigned and unshifted, and gives up after 3600
    // frames.
    uint32_t width = 2, shift = 0, timeout = 3600, mask = 0;
    bool has_mask = false, is_signed = false;
    for (int i = 3; i < count; ++i) {
        const char* option = tokens[i];
        if (std::strcmp(option, "signed") == 0) {
            is_signed = true;
            continue;
        }
        // Every option but "signed" takes an argument, so a last word without one is an error.
        if (i + 1 >= count) return error_at("dangling predicate option", line);
        const char* argument = tokens[++i];
        bool good = false;
        if (std::strcmp(option, "width") == 0)
            good = script_parse_number(argument, &width, 10) && (width == 1 || width == 2 || width == 4);
        else if (std::strcmp(option, "mask") == 0)
            good = has_mask = script_parse_number(argument, &mask, 16);
        else if (std::strcmp(option, "shift") == 0)
            good = in_range(argument, 10, 0, 31, &shift);
        else if (std::strcmp(option, "timeout") == 0)
            good = in_range(argument, 10, 1, 1000000, &timeout);
        if (!good) return error_at(kOptionsMessage, line);
    }
    // The default mask covers the whole width: 0xFF, 0xFFFF or 0xFFFFFFFF.
    uint32_t full = width_mask(static_cast<uint8_t>(width));
    if (!has_mask) mask = full;
    // The last byte read must lie in WRAM, so 0x1FFFF works only with width 1. The value must also
    // fit the shifted field: mask F0 with shift 4 leaves at most 0x0F, so a value of 10 (hex) is
    // refused. A signed test needs a mask bit to serve as its sign.
    if (address + width > kWramBytes || (mask & ~full) != 0 || shift >= 8 * width || (mask >> shift) < value ||
        (is_signed && mask == 0))
        return error_at(kWidthMessage, line);
    step->address = address;
    step->value = value;
    step->width = static_cast<uint8_t>(width);
    step->shift = static_cast<uint8_t>(shift);
    step->is_signed = is_signed ? 1 : 0;
    std::snprintf(step->op, sizeof step->op, "%s", op);
    step->predicate_mask = mask;
    // For the waiting kinds repeat holds the timeout, which input_script_next counts against.
    step->repeat = timeout;
    return true;
}

// Copies the struct with its name pointer, so after true the table owns the string and
// input_script_clear frees it.
bool script_append_step(const ScriptStep* step, long line) {
    if (g_script.count >= kScriptMaxSteps) return error_at("script has too many steps", line);
    g_script.steps[g_script.count++] = *step;
    return true;
}

// Puts the bytes together with the lowest address as the lowest byte: 34 12 reads as 0x1234. Bytes
// past the end of WRAM count as 0.
bool script_predicate_holds(const ScriptStep* step, const uint8_t* wram) {
    uint32_t raw = 0;
    for (uint32_t i = 0; i < step->width && step->address + i < kWramBytes; ++i)
        raw |= static_cast<uint32_t>(wram[step->address + i]) << (8 * i);
    uint32_t field = (raw & step->predicate_mask) >> step->shift;
    const char* op = step->op;
    if (std::strcmp(op, "==") == 0) return field == step->value;
    if (std::strcmp(op, "!=") == 0) return field != step->value;
    if (std::strcmp(op, "&") == 0) return (step->value & field) != 0;
    if (std::strcmp(op, "!&") == 0) return (step->value & field) == 0;
    // 64-bit signed copies hold the full unsigned 32-bit range as well as the negative values made
    // below.
    int64_t a = field, b = step->value;
    // The highest bit of the shifted mask is the sign bit, for both the field and the script's
    // value. With mask FF it is 0x80, so 0xFF becomes 255 - 256 = -1 and is less than 1. The four
    // operators handled above compare raw bits and return before this.
    if (step->is_signed) {
        uint32_t top = step->predicate_mask >> step->shift;
        uint64_t bit = 0;
        for (int k = 31; k >= 0; --k)
            if (top & (1u << k)) {
                bit = uint64_t{1} << k;
                break;
            }
        if (bit) {
            if (static_cast<uint64_t>(a) & bit) a -= static_cast<int64_t>(2 * bit);
            if (static_cast<uint64_t>(b) & bit) b -= static_cast<int64_t>(2 * bit);
        }
    }
    if (std::strcmp(op, ">") == 0) return a > b;
    if (std::strcmp(op, ">=") == 0) return a >= b;
    if (std::strcmp(op, "<") == 0) return a < b;
    return a <= b; // "<="
}

// Only stores the text; it neither stops nor fails the script.
void input_script_set_error(const char* message, long line) {
    if (line > 0)
        std::snprintf(g_script.error, sizeof g_script.error, "line %ld: %s", line, message);
    else
        std::snprintf(g_script.error, sizeof g_script.error, "%s", message);
}

// Frees the names before the memset wipes the pointers. The error text goes too, and pointers
// handed out through ScriptRequests are no longer valid.
void input_script_clear() {
    for (uint64_t i = 0; i < g_script.count; ++i) std::free(g_script.steps[i].name);
    std::memset(&g_script, 0, sizeof g_script);
}

// The old script is gone even when the new file cannot be loaded. A file without steps loads with
// true but leaves the runner inactive.
bool input_script_load(const char* path, char* error, size_t capacity) {
    input_script_clear();
    bool good = true;
    FileOpenStatus status = FileOpenStatus::kMissing;
    FILE* file = path && path[0] ? fopen_regular_file(path, kScriptMaxFileBytes, nullptr, &status) : nullptr;
    if (!file) {
        const int reason = errno;
        if (status == FileOpenStatus::kMissing || status == FileOpenStatus::kError) {
            // The system's reason after the words (an empty path has none).
            char text[160] = "unable to open script";
            if (path && path[0])
                std::snprintf(text, sizeof text, "unable to open script: %s", std::strerror(reason));
            input_script_set_error(text, 0);
        } else if (status == FileOpenStatus::kTooLarge) {
            char text[96];
            std::snprintf(text, sizeof text, "script is larger than %llu MiB",
                          static_cast<unsigned long long>(kScriptMaxFileBytes >> 20));
            input_script_set_error(text, 0);
        } else {
            char text[96];
            std::snprintf(text, sizeof text, "script path %s, not a file", file_open_status_text(status, reason).c_str());
            input_script_set_error(text, 0);
        }
        good = false;
    } else {
        char buffer[kLineBytes];
        long line = 0;
        while (good && std::fgets(buffer, sizeof buffer, file)) {
            ++line;
            // The line end is cut here because parse_line splits at spaces and tabs only.
            buffer[std::strcspn(buffer, "#;\r\n")] = '\0';
            if (!parse_line(buffer, line)) good = false;
        }
        if (std::ferror(file)) {
            input_script_set_error("unable to read script", 0);
            good = false;
        }
        std::fclose(file);
    }
    // The steps parsed before the error must go, but input_script_clear also wipes the error text.
    // It is therefore kept aside and put back, so that input_script_error still works after a
    // failed load.
    if (!good) {
        if (error && capacity) std::snprintf(error, capacity, "%s", g_script.error);
        char kept[sizeof g_script.error];
        std::memcpy(kept, g_script.error, sizeof kept);
        input_script_clear();
        std::memcpy(g_script.error, kept, sizeof kept);
        return false;
    }
    g_script.active = g_script.count > 0;
    return true;
}

// Each call stands for one frame and returns at most one step's mask, though it may pass several
// waits whose conditions already hold. The names in the requests point into the step table and
// stay valid until the script is cleared or replaced.
uint32_t input_script_next(const uint8_t* wram, ScriptRequests* requests, bool* failed) {
    if (requests) *requests = ScriptRequests{};
    if (failed) *failed = false;
    // After a timeout each later call stops here and returns 0 with the failed flag false, so the
    // flag is raised only in the call that times out.
    if (!g_script.active || g_script.failed) return 0;
    while (g_script.index < g_script.count) {
        ScriptStep* step = &g_script.steps[g_script.index];
        switch (step->kind) {
        case kScriptCheckpoint:
        case kScriptStateSave:
        case kScriptStateLoad:
            if (requests) {
                if (step->kind == kScriptCheckpoint) requests->checkpoint = step->name;
                else if (step->kind == kScriptStateSave) requests->state_save = step->name;
                else requests->state_load = step->name;
            }
            // The index moves on before the return, so a request is made exactly once. That call
            // gives mask 0 and leaves requests->input false.
            ++g_script.index;
            g_script.frames = 0;
            return 0;
        case kScriptInput:
            if (requests) requests->input = true;
            // With a repeat of 3 the mask is returned by three calls, and the third already moves
            // to the next step.
            if (static_cast<uint32_t>(++g_script.frames) >= step->repeat) {
                ++g_script.index;
                g_script.frames = 0;
            }
            return step->mask;
        default: break;
        }
        // Tested before the timeout, so a condition met at the last moment still counts. The loop
        // then goes on to the next step in the same call, and a wait that already holds costs no
        // frame.
        if (script_predicate_holds(step, wram)) {
            ++g_script.index;
            g_script.frames = 0;
            continue;
        }
        // With a timeout of 3, three calls return a mask and the fourth tests the condition once
        // more before it fails.
        if (static_cast<uint32_t>(g_script.frames) < step->repeat) {
            uint32_t n = static_cast<uint32_t>(++g_script.frames);
            if (requests) requests->input = true;
            // n counts from 1. With on 2 and off 3, frames 1 and 2 return the pulse mask, frames 3
            // to 5 the base, and frame 6 starts the next pulse.
            if (step->kind == kScriptPulse && (n - 1) % (step->on + step->off) >= step->on) return step->base;
            return step->mask;
        }
        char message[128];
        std::snprintf(message, sizeof message, "wait timed out: [%05X]&%08X >> %u %s %08X after %ld frames",
                      step->address, step->predicate_mask, static_cast<unsigned>(step->shift), step->op,
                      step->value, static_cast<long>(step->repeat));
        // The index stays on this step, so input_script_done remains false until the script is
        // cleared or replaced.
        g_script.failed = true;
        input_script_set_error(message, step->line);
        if (failed) *failed = true;
        return 0;
    }
    return 0;
}

// A final input step counts as done from the call that returns its last mask, so this can turn
// true before that frame has run.
bool input_script_done() { return !g_script.active || (!g_script.failed && g_script.index >= g_script.count); }

// Points into the shared state: empty when no error is stored, and changed by the next load, clear
// or error.
const char* input_script_error() { return g_script.error; }

// Stays true after the last step and after a timeout; only a clear or a new load changes it.
bool input_script_active() { return g_script.active; }

void input_script_status(char* buffer, size_t capacity) {
    if (!buffer || capacity == 0) return;
    // Failure comes first, because a failed script still has a current step and would otherwise
    // show as running.
    if (g_script.failed) {
        std::snprintf(buffer, capacity, "FAILED: %s", g_script.error);
        return;
    }
    // Also covers an empty runner, which reads "complete (0 steps)".
    if (g_script.index >= g_script.count) {
        std::snprintf(buffer, capacity, "complete (%zu steps)", static_cast<size_t>(g_script.count));
        return;
    }
    // The index is below count here, so there is a step to show; it is numbered from 1. The pair
    // in brackets is frames used and the limit, which for waiting kinds is the timeout.
    const ScriptStep* step = &g_script.steps[g_script.index];
    size_t number = static_cast<size_t>(g_script.index) + 1, total = static_cast<size_t>(g_script.count);
    const char* kind = kind_name(step->kind);
    if (step->kind == kScriptWait || step->kind == kScriptPulse)
        std::snprintf(buffer, capacity, "step %zu/%zu %s [%05X] %s %X (%ld/%ld)", number, total, kind,
                      step->address, step->op, step->value, static_cast<long>(g_script.frames),
                      static_cast<long>(step->repeat));
    else if (step->kind == kScriptInput)
        std::snprintf(buffer, capacity, "step %zu/%zu %s %03X (%ld/%ld)", number, total, kind, step->mask,
                      static_cast<long>(g_script.frames), static_cast<long>(step->repeat));
    else
        std::snprintf(buffer, capacity, "step %zu/%zu %s %s", number, total, kind, step->name ? step->name : "");
}
