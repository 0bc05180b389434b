// What the approach and departure path panels share: the path option, and
// the group that holds the list of path points while the option uses the
// panel's own points.
#pragma once

#include "framework/CamUI_CamCiBaseComp.hxx"

struct MT_item_s;

namespace Velkor {
class UICOMP_enum;
class UICOMP_group;
} // namespace Velkor

namespace Velkor::CamUI {

class TurnAvoidancePathPointsList;

// What one kind of path panel differs in.
struct TurnAvoidancePathKind {
    const char* property;         // of the path option
    const char* listProperty;     // the list's, on the panel builder
    const char* groupTitle;
    int choiceCount;
    const char* const* choices;
    const char* const* pictures;  // one a choice
    int listOptions[2];           // the options that show the list
};

// The widgets of a path panel.
struct TurnAvoidancePathWidgets {
    CamCiBaseComp* panel;
    Velkor::UICOMP_enum* mode;
    Velkor::UICOMP_group* group;
    TurnAvoidancePathPointsList* list;
};

class TurnAvoidancePathPanel {
public:
    // The path option bound to its property, the list on `listBuilder`
    // bound to its property, and the collapsed group holding the list.
    static void Create(CamCiBaseComp* panel, const TurnAvoidancePathKind& kind, Velkor::JAX_BASE_BUILDER* listBuilder,
                       Velkor::UICOMP_enum** mode, Velkor::UICOMP_group** group, TurnAvoidancePathPointsList** list);
    static bool ShowsList(const TurnAvoidancePathKind& kind, int option);
    static void SetCompSensitivity(const TurnAvoidancePathKind& kind, const TurnAvoidancePathWidgets& widgets);
    static Velkor::OM::UpdateResult Update(const TurnAvoidancePathKind& kind, const TurnAvoidancePathWidgets& widgets);
    static void FocusNotify(const TurnAvoidancePathKind& kind, const TurnAvoidancePathWidgets& widgets,
                            Velkor::OM::Object* child, bool gained);
    static void DialogItems(const TurnAvoidancePathWidgets& widgets, MT_item_s* items);
    static void UpdateDisplay(const TurnAvoidancePathWidgets& widgets);
};

} // namespace Velkor::CamUI
