// The host wizard's pages: one step (WizcamBaseStep) opened on the data
// objects the host wizard makes through the library's exported factories and
// fills with its setters, and the host state the pages ask about: session
// templates and their subtypes, names that exist, class roots with their
// valid parents, the wizard application's groups and the generate step.

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "LibraryFunction.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "kernos/Registry.hxx"
#include "machina/CamSession.hxx"
#include "machina/Groups.hxx"
#include "machina/Operation.hxx"
#include "machina/Param.hxx"
#include "navis/GroupEdit.hxx"
#include "navis/WizardSteps.hxx"

namespace hostprogram {

namespace {

// The object types of the create-object data, in type order, and the parent
// kinds (1 to 4: the types after the operation).
const char* const WizardTypeWords[] = {"operation", "program", "tool", "geometry", "method"};
// A kind equals its index in WizardTypeWords, where 0 is the operation. Arrays with one slot per
// parent are therefore indexed by kind - 1.
constexpr int WizardParentKinds = 4;
// The page a step shows: its member class ("" none) and the data object it gets.
struct WizardPage {
    const char* word;
    // Serves as the step's member class when the scenario names none, and as the list of component
    // classes that wizard-member accepts.
    const char* memberClass;
};
// WizardScenario::page indexes this table, so its order must match the word list of the
// wizard-page setting: "tool-path" is 3 in both.
const WizardPage WizardPages[] = {{"create-object", "Velkor::CamUI::WizcamCreateObject"},
                                  {"parent", "Velkor::CamUI::WizcamCreateParent"},
                                  {"auto-geometry", "Velkor::CamUI::WizcamAutoSelectGeometry"},
                                  {"tool-path", "Velkor::CamUI::WizcamGenerate"},
                                  {"none", ""}};
// The fields whose state the host wizard sets: the create-object page's
// three, then the four parent menus, then the geometry page's two.
const char* const WizardFieldWords[] = {"type",     "subtype", "name",          "program",      "tool",
                                        "geometry", "method",  "geometry-type", "geometry-name"};
// Sizes the two flag arrays of WizardScenario. The data makers use fixed places in them: 0 to 2
// for the create-object fields, 3 to 6 for the parent menus, 7 and 8 for the geometry page.
constexpr std::size_t WizardFieldCount = std::size(WizardFieldWords);

// Everything the wizard settings declare. The initial values describe the page that opens when a
// scenario has no wizard lines: create-object, with its usual labels and each field sensitive and
// visible.
struct WizardScenario {
    int page = 0;
    std::string member;
    // Decides whether `member` counts. While it is false the page's own member class is used, so
    // `member` by itself cannot tell an undeclared class from a declared empty one.
    bool memberGiven = false;
    // In the order label, icon, URL, as make_step_data hands them to its setters.
    std::array<std::string, 3> help;
    int type = 0;
    std::string name;
    std::string templatePart;
    int subtype = 0;
    std::array<std::string, 3> labels{"Type", "Subtype", "Name"};
    std::array<std::string, WizardParentKinds> parentLabels{"Program", "Tool", "Geometry", "Method"};
    std::array<std::string, WizardParentKinds> parentNames;
    // Nine values for the nine fields. A field added to WizardFieldWords without another true here
    // and in `visible` would start insensitive and hidden, since missing array values become
    // false.
    std::array<bool, WizardFieldCount> sensitive{true, true, true, true, true, true, true, true, true};
    std::array<bool, WizardFieldCount> visible{true, true, true, true, true, true, true, true, true};
    struct Subtypes {
        std::string part;
        // The index in WizardTypeWords, turned into a class id by wizard_class_of when the host is
        // set up.
        int type;
        std::vector<std::string> names;
    };
    std::vector<Subtypes> subtypes;
    // Pairs of kind (1 to 4) and name, in the order of the lines. A kind may occur several times;
    // its groups then share one root.
    std::vector<std::pair<int, std::string>> validParents;
    // Keyed by kind, so a second line for the same kind replaces the first.
    std::map<int, std::string> applicationGroups;
    // Kept apart from the groups because an application may be declared with none.
    bool application = false;
    std::vector<std::pair<int, std::string>> existingNames;
    bool noSession = false;
    bool noTemplates = false;
    int geometryType = -1;
    std::string geometryName;
    std::string activeObject;
    // The labels of geometry type, name and group, the last one empty unless declared.
    std::array<std::string, 3> geometryLabels{"Geometry Type", "Name", ""};
    std::vector<std::string> generateTexts;
};

WizardScenario& wizard(Scenario& s) { return s.part<WizardScenario>(); }

// Returns an empty string on success. An unknown word leaves `type` at -1 and returns a message,
// so a caller that uses the type must test the answer first.
std::string read_type(Args a, std::size_t i, int& type)
{
    type = word_index(a.text(i), {"operation", "program", "tool", "geometry", "method"});
    return type < 0 ? not_one_of("object type (operation, program, tool, geometry, method)", a.text(i)) : "";
}

std::string read_kind(Args a, std::size_t i, int& kind)
{
    // The added 1 makes the kind agree with WizardTypeWords: "tool" is at place 1 here and becomes
    // kind 2. An unknown word gives -1 + 1 = 0, which the test below refuses.
    kind = word_index(a.text(i), {"program", "tool", "geometry", "method"}) + 1;
    return kind < 1 ? not_one_of("parent kind (program, tool, geometry, method)", a.text(i)) : "";
}

const ScenarioSettings wizardSettings = {
    {"wizard-page", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         int page = word_index(a.text(0), {"create-object", "parent", "auto-geometry", "tool-path", "none"});
         if (page < 0)
             return not_one_of("wizard page (create-object, parent, auto-geometry, tool-path, none)", a.text(0));
         wizard(s).page = page;
         return std::string();
     }},
    {"wizard-member", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         // Another component would get a data object it was not made for; a
         // name that is no component class makes the page without a member.
         const int classId = OM_ask_class_id(a.text(0).c_str());
         // A class id of 0 ends the test early, so a name the registry does not know counts as no
         // component and is accepted as it stands.
         const bool component =
             classId && Velkor::OM::registry::is_subclass(classId, OM_ask_class_id("Velkor::UICOMP"));
         bool page = false;
         // Looks for the name among the member classes of the whole page table, so a page added
         // there is accepted here without further change.
         for (const WizardPage& each : WizardPages)
             page = page || a.text(0) == each.memberClass;
         if (component && (!page || a.text(0).empty()))
             return "not a wizard page class: " + quoted(a.text(0));
         wizard(s).member = a.text(0);
         wizard(s).memberGiven = true;
         return std::string();
     }},
    {"wizard-help", "w w w", true, nullptr,
     [](Scenario& s, Args a, int) {
         wizard(s).help = {a.text(0), a.text(1), a.text(2)};
         return std::string();
     }},
    {"wizard-object", "w w", true, nullptr,
     [](Scenario& s, Args a, int) {
         wizard(s).name = a.text(1);
         return read_type(a, 0, wizard(s).type);
     }},
    {"wizard-template-part", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         wizard(s).templatePart = a.text(0);
         return std::string();
     }},
    {"wizard-subtype", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         // The bounds reach below zero, so a scenario can also declare a negative subtype.
         wizard(s).subtype = a.integer(0, -1000, 1000);
         return std::string();
     }},
    {"wizard-subtypes", "w w W", false, nullptr,
     [](Scenario& s, Args a, int) {
         WizardScenario::Subtypes subtypes{a.text(0), 0, {}};
         if (std::string problem = read_type(a, 1, subtypes.type); !problem.empty())
             return problem;
         // The names begin after the part and the type and run to the line's last field; a line
         // with no names declares an empty list.
         for (std::size_t i = 2; a.has(i); ++i)
             subtypes.names.push_back(a.text(i));
         // Each line adds an entry of its own, even for a part and type declared before, and a
         // line with an unknown type returns earlier and adds none.
         wizard(s).subtypes.push_back(subtypes);
         return std::string();
     }},
    {"wizard-labels", "w w w", true, nullptr,
     [](Scenario& s, Args a, int) {
         wizard(s).labels = {a.text(0), a.text(1), a.text(2)};
         return std::string();
     }},
    {"wizard-field", "w b b", false, nullptr,
     [](Scenario& s, Args a, int) {
         // These words must keep the order of WizardFieldWords, since the place found indexes both
         // flag arrays: "tool" is 4, which make_create_object_data reads as 3 + 1.
         int field = word_index(a.text(0), {"type", "subtype", "name", "program", "tool", "geometry", "method",
                                            "geometry-type", "geometry-name"});
         if (field < 0)
             return not_one_of("wizard field", a.text(0));
         // The first flag of the line is the sensitivity, the second the visibility; both have to
         // be given even when one stays as it was.
         wizard(s).sensitive[static_cast<std::size_t>(field)] = a.flag(1);
         wizard(s).visible[static_cast<std::size_t>(field)] = a.flag(2);
         return std::string();
     }},
    {"wizard-parent", "w w w?", false, nullptr,
     [](Scenario& s, Args a, int) {
         int kind = 0;
         if (std::string problem = read_kind(a, 0, kind); !problem.empty())
             return problem;
         // Kinds count from 1 and slots from 0, so geometry, kind 3, is kept in slot 2.
         wizard(s).parentNames[static_cast<std::size_t>(kind - 1)] = a.text(1);
         // The label is optional, and without it the menu keeps the one it had, such as "Tool".
         if (a.has(2))
             wizard(s).parentLabels[static_cast<std::size_t>(kind - 1)] = a.text(2);
         return std::string();
     }},
    {"wizard-valid-parent", "w w", false, nullptr,
     [](Scenario& s, Args a, int) {
         int kind = 0;
         if (std::string problem = read_kind(a, 0, kind); !problem.empty())
             return problem;
         wizard(s).validParents.push_back({kind, a.text(1)});
         return std::string();
     }},
    {"wizard-application", "", true, nullptr,
     [](Scenario& s, Args, int) {
         wizard(s).application = true;
         return std::string();
     }},
    {"wizard-application-group", "w w", false, nullptr,
     [](Scenario& s, Args a, int) {
         int kind = 0;
         if (std::string problem = read_kind(a, 0, kind); !problem.empty())
             return problem;
         // A group needs an application to belong to, so this line declares one too;
         // wizard-application is needed just for an application without groups.
         wizard(s).application = true;
         wizard(s).applicationGroups[kind] = a.text(1);
         return std::string();
     }},
    {"wizard-existing-name", "w w", false, nullptr,
     [](Scenario& s, Args a, int) {
         int type = 0;
         if (std::string problem = read_type(a, 0, type); !problem.empty())
             return problem;
         wizard(s).existingNames.push_back({type, a.text(1)});
         return std::string();
     }},
    {"wizard-no-session", "", true, nullptr,
     [](Scenario& s, Args, int) {
         wizard(s).noSession = true;
         return std::string();
     }},
    {"wizard-no-templates", "", true, nullptr,
     [](Scenario& s, Args, int) {
         wizard(s).noTemplates = true;
         return std::string();
     }},
    {"wizard-geometry", "i w", true, nullptr,
     [](Scenario& s, Args a, int) {
         wizard(s).geometryType = a.integer(0, -1, 3);
         wizard(s).geometryName = a.text(1);
         return std::string();
     }},
    {"wizard-active-object", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         wizard(s).activeObject = a.text(0);
         return std::string();
     }},
    {"wizard-geometry-labels", "w w w", true, nullptr,
     [](Scenario& s, Args a, int) {
         wizard(s).geometryLabels = {a.text(0), a.text(1), a.text(2)};
         return std::string();
     }},
    {"wizard-generate-text", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         // Lines add up, and their order is the order of the list items given to the generate
         // step.
         wizard(s).generateTexts.push_back(a.text(0));
         return std::string();
     }},
};

const ScenarioAnswerNames wizardAnswerNames = {"Cam::SessionTemplates::AskSubtypes"};

// ---- the library's exported factories and setters --------------------------------------------

using Object = Velkor::OM::MethodicObject;
using MakeData = Object* (*)();
using SetText = void (*)(Object*, const char*);
using SetFlag = void (*)(Object*, bool);
using SetNumber = void (*)(Object*, int);
using SetIndexedText = void (*)(Object*, int, const char*);
using SetIndexedFlag = void (*)(Object*, int, bool);
using SetObject = void (*)(Object*, Object*);

void set_text(Object* data, const char* symbol, const std::string& text)
{
    // The symbol is a member function's mangled name, called as a plain function with the object
    // as its first argument. The compiler cannot check that the type matches, so the symbol must
    // end in EPKc, one const char* parameter.
    library_function<SetText>(symbol)(data, text.c_str());
}

// For symbols ending in Eb, one bool parameter.
void set_flag(Object* data, const char* symbol, bool flag) { library_function<SetFlag>(symbol)(data, flag); }

// For symbols ending in Ei, one int parameter.
void set_number(Object* data, const char* symbol, int value) { library_function<SetNumber>(symbol)(data, value); }

// Makes the data object of the step itself. A generate step selects the factory that takes it as
// its argument; with null the plain base factory is used. The same base setters then fill either
// object, so both must be base step data.
Object* make_step_data(HostSetup& host, const WizardScenario& w, Object* generateStep)
{
    Object* data =
        generateStep
            ? library_function<Object* (*)(Object*)>(
                  "_ZN6Velkor5CamUI31WizcamGenerateDataObjectFactory6CreateEPNS_20WIZCAM_generate_stepE")(generateStep)
            : library_function<MakeData>("_ZN6Velkor5CamUI31WizcamBaseStepDataObjectFactory6CreateEv")();
    // The object comes from a library factory and not from host.make, so it is handed to the host
    // here, before it is filled.
    host.adopt(data);
    set_text(data, "_ZN6Velkor5CamUI24WizcamBaseStepDataObject12SetHelpLabelEPKc", w.help[0]);
    set_text(data, "_ZN6Velkor5CamUI24WizcamBaseStepDataObject11SetHelpIconEPKc", w.help[1]);
    set_text(data, "_ZN6Velkor5CamUI24WizcamBaseStepDataObject10SetHelpURLEPKc", w.help[2]);
    // A declared member class takes precedence over the page's own, so the class shown can differ
    // from the one in the page table while the member data still follows the page.
    set_text(data, "_ZN6Velkor5CamUI24WizcamBaseStepDataObject20SetMemberUIclassNameEPKc",
             w.memberGiven ? w.member : WizardPages[w.page].memberClass);
    return data;
}

void set_member_data(Object* step, Object* member)
{
    library_function<SetObject>(
        "_ZN6Velkor5CamUI24WizcamBaseStepDataObject19SetMemberDataObjectEPNS_2OM14MethodicObjectE")(step, member);
}

// The host class of an object type.
int wizard_class_of(int type)
{
    // In the order of WizardTypeWords, so type 3, geometry, gives NCGEOMClassId. `type` must be
    // from 0 to 4; parent kinds fit as they are, since a kind is the same number as its type.
    const int ids[] = {Velkor::OPRClassId, Velkor::NCTASKClassId, Velkor::NCMCTClassId, Velkor::NCGEOMClassId,
                       Velkor::NCMTHDClassId};
    return ids[type];
}

// Makes a host object of the class that belongs to a type or kind, with one text as both its name
// and its type name.
Velkor::PARAM* make_group(HostSetup& host, int type, const std::string& name)
{
    // The host makes objects by class name, so the class id is turned back into its name first.
    auto* group = host.make<Velkor::PARAM>(OM_ask_class_name(wizard_class_of(type)));
    group->SetName(name.c_str());
    group->SetTypeName(name.c_str());
    return group;
}

// Fills the data for both the create-object and the parent page from the same declared values. The
// setters are called through their symbols, so each name has to match the kind of value passed
// with it.
Object* make_create_object_data(HostSetup& host, const WizardScenario& w)
{
    Object* data = library_function<MakeData>("_ZN6Velkor5CamUI29WizcamCreateObjectDataFactory6CreateEv")();
    host.adopt(data);
    // This array and the next two run in the order type, subtype, name, like `labels` and the
    // first three flags, so one index serves all: 1 sets the subtype's label, sensitivity and
    // visibility.
    const char* const SetLabels[] = {"_ZN6Velkor5CamUI22WizcamCreateObjectData12SetTypeLabelEPKc",
                                     "_ZN6Velkor5CamUI22WizcamCreateObjectData15SetSubtypeLabelEPKc",
                                     "_ZN6Velkor5CamUI22WizcamCreateObjectData12SetNameLabelEPKc"};
    const char* const SetSensitivities[] = {"_ZN6Velkor5CamUI22WizcamCreateObjectData18SetTypeSensitivityEb",
                                            "_ZN6Velkor5CamUI22WizcamCreateObjectData21SetSubtypeSensitivityEb",
                                            "_ZN6Velkor5CamUI22WizcamCreateObjectData18SetNameSensitivityEb"};
    const char* const SetVisibilities[] = {"_ZN6Velkor5CamUI22WizcamCreateObjectData17SetTypeVisibilityEb",
                                           "_ZN6Velkor5CamUI22WizcamCreateObjectData20SetSubtypeVisibilityEb",
                                           "_ZN6Velkor5CamUI22WizcamCreateObjectData17SetNameVisibilityEb"};
    set_number(data, "_ZN6Velkor5CamUI22WizcamCreateObjectData7SetTypeEi", w.type);
    set_number(data, "_ZN6Velkor5CamUI22WizcamCreateObjectData10SetSubtypeEi", w.subtype);
    set_text(data, "_ZN6Velkor5CamUI22WizcamCreateObjectData7SetNameEPKc", w.name);
    set_text(data, "_ZN6Velkor5CamUI22WizcamCreateObjectData15SetTemplatePartEPKc", w.templatePart);
    for (std::size_t i = 0; i < 3; ++i) {
        set_text(data, SetLabels[i], w.labels[i]);
        set_flag(data, SetSensitivities[i], w.sensitive[i]);
        set_flag(data, SetVisibilities[i], w.visible[i]);
    }
    // Despite its name, `kind` counts from 0 here, as the slots do, and not from 1 as in the
    // scenario's lines. The geometry menu is 2: it takes parentNames[2] and, past the three
    // create-object fields, flag 5.
    for (int kind = 0; kind < WizardParentKinds; ++kind) {
        const auto k = static_cast<std::size_t>(kind);
        library_function<SetIndexedText>("_ZN6Velkor5CamUI22WizcamCreateObjectData13SetParentNameEiPKc")(
            data, kind, w.parentNames[k].c_str());
        library_function<SetIndexedText>("_ZN6Velkor5CamUI22WizcamCreateObjectData14SetParentLabelEiPKc")(
            data, kind, w.parentLabels[k].c_str());
        library_function<SetIndexedFlag>("_ZN6Velkor5CamUI22WizcamCreateObjectData20SetParentSensitivityEib")(
            data, kind, w.sensitive[3 + k]);
        library_function<SetIndexedFlag>("_ZN6Velkor5CamUI22WizcamCreateObjectData19SetParentVisibilityEib")(
            data, kind, w.visible[3 + k]);
    }
    // Without a declared application the setter is not called at all, so the data object stays as
    // its factory made it.
    if (w.application) {
        auto* application = host.make<Velkor::WIZCAM_app>("Velkor::WIZCAM_app");
        // These kinds are the map's keys, 1 to 4, and are passed on unchanged, unlike the numbers
        // of the parent menus above.
        for (const auto& [kind, name] : w.applicationGroups)
            application->SetGroup(kind, make_group(host, kind, name));
        library_function<SetObject>("_ZN6Velkor5CamUI22WizcamCreateObjectData20SetWizcamApplicationEPNS_10WIZCAM_appE")(
            data, application);
    }
    return data;
}

Object* make_auto_geometry_data(HostSetup& host, const WizardScenario& w)
{
    Object* data = library_function<MakeData>("_ZN6Velkor5CamUI25WizcamAutoGeomDataFactory6CreateEv")();
    host.adopt(data);
    // Passed on even when no wizard-geometry line was given; the value is then -1.
    set_number(data, "_ZN6Velkor5CamUI18WizcamAutoGeomData15SetGeometryTypeEi", w.geometryType);
    set_text(data, "_ZN6Velkor5CamUI18WizcamAutoGeomData7SetNameEPKc", w.geometryName);
    // The object name comes from the wizard-active-object line, apart from the geometry name set
    // just before.
    set_text(data, "_ZN6Velkor5CamUI18WizcamAutoGeomData13SetObjectNameEPKc", w.activeObject);
    set_text(data, "_ZN6Velkor5CamUI18WizcamAutoGeomData20SetGeometryTypeLabelEPKc", w.geometryLabels[0]);
    set_text(data, "_ZN6Velkor5CamUI18WizcamAutoGeomData12SetNameLabelEPKc", w.geometryLabels[1]);
    set_text(data, "_ZN6Velkor5CamUI18WizcamAutoGeomData13SetGroupLabelEPKc", w.geometryLabels[2]);
    // Flags 7 and 8 are geometry-type and geometry-name, the last two of WizardFieldWords. The
    // group label has no flags of its own.
    set_flag(data, "_ZN6Velkor5CamUI18WizcamAutoGeomData26SetGeometryTypeSensitivityEb", w.sensitive[7]);
    set_flag(data, "_ZN6Velkor5CamUI18WizcamAutoGeomData25SetGeometryTypeVisibilityEb", w.visible[7]);
    set_flag(data, "_ZN6Velkor5CamUI18WizcamAutoGeomData18SetNameSensitivityEb", w.sensitive[8]);
    set_flag(data, "_ZN6Velkor5CamUI18WizcamAutoGeomData17SetNameVisibilityEb", w.visible[8]);
    return data;
}

// The host state the pages ask about.
void set_up_wizard_host(HostSetup& host, const WizardScenario& w)
{
    if (w.noSession)
        machina::set_no_session();
    if (w.noTemplates)
        navis::set_no_session_templates();
    // The part and the names go on as declared, while the type is turned into the class id that
    // the templates are kept under.
    for (const WizardScenario::Subtypes& subtypes : w.subtypes)
        navis::add_template_subtypes(subtypes.part, wizard_class_of(subtypes.type), subtypes.names);
    for (const auto& [type, name] : w.existingNames)
        navis::add_existing_name(wizard_class_of(type), name);
    // One root for each kind that has valid parents, remembered for this call so that later lines
    // of the kind find it again.
    std::map<int, Velkor::PARAM*> roots;
    for (const auto& [kind, name] : w.validParents) {
        // A new kind gets a null entry, and the reference lets the code below fill it in place.
        // Two "tool" lines thus make one root, "tool_root", with two valid parents below it.
        Velkor::PARAM*& root = roots[kind];
        if (!root) {
            root = make_group(host, kind, std::string(WizardTypeWords[kind]) + "_root");
            // The root is registered once, when it is made, and before its first valid parent is
            // added.
            navis::set_class_root(wizard_class_of(kind), root);
        }
        navis::add_valid_parent(root, make_group(host, kind, name));
    }
}

// The data objects as the host wizard makes them, and the step's own.
void set_up_wizard_step(HostSetup& host, const WizardScenario& w)
{
    // The state that the pages ask about is set up before the first data object is made.
    set_up_wizard_host(host, w);
    const std::string page = WizardPages[w.page].word;
    // Stays null for pages other than tool-path. That null selects the plain factory in
    // make_step_data and skips the last branch below.
    Velkor::WIZCAM_generate_step* generateStep = nullptr;
    if (page == "tool-path") {
        // Has to exist before the step's data, because the generate factory takes it as its
        // argument.
        generateStep = host.make<Velkor::WIZCAM_generate_step>("Velkor::WIZCAM_generate_step");
        generateStep->SetListItems(w.generateTexts);
    }
    Object* step = make_step_data(host, w, generateStep);
    // Each page gets the kind of member data made for it, and for tool-path that is the generate
    // step itself. The page "none" matches no branch, so its step has no member data.
    if (page == "create-object" || page == "parent")
        set_member_data(step, make_create_object_data(host, w));
    else if (page == "auto-geometry")
        set_member_data(step, make_auto_geometry_data(host, w));
    else if (generateStep)
        set_member_data(step, generateStep);
    // Comes last, so the step is complete with its member data when the host receives it.
    host.set_init_data(step);
}

const HostSetupSteps wizardSetupSteps = {
    {SetupMoment::Open, "wizard-step",
     [](HostSetup& host, Velkor::OM::Object*, const Scenario& scenario) {
         // The step is not bound to a dialog, so it checks the class itself and leaves other
         // dialogs without wizard data. The builder argument is ignored, as everything needed
         // comes from the scenario.
         if (host.dialog_class() == "Velkor::CamUI::WizcamBaseStep")
             set_up_wizard_step(host, scenario.part<WizardScenario>());
     }},
};

// The dialog class here is the one that the setup step compares with, so a change to either name
// must be made in both.
const DialogFamilies wizardFamilies = {
    {"Velkor::CamUI::WizcamBaseStep", "Velkor::CamBuilder::CamBuilder", "Velkor::CamBuilder::CamBuilder", false},
};

} // namespace

} // namespace hostprogram
