// A header that stands for the host, as the section check reads it: each
// declaration says below whether the check must name it.
#pragma once

namespace Velkor {

class PlantedBuilder {
public:
    // The host's own query: not the stand-in's.
    int GetDepth() const;

    // Stand-in state: how often the builder was read. Named: outside a section.
    int reads_count() const { return m_reads; }
#ifdef TESSARO_STANDIN
    // Stand-in set-up. Not named: inside a section.
    void set_reads(int reads) { m_reads = reads; }
#endif

private:
    // Stand-in state. Not named: a library unit cannot reach it.
    int m_reads = 0;
};

// What the stand-in keeps, a type a member may need. Not named; what follows
// it under the same comment is.
struct PlantedRecord {
    int count = 0;
};
PlantedRecord& planted_record();

} // namespace Velkor
