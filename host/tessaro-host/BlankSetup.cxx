// The host state of the geometry group dialog and of "Blank Geometry": the
// group's type and its blank builders (the part's extent, the box error,
// the blank direction), the in-process workpiece's source and state, and a
// milling operation whose geometry objects are such groups. Its action:
// choosing a type in the dialog's type list.
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/BlankBuilders.hxx"
#include "artisan/BlankIpwBuilder.hxx"
#include "artisan/GeometrySetBuilder.hxx"
#include "artisan/OperationBuilder.hxx"
#include "forma/FileSpec.hxx"
#include "forma/PartFiles.hxx"
#include "frameset/Dialog.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "frameset/TypeBlock.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "machina/GroupNodes.hxx"
#include "machina/Param.hxx"
#include "machina/Setup.hxx"
#include "machina/SetupViews.hxx"
#include "vellum/Part.hxx"

namespace hostprogram {

namespace {

namespace BB = Velkor::CamBuilder;

constexpr const char* BlankGroupClass = "Velkor::CamBuilder::GeometryGroup";
constexpr const char* ParametricClass = "Velkor::CamBuilder::ParametricBlank";
constexpr const char* IpwSourceClass = "Velkor::CamBuilder::BlankIpwBuilder";

// One part serves four kinds of builder: a geometry group, a parametric blank, a workpiece source
// and an operation holding groups. Its initial values double as the state used when the scenario
// declares none of it.
struct BlankScenario {
    // Left empty unless declared; SetUpGroup then holds type 2.
    std::optional<int> groupType;
    bool blankTypes = true;
    std::optional<int> definition;
    // Either empty or six numbers, as minimum and maximum of x, then y, then z.
    std::vector<double> extent;
    int boxError = 0;
    std::optional<Velkor::Vector3> vectorDirection;
    std::string ipwPart;
    std::string ipwObject;
    int ipwState = 0;
    bool ipwUpdate = false;
    // Geometry types of the operation, one per group to be made, in the order declared.
    std::vector<int> operationGroups;
    std::vector<std::string> ipwParts;
    bool ipwBrowse = false;
    // Part files "Browse..." may load: name, units, whether it has a setup.
    struct PartFile {
        std::string name;
        int units = 0;
        bool manufacturing = true;
    };
    std::vector<PartFile> ipwPartFiles;
    // Answers in the order declared, each with a file name, which is empty if the line gave none.
    std::vector<std::pair<int, std::string>> ipwFileDialog;
    // Objects of a part file's geometry view: file, class, name, parent ("": the root).
    struct PartObject {
        std::string file;
        std::string className;
        std::string name;
        std::string parent;
    };
    std::vector<PartObject> ipwPartObjects;
    // The work part's full path; objects of its geometry view that cannot be a source.
    std::string ipwWorkPartFile;
    std::vector<std::string> ipwInvalidSources;
    // Groups of the work part's geometry view that trees show without a row.
    std::vector<std::string> ipwGroupsWithoutNode;
};

// Shared by the geometry group and the parametric blank, which own the same pair of builders.
void SetUpBlockAndOffset(BB::BoundingBlockGeometry* block, BB::PartOffsetGeometry* derived, const BlankScenario& blank)
{
    // The size test tells a declared extent from none. It also guards the call, which gets a bare
    // pointer and no length.
    if (blank.extent.size() == 6)
        block->SetPartExtent(blank.extent.data());
    block->SetBoxError(blank.boxError);
    if (blank.vectorDirection)
        derived->SetVectorDirection(*blank.vectorDirection);
}

// Used for the dialog's own group and for each group made below an operation, so a scenario
// describes both with the same settings.
void SetUpGroup(BB::GeometryGroup* group, const BlankScenario& blank)
{
    group->GetOptions()->blankTypes = blank.blankTypes;
    // An undeclared type becomes 2, while a declared 0 stays 0, since value_or looks at whether a
    // value is present and not at the value.
    group->HoldType(blank.groupType.value_or(2));
    SetUpBlockAndOffset(group->GetBoundingBlock(), group->GetDerivedBlank(), blank);
    BB::BlankIpwBuilder* ipw = group->GetBlankIpw();
    // Both names are empty when no source was declared, and they are passed on all the same.
    ipw->SetSource(blank.ipwPart, blank.ipwObject);
    ipw->SetState(blank.ipwState);
    ipw->SetCanUpdateLocal(blank.ipwUpdate);
}

// The geometry views of the part files' setups, each object under the
// named object of its file made before it, or under the view's root.
void SetUpPartViews(const BlankScenario& blank)
{
    // Pairs each made object with its file, because the same object name may occur in several part
    // files and a parent must come from the same one.
    std::vector<std::pair<std::string, Velkor::PARAM*>> made;
    for (const BlankScenario::PartObject& object : blank.ipwPartObjects) {
        Velkor::SETUP* setup = machina::part_setup(object.file);
        // The root is the parent until a better one is found. An object whose parent name is
        // empty, or matches nothing made so far in its file, therefore lands directly under the
        // root without a complaint.
        Velkor::OM::Object* parent = SETUP_ask_view_root(setup, Velkor::SETUP_geometry_view);
        // Only objects made earlier are looked at, so a group's line has to precede those of its
        // members. The loop runs to the end, so with two objects of one name in a file the later
        // one becomes the parent.
        for (const auto& [file, param] : made)
            if (file == object.file && !object.parent.empty() && object.parent == param->AskName())
                parent = param;
        Velkor::PARAM* param = machina::make_object(object.className.c_str(), object.name.c_str());
        machina::add_to_view(setup, Velkor::SETUP_geometry_view, parent, param);
        made.emplace_back(object.file, param);
    }
}

// The object of a name in the work part's geometry view below `parent` (null: none).
Velkor::PARAM* ViewObjectNamed(Velkor::SETUP* setup, Velkor::OM::Object* parent, const std::string& name)
{
    // Searches depth first: a child is compared, then everything below it, before the next child.
    // With equal names the first in that order is returned.
    for (Velkor::OM::Object* child : SETUP_ask_view_children(setup, Velkor::SETUP_geometry_view, parent)) {
        auto* param = static_cast<Velkor::PARAM*>(child);
        if (param->AskName() == name)
            return param;
        if (Velkor::PARAM* below = ViewObjectNamed(setup, child, name))
            return below;
    }
    return nullptr;
}

// The object of a name in the work part's geometry view, its root included (0: none).
Velkor::OM::tag_t WorkViewObject(const std::string& name)
{
    Velkor::SETUP* setup = SETUP_ask_current_setup();
    Velkor::OM::Object* root = SETUP_ask_view_root(setup, Velkor::SETUP_geometry_view);
    // ViewObjectNamed compares only what lies below its parent, so the root needs a test of its
    // own.
    if (root && static_cast<Velkor::PARAM*>(root)->AskName() == name)
        return OM_ask_object_tag(root);
    Velkor::PARAM* object = ViewObjectNamed(setup, root, name);
    return object ? OM_ask_object_tag(object) : 0;
}

// Picks the set-up by the builder's class; the first class that matches wins and other builders
// are left alone. It runs without declared settings too, with the default values.
void SetUpBlanks(HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario)
{
    // A named default, so that the reference below can stand for either the declared part or this
    // one for the whole function.
    const BlankScenario plain;
    const bool declared = scenario.parts.count(std::type_index(typeid(BlankScenario))) != 0;
    const BlankScenario& blank = declared ? scenario.part<BlankScenario>() : plain;
    if (Velkor::OM::registry::is_a(builder, BlankGroupClass)) {
        SetUpGroup(static_cast<BB::GeometryGroup*>(builder), blank);
    } else if (Velkor::OM::registry::is_a(builder, ParametricClass)) {
        auto* parametric = static_cast<BB::ParametricBlank*>(builder);
        // Set before the block and offset values, and only when declared; otherwise the builder
        // keeps its own definition type.
        if (blank.definition)
            parametric->SetBlankDefinitionType(*blank.definition);
        SetUpBlockAndOffset(parametric->GetBoundingBlock(), parametric->GetDerivedBlank(), blank);
    } else if (Velkor::OM::registry::is_a(builder, IpwSourceClass)) {
        auto* ipw = static_cast<BB::BlankIpwBuilder*>(builder);
        ipw->SetState(blank.ipwState);
        // Source parts get consecutive made-up tags, the first 0x7E000100. With the limit of 100
        // ipw-part lines the last is 0x7E000163, so each part has a tag of its own.
        for (std::size_t i = 0; i < blank.ipwParts.size(); ++i)
            ipw->AddSourcePart(blank.ipwParts[i], static_cast<Velkor::OM::tag_t>(0x7E000100u + i));
        ipw->SetAllowsBrowse(blank.ipwBrowse);
        // The files are added before SetUpPartViews asks for their setups by file name, so keep
        // that order.
        for (const BlankScenario::PartFile& file : blank.ipwPartFiles)
            vellum::set_part_units(forma::add_part_file(file.name, file.manufacturing), file.units);
        // Handed over one by one in the order of the ipw-file-dialog lines.
        for (const auto& [answer, name] : blank.ipwFileDialog)
            forma::script_part_file_dialog(answer, name);
        SetUpPartViews(blank);
        if (!blank.ipwWorkPartFile.empty())
            forma::set_part_file_spec(CONTEXT_ask_work_part(), blank.ipwWorkPartFile);
        // A name that is not in the work part's geometry view yields tag 0 and is passed over
        // silently; the same goes for the groups without a row below.
        for (const std::string& name : blank.ipwInvalidSources)
            if (const Velkor::OM::tag_t object = WorkViewObject(name))
                ipw->SetInvalidSource(object);
        for (const std::string& name : blank.ipwGroupsWithoutNode)
            if (const Velkor::OM::tag_t group = WorkViewObject(name))
                machina::set_omit_node(group, true);
        // The current source: a part the builder finds by the name, an
        // object of the work part's geometry view.
        if (!blank.ipwPart.empty()) {
            // Comes after the source parts and the work part's path have been set, because
            // FindPart looks the part up by name among what the builder knows by then.
            ipw->SetSource(blank.ipwPart, blank.ipwObject);
            const Velkor::OM::tag_t part = ipw->FindPart(blank.ipwPart);
            // The object is looked up only when the part found is the work part, since
            // WorkViewObject searches that part's view alone. For another part, or when none was
            // found, the object's tag is 0.
            ipw->SetSourceTags(part, part != 0 && part == CONTEXT_ask_work_part() ? WorkViewObject(blank.ipwObject) : 0);
        }
    } else if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::OperationBuilder")) {
        auto* operation = static_cast<BB::OperationBuilder*>(builder);
        // Makes a separate group for each line, and every one carries the same declared blank
        // settings; only the geometry type it is attached under differs.
        for (int type : blank.operationGroups) {
            auto* group = host.make<BB::GeometryGroup>(BlankGroupClass);
            SetUpGroup(group, blank);
            operation->SetGeometry(type, group);
        }
    }
}

// Both bounds are allowed. The caller passes the field to fill, which stays unchanged when the
// number is refused: "blank-definition 0" answers "a type from 1 to 6".
std::string read_type(Scenario& s, Args a, int low, int high, std::optional<int>& into)
{
    if (a.integer(0) < low || a.integer(0) > high)
        return "a type from " + std::to_string(low) + " to " + std::to_string(high);
    into = a.integer(0);
    (void)s;
    return {};
}

// Rows with nullptr hold values that more than one kind of builder uses, such as the extent for a
// group and a parametric blank. Rows with a class are read by that builder's branch of SetUpBlanks
// alone.
const ScenarioSettings blankScenarioSettings = {
    {"group-type", "i", true, nullptr,
     [](Scenario& s, Args a, int) { return read_type(s, a, 0, 6, s.part<BlankScenario>().groupType); }},
    {"group-blank-types", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<BlankScenario>().blankTypes = a.flag(0);
         return std::string();
     }},
    {"blank-definition", "i", true, ParametricClass,
     [](Scenario& s, Args a, int) { return read_type(s, a, 1, 6, s.part<BlankScenario>().definition); }},
    {"block-extent", "n n n n n n", true, nullptr,
     [](Scenario& s, Args a, int) {
         // Filled locally and stored only after the test, so the part never holds an extent with a
         // minimum above its maximum.
         std::vector<double> extent;
         for (std::size_t i = 0; i < 6; ++i)
             extent.push_back(a.number(i));
         // Equal values pass, so a flat extent is allowed: "0 10 0 20 5 5" is a sheet at z 5,
         // while "10 0 0 20 5 5" is refused.
         if (extent[0] > extent[1] || extent[2] > extent[3] || extent[4] > extent[5])
             return std::string("each minimum at most its maximum (x, y, z)");
         s.part<BlankScenario>().extent = extent;
         return std::string();
     }},
    {"block-box-error", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<BlankScenario>().boxError = a.integer(0);
         return std::string();
     }},
    {"blank-vector", "n n n", true, nullptr,
     [](Scenario& s, Args a, int) {
         const Velkor::Vector3 v{a.number(0), a.number(1), a.number(2)};
         // Only the exact zero vector is refused. The direction is stored as given and is not
         // brought to unit length.
         if (v.x == 0.0 && v.y == 0.0 && v.z == 0.0)
             return std::string("a direction that is not zero");
         s.part<BlankScenario>().vectorDirection = v;
         return std::string();
     }},
    {"ipw-source", "w w", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<BlankScenario>().ipwPart = a.text(0);
         s.part<BlankScenario>().ipwObject = a.text(1);
         return std::string();
     }},
    {"ipw-state", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<BlankScenario>().ipwState = a.integer(0);
         return std::string();
     }},
    {"ipw-update", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<BlankScenario>().ipwUpdate = a.flag(0);
         return std::string();
     }},
    {"ipw-part", "w", false, IpwSourceClass,
     [](Scenario& s, Args a, int) {
         // Tested before adding, so the hundredth line is taken and the next one refused. The tags
         // made in SetUpBlanks count up with these entries.
         if (s.part<BlankScenario>().ipwParts.size() >= 100)
             return std::string("at most 100 ipw-part lines");
         s.part<BlankScenario>().ipwParts.push_back(a.text(0));
         return std::string();
     }},
    {"ipw-browse", "b", true, IpwSourceClass,
     [](Scenario& s, Args a, int) {
         s.part<BlankScenario>().ipwBrowse = a.flag(0);
         return std::string();
     }},
    {"ipw-part-file", "w w w?", false, IpwSourceClass,
     [](Scenario& s, Args a, int) {
         BlankScenario& blank = s.part<BlankScenario>();
         if (blank.ipwPartFiles.size() >= 100)
             return std::string("at most 100 ipw-part-file lines");
         // The unit is compared as a whole word, case included; below, whatever is not "inch"
         // counts as metric, which is right only because of this test.
         if (a.text(1) != "metric" && a.text(1) != "inch")
             return std::string("units metric or inch, not ") + frameset::quoted(a.text(1));
         // The optional third word may only be no-setup; its mere presence then decides the
         // manufacturing flag, so another word has to be stopped here.
         if (a.has(2) && a.text(2) != "no-setup")
             return std::string("no-setup or nothing after the units, not ") + frameset::quoted(a.text(2));
         // "ipw-part-file a inch no-setup" is stored as a, inch units and no setup; without the
         // last word the file has one.
         blank.ipwPartFiles.push_back({a.text(0), a.text(1) == "inch" ? vellum::Inch : vellum::Metric, !a.has(2)});
         return std::string();
     }},
    {"ipw-file-dialog", "i w?", false, IpwSourceClass,
     [](Scenario& s, Args a, int) {
         BlankScenario& blank = s.part<BlankScenario>();
         if (blank.ipwFileDialog.size() >= 100)
             return std::string("at most 100 ipw-file-dialog lines");
         if (a.integer(0) < 1 || a.integer(0) > 4)
             return std::string("an answer from 1 to 4 (1 Cancel, 2 and 3 a file, 4 the file box)");
         // Only 2 and 3 stand for a chosen file and so need a name. Answers 1 and 4 may carry one,
         // which is stored as well.
         if ((a.integer(0) == 2 || a.integer(0) == 3) && !a.has(1))
             return std::string("answers 2 and 3 name the part file chosen");
         blank.ipwFileDialog.emplace_back(a.integer(0), a.has(1) ? a.text(1) : "");
         return std::string();
     }},
    {"ipw-work-part-file", "w", true, IpwSourceClass,
     [](Scenario& s, Args a, int) {
         s.part<BlankScenario>().ipwWorkPartFile = a.text(0);
         return std::string();
     }},
    {"ipw-invalid-source", "w", false, IpwSourceClass,
     [](Scenario& s, Args a, int) {
         BlankScenario& blank = s.part<BlankScenario>();
         if (blank.ipwInvalidSources.size() >= 100)
             return std::string("at most 100 ipw-invalid-source lines");
         // The name is not checked here, because the geometry view is searched only during set-up.
         blank.ipwInvalidSources.push_back(a.text(0));
         return std::string();
     }},
    {"ipw-group-without-node", "w", false, IpwSourceClass,
     [](Scenario& s, Args a, int) {
         BlankScenario& blank = s.part<BlankScenario>();
         if (blank.ipwGroupsWithoutNode.size() >= 100)
             return std::string("at most 100 ipw-group-without-node lines");
         blank.ipwGroupsWithoutNode.push_back(a.text(0));
         return std::string();
     }},
    {"ipw-part-view", "w w w w?", false, IpwSourceClass,
     [](Scenario& s, Args a, int) {
         BlankScenario& blank = s.part<BlankScenario>();
         if (blank.ipwPartObjects.size() >= 1000)
             return std::string("at most 1000 ipw-part-view lines");
         // The class name is handed on to make_object as text, and the result is used as an object
         // of a geometry view, so only these two are let through.
         if (a.text(1) != "Velkor::OPR" && a.text(1) != "Velkor::NCGEOM")
             return std::string("a class Velkor::OPR or Velkor::NCGEOM, not ") + frameset::quoted(a.text(1));
         // A missing fourth word becomes an empty parent, which SetUpPartViews takes as the root
         // of the view.
         blank.ipwPartObjects.push_back({a.text(0), a.text(1), a.text(2), a.has(3) ? a.text(3) : ""});
         return std::string();
     }},
    {"group-geometry", "i", false, "Velkor::CamBuilder::OperationBuilder",
     [](Scenario& s, Args a, int) {
         if (s.part<BlankScenario>().operationGroups.size() >= 100)
             return std::string("at most 100 group-geometry lines");
         // Lines add up, one group each; the type number is passed on without a range test.
         s.part<BlankScenario>().operationGroups.push_back(a.integer(0));
         return std::string();
     }},
};

const ScenarioAnswerNames blankAnswerNames = {"group preview", "block bodies", "geometry apply", "update local ipw", "ipw source"};

const DialogFamilies blankDialogFamilies = {
    {"Velkor::CamUI::GeometryGroup", BlankGroupClass, "Velkor::CamBuilder::Geometry", false},
    {"Velkor::CamUI::ParametricBlank", ParametricClass, ParametricClass, false},
    {"Velkor::CamUI::SelectIpwSource", IpwSourceClass, IpwSourceClass, false},
};

// A single step covers all the builders of this part of the host, since SetUpBlanks sorts them out
// by class.
const HostSetupSteps blankSetupSteps = {
    {SetupMoment::Host, "blanks",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         SetUpBlanks(host, builder, scenario);
     }},
};

// The first value widget of the group titled `title` a user can reach.
Velkor::UICOMP* FirstValueOfGroup(const std::vector<frameset::Node>& nodes, const std::string& title)
{
    // Walks the tree depth first in display order and returns null when nothing fits.
    for (const frameset::Node& node : nodes) {
        // A hidden node is skipped with all that is inside it, as a user could not reach its
        // members either.
        if (!node.component->is_visible())
            continue;
        if (dynamic_cast<Velkor::UICOMP_group*>(node.component) && title == node.component->ask_label()) {
            // Takes the first visible member that has no children and is not a button. Nested
            // groups with content are passed over here and searched by the call below.
            for (const frameset::Node& member : node.children)
                if (member.component->is_visible() && member.children.empty() &&
                    !dynamic_cast<Velkor::UICOMP_button*>(member.component))
                    return member.component;
        }
        // Also reached when a group with the right title had no value widget of its own, so a
        // group of the same title deeper down or further on can still answer.
        if (Velkor::UICOMP* inner = FirstValueOfGroup(node.children, title))
            return inner;
    }
    return nullptr;
}

const ScriptActions blankScriptActions = {
    {"choose-type",
     [](const std::string& rest, Action& action) {
         // The title is taken out of its quotes before the test, so a pair of quotes with nothing
         // between them is refused like a missing title.
         const std::string title = unquoted(rest);
         if (title.empty() || title.size() > 200)
             return std::string("choose-type needs the quoted title of a type");
         action.text = title;
         return std::string();
     },
     [](frameset::Session& session, const Action& action) {
         // Whether the type exists is known only once the dialog is open, so a wrong title fails
         // here, when the action is played, and not when the script is read.
         if (!frameset::user_chooses_type(session.dialog(), action.text))
             return "the dialog's type list offers no type " + frameset::quoted(action.text);
         session.idle();
         return std::string();
     }},
    // Where a group and its first widget share a title.
    {"set-group",
     [](const std::string& rest, Action& action) {
         std::string value;
         // The value may be quoted or bare: set-group "Offset" 5 gives the target Offset and the
         // text 5. An empty value is refused, so this action cannot clear a widget.
         if (!quoted_word(rest, action.target, value) || unquoted(value).empty())
             return std::string("set-group needs the quoted title of a group and a value");
         action.text = unquoted(value);
         return std::string();
     },
     [](frameset::Session& session, const Action& action) {
         // Looked up afresh for each action, because an earlier action may have changed what the
         // dialog shows.
         Velkor::UICOMP* widget = FirstValueOfGroup(session.tree().tree(), action.target);
         if (!widget)
             return "no group " + frameset::quoted(action.target) + " with a value widget is shown";
         std::string problem;
         // A refused value ends the action here, before the dialog is told of anything; the
         // widget's own reason is added to the message.
         if (!frameset::user_sets(widget, action.text, problem))
             return "the first widget of " + frameset::quoted(action.target) + " refuses " +
                    frameset::quoted(action.text) + ": " + problem;
         // Setting the widget and telling the dialog are separate steps: the value has to be in
         // place before the event is delivered, so that a handler reads the new one.
         session.deliver(widget);
         session.idle();
         return std::string();
     }},
};

} // namespace

} // namespace hostprogram
