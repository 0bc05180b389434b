/*
 * Splits paths and answers a part's full path and its command-line name. The two logged queries
 * wrap part_file_path and command_line_name, which hold the rules. Paths set through
 * set_part_file_spec live in one map keyed by tag, and the reset hook empties it.
 */
#include "forma/FileSpec.hxx"

#include <cstring>
#include <map>

#include "forma/PartFiles.hxx"
#include "standin/Standin.hxx"
#include "vellum/Part.hxx"

namespace {

std::map<Velkor::OM::tag_t, std::string>& partFileSpecs()
{
    static std::map<Velkor::OM::tag_t, std::string> specs;
    return specs;
}

const bool fileSpecResetHook = [] {
    standin::on_reset([] { partFileSpecs().clear(); });
    return true;
}();

} // namespace

namespace {
const standin::FailingCalls fileSpecFailingCalls{"CFI_split_filespec"};
} // namespace

int CFI_split_filespec(const char* path, char* directory, char* name)
{
    // A nonzero scripted result returns before either buffer is written.
    if (const int refused = standin::scripted_failure("CFI_split_filespec", standin::args(path)))
        return refused;
    int result = 1;
    // The whole path fits in 255 characters plus the terminator, so each half fits its buffer too;
    // a longer or null path leaves both buffers alone.
    if (path && std::strlen(path) < PART_file_name_size) {
        const std::string text = path;
        // "/p/a.prt" splits into "/p" and "a.prt"; "a.prt" alone gives "" and "a.prt".
        const std::size_t slash = text.rfind('/');
        const std::string head = slash == std::string::npos ? "" : text.substr(0, slash);
        const std::string tail = slash == std::string::npos ? text : text.substr(slash + 1);
        std::memcpy(directory, head.c_str(), head.size() + 1);
        std::memcpy(name, tail.c_str(), tail.size() + 1);
        result = 0;
    }
    standin::record("CFI_split_filespec", standin::args(path), std::to_string(result));
    return result;
}

std::string PART_get_part_file_spec(Velkor::OM::tag_t part)
{
    const std::string path = forma::part_file_path(part);
    standin::record("PART_get_part_file_spec", standin::args(part), standin::arg_text(path));
    return path;
}

std::string VQMGR_cam_convert_name_to_cli(const char* fileName)
{
    const std::string cli = forma::command_line_name(fileName ? fileName : "");
    standin::record("VQMGR_cam_convert_name_to_cli", standin::args(fileName), standin::arg_text(cli));
    return cli;
}

namespace forma {

void set_part_file_spec(Velkor::OM::tag_t part, const std::string& path) { partFileSpecs()[part] = path; }

std::string part_file_path(Velkor::OM::tag_t part)
{
    const auto known = partFileSpecs().find(part);
    // A path set for the tag wins over the file name registered for it, even when the set path is
    // empty.
    std::string path = known != partFileSpecs().end() ? known->second : PART_ask_part_file_name(part);
    // An empty result becomes "work.prt" for the work part alone; tag 0 keeps the empty path.
    if (path.empty() && part != 0 && part == CONTEXT_ask_work_part())
        path = "work.prt";
    return path;
}

std::string command_line_name(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return "@DB/" + (slash == std::string::npos ? path : path.substr(slash + 1));
}

} // namespace forma
