/*
 * Offers a replay speed and a path display type, both bound to the display builder. A new type is
 * reported as handled without further work here, while the value stays readable through
 * GetPathDisplayType() for the owner that arranges the neighbouring panels.
 */
#include "operations/CamUI_DisplayPath.hxx"

#include "artisan/Builder.hxx"
#include "frameset/Widgets.hxx"
#include "operations/CamUI_DisplayPanels.hxx"

namespace Velkor::CamUI {

namespace {
constexpr int DisplayPathBoundedStyle = 2;
constexpr int DisplayPathSlowest = 1;
constexpr int DisplayPathFastest = 10;
// These bounds are positions in the options list of set_default_configuration, so reordering that
// list means changing them too.
constexpr int DisplayPathFirstSilhouette = 2;
constexpr int DisplayPathLastSilhouette = 4;
} // namespace

bool IsSilhouettePathDisplay(int type)
{
    // Both ends are included: 2 (Silhouette), 3 (Fill) and 4 (Silhouette Fill) pass, while 0
    // (Solid) and 1 (Dashed) don't.
    return type >= DisplayPathFirstSilhouette && type <= DisplayPathLastSilhouette;
}

void DisplayPath::implement_init(Velkor::OM::MethodicObject* data)
{
    SetCompBuilder(dynamic_cast<JAX_BASE_BUILDER*>(data));
    create_tree(data, data != nullptr);
    BindDisplayPanel(this, {{m_replaySpeed, "replay_speed"}, {m_pathDisplayType, "path_display_type"}});
}

void DisplayPath::set_default_configuration()
{
    CamCiBaseComp::set_default_configuration();
    if (m_replaySpeed) {
        m_replaySpeed->set_label("Speed");
        m_replaySpeed->set_presentation_style(DisplayPathBoundedStyle);
        m_replaySpeed->set_limits(DisplayPathSlowest, DisplayPathFastest);
    }
    if (m_pathDisplayType) {
        static const char* const options[] = {"##28Solid", "Dashed", "Silhouette", "Fill", "Silhouette Fill"};
        // Pictures pair with options by position. Both arrays must keep the same order and the
        // length of 5 passed below.
        static const char* const pictures[] = {"path_display_solid_center", "path_display_dashed_center",
                                               "path_display_silhouette", "path_display_fill",
                                               "path_display_silhouette_fill"};
        m_pathDisplayType->set_label("Path Display");
        m_pathDisplayType->set_choices(5, options);
        m_pathDisplayType->set_bitmaps(5, pictures);
    }
}

// The fallback 0 is the solid type, so a panel without the choice never counts as a silhouette.
int DisplayPath::GetPathDisplayType() { return m_pathDisplayType ? m_pathDisplayType->ask_value() : 0; }

// The container decides what the choice shows beside the panel.
Velkor::OM::UpdateResult DisplayPath::update()
{
    // Only the type choice is intercepted; a replay speed event falls through to the base class.
    if (m_pathDisplayType && m_pathDisplayType->ask_event())
        return Velkor::OM::UpdateHandled;
    return UICOMP::update();
}

int DisplayPath::ask_num_dialog_items() { return CountDisplayPanelItems({m_replaySpeed, m_pathDisplayType}); }

void DisplayPath::ask_dialog_items(MT_item_s* items)
{
    FillDisplayPanelItems(items, {m_replaySpeed, m_pathDisplayType});
}

} // namespace Velkor::CamUI
