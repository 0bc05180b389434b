// The tracking points of a milling tool: named points given by a diameter
// and a distance along the tool axis, each with an optional Z offset and
// optional adjust and cutcom registers. Changed only through
// "CAM.MillingTrackpointBuilder": 1 (tag, position, the nine values, out
// name, out index) inserts, 2 (tag, index, the nine values, out name)
// changes, 3 (tag, index) deletes, 4 (tag, index) moves the point above
// index down to it, 5 (tag, index) moves the point below index up to it.
// The builder keeps names unique: it stores a name in capitals and, when
// another point has it, adds "_1", "_2", ... and answers the name it stored.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

// One tracking point, in the order of the journalled operations' values.
struct MillingTrackpointValues {
    std::string name;
    double diameter = 0.0;
    double distance = 0.0;
    double zOffset = 0.0;
    int zOffsetUsed = 0;
    int adjust = 0;
    int adjustUsed = 0;
    int cutcom = 0;
    int cutcomUsed = 0;
    bool operator==(const MillingTrackpointValues&) const = default;
};

// The points as nine arrays of `count` entries, each allocated with
// SM_alloc (every name too): the caller frees them with SM_free.
struct MillingTrackpointArrays {
    int count = 0;
    char** names = nullptr;
    double* diameters = nullptr;
    double* distances = nullptr;
    double* zOffsets = nullptr;
    int* zOffsetUsed = nullptr;
    int* adjusts = nullptr;
    int* adjustUsed = nullptr;
    int* cutcoms = nullptr;
    int* cutcomUsed = nullptr;
};

class MillingTrackpointBuilder : public CamBuilder {
public:
    virtual int GetNumberOfTrackpoints() const { return static_cast<int>(m_points.size()); }
    virtual void GetTrackpoints(MillingTrackpointArrays* arrays) const;
    virtual void SetSelectedTrackpoint(int index);
    // The selected point (-1: none).
    int m_selectedIndex = -1;

    // What the journalled operations do; false when the index is outside.
    [[nodiscard]] bool Insert(int position, MillingTrackpointValues values, std::string* stored);
    [[nodiscard]] bool Change(int index, MillingTrackpointValues values, std::string* stored);
    [[nodiscard]] bool Delete(int index);
    [[nodiscard]] bool Swap(int first);

#ifdef TESSARO_STANDIN
    // Stand-in set-up and state.
    void AddTrackpoint(const MillingTrackpointValues& values) { m_points.push_back(values); }
    const std::vector<MillingTrackpointValues>& trackpoints() const { return m_points; }
    // Every later call of the journalled operation `number` answers `code`
    // and changes nothing (0: carried out again).
    void RefuseOperation(int number, int code) { m_refusals[number] = code; }
    int Refusal(int number) const;
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    std::string UniqueName(const std::string& typed, int except) const;
    bool IsPoint(int index) const { return index >= 0 && index < GetNumberOfTrackpoints(); }

    std::vector<MillingTrackpointValues> m_points;
    std::map<int, int> m_refusals;
};
extern int MillingTrackpointBuilderClassId;

} // namespace Velkor::CamBuilder
