/*
 * Shows three rows for the top, axis and depth of holes and opens the matching legacy dialog or
 * displays the geometry when a row's button is pressed. The row number ties everything together:
 * it picks the texts, the item codes and the map index used for display. Both buttons depend on
 * the operation's representative features, which are fetched anew at each use and not kept.
 * Editing goes through a fixed sequence of committing the operation, running the dialog and
 * rebuilding the operation dialog.
 */
#include "geometry/CamUI_HoleGeometryCi.hxx"

#include <iterator>
#include <vector>

#include "artisan/OperationBuilder.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_Operation.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "kernos/Memory.hxx"
#include "machina/Param.hxx"
#include "machina/ParamValues.hxx"
#include "navis/HoleGeometry.hxx"
#include "navis/Wizard.hxx"

namespace Velkor::CamUI {

namespace {

struct HoleGeometryRow {
    const char* label;
    const char* tooltip;
    const char* icon;
    const char* title;
};

// The order is fixed by the row numbers: RunHoleDialog takes item codes and title by the same
// index, so a row moved here must be moved there too.
constexpr HoleGeometryRow HoleGeometryRows[3] = {
    {"Specify Hole Top", "Select or Edit the hole top", "hole_top", "Hole Top"},
    {"Specify Hole Axis", "Select or Edit the hole axis", "hole_axis", "Hole Axis"},
    {"Specify Hole Depth", "Select or Edit the hole depth", "hole_depth", "Hole Depth"},
};

// The items of each row's legacy dialog; 1000 separates.
constexpr int HoleTopCodes[] = {4151};
// Five entries with two separators, which gives three groups of one item: 4164, 4150 and 4167.
constexpr int HoleAxisCodes[] = {4164, 1000, 4150, 1000, 4167};
// The depth codes below with 4166 as a group of its own in front; used for row 2 when the
// parameter object is of the HMOP class.
constexpr int HoleMakingDepthCodes[] = {4166, 1000, 4165, 4152, 1000, 4168};
constexpr int HoleDepthCodes[] = {4165, 4152, 1000, 4168};

// The operation's representative hole features, as long as they are looked at.
class RepresentativeFeatures {
public:
    explicit RepresentativeFeatures(Velkor::PARAM* param)
    {
        UI_PARAM_ask_representative_features(param, &m_count, &m_features);
    }
    // The object owns the array it was given. Copying is deleted because two copies would free the
    // same array.
    ~RepresentativeFeatures() { SM_free(m_features); }
    RepresentativeFeatures(const RepresentativeFeatures&) = delete;
    RepresentativeFeatures& operator=(const RepresentativeFeatures&) = delete;

    bool Empty() const { return m_count <= 0 || !m_features; }
    // Whether a feature that still exists holds geometry of the map index.
    bool HoldGeometry(int mapIndex) const
    {
        for (int i = 0; i < m_count && m_features; ++i)
            if (OM_ask_object_of_tag(m_features[i]) && UI_PARAM_ask_feature_geometry_count(m_features[i], mapIndex) > 0)
                return true;
        return false;
    }

private:
    // The starting values make Empty true if the query fills in nothing.
    int m_count = 0;
    Velkor::OM::tag_t* m_features = nullptr;
};

} // namespace

void HoleGeometryCi::InitCreate(Velkor::PARAM* param)
{
    // Without a parameter object post_init is skipped as well as the rows.
    if (!param)
        return;
    set_m_paramObject(param);
    set_m_holeGeomItems_length(3);
    for (int row = 0; row < 3; ++row) {
        const HoleGeometryRow& look = HoleGeometryRows[row];
        set_m_holeGeomItems(row, GeometryItemsFactory::Create(look.label, look.tooltip, look.icon));
    }
    post_init();
}

GeometryItems* HoleGeometryCi::GetHoleGeomItem(int row) const
{
    return row >= 0 && row < m_holeGeomItems.length ? m_holeGeomItems[row] : nullptr;
}

int HoleGeometryCi::ask_num_dialog_items() { return m_holeGeomItems.length; }

void HoleGeometryCi::ask_dialog_items(MT_item_s* items)
{
    // The caller's array must have room for as many items as ask_num_dialog_items returns.
    for (int row = 0; row < m_holeGeomItems.length; ++row)
        FillSingleChildItem(items + row, m_holeGeomItems[row]);
}

void HoleGeometryCi::RefreshRows()
{
    if (!m_paramObject)
        return;
    // Fetched once for all rows and freed when the method returns.
    const RepresentativeFeatures features(m_paramObject);
    for (int row = 0; row < m_holeGeomItems.length; ++row) {
        GeometryItems* item = m_holeGeomItems[row];
        if (!item)
            continue;
        const bool any = !features.Empty();
        item->GetGeomSelectButton()->set_sensitivity(any);
        // With features present but no geometry under this row's map index, select is sensitive
        // and display is not.
        item->GetGeomDisplayButton()->set_sensitivity(
            any && features.HoldGeometry(UI_PARAM_ask_param_map_index(row)));
    }
}

Velkor::OM::UpdateResult HoleGeometryCi::update()
{
    for (int row = 0; row < m_holeGeomItems.length; ++row) {
        GeometryItems* item = m_holeGeomItems[row];
        const int pressed = item ? item->AskButtonActivated() : 0;
        if (pressed == 0)
            continue;
        // The temporary object frees its feature array at the end of this condition. The test
        // guards both buttons, so a press without features does nothing.
        if (RepresentativeFeatures(m_paramObject).Empty())
            continue;
        if (pressed == 1) {
            EditRow(row);
            return Velkor::OM::UpdateHandled;
        }
        // Reached for a nonzero value other than 1. The loop then goes on to the next row, and a
        // display press by itself ends in UpdateNotHandled.
        UI_PARAM_display_map_objects(m_paramObject, UI_PARAM_ask_param_map_index(row));
    }
    return Velkor::OM::UpdateNotHandled;
}

// The legacy dialog reads the operation, so the operation's builder is
// committed first, without validation since the user is not done (the
// builder validates again afterwards). The operation dialog keeps committing
// on apply: nothing else would commit what the user edits after the legacy
// dialog. It shows what that dialog changed.
void HoleGeometryCi::EditRow(int row)
{
    // When the parent is not an operation, both pointers are null: the dialog still runs, but
    // without a commit before it or a rebuild after it.
    auto* operation = ObjectAs<Operation>(ask_parent(), Velkor::CamUI::OperationClassId);
    auto* builder = operation ? ObjectAs<Velkor::CamBuilder::OperationBuilder>(
                                    operation->GetBuilder(), Velkor::CamBuilder::OperationBuilderClassId)
                              : nullptr;
    // The hole dialog edits what the operation holds: not after a refused commit.
    if (builder) {
        if (const int refused = CommitWithoutValidation(builder)) {
            ReportOnDialog(this, refused);
            return;
        }
    }
    RunHoleDialog(row);
    // The result of RunHoleDialog is not used, so the operation dialog is rebuilt however the
    // legacy dialog ended.
    if (operation)
        operation->RebuildDialog();
}

int HoleGeometryCi::RunHoleDialog(int row)
{
    const int* codes = nullptr;
    int count = 0;
    // Taking the table by reference keeps its array type, so std::size gives the real length, such
    // as 5 for the axis codes. Passed by value it would decay to a pointer and not compile.
    auto use = [&](const auto& table) {
        codes = table;
        count = static_cast<int>(std::size(table));
    };
    // A row outside 0 to 2 returns -2 before a dialog is opened, which also keeps the title lookup
    // below within its three rows.
    if (row == 0)
        use(HoleTopCodes);
    else if (row == 1)
        use(HoleAxisCodes);
    else if (row == 2 && IsA(m_paramObject, Velkor::HMOPClassId))
        use(HoleMakingDepthCodes);
    else if (row == 2)
        use(HoleDepthCodes);
    else
        return -2;
    // The separators are copied along as items of their own, so count includes them: the
    // hole-making depth dialog gets 6 entries for 4 items.
    std::vector<UI_PARAM_hole_item_s> items;
    for (int i = 0; i < count; ++i)
        items.push_back({codes[i], ""});
    return UI_PARAM_hole_geom_dialog(items.data(), count, UI_CAM_create_ui_obj(m_paramObject, nullptr), nullptr,
                                     HoleGeometryRows[row].title);
}

} // namespace Velkor::CamUI
