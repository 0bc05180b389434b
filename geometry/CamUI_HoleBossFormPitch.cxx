/*
 * Runs the thread form, pitch and rotation block, keeping its widgets, the builder and the first
 * listener in step. InitCreate stores the builder, implement_init puts the standard form names
 * into it and builds the tree, and set_default_configuration fills the menus. Afterwards update
 * looks for widget events: a new source or form is written through the journal and then passed on
 * to the listener, while pitch and rotation events set a changed flag on the builder.
 * GetFormFromOption and GetOptionFromForm translate between menu options and builder forms, and
 * both depend on the order in which SetThreadFormOptions lists the choices.
 */
#include "geometry/CamUI_HoleBossFormPitch.hxx"

#include <algorithm>

#include "artisan/HoleBoss.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "geometry/CamUI_HoleBossListeners.hxx"
#include "geometry/CamUI_HolePositionJournal.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;
namespace HPJ = HolePositionJournal;

constexpr int StandardThreadFormCount = 18;
// Position of "User-defined", the last entry of StandardThreadForms; the two have to change
// together.
constexpr int UserDefinedFormIndex = 17;
// The first option of the thread table's own user-defined forms.
constexpr int FirstTableFormOption = 18;

// The position in this list is the form number. The array size is fixed, so one name too many does
// not compile, but one too few leaves a null pointer that InitializeThreadForms would hand to the
// builder.
const char* const StandardThreadForms[StandardThreadFormCount] = {
    "Unified", "Metric", "Trapezoidal", "Acme", "Stub Acme", "Lowenherz", "Buttress", "Spark Plug", "NPT",
    "Hose Coupling", "Fire Hose", "UNJ", "NPS", "BSP", "BSTP", "Helicoil", "NS", "User-defined"};
// The menu position is exchanged with the builder as its source without translation, so the order
// must match the values of CB::FormPitchSource. The count 4 given to set_choices has to follow the
// length of this list.
const char* const FormPitchSources[] = {"Specify", "From Table", "From Tool", "From Model"};
const char* const ThreadRotations[] = {"Right-hand", "Left-hand"};

bool IsThreadedHoleBossType(int type)
{
    return type == CB::HoleBossKind::ThreadedHole || type == CB::HoleBossKind::ThreadedBoss;
}

void ShowFormPitchWidget(Velkor::UICOMP* widget, bool shown)
{
    if (widget)
        widget->set_visibility(shown);
}

void SensitiveFormPitchWidget(Velkor::UICOMP* widget, bool sensitive)
{
    if (widget)
        widget->set_sensitivity(sensitive);
}

} // namespace

void HoleBossFormPitch::InitCreate(Velkor::CamBuilder::HoleBossGeom* builder)
{
    // A null builder does not replace a stored one; init and post_init run in either case.
    if (builder)
        SetCompBuilder(builder);
    init(builder);
    post_init();
}

Velkor::CamBuilder::HoleBossGeom* HoleBossFormPitch::HoleBossBuilder() const
{
    return ObjectAs<CB::HoleBossGeom>(GetCompBuilder(), Velkor::CamBuilder::HoleBossGeomClassId);
}

void HoleBossFormPitch::implement_init(Velkor::OM::MethodicObject*)
{
    // The argument is ignored in favour of the component's stored builder. Without a builder, or
    // with one that has no owner, no tree is made.
    CB::HoleBossGeom* builder = HoleBossBuilder();
    if (!builder || !builder->GetOwner())
        return;
    // The names go in first because SetThreadFormOptions reads the standard forms back from the
    // builder, not from StandardThreadForms.
    InitializeThreadForms();
    create_tree(builder, true);
}

void HoleBossFormPitch::InitializeThreadForms()
{
    CB::HoleBossGeom* builder = HoleBossBuilder();
    if (!builder)
        return;
    // Holes and bosses have separate lists in the builder. Both get the same names, so the menu
    // can be filled from either one after the type changes.
    builder->SetNumHoleForm(StandardThreadFormCount);
    builder->SetNumBossForm(StandardThreadFormCount);
    for (int i = 0; i < StandardThreadFormCount; ++i) {
        builder->SetNthHoleForm(i, StandardThreadForms[i]);
        builder->SetNthBossForm(i, StandardThreadForms[i]);
    }
}

void HoleBossFormPitch::set_default_configuration()
{
    CamCiBaseComp::set_default_configuration();
    CB::HoleBossGeom* builder = HoleBossBuilder();
    if (!builder || !m_formPitchOptions || !m_formOptions || !m_pitchValue || !m_rotationOptions)
        return;
    m_formPitchOptions->set_label(nat110("Form and Pitch"));
    m_formPitchOptions->set_choices(4, FormPitchSources);
    m_formPitchOptions->set_value(builder->GetFormPitchSource());
    m_formOptions->set_label(nat110("Form"));
    // This single choice remains when SetThreadFormOptions returns early, as it does for an
    // unthreaded type or a failed table query.
    const char* none[] = {"##137None"};
    m_formOptions->set_choices(1, none);
    SetThreadFormOptions();
    m_pitchValue->set_label("##02Pitch");
    BindShowingHeld(m_pitchValue, builder, "pitch");
    m_rotationOptions->set_label(nat110("Rotation"));
    m_rotationOptions->set_choices(2, ThreadRotations);
    BindShowingHeld(m_rotationOptions, builder, "rotation");
}

void HoleBossFormPitch::SetDisplayListeners(const std::vector<Velkor::UICOMP*>& listeners)
{
    FillHoleBossListeners(this, listeners);
}

Velkor::UICOMP* HoleBossFormPitch::GetDisplayListener(int index) const
{
    return HoleBossListenerAt(m_displayListeners, index);
}

// Changes are told to entry 0 alone, which is where WireHoleBossBlocks puts the position block.
IHoleBossListener* HoleBossFormPitch::FirstListener() const { return AsHoleBossListener(GetDisplayListener(0)); }

std::vector<std::string> HoleBossFormPitch::TableUserForms() const
{
    CB::HoleBossGeom* builder = HoleBossBuilder();
    std::vector<int> identifiers;
    std::vector<std::string> names;
    // A failed query counts as a table without forms of its own, so anything it left in the list
    // is dropped.
    if (builder && !builder->AskThreadTableForms(&identifiers, &names))
        names.clear();
    return names;
}

// ---- the form menu -------------------------------------------------------------

void HoleBossFormPitch::SetThreadFormOptions()
{
    // Lists the builder's forms first and the table's names after them: 18 forms and two table
    // names give options 0 to 19. An early return leaves the menu as it was.
    CB::HoleBossGeom* builder = HoleBossBuilder();
    if (!builder || !m_formOptions || !IsThreadedHoleBossType(builder->GetType()))
        return;
    std::vector<int> identifiers;
    std::vector<std::string> tableForms;
    if (!builder->AskThreadTableForms(&identifiers, &tableForms))
        return;
    const bool holes = builder->GetType() == CB::HoleBossKind::ThreadedHole;
    const int forms = holes ? builder->GetNumHoleForm() : builder->GetNumBossForm();
    CMEM_pool_s* pool = CMEM_private_create_pool(0, "Thread Form type", __LINE__, __FILE__);
    std::vector<const char*> texts;
    // Copies each text into the pool, so the list does not depend on how long the builder keeps
    // its own strings. The size includes the closing zero: "NPT" takes 4 characters.
    auto keep = [pool](const char* text) {
        const std::size_t size = std::char_traits<char>::length(text) + 1;
        auto* copy = static_cast<char*>(CMEM_private_alloc_in_pool(pool, size));
        std::copy(text, text + size, copy);
        return copy;
    };
    for (int i = 0; i < forms; ++i)
        texts.push_back(keep(holes ? builder->GetNthHoleForm(i) : builder->GetNthBossForm(i)));
    for (const std::string& name : tableForms)
        texts.push_back(keep(name.c_str()));
    m_formOptions->set_choices(static_cast<int>(texts.size()), texts.data());
    // Forms whose identifier the table does not list are hidden rather than left out, so that
    // option numbers go on matching form numbers. Options from `forms` upwards, the table's own
    // names, are not touched here.
    for (int i = 0; i < forms; ++i) {
        const int identifier = builder->GetFormIdentifier(i);
        m_formOptions->set_option_visibility(
            i, std::find(identifiers.begin(), identifiers.end(), identifier) != identifiers.end());
    }
    // Frees all the copies at once; it must stay after set_choices, which reads them.
    CMEM_private_delete_pool(pool);
    SetFormFromBuilder();
    // SetFormFromBuilder checks only that the option is within the menu, so a form that is listed
    // but hidden is caught here.
    if (!m_formOptions->ask_enum_visibility(m_formOptions->ask_value()))
        SelectFirstAvailableForm();
}

int HoleBossFormPitch::GetOptionFromForm(int form, const std::string& userDefined)
{
    if (form != UserDefinedFormIndex)
        return form;
    // The builder's own user-defined form (a name the table does not know)
    // is option 17 itself: it reopens as what was chosen.
    const std::vector<std::string> names = TableUserForms();
    // With table names "A" and "B", form 17 named "B" is found at position 1 and becomes option
    // 19, while form 3 has already been returned as option 3.
    auto found = std::find(names.begin(), names.end(), userDefined);
    return found == names.end() ? UserDefinedFormIndex
                                : FirstTableFormOption + static_cast<int>(found - names.begin());
}

void HoleBossFormPitch::GetFormFromOption(int option, int* form, std::string* userDefined)
{
    // Clearing first means that a standard form never goes out with a name left over from the
    // caller.
    userDefined->clear();
    if (option < UserDefinedFormIndex) {
        *form = option;
        return;
    }
    *form = UserDefinedFormIndex;
    const std::vector<std::string> names = TableUserForms();
    if (option >= FirstTableFormOption) {
        const std::size_t at = static_cast<std::size_t>(option - FirstTableFormOption);
        // Option 19 reads names[1]. If the table now has fewer names than the menu, the form is
        // still 17 but its name stays empty.
        if (at < names.size())
            *userDefined = names[at];
        return;
    }
    // "User-defined": the builder's own name, unless that is one of the table's.
    CB::HoleBossGeom* builder = HoleBossBuilder();
    const std::string own = builder ? builder->GetFormUserDefined() : "";
    // GetOptionFromForm would turn a name the table also has into the table's option, so such a
    // name is not given out for option 17.
    if (std::find(names.begin(), names.end(), own) == names.end())
        *userDefined = own;
}

void HoleBossFormPitch::SetFormFromBuilder()
{
    CB::HoleBossGeom* builder = HoleBossBuilder();
    if (!builder || !m_formOptions)
        return;
    const int option = GetOptionFromForm(builder->GetForm(), builder->GetFormUserDefined());
    // With 20 choices the options 0 to 19 are accepted; anything else falls back to the first
    // visible form.
    if (option >= 0 && option < static_cast<int>(m_formOptions->ask_choices().size()))
        m_formOptions->set_value(option);
    else
        SelectFirstAvailableForm();
}

// The builder's form is not offered: the first offered one becomes current,
// through the journal as any other form change.
void HoleBossFormPitch::SelectFirstAvailableForm()
{
    CB::HoleBossGeom* builder = HoleBossBuilder();
    if (!builder || !m_formOptions)
        return;
    const int count = static_cast<int>(m_formOptions->ask_choices().size());
    for (int option = 0; option < count; ++option) {
        if (!m_formOptions->ask_enum_visibility(option))
            continue;
        // The menu moves before the journal call, so a refusal has to be reported and the menu set
        // again from the builder. When no option is visible, the loop ends without changing
        // anything.
        m_formOptions->set_value(option);
        int form = 0;
        std::string name;
        GetFormFromOption(option, &form, &name);
        if (const int refused =
                Journalled(HPJ::HoleBossGeom)->Call(HPJ::SetForm, {OM_ask_object_tag(builder), form, name})) {
            ReportOnDialog(this, refused);
            SetFormFromBuilder();
        }
        return;
    }
}

// ---- visibility and sensitivity ------------------------------------------------

void HoleBossFormPitch::SetItemVisibility()
{
    CB::HoleBossGeom* builder = HoleBossBuilder();
    if (!builder)
        return;
    const int type = builder->GetType();
    // The test relies on Hole and ThreadedBoss being the lowest and highest kinds. For a type
    // outside them the widgets keep their present state.
    if (type < CB::HoleBossKind::Hole || type > CB::HoleBossKind::ThreadedBoss)
        return;
    const bool threaded = IsThreadedHoleBossType(type);
    // The source is read from the menu, not the builder, so the menu must be up to date before
    // this runs. "From Tool" hides form and pitch but leaves source and rotation on view.
    const bool fromTool = m_formPitchOptions && m_formPitchOptions->ask_value() == CB::FormPitchSource::FromTool;
    ShowFormPitchWidget(m_formPitchOptions, threaded);
    ShowFormPitchWidget(m_rotationOptions, threaded);
    ShowFormPitchWidget(m_formOptions, threaded && !fromTool);
    ShowFormPitchWidget(m_pitchValue, threaded && !fromTool);
}

void HoleBossFormPitch::SetItemSensitivity()
{
    if (!m_formPitchOptions)
        return;
    const int option = m_formPitchOptions->ask_value();
    const bool fromTable = option == CB::FormPitchSource::FromTable;
    const bool fromModel = option == CB::FormPitchSource::FromModel;
    // "From Model" locks form, pitch and rotation; "From Table" locks the pitch alone. The source
    // menu is not touched, so another source can still be chosen.
    SensitiveFormPitchWidget(m_formOptions, !fromModel);
    SensitiveFormPitchWidget(m_pitchValue, !fromModel && !fromTable);
    SensitiveFormPitchWidget(m_rotationOptions, !fromModel);
}

void HoleBossFormPitch::RefreshDialog()
{
    SetFormFromBuilder();
    refresh_dialog();
}

// ---- events --------------------------------------------------------------------

int HoleBossFormPitch::ConfirmFormPitchChange()
{
    IHoleBossListener* first = FirstListener();
    // OptionChanged goes on only for HoleBossAgreed; any other answer puts the source menu back.
    return first ? first->RaiseInformation() : HoleBossNoAnswer;
}

void HoleBossFormPitch::OptionChanged()
{
    CB::HoleBossGeom* builder = HoleBossBuilder();
    if (ConfirmFormPitchChange() != HoleBossAgreed) {
        m_formPitchOptions->set_value(builder->GetFormPitchSource());
        return;
    }
    // Refused or raised, the positions stay as the source the builder kept.
    if (!WrittenOrShowingHeld(
            this,
            [&] {
                return Journalled(HPJ::HoleBossGeom)
                    ->Call(HPJ::SetFormPitchSource, {OM_ask_object_tag(builder), m_formPitchOptions->ask_value()});
            },
            [&] { m_formPitchOptions->set_value(builder->GetFormPitchSource()); }))
        return;
    // The block settles its own widgets and form menu before the listener, which then clears its
    // list, recomputes the thread values and resets its display.
    SetItemVisibility();
    SetItemSensitivity();
    SetThreadFormOptions();
    if (IHoleBossListener* first = FirstListener()) {
        first->ClearList();
        first->UpdateThreadSizeRadialOptions();
        first->UpdateThreadParamFromTable();
        first->ResetDialog();
        first->SetItemVisibility();
        first->SetItemSensitivity();
    }
    // The thread taken from the table may have set another pitch.
    refresh_dialog();
}

void HoleBossFormPitch::FormChanged()
{
    CB::HoleBossGeom* builder = HoleBossBuilder();
    int form = 0;
    std::string name;
    GetFormFromOption(m_formOptions->ask_value(), &form, &name);
    if (!WrittenOrShowingHeld(
            this,
            [&] { return Journalled(HPJ::HoleBossGeom)->Call(HPJ::SetForm, {OM_ask_object_tag(builder), form, name}); },
            [&] { SetFormFromBuilder(); }))
        return;
    SetItemVisibility();
    SetItemSensitivity();
    // Unlike a change of source, a new form needs no confirmation and does not clear the
    // listener's list.
    if (IHoleBossListener* first = FirstListener()) {
        first->UpdateThreadSizeRadialOptions();
        first->UpdateThreadParamFromTable();
        first->UpdateAllItemsText();
        first->ResetDialog();
        first->SetItemVisibility();
        first->SetItemSensitivity();
    }
    refresh_dialog();
}

Velkor::OM::UpdateResult HoleBossFormPitch::update()
{
    CB::HoleBossGeom* builder = HoleBossBuilder();
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    bool handled = false;
    // The widgets are tested one after another without an early return, so events on several of
    // them are handled in one pass.
    if (m_formPitchOptions && m_formPitchOptions->ask_event()) {
        OptionChanged();
        handled = true;
    }
    if (m_formOptions && m_formOptions->ask_event()) {
        FormChanged();
        handled = true;
    }
    if (m_pitchValue && m_pitchValue->ask_event()) {
        // The pitch itself is not written here: the widget was bound to the builder in
        // set_default_configuration. This step marks it as changed and has the listener renew its
        // texts.
        builder->SetPitchChanged(true);
        if (IHoleBossListener* first = FirstListener())
            first->UpdateAllItemsText();
        handled = true;
    }
    if (m_rotationOptions && m_rotationOptions->ask_event()) {
        builder->SetRotationChanged(true);
        if (IHoleBossListener* first = FirstListener())
            first->UpdateAllItemsText();
        handled = true;
    }
    return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
