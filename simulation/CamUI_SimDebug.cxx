/*
 * Builds the block of simulation debug settings and sends the driver, flag, kinematic model and
 * output file changes to the debug builder through its journalled interface. Two tables of toggles
 * carry much of the work: the same rows create the widgets, load them from the builder and turn an
 * event back into a flag index. InitCreate starts the block on a builder, implement_init makes the
 * widgets and groups, set_default_configuration fills them, and update handles one event per call.
 * When the builder refuses a value, the widget goes back to what the builder holds.
 */
#include "simulation/CamUI_SimDebug.hxx"

#include <cstring>
#include <string>
#include <vector>

#include "artisan/SimDebugBuilder.hxx"
#include "forma/FileBox.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/SessionFiles.hxx"
#include "kernos/System.hxx"
#include "scribe/Journal.hxx"
#include "simulation/CamUI_IsvBlocks.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

using DebugBuilder = Velkor::CamBuilder::SimDebugBuilder;

// Operation numbers of the builder's journalled interface. Journal sends one of them with the
// builder's tag as the first argument, so they must agree with the interface that receives them.
constexpr int SetDriverTypeOperation = 1;
constexpr int SetOptionFlagOperation = 2;
constexpr int SetTraceFlagOperation = 3;
constexpr int SetOutputFileOperation = 4;
constexpr int SetKinematicModelTypeOperation = 5;
constexpr int ShowKinematicModelStateOperation = 6;
// The position of "To File" among the output titles in implement_init: Syslog 0, Listing Window 1,
// Autotest 2, To File 3. Reordering those titles means changing this number.
constexpr int ToFileOutput = 3;
// The position of "MTD" in the driver list, where "CSE" is 0.
constexpr int MachineToolDriver = 1;
constexpr int DebugFileType = 35;
constexpr int DebugPathSize = 1024;
// The title of the output file's questions and of its file box.
constexpr const char* DebugOutputTitle = "Debug Output Specification";
// The one answer of the question that counts as consent; SimDebugMayOverwrite takes any other as a
// no.
constexpr int FirstButton = -2;


// implement_init passes the count of 13 by hand, so an added title needs the number there raised
// too.
const char* const simDebugDumps[] = {"##210None",   "Kinematic Model",  "Highlighting",  "IPW",           "Collision",
                                     "Output Buffer", "##09Time",       "##09Details",   "Synchronize UI", "Sync Manager Xtp",
                                     "Engine Params", "Zep Variables", "Debug UI"};

// The options go to the factory and again into the "Titles_1" property. The title is handed over
// as an array of one, hence its address.
Velkor::UICOMP_enum* MakeChoice(const char* title, int count, const char* const* options)
{
    Velkor::UICOMP_enum* choice = Velkor::UICOMP_enumFactory::Create(title, count, options);
    Velkor::UI::FW::SetStringsProperty(choice, "Titles_1", count, options);
    Velkor::UI::FW::SetStringsProperty(choice, "Title", 1, &title);
    return choice;
}

// Asks whether an existing file may be overwritten; true for a file that may
// be written then, telling the user of one that may not.
bool SimDebugMayOverwrite(const char* path)
{
    const char* const ask = "File already exists.\nDo you want to overwrite it?";
    // Consent is asked before the file is tested, so a user who declines hears nothing about a
    // read-only file.
    if (mtInformationDialog(DebugOutputTitle, &ask, 1, 0, nullptr) != FirstButton)
        return false;
    if (CFI_file_writable(path))
        return true;
    const char* const readOnly = "File is Read-Only.";
    mtInformationDialog(DebugOutputTitle, &readOnly, 1, 0, nullptr);
    return false;
}

} // namespace

// One row of a toggle table: the member that holds the widget, the setter that stores it, its
// title and its flag index. Because the rows hold pointers to members and not widgets, one static
// table serves every instance through this->*.
struct SimDebug::Toggle {
    Velkor::UICOMP_toggle* SimDebug::*member;
    void (SimDebug::*set)(Velkor::UICOMP_toggle*);
    const char* title;
    int index;
};

// Builds the member and its setter from the same name, so a row cannot pair one toggle with the
// setter of another.
#define CAMUI_SIM_DEBUG_TOGGLE(name, title, index) Toggle{&SimDebug::name, &SimDebug::set_##name, title, index}

// The option flags in the order of "Other Settings", then "Printout".
const std::vector<SimDebug::Toggle>& SimDebug::OptionToggles()
{
    // Built on the first call and then shared. The index is the flag number that the builder is
    // asked for and that is journalled, so a row may move but its index has to stay with its flag.
    static const std::vector<Toggle> toggles = {
        CAMUI_SIM_DEBUG_TOGGLE(m_displayZepEvent, "Display ZEP Event", 0),
        CAMUI_SIM_DEBUG_TOGGLE(m_showPartAndTipJunctions, "Show Part And Tip Junctions", 1),
        CAMUI_SIM_DEBUG_TOGGLE(m_generateSpinningTools, "Generate Spinning Tools", 2),
        CAMUI_SIM_DEBUG_TOGGLE(m_useHybridGougeChecker, "Use Hybrid Gouge Checker", 3),
        CAMUI_SIM_DEBUG_TOGGLE(m_useMtbOldDialogs, "Use MTB Old Dialogs", 4),
        CAMUI_SIM_DEBUG_TOGGLE(m_useFastTicker, "Use Fast Ticker", 5),
        CAMUI_SIM_DEBUG_TOGGLE(m_printOutTags, "Tags/Pointers as Boolean", 6),
        CAMUI_SIM_DEBUG_TOGGLE(m_printOutTraceSerialNumbers, "Trace Serial Numbers", 7),
        CAMUI_SIM_DEBUG_TOGGLE(m_printOutPerformanceTimes, "Times in Performance Trace", 8),
    };
    return toggles;
}

const std::vector<SimDebug::Toggle>& SimDebug::TraceToggles()
{
    // The row order is also the order in the "Trace" group, which implement_init fills from this
    // table. The indexes are separate from the option flags: 0 is "Button Down" here and "Display
    // ZEP Event" there.
    static const std::vector<Toggle> toggles = {
        CAMUI_SIM_DEBUG_TOGGLE(m_traceButtonDown, "Button Down", 0),
        CAMUI_SIM_DEBUG_TOGGLE(m_traceVcr, "VCR", 1),
        CAMUI_SIM_DEBUG_TOGGLE(m_traceIpw, "IPW", 2),
        CAMUI_SIM_DEBUG_TOGGLE(m_tracePerformance, "Performance", 3),
        CAMUI_SIM_DEBUG_TOGGLE(m_traceCollision, "Collision", 4),
        CAMUI_SIM_DEBUG_TOGGLE(m_traceGouge, "Gouge", 5),
        CAMUI_SIM_DEBUG_TOGGLE(m_traceHighlighting, "Highlighting", 6),
        CAMUI_SIM_DEBUG_TOGGLE(m_traceDetails, "##08Details", 7),
        CAMUI_SIM_DEBUG_TOGGLE(m_tracePisv, "Pisv", 8),
        CAMUI_SIM_DEBUG_TOGGLE(m_traceSpinning, "Non-/Spinning", 9),
        CAMUI_SIM_DEBUG_TOGGLE(m_traceKinematicModel, "Kim", 10),
        CAMUI_SIM_DEBUG_TOGGLE(m_traceEvent, "Event", 11),
        CAMUI_SIM_DEBUG_TOGGLE(m_traceLineServer, "Line Server", 12),
    };
    return toggles;
}

#undef CAMUI_SIM_DEBUG_TOGGLE

void SimDebug::InitCreate(Velkor::CamBuilder::SimDebugBuilder* builder)
{
    // Without a builder the block stays uninitialised.
    if (!builder)
        return;
    init(builder);
    post_init();
}

void SimDebug::implement_init(Velkor::OM::MethodicObject* data)
{
    // Data of another class, or none, leaves the block without widgets; the later methods notice
    // this by a null m_debug.
    auto* builder = dynamic_cast<DebugBuilder*>(data);
    if (!builder)
        return;
    BindBlockBuilder(this, builder);
    static const char* const drivers[] = {"CSE", "MTD"};
    set_m_driverType(MakeChoice("Driver Type", 2, drivers));
    // The toggles start switched off; set_default_configuration loads the real flags.
    for (const Toggle& toggle : OptionToggles())
        (this->*toggle.set)(Velkor::UICOMP_toggleFactory::Create(toggle.title, false));
    static const char* const models[] = {"Main", "Simulation", "Driver"};
    set_m_kinematicModelType(MakeChoice("Kinematic Model", 3, models));
    set_m_displayKinematicModel(Velkor::UICOMP_buttonFactory::ActionIcon("Show Kinematic Model State", "flashlight_sc"));
    for (const Toggle& toggle : TraceToggles())
        (this->*toggle.set)(Velkor::UICOMP_toggleFactory::Create(toggle.title, false));
    set_m_dump(MakeChoice("Dump", 13, simDebugDumps));
    static const char* const outputs[] = {"Syslog", "Listing Window", "Autotest", "To File"};
    set_m_dumpOutput(MakeChoice("Output", 4, outputs));
    set_m_dumpToFileString(Velkor::UICOMP_stringFactory::Create("", ""));
    // The field holds a file path, which must not go through translation.
    Velkor::UI::FW::SetLogicalProperty(m_dumpToFileString, "Translated", false);
    Velkor::UI::FW::SetLogicalProperty(m_dumpToFileString, "WideField", true);
    set_m_dumpToFileButton(Velkor::UICOMP_buttonFactory::ActionIcon("Browse for an Output File", "fileopen_sc"));
    m_dumpToFileButton->set_option(true);
    // Groups are made from the inside out, since each array copies the member pointers as they are
    // at that moment: m_printOut has to exist before the other settings list it, and both outer
    // groups before m_debug.
    Velkor::UICOMP* printOut[] = {m_printOutTags, m_printOutTraceSerialNumbers, m_printOutPerformanceTimes};
    set_m_printOut(Velkor::UICOMP_groupFactory::Create("Printout", 3, printOut));
    Velkor::UICOMP* other[] = {m_driverType,       m_displayZepEvent,    m_showPartAndTipJunctions,
                               m_generateSpinningTools, m_useHybridGougeChecker, m_useMtbOldDialogs,
                               m_useFastTicker,    m_kinematicModelType, m_displayKinematicModel,
                               m_printOut};
    set_m_otherSettings(Velkor::UICOMP_groupFactory::Create("Other Settings", 10, other));
    std::vector<Velkor::UICOMP*> traces;
    for (const Toggle& toggle : TraceToggles())
        traces.push_back(this->*toggle.member);
    set_m_trace(Velkor::UICOMP_groupFactory::Create("Trace", static_cast<int>(traces.size()), traces.data()));
    Velkor::UICOMP* debug[] = {m_trace, m_dump, m_dumpOutput, m_dumpToFileString, m_dumpToFileButton, m_otherSettings};
    // Set last, so a non-null m_debug tells set_default_configuration and update that the other
    // widgets were made.
    set_m_debug(Velkor::UICOMP_groupFactory::Create("Debug", 6, debug));
}

void SimDebug::set_default_configuration()
{
    auto* builder = dynamic_cast<DebugBuilder*>(GetBuilder());
    if (!builder || !m_debug)
        return;
    // Remembered properties come first, so that the builder's values set below win over them.
    set_properties_from_memory(true);
    m_otherSettings->set_expanded(false);
    m_printOut->set_expanded(false);
    Velkor::UI::FW::SetIntegerProperty(m_trace, "Column", 3);
    m_driverType->set_value(builder->GetDriverType());
    for (const Toggle& toggle : OptionToggles())
        (this->*toggle.member)->set_value(builder->GetOptionFlag(toggle.index));
    for (const Toggle& toggle : TraceToggles())
        (this->*toggle.member)->set_value(builder->GetTraceFlag(toggle.index));
    // These two options are shown for driver type 1 only; with type 0 both are hidden.
    const bool machineToolDriver = builder->GetDriverType() == MachineToolDriver;
    m_displayZepEvent->set_visibility(machineToolDriver);
    m_showPartAndTipJunctions->set_visibility(machineToolDriver);
    // There is no builder value to load, so the choice starts at 0, "Main". The remembered type
    // starts there too, and a refusal before any accepted change therefore shows "Main" again.
    m_kinematicModelType->set_value(0);
    m_takenKinematicModelType = 0;
    Velkor::UI::FW::SetIntegerProperty(m_kinematicModelType, "OptionMask", 0xFFFE);
    m_dump->set_value(builder->GetDumpChoice());
    m_dumpOutput->set_value(builder->GetOutputChoice());
    m_dumpToFileString->set_value(builder->GetOutputFile());
    // The file name and its browse button are shown only while the output goes to a file.
    const bool toFile = builder->GetOutputChoice() == ToFileOutput;
    m_dumpToFileString->set_visibility(toFile);
    m_dumpToFileButton->set_visibility(toFile);
    // The button is placed below the output choice and the text field ends where the button
    // begins. The kinematic model choice and its button are laid out the same way below
    // m_useFastTicker.
    m_dumpToFileButton->ask_dialog_layout().set_top_attachment(m_dumpOutput);
    m_dumpToFileButton->ask_dialog_layout().set_right_attachment(nullptr);
    m_dumpToFileString->ask_dialog_layout().set_top_attachment(m_dumpOutput);
    m_dumpToFileString->ask_dialog_layout().set_right_attachment(m_dumpToFileButton);
    m_otherSettings->ask_dialog_layout().set_top_attachment(m_dumpToFileString);
    m_kinematicModelType->ask_dialog_layout().set_top_attachment(m_useFastTicker);
    m_kinematicModelType->ask_dialog_layout().set_right_attachment(m_displayKinematicModel);
    m_displayKinematicModel->ask_dialog_layout().set_top_attachment(m_useFastTicker);
    m_displayKinematicModel->ask_dialog_layout().set_right_attachment(nullptr);
}

template <class ShowHeld, class... Values>
bool SimDebug::Journal(ShowHeld showHeld, int operation, Values... values)
{
    // The values follow the builder's tag in the order given, so a flag change passes the tag, the
    // index and then the new state.
    return WrittenOrShowingHeld(this, 
        [&] {
            return Velkor::JAM::ClassInitializer::GetJournalledInterface("SIM.SimDebugBuilder")
                ->Call(operation, {OM_ask_object_tag(GetBuilder()), values...});
        },
        showHeld);
}

void SimDebug::AcceptOutputFile(const char* name)
{
    // The field is filled before the write because a name from the file box is not in it yet. If
    // the write is refused, ShowOutputFile replaces it with the builder's file.
    m_dumpToFileString->set_value(name);
    Journal([this] { ShowOutputFile(); }, SetOutputFileOperation, std::string(name));
}

void SimDebug::ShowOutputFile()
{
    if (auto* builder = dynamic_cast<DebugBuilder*>(GetBuilder()))
        m_dumpToFileString->set_value(builder->GetOutputFile());
}

Velkor::OM::UpdateResult SimDebug::update()
{
    auto* builder = dynamic_cast<DebugBuilder*>(GetBuilder());
    if (!builder || !m_debug)
        return Velkor::OM::UpdateNotHandled;
    if (m_driverType->ask_event()) {
        Journal([&] { m_driverType->set_value(builder->GetDriverType()); }, SetDriverTypeOperation,
                m_driverType->ask_value());
        m_showPartAndTipJunctions->set_visibility(m_driverType->ask_value() == MachineToolDriver);
        return Velkor::OM::UpdateHandled;
    }
    // The row supplies both the index to journal and the getter's argument for a refusal.
    // Switching on "Use Fast Ticker" sends operation 2 with index 5 and true; if that is refused,
    // the toggle shows flag 5 as the builder has it.
    for (const Toggle& toggle : OptionToggles())
        if (Velkor::UICOMP_toggle* widget = this->*toggle.member; widget->ask_event()) {
            Journal([&] { widget->set_value(builder->GetOptionFlag(toggle.index)); }, SetOptionFlagOperation,
                    toggle.index, widget->ask_value());
            return Velkor::OM::UpdateHandled;
        }
    // Works like the option flags but with operation 3, so index 5 means "Gouge" here.
    for (const Toggle& toggle : TraceToggles())
        if (Velkor::UICOMP_toggle* widget = this->*toggle.member; widget->ask_event()) {
            Journal([&] { widget->set_value(builder->GetTraceFlag(toggle.index)); }, SetTraceFlagOperation,
                    toggle.index, widget->ask_value());
            return Velkor::OM::UpdateHandled;
        }
    if (m_dump->ask_event()) {
        m_dump->set_value(0);
        return Velkor::OM::UpdateHandled;
    }
    if (m_dumpOutput->ask_event()) {
        const bool toFile = m_dumpOutput->ask_value() == ToFileOutput;
        m_dumpToFileString->set_visibility(toFile);
        m_dumpToFileButton->set_visibility(toFile);
        return Velkor::OM::UpdateHandled;
    }
    if (m_dumpToFileString->ask_event()) {
        // A name that does not exist yet is accepted without a question. An existing file needs
        // the user's consent and has to be writable.
        const std::string name = m_dumpToFileString->ask_value();
        // A name the user declined stays unjournalled: the field shows the output file again.
        if (CFI_file_exists(name.c_str()) && !SimDebugMayOverwrite(name.c_str()))
            ShowOutputFile();
        else
            AcceptOutputFile(name.c_str());
        return Velkor::OM::UpdateHandled;
    }
    if (m_dumpToFileButton->ask_event()) {
        char path[DebugPathSize] = "";
        // The file box comes back until the user picks a new name, agrees to overwrite a writable
        // file, or leaves the box.
        for (;;) {
            if (BUI_create_filebox(DebugFileType, nat110("Specify Debug Output file name"), nat110(DebugOutputTitle),
                                   path) != 0) {
                // A name declined before the Cancel is not the output file.
                path[0] = '\0';
                break;
            }
            if (!CFI_file_exists(path) || SimDebugMayOverwrite(path))
                break;
        }
        AcceptOutputFile(path);
        return Velkor::OM::UpdateHandled;
    }
    if (m_kinematicModelType->ask_event()) {
        // The builder tells no kinematic model type: a refused one shows the last it took.
        const int type = m_kinematicModelType->ask_value();
        // Remembered only once the builder took it. If type 1 was taken and type 2 is then
        // refused, the choice goes back to 1.
        if (Journal([&] { m_kinematicModelType->set_value(m_takenKinematicModelType); },
                    SetKinematicModelTypeOperation, type))
            m_takenKinematicModelType = type;
        return Velkor::OM::UpdateHandled;
    }
    if (m_displayKinematicModel->ask_event()) {
        // This operation shows something and changes no widget, so there is nothing to put back on
        // a refusal.
        Journal([] {}, ShowKinematicModelStateOperation);
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

const char* SimDebug::AskBlockName()
{
    // Only an object of exactly this class answers "SimDebug"; a derived class gets the base's
    // answer.
    return GetClassId() == SimDebug::ThisClassId ? "SimDebug" : Velkor::UICOMP::AskBlockName();
}

int SimDebug::ask_num_dialog_items() { return OneDialogItem(); }

// The single item is the outermost group, which contains the other widgets.
void SimDebug::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_debug); }

} // namespace Velkor::CamUI
