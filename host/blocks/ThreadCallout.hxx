// The host's thread records: the thread names of a form and the callout
// table that gives a size's pitch and diameters.
#pragma once

#include <string>
#include <vector>

namespace Velkor {

// A thread data record. The caller allocates the two string buffers
// (THD_BufferSize bytes each) and frees them and the record.
struct THD_thread_s {
    char* callout = nullptr;
    char* form = nullptr;
    int lookup_mode = 0;
    int count = 0;
    int flags = 0;
    double pitch = 0.0;
    double diameter = 0.0;
    double major_diameter = 0.0;
    double minor_diameter = 0.0;
};

constexpr int THD_BufferSize = 133;

void THD_initialize_symb_thd_parameters(THD_thread_s* record);
void THD__format_data(THD_thread_s* record);
// The thread names of the record's form: an array of `count` names, each and
// the array freed with SM_free by the caller; 0 when done.
[[nodiscard]] int THD__get_names(THD_thread_s* record, char*** names, int* count);
// Fills pitch and diameters for the record's form and callout; 0 when found.
[[nodiscard]] int THD_get_callout_from_table(THD_thread_s* record);

} // namespace Velkor

namespace threadcallout {

struct Row {
    std::string size;
    double pitch = 0.0, diameter = 0.0, major = 0.0, minor = 0.0;
};
#ifdef TESSARO_STANDIN
// The sizes of a thread form (none until set up; reset clears them).
void set_form_sizes(const std::string& form, const std::vector<Row>& rows);
#endif

} // namespace threadcallout
