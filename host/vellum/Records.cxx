/*
 * Tracks which objects carry which record types as a set of tag and type pairs, and supplies the
 * table that turns a record kind into its type code. Adding the same record twice keeps one entry,
 * so a single rm221 removes it. A reset empties the set and leaves the table alone.
 */
#include "vellum/Records.hxx"

#include <array>
#include <set>
#include <utility>

#include "standin/Standin.hxx"

namespace {

// Each record kind's code: the kind plus a host offset.
constexpr std::array<int, 1024> MakeRecordTypeCodes()
{
    std::array<int, 1024> codes{};
    // Kinds run from 0 to 1023; kind 855 gets 70000 + 855 = 70855.
    for (std::size_t kind = 0; kind < codes.size(); ++kind)
        codes[kind] = 70000 + static_cast<int>(kind);
    return codes;
}

constexpr std::array<int, 1024> recordTypeCodes = MakeRecordTypeCodes();

std::set<std::pair<Velkor::OM::tag_t, int>>& partRecords()
{
    static std::set<std::pair<Velkor::OM::tag_t, int>> records;
    return records;
}

const bool recordsResetHook = [] {
    standin::on_reset([] { partRecords().clear(); });
    return true;
}();

} // namespace

extern const int* const RM__record_type_codes = recordTypeCodes.data();

bool rm503(Velkor::OM::tag_t* object, int recordType)
{
    // A null object carries nothing and is logged as tag 0.
    const bool carries = object && partRecords().count({*object, recordType}) > 0;
    standin::record("rm503", standin::args(object ? *object : 0, recordType), standin::args(carries));
    return carries;
}

void rm221(Velkor::OM::tag_t* object, int recordType)
{
    standin::record("rm221", standin::args(object ? *object : 0, recordType));
    if (object)
        partRecords().erase({*object, recordType});
}

namespace vellum {
void add_record(Velkor::OM::tag_t object, int recordType) { partRecords().insert({object, recordType}); }
} // namespace vellum
