#include "env.h"

#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

struct Entry {
    bool present;
    const std::string* value; // interned, stable until the cache is reset
};

// Names are looked up as views, so a cached read allocates nothing.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Process-wide state of the cache. Values are interned in a deque so the
// pointers handed out by env_value stay valid when later values are added.
struct EnvCache {
    std::mutex lock;
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> entries;
    std::deque<std::string> values;
};

EnvCache& cache() {
    static EnvCache* c = new EnvCache(); // never destroyed: reads may happen at exit
    return *c;
}

// Looks the variable up once and returns its cached entry. Caller holds the lock.
const Entry& lookup_locked(EnvCache& c, const char* name) {
    auto it = c.entries.find(std::string_view(name));
    if (it != c.entries.end()) return it->second;
    Entry e{false, nullptr};
    if (const char* v = std::getenv(name)) {
        c.values.emplace_back(v);
        e = Entry{true, &c.values.back()};
    }
    return c.entries.emplace(name, e).first->second;
}

} // namespace

const char* env_value(const char* name) {
    EnvCache& c = cache();
    std::lock_guard<std::mutex> g(c.lock);
    const Entry& e = lookup_locked(c, name);
    return e.present ? e.value->c_str() : nullptr;
}

bool env_present(const char* name) { return env_value(name) != nullptr; }

bool env_flag(const char* name) {
    const char* v = env_value(name);
    return v && v[0] != '\0' && v[0] != '0';
}

bool env_is_one(const char* name) {
    const char* v = env_value(name);
    return v && v[0] == '1' && v[1] == '\0';
}

bool env_flag_default_on(const char* name) {
    const char* v = env_value(name);
    if (!v || v[0] == '\0') return true;
    return v[0] != '0';
}

int64_t env_int(const char* name, int64_t dflt) {
    const char* v = env_value(name);
    if (!v || v[0] == '\0') return dflt;
    return (int64_t)std::strtoll(v, nullptr, 0);
}

void env_set(const char* name, const char* value) {
    EnvCache& c = cache();
    std::lock_guard<std::mutex> g(c.lock);
    if (value) {
        setenv(name, value, 1);
        c.values.emplace_back(value);
        c.entries[name] = Entry{true, &c.values.back()};
    } else {
        unsetenv(name);
        c.entries[name] = Entry{false, nullptr};
    }
}

void env_set_own(const char* name, const char* value) {
    EnvCache& c = cache();
    std::lock_guard<std::mutex> g(c.lock);
    if (value) {
        c.values.emplace_back(value);
        c.entries[name] = Entry{true, &c.values.back()};
    } else {
        c.entries[name] = Entry{false, nullptr};
    }
}

void env_cache_reset() {
    EnvCache& c = cache();
    std::lock_guard<std::mutex> g(c.lock);
    c.entries.clear();
    c.values.clear();
}
