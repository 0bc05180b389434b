// Records of the part file attached to objects (a tool's customisation
// record is the record type of entry 855 of the record-type table).
#pragma once

#include "kernos/OM.hxx"

// The host's table of record-type codes, indexed by record kind.
extern const int* const RM__record_type_codes;

// Whether the object carries a record of the type.
bool rm503(Velkor::OM::tag_t* object, int recordType);
// Removes the object's record of the type.
void rm221(Velkor::OM::tag_t* object, int recordType);

namespace vellum {
#ifdef TESSARO_STANDIN
// Stand-in: the object carries a record of the type.
void add_record(Velkor::OM::tag_t object, int recordType);
#endif
} // namespace vellum
