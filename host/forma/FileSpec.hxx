// Full paths of part files: the split into directory and file name, a
// part's full path, and the command-line form of a part's name
// under a data-management environment.
#pragma once

#include <string>

#include "kernos/OM.hxx"

// Splits a full path at its last '/': `directory` gets what comes
// before it ("" for none), `name` what follows; both hold at least
// PART_file_name_size bytes. 0 on success, 1 for a null or too long path.
[[nodiscard]] int CFI_split_filespec(const char* path, char* directory, char* name);
// The full path of a loaded part ("": none known).
std::string PART_get_part_file_spec(Velkor::OM::tag_t part);
// The name a part file has on the data-management command line.
std::string VQMGR_cam_convert_name_to_cli(const char* fileName);

namespace forma {
#ifdef TESSARO_STANDIN
// Stand-in: a part's full path (the work part has "work.prt" until set).
void set_part_file_spec(Velkor::OM::tag_t part, const std::string& path);
// What PART_get_part_file_spec and VQMGR_cam_convert_name_to_cli answer,
// for the stand-in's own use (nothing logged).
std::string part_file_path(Velkor::OM::tag_t part);
std::string command_line_name(const std::string& path);
#endif
} // namespace forma
