// Commits the fault its argument names, compiled with the test build's
// sanitizer flags, so that a change to those flags that stops a kind of
// fault from being caught fails a test instead of passing every other one.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

namespace {

struct ProbeBase {
    virtual ~ProbeBase() = default;
    int base = 0;
};
struct ProbeDerived : ProbeBase {
    int derived = 0;
};
struct ProbeOther : ProbeBase {
    long other = 0;
};

int probeGlobal[4];
int* volatile probeHeld = nullptr;

// The index comes from outside, so that no check is decided at compile time.
volatile int outside = 4;

int commit(std::string_view fault)
{
    const int i = outside;
    if (fault == "heap-buffer-overflow") {
        int* heap = new int[4];
        const int value = heap[i];
        delete[] heap;
        return value;
    }
    if (fault == "stack-buffer-overflow") {
        int local[4] = {0, 1, 2, 3};
        const int* p = local;
        return p[i];
    }
    if (fault == "global-buffer-overflow") {
        const int* p = probeGlobal;
        return p[i];
    }
    if (fault == "heap-use-after-free") {
        int* heap = new int[4]();
        delete[] heap;
        return heap[i - 4];
    }
    if (fault == "stack-use-after-scope") {
        const int* p = nullptr;
        {
            int scoped = 3;
            p = &scoped;
        }
        return *p;
    }
    if (fault == "memcpy-overflow") {
        char from[8] = "1234567";
        char* to = static_cast<char*>(std::malloc(4));
        std::memcpy(to, from, static_cast<std::size_t>(i + 1));
        const int value = to[0];
        std::free(to);
        return value;
    }
    if (fault == "signed-overflow") {
        int big = std::numeric_limits<int>::max() - 3;
        big += i;
        return big;
    }
    if (fault == "bounds") {
        int local[4] = {0, 1, 2, 3};
        return local[i];
    }
    if (fault == "vptr") {
        ProbeOther other;
        ProbeBase* base = &other;
        return static_cast<ProbeDerived*>(base)->derived;
    }
    if (fault == "pointer-overflow") {
        const char* p = reinterpret_cast<const char*>(std::numeric_limits<std::uintptr_t>::max() - 1);
        p += i;
        return p != nullptr;
    }
    if (fault == "float-cast-overflow") {
        volatile double huge = 1e30 * i;
        return static_cast<int>(huge);
    }
    if (fault == "leak") {
        // The only pointer to the block is overwritten before exit.
        probeHeld = new int[4]();
        probeHeld = nullptr;
        return 0;
    }
    std::fprintf(stderr, "sanitizer probe: no fault named \"%.*s\"\n", static_cast<int>(fault.size()), fault.data());
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessaro_sanitizer_probe FAULT\n");
        return 2;
    }
    return commit(argv[1]);
}
