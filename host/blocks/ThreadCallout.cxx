/*
 * Serves thread sizes per form from one table that lives for the process and is emptied on reset.
 * `threadcallout::set_form_sizes` fills it; the name query lists a form's sizes, and the callout
 * lookup copies the matching row into the caller's record. Both read the form, and the lookup also
 * the callout, from the record's string buffers, so those must be filled first.
 */
#include "blocks/ThreadCallout.hxx"

#include <cstring>
#include <map>

#include "kernos/Memory.hxx"
#include "standin/Standin.hxx"

namespace {

std::map<std::string, std::vector<threadcallout::Row>>& threadForms()
{
    static std::map<std::string, std::vector<threadcallout::Row>> forms;
    return forms;
}

const int threadCalloutResetHook = [] {
    standin::on_reset([] { threadForms().clear(); });
    return 0;
}();

std::string thread_text(const char* text) { return text ? text : ""; }

// Copies with the terminator, so "M8" takes three bytes; the block comes from SM_alloc because the
// receiver frees it with SM_free.
char* thread_copy(const std::string& text)
{
    auto* copy = static_cast<char*>(SM_alloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

} // namespace

namespace Velkor {

// Overwrites the two buffer pointers with null without freeing them, so call it before the buffers
// are attached.
void THD_initialize_symb_thd_parameters(THD_thread_s* record)
{
    standin::record("THD_initialize_symb_thd_parameters", "");
    if (record)
        *record = THD_thread_s{};
}

// Empties both strings by their first byte only; the buffers stay attached.
void THD__format_data(THD_thread_s* record)
{
    standin::record("THD__format_data", "");
    if (record && record->callout)
        record->callout[0] = '\0';
    if (record && record->form)
        record->form[0] = '\0';
}

int THD__get_names(THD_thread_s* record, char*** names, int* count)
{
    const std::string form = record ? thread_text(record->form) : "";
    auto found = threadForms().find(form);
    // An unknown form counts as zero names, which also keeps the loop below from touching `found`
    // at the end of the map.
    const int n = found == threadForms().end() ? 0 : static_cast<int>(found->second.size());
    standin::record("THD__get_names", standin::args(form), std::to_string(n));
    *count = n;
    *names = n ? static_cast<char**>(SM_alloc(sizeof(char*) * static_cast<std::size_t>(n))) : nullptr;
    for (int i = 0; i < n; ++i)
        (*names)[i] = thread_copy(found->second[static_cast<std::size_t>(i)].size);
    return 0;
}

int THD_get_callout_from_table(THD_thread_s* record)
{
    const std::string form = record ? thread_text(record->form) : "";
    const std::string callout = record ? thread_text(record->callout) : "";
    // The search runs on after a match, so of two rows with the same size the later one wins.
    const threadcallout::Row* row = nullptr;
    if (auto found = threadForms().find(form); found != threadForms().end())
        for (const threadcallout::Row& candidate : found->second)
            if (candidate.size == callout)
                row = &candidate;
    standin::record("THD_get_callout_from_table", standin::args(form, callout, record ? record->lookup_mode : 0),
                    row ? "0" : "1");
    // On a miss the record keeps its earlier pitch and diameters.
    if (!row)
        return 1;
    record->pitch = row->pitch;
    record->diameter = row->diameter;
    record->major_diameter = row->major;
    record->minor_diameter = row->minor;
    return 0;
}

} // namespace Velkor

namespace threadcallout {

void set_form_sizes(const std::string& form, const std::vector<Row>& rows) { threadForms()[form] = rows; }

} // namespace threadcallout
