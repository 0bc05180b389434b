/*
 * Gives the non-cutting panels their common ground: the builder taken from the data object, focus
 * notices handed up from parent to parent, and default answers that derived panels override. The
 * free functions write point sets through the journal, set up turning panels and format picture
 * keys. Keys are formatted into a pool that has to be created first, and they are not released one
 * by one.
 */
#include "noncutting/CamUI_NcmComp.hxx"

#include <cstdio>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/NcmBuilders.hxx"
#include "cutting/CamUI_PointSet.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Memory.hxx"

namespace Velkor::CamUI {

namespace {
// A key and its terminator fit in one element of the pool.
constexpr std::size_t NcmKeySize = 133;
constexpr int NcmKeyPoolSizeClass = 32;
} // namespace

// A data object of another class leaves the builder null, so users of GetCompBuilder must allow
// for that.
void NcmComp::implement_init(Velkor::OM::MethodicObject* data)
{
    set_m_compBuilder(IsA(data, Velkor::JAX_BASE_BUILDERClassId) ? static_cast<Velkor::JAX_BASE_BUILDER*>(data)
                                                                 : nullptr);
}

// A panel nested in another panel tells its owner, and so on up to the dialog.
void NcmComp::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(child, gained);
}

void NcmComp::UpdateVisibility() {}

const char* NcmComp::AskImageForActiveChild(Velkor::OM::Object*) { return NcmNoPicture; }

Velkor::UICOMP* NcmComp::AskInFocus()
{
    Velkor::UIFW_framework* framework = ask_framework();
    return framework ? framework->AskFocusedComponent(this) : nullptr;
}

int NcmComp::CountMadeWidgets(const std::vector<Velkor::UICOMP*>& widgets)
{
    // The qualified name selects the free function of the namespace. Unqualified, the call would
    // find this static member and recurse without end.
    return Velkor::CamUI::CountMadeWidgets(widgets);
}

void NcmComp::FillMadeWidgetItems(MT_item_s* items, const std::vector<Velkor::UICOMP*>& widgets)
{
    Velkor::CamUI::FillMadeWidgetItems(items, widgets);
}

void NcmComp::PassHandleVisibility(const std::vector<Velkor::UICOMP*>& widgets, bool visible, bool active)
{
    for (Velkor::UICOMP* widget : widgets)
        if (widget && widget->ask_visibility())
            widget->set_handle_visibility(visible, active);
}

InheritableToolDep* NcmComp::MakeDistanceField(const char* label, Velkor::CamBuilder::InheritableToolDepBuilder* builder)
{
    // The field's factory takes a text it may keep only while it runs.
    std::string text = label;
    return InheritableToolDepFactory::Create(text.data(), builder);
}

bool NcmComp::ShowNewPicture(Velkor::UICOMP* widget)
{
    // An update caused by some other widget stops here, so the focus and the picture stay as they
    // are.
    if (!widget || !widget->ask_event())
        return false;
    keyboard_focus_notify(widget, true);
    return true;
}

const char* NcmComp::ToggleKey(const Velkor::UICOMP_toggle* toggle, const Velkor::OM::Object* child, const char* onKey,
                               const char* offKey)
{
    if (!toggle || child != toggle)
        return nullptr;
    return toggle->ask_value() ? onKey : offKey;
}

Velkor::CamBuilder::NcmPlanarBuilder* NcmPlanarBuilderOf(const NcmComp* panel)
{
    Velkor::JAX_BASE_BUILDER* builder = panel ? panel->GetCompBuilder() : nullptr;
    // One null test by the caller covers both a missing builder and a builder of another class.
    return IsA(builder, Velkor::CamBuilder::NcmPlanarBuilderClassId)
               ? static_cast<Velkor::CamBuilder::NcmPlanarBuilder*>(builder)
               : nullptr;
}

void WritePointSet(PointSet* set, Velkor::JAX_BASE_BUILDER* builder, const char* journal, int operation,
                   const HeldPoints& held)
{
    if (!set || !builder)
        return;
    int count = 0;
    Velkor::OM::tag_t* points = nullptr;
    set->GetPoints(&count, &points);
    // The points follow the count as separate arguments, so two points give four entries: builder
    // tag, 2, first tag, second tag.
    std::vector<Velkor::JAM::Argument> arguments = {OM_ask_object_tag(builder), count};
    for (int i = 0; i < count; ++i)
        arguments.emplace_back(points[i]);
    SM_free(points);
    const bool refused = RefusedAndReported(set, Journalled(journal)->Call(operation, std::move(arguments)));
    // Clearing both values means that, if held writes nothing, the set receives zero points and
    // the last SM_free gets null instead of the array already freed above.
    count = 0;
    points = nullptr;
    // The builder is read back after an accepted write too, so the set ends up with what the
    // builder holds, not with what was sent.
    held(&count, &points);
    // Refused, the rows go back to the points the builder kept.
    if (refused)
        set->ShowPoints(count, points);
    else
        set->SetPoints(count, points);
    SM_free(points);
}

CMEM_pool_s* CreateKeyPool(const char* className, int line, const char* file)
{
    // For the class name "NcmDeparture" the pool is called "CamUI::NcmDeparture - For image name
    // compilation".
    const std::string name = std::string("CamUI::") + className + " - For image name compilation";
    return CreateNamedKeyPool(name.c_str(), line, file);
}

CMEM_pool_s* CreateNamedKeyPool(const char* poolName, int line, const char* file)
{
    return CMEM_private_create_pool(NcmKeyPoolSizeClass, poolName, line, file);
}

void InitTurnGroupPanel(CamCiBaseComp* panel, Velkor::JAX_BASE_BUILDER* builder, const char* title, bool expanded)
{
    // With no data object passed to init, the builder has to be set beforehand. Title and group
    // state are also in place before init runs, and post_init comes last.
    panel->SetCompBuilder(builder);
    panel->set_title(title);
    panel->set_with_group(true);
    panel->set_group_expanded_state(expanded);
    panel->init(nullptr);
    panel->post_init();
}

void ShowFocusedPicture(CamCiBaseComp* panel, const char* key)
{
    // The image is set before the owner is notified, so the owner already finds the new key when
    // it reacts. The notice names the panel itself, not the widget inside it.
    panel->SetActiveImage(key);
    if (Velkor::UICOMP* parent = panel->ask_parent())
        parent->keyboard_focus_notify(panel, true);
}

const char* PooledKey(CMEM_pool_s* pool, const char* format, const char* first, const char* second)
{
    auto* key = static_cast<char*>(CMEM_private_alloc_in_pool(pool, NcmKeySize));
    if (!key)
        return NcmNoPicture;
    // Text beyond 132 characters is cut off and still terminated, so long words shorten the key
    // instead of overrunning the element. A format with a single "%s" ignores the second word.
    std::snprintf(key, NcmKeySize, format, first, second);
    return key;
}

} // namespace Velkor::CamUI
