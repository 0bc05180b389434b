/*
 * Keeps an in-memory table of paths that answers the file calls without touching a disk. The
 * kernos functions seed it, the CFI_ functions query and change it, and all share one state that a
 * reset empties, so files and scripted errors must be added after the reset.
 */
#include "kernos/SessionFiles.hxx"

#include <map>

#include "standin/Standin.hxx"

namespace {

struct SessionFilesState {
    std::map<std::string, bool> files; // path: writable
    std::map<std::string, int> deleteErrors;
};

SessionFilesState& sessionFiles()
{
    // Built on first use, so it is ready whichever static initialiser calls first.
    static SessionFilesState current;
    return current;
}

const int sessionFilesResetHook = [] {
    standin::on_reset([] { sessionFiles() = SessionFilesState{}; });
    return 0;
}();

} // namespace

bool CFI_file_exists(const char* path)
{
    const bool exists = path && sessionFiles().files.count(path);
    standin::record("CFI_file_exists", standin::args(path), standin::args(exists));
    return exists;
}

bool CFI_file_writable(const char* path)
{
    // A path not in the table counts as writable; null is looked up as "".
    auto found = sessionFiles().files.find(path ? path : "");
    const bool writable = found == sessionFiles().files.end() || found->second;
    standin::record("CFI_file_writable", standin::args(path), standin::args(writable));
    return writable;
}

namespace {
const standin::FailingCalls sessionFileFailingCalls{"CFI_delete_file"};
} // namespace

int CFI_delete_file(const char* path)
{
    if (const int refused = standin::scripted_failure("CFI_delete_file", standin::args(path)))
        return refused;
    const std::string name = path ? path : "";
    auto error = sessionFiles().deleteErrors.find(name);
    // A nonzero scripted code wins and leaves the file in place, on every call until changed or
    // reset. Otherwise a missing file gives 1.
    int code = error != sessionFiles().deleteErrors.end() ? error->second : 0;
    if (code == 0 && !sessionFiles().files.erase(name))
        code = 1;
    standin::record("CFI_delete_file", standin::args(path), standin::args(code));
    return code;
}

int CFI_rename_file(const char* from, const char* to)
{
    auto found = sessionFiles().files.find(from ? from : "");
    int code = 1;
    if (found != sessionFiles().files.end() && to) {
        // Copied first because the erase invalidates `found`. Erasing before inserting also lets a
        // rename onto itself keep its entry.
        const bool writable = found->second;
        sessionFiles().files.erase(found);
        sessionFiles().files[to] = writable;
        code = 0;
    }
    standin::record("CFI_rename_file", standin::args(from, to), standin::args(code));
    return code;
}

namespace kernos {

void add_file(const std::string& path, bool writable) { sessionFiles().files[path] = writable; }

void script_delete_error(const std::string& path, int code) { sessionFiles().deleteErrors[path] = code; }

} // namespace kernos
