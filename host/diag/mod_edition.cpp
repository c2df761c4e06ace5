#include "mod_edition.h"

#include "util/file_sync.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "util/env.h"
#include "util/path_text.h"
#include "util/runtime_util.h"
#include "frame_invariants.h"
#include "rom_identity.h"
#include "ws_trace.h"

extern char** environ;

namespace {

constexpr size_t kStandardImageBytes = 0x400000;
constexpr int kMaxArgs = 64;

struct ModState {
    std::string key_file;
    char rom[4096];
    std::string self_path;
    bool refusal_reported; // the key file's refusal was written to the log
    bool off_this_run;     // the start-up check switched the edition off for this run
    bool check_said;       // the start-up check's message was given
};

ModState g_mod;

void message_text(char* message, size_t capacity, const char* text) {
    if (message && capacity) std::snprintf(message, capacity, "%s", text);
}

} // namespace

std::vector<std::string> mod_key_lines_parse(const char* text, size_t length) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < length) {
        size_t end = start;
        while (end < length && text[end] != '\n') ++end;
        size_t cut = start;
        // A line ends at its first carriage return or zero byte.
        while (cut < end && text[cut] != '\r' && text[cut] != '\0') ++cut;
        if (cut > start) lines.emplace_back(text + start, cut - start);
        start = end + 1;
    }
    return lines;
}

namespace {

// The key file's lines, name=value. A missing file has none; so has one
// that is not a regular file of at most kModKeyFileMaxBytes (a named pipe
// or a device there cannot stall the start), which *refused reports
// (why: what was found, error_number: the system's reason for a file that
// does not open).
std::vector<std::string> read_key_lines(bool* refused = nullptr, FileOpenStatus* why = nullptr,
                                        int* error_number = nullptr) {
    if (refused) *refused = false;
    if (error_number) *error_number = 0;
    if (g_mod.key_file.empty()) return {};
    uint64_t size = 0;
    FileOpenStatus status;
    FILE* f = fopen_regular_file(g_mod.key_file.c_str(), kModKeyFileMaxBytes, &size, &status);
    const int reason = f ? 0 : errno;
    if (why) *why = status;
    if (error_number) *error_number = status == FileOpenStatus::kError ? reason : 0;
    if (!f) {
        if (refused) *refused = status != FileOpenStatus::kMissing;
        // Once per key file: the defaults apply because of it, not by chance.
        if (status != FileOpenStatus::kMissing && !g_mod.refusal_reported) {
            g_mod.refusal_reported = true;
            if (status == FileOpenStatus::kTooLarge)
                std::fprintf(stderr, "[mod] %s is too large (over %zu bytes); it is ignored and the defaults apply\n",
                             g_mod.key_file.c_str(), kModKeyFileMaxBytes);
            else
                std::fprintf(stderr, "[mod] %s %s; it is ignored and the defaults apply\n", g_mod.key_file.c_str(),
                             file_open_status_text(status, reason).c_str());
        }
        return {};
    }
    std::string text(static_cast<size_t>(size), '\0');
    const bool ok = std::fread(text.data(), 1, text.size(), f) == text.size() && !std::ferror(f);
    std::fclose(f);
    if (!ok) {
        if (refused) *refused = true;
        return {};
    }
    return mod_key_lines_parse(text.data(), text.size());
}

// Replaces (or with no value removes) one name; the file is written to a
// temporary name and renamed over the old one. Nothing is shown; the
// result says whether the file now holds the change, and why (capacity
// bytes, optional) receives the reason when it does not. A key file that is
// there but could not be read is left alone.
bool write_key(const char* name, const std::string* value, char* why = nullptr, size_t capacity = 0,
               TextNames* why_names = nullptr) {
    if (why_names) why_names->count = 0;
    if (g_mod.key_file.empty()) {
        message_text(why, capacity, "no key file is named for the edition switch");
        return false;
    }
    bool refused = false;
    FileOpenStatus status = FileOpenStatus::kOk;
    int reason = 0;
    std::vector<std::string> lines = read_key_lines(&refused, &status, &reason);
    if (refused) {
        if (why && capacity)
            std::snprintf(why, capacity, "%s %s", g_mod.key_file.c_str(),
                          file_open_status_text(status, reason).c_str());
        text_names_add(why_names, 0, g_mod.key_file.size(), 0, true);
        return false;
    }
    std::string prefix = std::string(name) + "=";
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (line.compare(0, prefix.size(), prefix) != 0) kept.push_back(line);
    if (value) kept.push_back(prefix + *value);
    std::string text;
    for (const std::string& line : kept) text += line + "\n";
    // A file the reader would refuse is not written.
    if (text.size() > kModKeyFileMaxBytes) {
        if (why && capacity)
            std::snprintf(why, capacity, "%s would grow past %zu bytes", g_mod.key_file.c_str(), kModKeyFileMaxBytes);
        text_names_add(why_names, 0, g_mod.key_file.size(), 0, true);
        return false;
    }
    // A failure names the key file, not the temporary file written first.
    FileWriter w;
    if (file_writer_write_whole(&w, g_mod.key_file.c_str(), text.data(), text.size())) return true;
    file_writer_failure_words(&w, g_mod.key_file.c_str(), why, capacity, why_names);
    return false;
}

std::string self_path() {
    if (!g_mod.self_path.empty()) return g_mod.self_path;
    return program_file_path();
}

} // namespace

void mod_registry_set_file(const char* path) {
    g_mod.key_file = path ? path : "";
    g_mod.refusal_reported = false;
    g_mod.off_this_run = false;
    g_mod.check_said = false;
}
void mod_set_self_path(const char* path) { g_mod.self_path = path ? path : ""; }

uint32_t mod_registry_get_dword(const char* name, uint32_t fallback) {
    std::string prefix = std::string(name) + "=";
    for (const std::string& line : read_key_lines()) {
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        const char* text = line.c_str() + prefix.size();
        // Only a plain decimal number up to 32 bits is a dword value.
        if (!*text || std::strlen(text) > 10) return fallback;
        uint64_t v = 0;
        for (const char* p = text; *p; ++p) {
            if (*p < '0' || *p > '9') return fallback;
            v = v * 10 + static_cast<uint64_t>(*p - '0');
        }
        return v > 0xFFFFFFFFu ? fallback : static_cast<uint32_t>(v);
    }
    return fallback;
}

bool mod_registry_set_dword(const char* name, uint32_t value) {
    std::string text = std::to_string(value);
    return write_key(name, &text);
}

bool mod_registry_set_text(const char* name, const char* text) {
    if (!text) return write_key(name, nullptr);
    // One line per value: a line break would start another name. A text
    // past 4,096 bytes is refused whole: cut, a path would name another file.
    const std::string value(text);
    if (value.size() > 4096 || value.find_first_of("\r\n") != std::string::npos) return false;
    return write_key(name, &value);
}

bool mod_enabled_in_registry() { return mod_registry_get_dword("Wren", 0) != 0; }

bool mod_set_registry(bool on, char* why, size_t capacity, TextNames* why_names) {
    message_text(why, capacity, "");
    const std::string value = on ? "1" : "0";
    const bool written = write_key("Wren", &value, why, capacity, why_names);
    // The first reason is the one given.
    char later[8] = "";
    return write_key("WrenRom", nullptr, written ? why : later, written ? capacity : sizeof later) && written;
}

bool mod_enabled_this_run() { return !g_mod.off_this_run && mod_enabled_in_registry(); }

bool mod_is_mod_build() { return false; }

bool mod_remember_rom_path(const char* path) { return name_copy_whole(g_mod.rom, sizeof g_mod.rom, path); }

const char* mod_remembered_rom_path() { return g_mod.rom; }

void build_quoted_args(char* out, size_t capacity, int argc, const char* const* argv, const char* rom) {
    if (!out || capacity == 0) return;
    out[0] = '\0';
    if (!rom && argc >= 2) rom = argv[1];
    size_t used = 0;
    auto append = [&](const char* piece) -> bool {
        size_t room = capacity - 1 - used;
        size_t n = std::strlen(piece);
        size_t take = n < room ? n : room;
        std::memcpy(out + used, piece, take);
        used += take;
        out[used] = '\0';
        return take == n;
    };
    if (rom && !append(("\"" + std::string(rom) + "\"").c_str())) return;
    for (int i = 2; i < argc && capacity - used > 3; ++i)
        if (!append((" \"" + std::string(argv[i]) + "\"").c_str())) return;
}

int build_arg_vector(const char** out, int out_capacity, int argc, const char* const* argv, const char* rom) {
    int n = 0;
    if (!rom && argc >= 2) rom = argv[1];
    if (rom && n < out_capacity) out[n++] = rom;
    for (int i = 2; i < argc && n < out_capacity; ++i) out[n++] = argv[i];
    return n;
}

namespace {

// Path of the named executable in this executable's folder, empty when the
// name is not a plain file name or no such executable file exists.
std::string sibling_path(const char* name) {
    if (!name || !name[0] || std::strchr(name, '/')) return "";
    std::string self = self_path();
    size_t slash = self.rfind('/');
    if (slash == std::string::npos) return "";
    std::string app = self.substr(0, slash + 1) + name;
    struct stat st {};
    if (::stat(app.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || access(app.c_str(), X_OK) != 0) return "";
    return app;
}

} // namespace

bool mod_sibling_present(const char* name) { return !sibling_path(name).empty(); }

pid_t launch_sibling_exe(const char* name, const char* const* args, char* const* env) {
    const std::string app = sibling_path(name);
    if (app.empty()) return 0;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(app.c_str()));
    for (const char* const* a = args; a && *a; ++a) argv.push_back(const_cast<char*>(*a));
    argv.push_back(nullptr);
    char* const* envp = env ? env : environ;
    // A session of its own: in this copy's process group (the terminal's
    // foreground job) a Ctrl+C or a hang-up while this copy ends would end
    // it too, and in a process group of its own it would be stopped by a
    // write to a terminal set to "tostop" and hung up when this copy's end
    // orphans the group. Until the new process has left the group, what is
    // sent to the group reaches it as well; every signal is blocked from
    // before it is made until it has left, and those that came meanwhile
    // are dropped (set ignored for a moment), as they were meant for this
    // copy's job. It then starts with no signal blocked, whatever this copy
    // blocks as it starts it; an ignored signal stays ignored, a caught one
    // is back at its default action. The program's own failure to start
    // comes back through a pipe closed by the start itself.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return 0;
    sigset_t all, had;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &had);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only calls that are safe in the child of a process with threads.
        ::close(report[0]);
        int failure = ::setsid() < 0 ? errno : 0;
        if (failure == 0) {
            sigset_t pending;
            sigemptyset(&pending);
            sigpending(&pending);
            for (int sig = 1; sig < NSIG; ++sig) {
                if (sig == SIGKILL || sig == SIGSTOP) continue;
                struct sigaction now {};
                if (sigaction(sig, nullptr, &now) != 0) continue;
                const bool ignored = !(now.sa_flags & SA_SIGINFO) && now.sa_handler == SIG_IGN;
                struct sigaction set {};
                sigemptyset(&set.sa_mask);
                if (sigismember(&pending, sig) == 1 && !ignored) {
                    set.sa_handler = SIG_IGN;
                    sigaction(sig, &set, nullptr);
                }
                if (!ignored && ((now.sa_flags & SA_SIGINFO) || now.sa_handler != SIG_DFL ||
                                 sigismember(&pending, sig) == 1)) {
                    set.sa_handler = SIG_DFL;
                    sigaction(sig, &set, nullptr);
                }
            }
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            ::execve(app.c_str(), argv.data(), envp);
            failure = errno;
        }
        const ssize_t written = ::write(report[1], &failure, sizeof failure);
        (void)written;
        ::_exit(127);
    }
    const int fork_error = errno;
    pthread_sigmask(SIG_SETMASK, &had, nullptr);
    ::close(report[1]);
    if (pid < 0) {
        ::close(report[0]);
        errno = fork_error;
        return 0;
    }
    int failure = 0;
    ssize_t got;
    do {
        got = ::read(report[0], &failure, sizeof failure);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got == static_cast<ssize_t>(sizeof failure)) {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        errno = failure;
        return 0;
    }
    return pid;
}

bool invariant_monitor_opens_nothing(const char* value) { return invariant_monitor_mode(value) != 2; }

bool ws_trace_opens_nothing(const char* value) { return ws_trace_path(value) == nullptr; }

std::vector<std::string> next_copy_environment(char* const* env, const char* wren,
                                               std::vector<std::pair<std::string, std::string>>* left) {
    constexpr size_t kCount = std::size(kRunOutputVariables);
    // The entry's name: the text before its first '='.
    auto name_is = [](const char* entry, const char* name) {
        const size_t n = std::strlen(name);
        return std::strncmp(entry, name, n) == 0 && entry[n] == '=';
    };
    auto index_of = [](const char* name) {
        for (size_t i = 0; i < kCount; ++i)
            if (std::strcmp(kRunOutputVariables[i].name, name) == 0) return i;
        return kCount;
    };
    // Each variable's value: its first entry, the one getenv finds.
    const char* values[kCount] = {};
    for (char* const* e = env; e && *e; ++e)
        for (size_t i = 0; i < kCount; ++i)
            if (!values[i] && name_is(*e, kRunOutputVariables[i].name))
                values[i] = *e + std::strlen(kRunOutputVariables[i].name) + 1;
    auto names_output = [&](size_t i) {
        const RunOutputVariable& v = kRunOutputVariables[i];
        const char* value = values[i];
        if (!value) return false;
        return v.opens_nothing ? !v.opens_nothing(value) : value[0] != '\0';
    };
    // Left out: a variable that named an output, or goes with one that did.
    bool out_named[kCount] = {};
    for (size_t i = 0; i < kCount; ++i) {
        const RunOutputVariable& v = kRunOutputVariables[i];
        const size_t decider = v.goes_with ? index_of(v.goes_with) : i;
        out_named[i] = values[i] && decider < kCount && names_output(decider);
    }
    std::vector<std::string> out;
    for (char* const* e = env; e && *e; ++e) {
        const char* entry = *e;
        if (wren && name_is(entry, "QVR1_WREN")) continue;
        bool dropped = false;
        for (size_t i = 0; i < kCount && !dropped; ++i)
            dropped = out_named[i] && name_is(entry, kRunOutputVariables[i].name);
        if (!dropped) out.emplace_back(entry);
    }
    if (wren) out.push_back(std::string("QVR1_WREN=") + wren);
    if (left) {
        left->clear();
        for (size_t i = 0; i < kCount; ++i)
            if (out_named[i] && values[i][0]) left->emplace_back(kRunOutputVariables[i].name, values[i]);
    }
    return out;
}

int wren_mod_relaunch_check(int argc, const char* const* argv, const char* sibling, char* message,
                            size_t capacity) {
    message_text(message, capacity, "");
    if (argc > 1 && argv && argv[1]) mod_remember_rom_path(argv[1]);
    if (mod_is_mod_build()) return 0;
    const char* force = env_value("QVR1_WREN");
    if (force && force[0] == '0') return 0;
    if (!mod_enabled_in_registry() && !(force && std::strcmp(force, "1") == 0)) return 0;
    const char* rom = env_value("QVR1_WREN_ROM");
    if (!rom || !rom[0]) rom = g_mod.rom;
    if (!rom[0]) return 0;
    const char* items[kMaxArgs + 1];
    int n = build_arg_vector(items, kMaxArgs, argc, argv, rom);
    items[n] = nullptr;
    if (launch_sibling_exe(sibling, items) != 0) return 1;
    // The check runs again once the image is known: this run has the edition
    // off already, and the user was told once.
    g_mod.off_this_run = true;
    if (g_mod.check_said) return 0;
    g_mod.check_said = true;
    char why[kModRefusalBytes] = "";
    TextNames why_names = {};
    if (mod_set_registry(false, why, sizeof why, &why_names)) {
        if (message && capacity)
            std::snprintf(message, capacity, "Wren Wildwood Run disabled: %s not found next to this executable",
                          sibling);
    } else if (message && capacity) {
        // Where the message has no room for the whole, the key file's name
        // is cut, not the reason.
        const std::string head = std::string("Wren Wildwood Run off for this run only: ") + sibling +
                                 " not found next to this executable, and the switch could not be kept off "
                                 "(settings not saved: ";
        TextNames names = {};
        text_names_take(&names, &why_names, head.size(), std::strlen(why));
        text_cut_places(message, capacity, (head + why + ")").c_str(), &names);
    }
    return 0;
}

bool wren_mod_toggle(bool on, const char* sibling, const char* self, const ModLaunchSteps* steps, char* message,
                     size_t capacity) {
    message_text(message, capacity, "");
    if (!g_mod.rom[0]) {
        message_text(message, capacity, "select a ROM before switching Wren");
        return false;
    }
    // The work that must be done first; when it fails nothing is switched
    // and this copy goes on.
    if (steps && steps->before_launch && !steps->before_launch(message, capacity)) return false;
    bool was_on = mod_enabled_in_registry();
    char why[kModRefusalBytes] = "";
    TextNames why_names = {};
    // Only a switch the file did not hold before can be lost. A run that
    // the start-up check put on this edition for itself alone (the key file
    // names the other one) makes no switch by staying on this edition: the
    // file just still names the other one.
    if (!mod_set_registry(on, why, sizeof why, &why_names) && was_on != on && steps && steps->not_kept) {
        const std::string head = "settings not saved: ";
        const std::string text = head + why +
                                 (!on && g_mod.off_this_run ? "; the key file still names Wren Wildwood Run"
                                                            : "; the edition switch holds for this start only");
        TextNames names = {};
        text_names_take(&names, &why_names, head.size(), std::strlen(why));
        steps->not_kept(text.c_str(), &names);
    }
    const char* exe = on ? sibling : self;
    // The new process is given the choice in its environment (this one's
    // stays as it was), and none of the outputs this run opened afresh:
    // it would empty them as it starts.
    std::vector<std::pair<std::string, std::string>> left;
    std::vector<std::string> entries = next_copy_environment(environ, on ? "1" : "0", &left);
    std::vector<char*> env;
    for (std::string& entry : entries) env.push_back(entry.data());
    env.push_back(nullptr);
    const char* items[] = {g_mod.rom, nullptr};
    if (launch_sibling_exe(exe, items, env.data()) != 0) {
        if (!left.empty()) {
            std::string names;
            for (const auto& [name, value] : left) names += (names.empty() ? "" : ", ") + name + " (" + value + ")";
            std::fprintf(stderr, "[mod] %s left to this run: the next copy writes none\n", names.c_str());
        }
        return true;
    }
    mod_set_registry(was_on);
    if (message && capacity) std::snprintf(message, capacity, "could not start %s", exe);
    return false;
}

bool ips_apply_embedded(const uint8_t* patch, size_t length, uint8_t* image, size_t image_length, char* message,
                        size_t capacity) {
    message_text(message, capacity, "");
    if (!patch || length < 8 || std::memcmp(patch, "PATCH", 5) != 0) {
        message_text(message, capacity, "malformed embedded mod patch");
        return false;
    }
    size_t pos = 5;
    for (;;) {
        size_t left = length - pos;
        if (left >= 3 && std::memcmp(patch + pos, "EOF", 3) == 0) return true;
        if (left < 5) {
            message_text(message, capacity, "unterminated embedded mod patch");
            return false;
        }
        size_t offset = (size_t{patch[pos]} << 16) | (size_t{patch[pos + 1]} << 8) | patch[pos + 2];
        size_t size = (size_t{patch[pos + 3]} << 8) | patch[pos + 4];
        if (size != 0) {
            if (size > left - 5 || offset > image_length || size > image_length - offset) {
                message_text(message, capacity, "mod patch range out of bounds");
                return false;
            }
            std::memcpy(image + offset, patch + pos + 5, size);
            pos += 5 + size;
        } else {
            if (left < 8) {
                message_text(message, capacity, "unterminated embedded mod patch");
                return false;
            }
            size_t count = (size_t{patch[pos + 5]} << 8) | patch[pos + 6];
            if (offset > image_length || count > image_length - offset) {
                message_text(message, capacity, "mod patch range out of bounds");
                return false;
            }
            std::memset(image + offset, patch[pos + 7], count);
            pos += 8;
        }
    }
}

bool mod_rom_identity_ok(const uint8_t*, size_t) {
    // The modified image's digest is not part of this program: no image can
    // be confirmed.
    return false;
}

uint8_t* mod_rom_synthesize(const char* path, size_t* out_length, char* message, size_t capacity) {
    if (out_length) *out_length = 0;
    message_text(message, capacity, "");
    if (!path || !path[0] || !out_length) {
        message_text(message, capacity, "invalid ROM path");
        return nullptr;
    }
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        // The system's reason after the words, as the verified loader gives it.
        const int reason = errno;
        if (message && capacity) std::snprintf(message, capacity, "unable to open ROM: %s", std::strerror(reason));
        return nullptr;
    }
    if (std::fseek(f, 0, SEEK_END) != 0) {
        std::fclose(f);
        message_text(message, capacity, "unable to seek ROM");
        return nullptr;
    }
    long size = std::ftell(f);
    if (size <= 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        message_text(message, capacity, "ROM is empty or unreadable");
        return nullptr;
    }
    uint8_t* file = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size)));
    if (!file) {
        std::fclose(f);
        message_text(message, capacity, "not enough memory to load ROM");
        return nullptr;
    }
    bool complete = std::fread(file, 1, static_cast<size_t>(size), f) == static_cast<size_t>(size);
    std::fclose(f);
    if (!complete) {
        std::free(file);
        message_text(message, capacity, "unable to read complete ROM");
        return nullptr;
    }
    size_t length = static_cast<size_t>(size);
    const uint8_t* start = file;
    if (length % 1024 == 512) {
        start += 512;
        length -= 512;
    }
    uint8_t* image = nullptr;
    bool patched = false;
    if (length == kModImageBytes || length == kStandardImageBytes) {
        if (length == kStandardImageBytes) {
            size_t verified_length = 0;
            uint8_t* verified = rom_load_verified(path, &verified_length, message, capacity);
            if (!verified) {
                std::free(file);
                return nullptr;
            }
            std::free(verified);
        }
        image = static_cast<uint8_t*>(std::calloc(kModImageBytes, 1));
        if (!image) {
            std::free(file);
            message_text(message, capacity, "not enough memory for mod ROM");
            return nullptr;
        }
        std::memcpy(image, start, length);
        if (length == kStandardImageBytes) {
            patched = true;
            // The embedded patch is not part of this program.
            char patch_message[96] = "";
            if (!ips_apply_embedded(nullptr, 0, image, kModImageBytes, patch_message, sizeof patch_message)) {
                std::free(file);
                std::free(image);
                if (message && capacity)
                    std::snprintf(message, capacity, "mod synthesis failed: %s",
                                  patch_message[0] ? patch_message : "unknown");
                return nullptr;
            }
        }
    } else {
        std::free(file);
        if (message && capacity)
            std::snprintf(message, capacity, "unsupported ROM size %zu (expected the clean or modded image)", length);
        return nullptr;
    }
    std::free(file);
    if (!mod_rom_identity_ok(image, kModImageBytes)) {
        std::free(image);
        message_text(message, capacity,
                     patched ? "mod synthesis produced an unexpected image" : "unsupported mod ROM identity");
        return nullptr;
    }
    *out_length = kModImageBytes;
    return image;
}
