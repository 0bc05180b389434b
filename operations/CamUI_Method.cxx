/*
 * Builds and runs the part of a method dialog shared by the cutting kinds. implement_init makes
 * buttons, the tolerance block and the display panels on the method builder; MethodComponents then
 * maps item codes to those widgets, and codes it does not know go on to Param. Events arrive in
 * update, which opens the colours dialog, the display sub-dialog or the cut-method library, then
 * hands control to Param. The builder is the shared state: panels and sub-dialogs work on it, so
 * labels and visibility are read back from it after a change. Derived dialogs reach their feeds
 * builder through OpenFeedsOn.
 */
#include "operations/CamUI_Method.hxx"

#include <cstdio>
#include <iterator>

#include "artisan/Builder.hxx"
#include "artisan/DisplayBuilders.hxx"
#include "artisan/MethodBuilders.hxx"
#include "cutting/CamUI_InOutTolerance.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_FittedText.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "framework/CamUI_ScopedPool.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Param.hxx"
#include "navis/CutMethodLibrary.hxx"
#include "navis/ItemList.hxx"
#include "operations/CamUI_DisplayPaint.hxx"
#include "operations/CamUI_DisplayPath.hxx"
#include "operations/CamUI_DisplaySilhouette.hxx"
#include "operations/CamUI_DisplayTool.hxx"

namespace Velkor::CamUI {

namespace {

// Compared with GetParameterState in CutMethodLabel: a cut method in this state is not looked up,
// and the button shows an empty name.
constexpr int ParameterDoesNotApply = 2;

// The cut-method library may raise; its scope closes all the same.
class MethodExceptionScope {
public:
    // Begin and end are paired by the object's lifetime, so an early exit or a raised error still
    // ends the scope.
    MethodExceptionScope() { vqUIbeginException(); }
    ~MethodExceptionScope() { vqUIendException(); }
    // A copy would call vqUIendException a second time for one begin.
    MethodExceptionScope(const MethodExceptionScope&) = delete;
    MethodExceptionScope& operator=(const MethodExceptionScope&) = delete;
};

// The "Display Options" sub-dialog: the tool panel, then the path panels
// with the paint panel in a collapsed "More" group.
struct MethodDisplayEntry {
    // Either a widget item of Method or a row that shapes the layout. A null title becomes an
    // empty string when the row is copied for the sub-dialog.
    int code;
    const char* title;
};

// Row order is the layout. The three rows of 1017 and 1019 are matched by three rows of 1018: the
// first pair holds the tool panel, and the "More" pair lies inside the path pair, which is why two
// 1018 rows end the table. A panel added without keeping this balance would land in the wrong
// group.
constexpr MethodDisplayEntry MethodDisplayItems[] = {
    {1017, "##06Tool"}, {Method::ToolDisplayItem, nullptr}, {1018, nullptr}, {1017, "##23Path"},
    {Method::PathDisplayItem, nullptr}, {Method::SilhouetteItem, nullptr}, {1019, "More"},
    {Method::PaintDisplayItem, nullptr}, {1018, nullptr}, {1018, nullptr},
};

} // namespace

Velkor::CamBuilder::MethodBuilder* Method::GetMethodBuilder() const
{
    // Callers still have to test for null, since the dialog may hold no builder or one of another
    // class.
    return RequiredBuilder<Velkor::CamBuilder::MethodBuilder>(this, GetBuilder(),
                                                              Velkor::CamBuilder::MethodBuilderClassId);
}

// ---- init ------------------------------------------------------------------------------

void Method::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::MethodBuilder* builder = GetMethodBuilder();
    // Leaving here skips SetInitialized, so a dialog without its builder or parameter object does
    // not count as initialized.
    if (!builder || !m_paramObject)
        return;
    Velkor::CamBuilder::CutParameters* cut = builder->GetCutParameters();
    set_m_paramColor(Velkor::UICOMP_buttonFactory::ActionIcon("Colors", "color"));
    set_m_displayOptions(Velkor::UICOMP_buttonFactory::ActionIcon("Edit Display", "path_editdisplay"));
    char label[133];
    CutMethodLabel(label);
    set_m_cutMethodBtn(Velkor::UICOMP_buttonFactory::ActionIcon(label, "edit"));
    // Missing cut parameters do not stop the dialog: the tolerance block is then made on a null
    // builder.
    set_m_tolInOut(InOutToleranceFactory::Create(cut ? cut->GetTolerances() : nullptr, nullptr, nullptr));
    // The feeds button comes from Param and is not created here; it just gets its text and icon,
    // if it exists.
    if (Velkor::UICOMP_button* feeds = GetParamFeed()) {
        feeds->set_label("Feeds");
        feeds->set_icon("feedrates");
    }
    // Display panels are made just for items the dialog contains. Where they sit in the sub-dialog
    // instead, the members are not set here, which is why update tests them before use.
    if (IsItemPresent(ToolDisplayItem))
        set_m_toolDisplay(DisplayToolFactory::Create(builder->GetDisplayToolBuilder()));
    if (IsItemPresent(PathDisplayItem))
        set_m_pathDisplay(DisplayPathFactory::Create(builder->GetDisplayPathBuilder()));
    if (IsItemPresent(PaintDisplayItem))
        set_m_paintDisplay(DisplayPaintFactory::Create(builder->GetDisplayPaintBuilder()));
    if (IsItemPresent(SilhouetteItem))
        set_m_silhouDisplay(DisplaySilhouetteFactory::Create(builder->GetDisplaySilhouetteBuilder()));
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

void Method::CutMethodLabel(char (&label)[133]) const
{
    Velkor::CamBuilder::MethodBuilder* builder = GetMethodBuilder();
    // The name stays empty if there is no builder, the parameter does not apply, the tag is zero
    // or the object is not a PARAM. The label then ends after the colon and space.
    const char* name = "";
    if (builder && builder->GetParameterState(CutMethodParameter) != ParameterDoesNotApply) {
        const Velkor::OM::tag_t tag = builder->GetCutMethod();
        Velkor::OM::Object* method = tag ? OM_ask_object_of_tag(tag) : nullptr;
        if (IsA(method, Velkor::PARAMClassId))
            name = static_cast<Velkor::PARAM*>(method)->AskName();
    }
    std::snprintf(label, sizeof(label), "%s: %s", nat110("##01Cut Method"), name);
    // snprintf cuts by bytes: a 200-byte name fills 132 bytes plus the terminator and may split a
    // multi-byte character, so the end is moved back to a whole one.
    EndAtWholeCharacter(label);
}

// ---- items -----------------------------------------------------------------------------

LayerComponents Method::MethodComponents(int code) const
{
    // The count and the component list both come from this switch, so they agree for a given code.
    // The empty default marks a code as not belonging to this layer, which sends the caller to
    // Param.
    switch (code) {
    case ColorsItem: return LayerComponents::Of({m_paramColor});
    case DisplayOptionsItem: return LayerComponents::Of({m_displayOptions});
    case CutMethodItem: return LayerComponents::Of({m_cutMethodBtn});
    case InOutToleranceItem: return LayerComponents::Of({m_tolInOut});
    case ToolDisplayItem: return LayerComponents::Of({m_toolDisplay});
    case PathDisplayItem: return LayerComponents::Of({m_pathDisplay});
    case PaintDisplayItem: return LayerComponents::Of({m_paintDisplay});
    case SilhouetteItem: return LayerComponents::Of({m_silhouDisplay});
    default: return {};
    }
}

int Method::GetComponentCount(int code)
{
    const LayerComponents layer = MethodComponents(code);
    return layer.own ? layer.Count() : Param::GetComponentCount(code);
}

void Method::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(MethodComponents(code), components, count))
        Param::GetComponents(code, itemIndex, components, count);
}

// ---- sensitivity -----------------------------------------------------------------------

void Method::SetItemSensitivity(int code)
{
    // An absent item is left alone, so without the path item in the dialog the silhouette panel's
    // visibility is not touched either.
    if (!IsItemPresent(code))
        return;
    Velkor::CamBuilder::MethodBuilder* builder = GetMethodBuilder();
    if (!builder) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity: method builder does not exist!");
        return;
    }
    // The silhouette panel depends on a setting of another item: it shows just while the builder's
    // path display type is a silhouette one, and is hidden if there is no path builder.
    if (code == PathDisplayItem && m_silhouDisplay) {
        Velkor::CamBuilder::DisplayPathBuilder* path = builder->GetDisplayPathBuilder();
        m_silhouDisplay->set_visibility(path && IsSilhouettePathDisplay(path->GetPathDisplayType()));
    }
}

// A sub-dialog on the same builder may have changed the path display.
void Method::SetDialogSensitivity()
{
    Param::SetDialogSensitivity();
    SetItemSensitivity(PathDisplayItem);
}

void Method::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // Sets the silhouette panel's first visibility from the builder, before Param does its own
    // work on the shown dialog.
    SetItemSensitivity(PathDisplayItem);
    Param::dialog_post_constructor(shown);
}

// ---- events ----------------------------------------------------------------------------

int Method::DisplayOptionsDialog()
{
    // The rows and the list live in this pool, which is released on return, after RunSubDialog has
    // finished with them.
    ScopedPool pool(8, "Display Options dialog pool");
    constexpr std::size_t count = std::size(MethodDisplayItems);
    // Pool memory is raw storage, so the loop below fills code and title for the whole table of
    // ten rows.
    auto* items = static_cast<CAM_item_id_s*>(CMEM_private_alloc_in_pool(pool.get(), count * sizeof(CAM_item_id_s)));
    for (std::size_t i = 0; i < count; ++i) {
        items[i].code = MethodDisplayItems[i].code;
        const char* title = MethodDisplayItems[i].title;
        CopyFittedText(items[i].title, title ? nat110(title) : "");
    }
    auto* list = static_cast<CAM_items_list_s*>(CMEM_private_alloc_in_pool(pool.get(), sizeof(CAM_items_list_s)));
    list->items = items;
    list->count = static_cast<std::int32_t>(count);
    return RunSubDialog(list, "Display Options", "Specify display parameters", nullptr);
}

void Method::OpenPathDisplayColors(bool create)
{
    Velkor::CamBuilder::MethodBuilder* builder = GetMethodBuilder();
    Velkor::CamBuilder::PathDisplayColorsBuilder* colors = builder ? builder->GetPathDisplayColorsBuilder() : nullptr;
    if (!colors)
        return;
    // Accepted or not, the dialog shows what the builder holds afterwards.
    if (create)
        static_cast<void>(CreateNamedDialog(this, "Velkor::CamUI::PathDisplayColors", colors));
    else
        static_cast<void>(EditNamedDialog(this, "Velkor::CamUI::PathDisplayColors", colors));
}

void Method::OpenFeedsOn(const char* dialogClass, Velkor::OM::Object* feeds)
{
    // OpenFeeds passes null when the dialog's builder is not of the expected kind; nothing opens
    // then.
    if (feeds)
        static_cast<void>(EditNamedDialog(this, dialogClass, feeds));
}

// No choice, or the cut method already set, leaves the builder as it is;
// the title is made again all the same.
void Method::ChooseCutMethod()
{
    Velkor::CamBuilder::MethodBuilder* builder = GetMethodBuilder();
    if (!builder)
        return;
    Velkor::OM::tag_t chosen = 0;
    {
        // The inner braces end the exception scope before the builder is written, so it covers
        // just the library call.
        MethodExceptionScope scope;
        chosen = UI_CUTMTHD_lib(m_paramObject);
    }
    // Zero means nothing was chosen. Comparing with the held tag avoids writing the same method
    // again.
    if (chosen != 0 && chosen != builder->GetCutMethod())
        builder->SetCutMethod(chosen);
    char label[133];
    CutMethodLabel(label);
    // The button is used without a null test because update calls this method just after that
    // button has reported an event.
    m_cutMethodBtn->set_label(label);
}

Velkor::OM::UpdateResult Method::update()
{
    // One branch runs per update, the first whose widget reports an event. Param::update runs
    // afterwards in each case and supplies the result.
    if (m_paramColor && m_paramColor->ask_event())
        OpenPathDisplayColors(true);
    else if (m_displayOptions && m_displayOptions->ask_event())
        static_cast<void>(DisplayOptionsDialog()); // the sub-dialog refreshed this one
    else if (m_cutMethodBtn && m_cutMethodBtn->ask_event())
        ChooseCutMethod();
    else if (m_pathDisplay && m_pathDisplay->ask_event())
        SetItemSensitivity(PathDisplayItem);
    return Param::update();
}

} // namespace Velkor::CamUI
