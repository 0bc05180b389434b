/*
 * Puts a toggle, a name field and a save button over a layout builder and saves the parameter
 * object's view as a layout. InitCreate hands over the builder before it starts the
 * initialisation, because implement_init reads the starting values from it. After that, update
 * handles one event per call. The save button checks the name, saves the view and then stores the
 * name, while edits of the other two fields go to the builder through journalled calls. The
 * builder stays the reference: after a failed write the widget is filled from it again.
 */
#include "operations/CamUI_LayoutCi.hxx"

#include <memory>
#include <vector>

#include "artisan/LayoutCiBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Format.hxx"
#include "kernos/Memory.hxx"
#include "kernos/NameString.hxx"
#include "kernos/System.hxx"
#include "machina/Param.hxx"
#include "machina/ViewStates.hxx"
#include "toolbelt/Messages.hxx"
#include "vellum/Layouts.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {
// "CAM.LayoutCiBuilder" operations, with the builder's tag first.
constexpr int SetSaveLayerSettingsOperation = 2;
constexpr int StoreLayoutNameOperation = 4;

// One constant both cuts the typed name and fills in the refusal text, so the limit applied and
// the limit reported cannot drift apart.
constexpr int LayoutNameLimit = 30;
constexpr int LayoutObjectType = 61;
constexpr int NameMustStartWithLetterOrDigit = 1;
constexpr int ReplaceLayoutAnswer = 1;
constexpr const char* LayoutValidationTitle = "Input Validation";
constexpr char LayoutOneButton[4] = {1, 0, 0, 0};
constexpr char LayoutTwoAnswers[4] = {1, 1, 0, 0};

// The vector holds bare pointers, so the texts must outlive the call. Callers pass literals or
// keep the formatted line in a local owner until the dialog returns.
void LayoutCiRefuse(std::vector<const char*> lines)
{
    mtErrorDialog(LayoutValidationTitle, lines.data(), static_cast<int>(lines.size()), 0, LayoutOneButton);
}

// A line of the host's formatter with the name for %U.
struct LayoutCiNamedLine {
    // Owns the formatted text and frees it when it goes out of scope. Copying is deleted because
    // two copies would free the same text.
    LayoutCiNamedLine(const char* format, const char* name) : text(TEXT_format_host_string(nat110(format), name)) {}
    ~LayoutCiNamedLine() { SM_free(text); }
    LayoutCiNamedLine(const LayoutCiNamedLine&) = delete;
    LayoutCiNamedLine& operator=(const LayoutCiNamedLine&) = delete;
    char* text;
};

// Why the host's validation refused a name, as the user reads it; false for a valid name.
bool LayoutCiRefusedByResult(int result)
{
    // Each non-zero result shows its message here and returns true, so the caller only has to stop
    // and must not report again.
    switch (result) {
    case 0:
        return false;
    case 1:
        LayoutCiRefuse({"No layout name entered."});
        return true;
    case 2:
        LayoutCiRefuse({"The layout name you entered is reserved."});
        return true;
    case 3:
        LayoutCiRefuse({"The layout name you entered contains characters that are not valid.",
                        "Valid characters are letters, digits, periods, underscores, and dashes."});
        return true;
    case 4:
        LayoutCiRefuse({"The layout name must begin with a letter or a number."});
        return true;
    case 5: {
        // The formatted line is owned here and freed with SM_free after the dialog has shown it.
        // With the present limit it says 30 characters or less.
        const std::unique_ptr<char, void (*)(void*)> line(
            SM_sprintf(nat110("Layout name must be %d characters or less."), LayoutNameLimit), SM_free);
        LayoutCiRefuse({line.get()});
        return true;
    }
    default:
        // A result the host does not document: the name is not taken, and the
        // dialog stays open.
        LayoutCiRefuse({"The layout name could not be validated."});
        return true;
    }
}
} // namespace

void LayoutCi::InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::LayoutCiBuilder* builder)
{
    // A null parameter object ends the call before the builder is set, so update later finds no
    // builder and does nothing.
    if (!param)
        return;
    OM__log(this);
    // The builder must be in place before init, since implement_init creates no widgets without
    // one.
    set_m_builder(builder);
    init(param);
    post_init();
}

// Its data is the parameter object whose layout it saves; anything else leaves it empty.
void LayoutCi::implement_init(Velkor::OM::MethodicObject* data)
{
    if (!IsA(data, Velkor::PARAMClassId))
        return;
    set_m_paramObject(static_cast<Velkor::PARAM*>(data));
    // With a parameter object but no builder, the object is held and no widgets are made. This is
    // why the later methods test the widgets for null.
    if (!m_builder)
        return;
    set_m_layoutSaveSettingsTog(
        Velkor::UICOMP_toggleFactory::Create(nat110("Save Layer Settings"), m_builder->GetSaveLayerSettings()));
    set_m_layoutNameLabel(Velkor::UICOMP_labelFactory::Create(nat110("Layout Name"), nullptr));
    set_m_layoutString(Velkor::UICOMP_stringFactory::Create(nullptr, m_builder->GetLayoutName()));
    set_m_layoutSaveBtn(Velkor::UICOMP_buttonFactory::ActionIcon(nat110("Save Layout/Layer"), "filesave"));
}

int LayoutCi::ask_num_dialog_items() { return 4; }

void LayoutCi::ask_dialog_items(MT_item_s* items)
{
    // The order here is the order of the dialog items, and the size must equal what
    // ask_num_dialog_items returns. A widget that was never created is passed on as null.
    Velkor::UICOMP* const widgets[4] = {m_layoutSaveSettingsTog, m_layoutNameLabel, m_layoutString, m_layoutSaveBtn};
    FillChildItems(items, widgets, 4);
}

// Works in three steps: cut the name, let the host validate it, then look for a layout that
// already has it. `name` is rewritten even when the answer is false, so the caller can show what
// was checked.
bool LayoutCi::ValidateLayoutName(std::string& name)
{
    {
        // A name of 35 characters, for example, reaches the validation with no more than 30.
        Velkor::TemporaryNameString limited(name.c_str(), LayoutNameLimit);
        std::string validated = limited.GetText();
        // The validation gets a writable buffer and may change the text in place, so it works on a
        // copy instead of the caller's string.
        const int result =
            CAM_name_validate(Velkor::LAYOUT_baseClassId, validated.data(), NameMustStartWithLetterOrDigit);
        // Assigning through c_str() stops at the first null character. If the host shortened the
        // text in the buffer, the leftover characters behind it are dropped.
        name = validated.c_str();
        if (LayoutCiRefusedByResult(result))
            return false;
    }
    // The search covers the layouts of the work part under the validated name, not the typed one.
    // The first hit is enough, and a tag of 0 means the name is free.
    Velkor::Part::UserNameIterator layouts(CONTEXT_ask_work_part(), LayoutObjectType, name.c_str());
    const Velkor::OM::tag_t existing = layouts.Next();
    if (existing == 0)
        return true;
    // A system layout is refused outright, before the question about replacing is reached.
    if (LAYOUT_is_canned(existing)) {
        LayoutCiNamedLine line("The layout named %U is a system defined layout.", name.c_str());
        LayoutCiRefuse({line.text, "Cannot replace a system defined layout."});
        return false;
    }
    LayoutCiNamedLine line("The layout name %U is already used.", name.c_str());
    const char* const lines[2] = {line.text, "Replace this layout with the current layout?"};
    // Only the first answer counts as consent. Any other result leaves the existing layout alone.
    return mtQuestionDialog(LayoutValidationTitle, lines, 2, 0, LayoutTwoAnswers) == ReplaceLayoutAnswer;
}

void LayoutCi::StoreLayoutName(Velkor::OM::tag_t builder, const char* name)
{
    // The first function writes and the second restores the field from the builder when the write
    // fails.
    WrittenOrShowingHeld(
        this, [&] { return Journalled("CAM.LayoutCiBuilder")->Call(StoreLayoutNameOperation, {builder, name}); },
        [&] { m_layoutString->set_value(m_builder->GetLayoutName()); });
}

void LayoutCi::SaveLayout(Velkor::OM::tag_t builder)
{
    // A missing field or a null value becomes an empty name, because a std::string must not be
    // built from a null pointer. The empty name then goes through the same validation as any
    // other.
    const char* shown = m_layoutString ? m_layoutString->ask_value() : nullptr;
    const std::string typed = shown ? shown : "";
    // The typed text is kept beside the working copy, so that the field is rewritten only when
    // validation changed the name.
    std::string name = typed;
    const bool layers = m_layoutSaveSettingsTog && m_layoutSaveSettingsTog->ask_value();
    const bool accepted = ValidateLayoutName(name);
    // The field shows the name as validated; the builder takes it only with
    // a saved layout: a refusal leaves the builder and the layouts as they were.
    if (m_layoutString && name != typed)
        m_layoutString->set_value(name.c_str());
    if (!accepted)
        return;
    Velkor::TemporaryNameString hostName(name.c_str());
    // Here a non-zero result means the view was saved, the reverse of the validation call, where 0
    // is the good result.
    if (PARAM_save_view_state(m_paramObject, hostName.GetText(), layers) != 0)
        StoreLayoutName(builder, hostName.GetText());
}

Velkor::OM::UpdateResult LayoutCi::update()
{
    if (!m_builder)
        return Velkor::OM::UpdateHandled;
    const Velkor::OM::tag_t builder = OM_ask_object_tag(m_builder);
    // A refused or raised write puts the widget back to what the builder still holds.
    if (m_layoutSaveBtn && m_layoutSaveBtn->ask_event()) {
        SaveLayout(builder);
    } else if (m_layoutString && m_layoutString->ask_event()) {
        // An edit stores the name as it stands in the field; the checks in ValidateLayoutName run
        // when the layout is saved.
        StoreLayoutName(builder, m_layoutString->ask_value());
    } else if (m_layoutSaveSettingsTog && m_layoutSaveSettingsTog->ask_event()) {
        WrittenOrShowingHeld(
            this,
            [&] {
                return Journalled("CAM.LayoutCiBuilder")
                    ->Call(SetSaveLayerSettingsOperation, {builder, m_layoutSaveSettingsTog->ask_value()});
            },
            [&] { m_layoutSaveSettingsTog->set_value(m_builder->GetSaveLayerSettings()); });
    }
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
