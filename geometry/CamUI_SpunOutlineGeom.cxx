/*
 * Carries out the outline option picked in the menu and keeps menu and builder in step. An event
 * on the menu or on Edit reaches update(), which hands the menu's value to ApplyOption; that
 * generates an outline or opens the section-plane dialog, and its answer decides whether the event
 * counts as handled. The option travels by reference, so that a failed or refused choice comes
 * back as the one the builder holds. Automatic and SameAsPart are stored only after their outline
 * was made.
 */
#include "geometry/CamUI_SpunOutlineGeom.hxx"

#include "artisan/SpunOutlineBuilders.hxx"
#include "forma/DialogItem.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogCodes.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_HostUpdate.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "framework/SchemaSupport.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "machenv/FloorMillingSwitches.hxx"
#include "register/Undo.hxx"

namespace Velkor::CamUI {

namespace {

namespace SOB = Velkor::CamBuilder;

constexpr const char* SpunOutlineGeomInterface = "CAM.SpunOutlineGeom";
constexpr int StoreOptionOperation = 2;
// The texts, the generation types below and the option constants of the class share one order, 0
// to 4. A new option needs its entry at the same index in each, and a higher count.
constexpr const char* SpunOutlineOptionChoices[] = {"Automatic", "Planes at Angles", "Planes through Points",
                                                    "Same as Part", "##218None"};
constexpr int SpunOutlineOptionCount = 5;
// The generation types of the options, in menu order.
constexpr int SpunOutlineGenerationTypes[] = {1, 2, 3, 4, 0};
constexpr int ChangedByProgram = 2;

const char* OutlineTitle(bool part) { return part ? "Part Spun Outline" : "Blank Spun Outline"; }

} // namespace

// Maps a menu index to the builder's type number: PlanesAtAngles, 1, gives 2 and NoOutline, 4,
// gives 0. An index outside the table, such as -1 or 5, also gives 0.
int SpunOutlineGeom::GenerationTypeOf(int option)
{
    return option >= 0 && option < SpunOutlineOptionCount ? SpunOutlineGenerationTypes[option] : 0;
}

void SpunOutlineGeom::InitCreate(Velkor::CamBuilder::SpunOutlineGeom* builder) { InitCreateOnBuilder(this, builder); }

void SpunOutlineGeom::implement_init(Velkor::OM::MethodicObject* data)
{
    // The block's builder owns the outline builder.
    if (IsA(data, Velkor::CamBuilder::SpunOutlineGeomClassId)) {
        set_delete_builder_on_destroy(false);
        SetBuilder(static_cast<SOB::SpunOutlineGeom*>(static_cast<Velkor::OM::Object*>(data)));
    }
    create_tree(nullptr, true);
    // Comes last because it does nothing until both the builder and the menu exist.
    ShowBuilderOption();
}

SOB::SpunOutlineGeom* SpunOutlineGeom::GetOutlineBuilder() const
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return IsA(builder, Velkor::CamBuilder::SpunOutlineGeomClassId) ? static_cast<SOB::SpunOutlineGeom*>(builder)
                                                                    : nullptr;
}

bool SpunOutlineGeom::IsPartOutline() const
{
    SOB::SpunOutlineGeom* builder = GetOutlineBuilder();
    return builder && builder->IsPart();
}

void SpunOutlineGeom::ShowBuilderOption()
{
    if (SOB::SpunOutlineGeom* builder = GetOutlineBuilder(); builder && m_spunOutlineOption)
        m_spunOutlineOption->set_value(builder->GetOption());
}

bool SpunOutlineGeom::StoreOption(int option)
{
    SOB::SpunOutlineGeom* builder = GetOutlineBuilder();
    if (!builder)
        return false;
    // The builder goes by its tag and the option by its menu index, not its generation type. A
    // non-zero return is a refusal.
    if (const int refused =
            Journalled(SpunOutlineGeomInterface)->Call(StoreOptionOperation, {OM_ask_object_tag(builder), option})) {
        ReportOnDialog(this, refused);
        ShowBuilderOption();
        return false;
    }
    return true;
}

int SpunOutlineGeom::AskButtonActivated() { return 0; }

void SpunOutlineGeom::set_default_configuration()
{
    GeometryItems::set_default_configuration();
    if (m_spunOutlineOption) {
        m_spunOutlineOption->set_label(OutlineTitle(IsPartOutline()));
        const char* choices[SpunOutlineOptionCount];
        for (int i = 0; i < SpunOutlineOptionCount; ++i)
            choices[i] = nat110(SpunOutlineOptionChoices[i]);
        m_spunOutlineOption->set_choices(SpunOutlineOptionCount, choices);
        ShowBuilderOption();
    }
    if (m_spunOutlineEdit) {
        m_spunOutlineEdit->set_label("Edit");
        m_spunOutlineEdit->set_icon("edit");
        m_spunOutlineEdit->set_option(true);
    }
    ShowIfPresent({GetGeomLabel(), GetGeomSelectButton(), GetGeomDisplayButton()}, false);
}

void SpunOutlineGeom::SetAttachments()
{
    // The menu's right side is attached to the Edit button, so the layout needs both items.
    if (!m_spunOutlineOption || !m_spunOutlineEdit)
        return;
    UIFW_dialog_layout& option = m_spunOutlineOption->ask_dialog_layout();
    option.set_top_attachment_offset(nullptr, 4);
    option.set_left_attachment(nullptr);
    option.set_right_attachment(m_spunOutlineEdit);
    UIFW_dialog_layout& edit = m_spunOutlineEdit->ask_dialog_layout();
    edit.set_top_attachment(nullptr);
    edit.set_right_attachment(nullptr);
}

// Must equal the number of entries ask_dialog_items fills: the menu first, then Edit.
int SpunOutlineGeom::ask_num_dialog_items() { return 2; }

void SpunOutlineGeom::ask_dialog_items(MT_item_s* items)
{
    FillSingleChildItem(items, m_spunOutlineOption);
    FillSingleChildItem(items + 1, m_spunOutlineEdit);
    SetAttachments();
}

void SpunOutlineGeom::SetRowVisibility(bool visible)
{
    ShowIfPresent({m_spunOutlineOption, m_spunOutlineEdit}, visible);
    if (!m_spunOutlineOption)
        return;
    if (visible && IsPartOutline()) {
        // The part's own outline cannot be the part's.
        m_spunOutlineOption->set_option_visibility(SameAsPart, false);
        // The menu moves to planes at angles only once the option is stored; on a refusal
        // StoreOption has already put the builder's option back.
        if (m_spunOutlineOption->ask_value() == SameAsPart && StoreOption(PlanesAtAngles))
            m_spunOutlineOption->set_value(PlanesAtAngles);
    }
    if (m_spunOutlineEdit) {
        // Read after the switch above: a part that stood on 3 is now on 1, so Edit becomes
        // available. Options 0, 3 and 4 have no planes to edit.
        const int option = m_spunOutlineOption->ask_value();
        m_spunOutlineEdit->set_sensitivity(option == PlanesAtAngles || option == PlanesThroughPoints);
    }
}

void SpunOutlineGeom::dialog_post_constructor(DLG_cb_data_s* shown)
{
    SetRowVisibility(true);
    GeometryItems::dialog_post_constructor(shown);
}

void SpunOutlineGeom::on_hijack()
{
    GeometryItems::on_hijack();
    ShowBuilderOption();
}

Velkor::OM::UpdateResult SpunOutlineGeom::update()
{
    // Both events take one path: Edit applies the option already in the menu, so for an option
    // made of planes it opens the same dialog that choosing the option opens.
    const bool optionEvent = m_spunOutlineOption && m_spunOutlineOption->ask_event();
    const bool editEvent = m_spunOutlineEdit && m_spunOutlineEdit->ask_event();
    if (!optionEvent && !editEvent)
        return Velkor::OM::UpdateNotHandled;
    int option = m_spunOutlineOption->ask_value();
    int answer = Cancelled;
    // Raised on the way (the editor's store, a generation), the menu shows
    // the option the builder kept and the error goes on to the host.
    DiscardIfRaised([&] { answer = ApplyOption(option); }, [this] { ShowBuilderOption(); });
    // ApplyOption may have changed the value, for instance from a failed 0 back to a stored 2, so
    // the menu is set from it and not left on the user's pick.
    m_spunOutlineOption->set_value(option);
    refresh_dialog();
    // This recomputes whether Edit is available for the new option, but it would also show a
    // hidden row, hence the visibility test.
    if (m_spunOutlineEdit && m_spunOutlineEdit->ask_visibility())
        SetRowVisibility(true);
    return answer == OkResult ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

int SpunOutlineGeom::ApplyOption(int& option)
{
    SOB::SpunOutlineGeom* builder = GetOutlineBuilder();
    if (!builder)
        return Cancelled;
    switch (option) {
    case Automatic: {
        if (builder->Generate(GenerationTypeOf(Automatic)))
            return StoredOption(Automatic, option);
        // The offer is an argument, so it runs before FailedGeneration reads the builder: accepted
        // and stored, it moves the menu from 0 to 1; declined, the menu returns to the option held
        // before.
        return FailedGeneration(OfferPlanesAtAngles(), option);
    }
    case PlanesAtAngles:
    case PlanesThroughPoints: {
        SOB::SpunOutline* outline = SOB::SpunOutlineFactory::Create(builder, GenerationTypeOf(option));
        if (!outline) {
            // With no editor to open, the menu falls back to the builder's option and the event
            // still counts as handled.
            option = builder->GetOption();
            return OkResult;
        }
        // The editor goes back to the host however the dialog ends.
        int answer = Cancelled;
        DiscardIfRaised([&] { answer = EditNamedDialog(this, "Velkor::CamUI::SpunOutline", outline); },
                        [this, outline] {
                            UPDATE_log_object_to_delete(outline);
                            UpdateHostModel(this);
                        });
        UPDATE_log_object_to_delete(outline);
        UpdateHostModel(this);
        // Each Apply that made an outline stored the planes and their option
        // (the dialog stays open on planes that make none): after Cancel too
        // the menu shows what the builder holds.
        option = builder->GetOption();
        return answer;
    }
    case SameAsPart: {
        if (builder->Generate(GenerationTypeOf(SameAsPart)))
            return StoredOption(SameAsPart, option);
        // Only a reused outline of type 1, an automatic one, leads to the offer. With type 2 the
        // answer is Cancelled without a question, and the failure flag is set.
        return FailedGeneration(
            builder->GetReusedOutlineType() == GenerationTypeOf(Automatic) ? OfferPlanesAtAngles() : Cancelled, option);
    }
    default:
        // Nothing is generated here. An index outside the menu lands here too and is stored as
        // NoOutline.
        return StoredOption(NoOutline, option);
    }
}

// After a generation that failed, the menu shows what the builder holds (a
// failed option was never stored). The builder's outline went with the
// attempt, so the failure flag is set unless planes at angles made a new one.
int SpunOutlineGeom::FailedGeneration(int answer, int& option)
{
    SOB::SpunOutlineGeom* builder = GetOutlineBuilder();
    option = builder->GetOption();
    // On OkResult the flag keeps the false that OfferPlanesAtAngles gave it.
    if (answer != OkResult)
        builder->SetGeneratedFailure(true);
    return answer;
}

// An option that made its outline is stored; refused, the row shows the
// builder's option and nothing goes on as if it were chosen.
int SpunOutlineGeom::StoredOption(int stored, int& option)
{
    SOB::SpunOutlineGeom* builder = GetOutlineBuilder();
    // Callers come here once generation has succeeded, or for NoOutline, which needs none. On a
    // refusal the failure flag keeps its former value.
    if (!StoreOption(stored)) {
        option = builder->GetOption();
        return Cancelled;
    }
    builder->SetGeneratedFailure(false);
    return OkResult;
}

// Asks the user before going over to planes at angles. An answer other than OkResult goes back as
// it came, with nothing changed. A refused store or a failed generation gives Cancelled, but after
// the failed generation planes at angles remain the stored option, with the failure flag set.
// OkResult means both stored and generated.
int SpunOutlineGeom::OfferPlanesAtAngles()
{
    if (!GetOutlineBuilder())
        return Cancelled;
    const bool part = IsPartOutline();
    const char* text = part ? "Part Boundary cannot be generated using Automatic Spun Outline.\n"
                              "The system will change the option and attempt to generate\n"
                              "a Spun Outline using Planes at Angles."
                            : "Blank Boundary cannot be generated using Automatic Spun Outline.\n"
                              "The system will change the option and attempt to generate\n"
                              "a Spun Outline using Planes at Angles.";
    const int answer =
        MT_user_controlled_message("Manufacturing_SpunOutline_AutoGenerateChange", 1, OutlineTitle(part), text, 1, 0);
    if (answer != OkResult)
        return answer;
    if (!StoreOption(PlanesAtAngles))
        return Cancelled;
    if (m_spunOutlineOption)
        m_spunOutlineOption->set_value(PlanesAtAngles);
    // The failure flag goes with the option stored: planes at angles now.
    const bool generated = GenerateOutline(PlanesAtAngles);
    if (SOB::SpunOutlineGeom* builder = GetOutlineBuilder())
        builder->SetGeneratedFailure(!generated);
    if (!generated)
        return Cancelled;
    Velkor::UIFW_events::Notify(this, ChangedByProgram);
    return OkResult;
}

// Shows an error only for types 2 and 3, the outlines made of planes; for other types a failure is
// known from the false result alone.
bool SpunOutlineGeom::GenerateOutline(int option)
{
    SOB::SpunOutlineGeom* builder = GetOutlineBuilder();
    if (!builder)
        return false;
    const int type = GenerationTypeOf(option);
    const bool generated = builder->Generate(type);
    if (!generated && (type == 2 || type == 3))
        UIFW_ask_uifw()->ShowError(
            IsPartOutline() ? "Part Boundary cannot be generated using the specified Spun Outline.\n"
                              "Use Specify Part Boundaries to define the part geometry."
                            : "Blank Boundary cannot be generated using the specified Spun Outline.\n"
                              "Use Specify Blank Boundaries to define the blank geometry.");
    return generated;
}

} // namespace Velkor::CamUI
