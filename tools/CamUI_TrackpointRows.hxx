// What the tracking-point lists on a tool's list builder share: the tool and
// its tracking points as the list builder gives them, rows appended and
// rewritten with their column texts, and the row a list starts on.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor {
class CUTTER;
class PARAM;
class TRACKPOINT;
class UICOMP;
class UICOMP_list;
} // namespace Velkor

namespace Velkor::CamBuilder {
class CamListBuilder;
}

namespace Velkor::CamUI {

class CamList;

// The list's builder when it is a list builder (else null).
Velkor::CamBuilder::CamListBuilder* TrackpointListBuilder(const CamList& list);

// What a tracking-point list keeps of its tool besides its rows: the tool
// itself, which the list goes on editing after a successful apply has let go
// of the list's builder, and the tool's points the host made no row for,
// which stay the tool's (the user never removed them).
class KeptTrackpoints {
public:
    virtual ~KeptTrackpoints() = default;
    // The tool whose tracking points the list holds (null: none).
    Velkor::CUTTER* KeptTool() const;
    // The tool's points without a row, in the tool's order.
    const std::vector<Velkor::OM::tag_t>& PointsWithoutRow() const { return m_pointsWithoutRow; }

protected:
    // Keeps the tool of the list's builder (none when its object is no tool).
    void KeepToolOf(const CamList& list);
    void KeepPointWithoutRow(Velkor::OM::tag_t point) { m_pointsWithoutRow.push_back(point); }

private:
    Velkor::OM::tag_t m_keptTool = 0;
    std::vector<Velkor::OM::tag_t> m_pointsWithoutRow;
};

// The tool's tracking points, in the order of its list.
std::vector<Velkor::OM::tag_t> ToolTrackpointTags(Velkor::CamBuilder::CamListBuilder* builder);
// The tracking point of `tag` (null for 0 or another object).
Velkor::TRACKPOINT* TrackpointOfTag(Velkor::OM::tag_t tag);
// An integer column ("%d").
std::string TrackpointNumberText(int value);
void AppendTrackpointRow(Velkor::UICOMP_list* rows, Velkor::UICOMP* row, const std::vector<std::string>& texts);
// Rewrites the texts of `row`; nothing when it is not one of the list's rows.
void RewriteTrackpointRow(Velkor::UICOMP_list* rows, Velkor::UICOMP* row, const std::vector<std::string>& texts);
// The selected row, else the first, which is then selected (null: no row).
Velkor::UICOMP* SelectedOrFirstTrackpointRow(Velkor::UICOMP_list* rows);

// A list of the class of `classId` from the object factory, with its
// creation step run on the tool `paramObject`; a step that raises leaves
// nothing made.
template <class List>
List* CreateTrackpointList(int classId, Velkor::PARAM* paramObject)
{
    auto* list = static_cast<List*>(Velkor::OM::ObjectFactory::CreateObject(classId, 1, nullptr));
    if (!list)
        return nullptr;
    try {
        list->InitCreate(paramObject);
    } catch (...) {
        OM_delete_object(list);
        throw;
    }
    return list;
}

} // namespace Velkor::CamUI
