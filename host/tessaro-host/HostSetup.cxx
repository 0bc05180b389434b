/*
 * Turns a parsed scenario into the live objects a dialog opens on, and refuses scenarios that do
 * not fit the dialog. The build goes in a fixed order: find the dialog's family, check the builder
 * class and keywords, make the parameter object and views, then the builder, the process-wide host
 * state and the data object. Steps registered by other subsystems run at set moments between these
 * stages. The stages share the parameter object, the item vectors and the object handed to the
 * dialog as members, and list structures point into those vectors, so this object must outlive the
 * dialog. Recorded objects are deleted in reverse order at the end.
 */
#include "HostSetup.hxx"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "BuilderProperties.hxx"
#include "ItemFile.hxx"
#include "artisan/ArcOutputTypeCiBuilder.hxx"
#include "artisan/Builder.hxx"
#include "artisan/CustomizeBuilder.hxx"
#include "artisan/CustomizeSubopParameterBuilder.hxx"
#include "artisan/CustomizeSubopsBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/OperationBuilder.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "artisan/PostEvents.hxx"
#include "artisan/Ude.hxx"
#include "blocks/Plane.hxx"
#include "kernos/Registry.hxx"
#include "kernos/Control.hxx"
#include "machina/CamSession.hxx"
#include "machina/Geometry.hxx"
#include "machina/Operation.hxx"
#include "machina/Param.hxx"
#include "machina/ParamItems.hxx"
#include "machina/ParamValues.hxx"
#include "machina/Preferences.hxx"
#include "machina/Setup.hxx"
#include "machina/SetupViews.hxx"
#include "navis/DataObject.hxx"
#include "navis/GeometryUi.hxx"
#include "navis/Navigation.hxx"
#include "picto/Image.hxx"
#include "standin/Standin.hxx"

namespace hostprogram {

namespace CB = Velkor::CamBuilder;

namespace {

// The core families; a subsystem registers its own in its file.
const DialogFamilies coreDialogFamilies = {
    // Every other component, the customisable dialogs and the parameter dialogs: on a parameter builder.
    {"Velkor::UICOMP", "Velkor::CamBuilder::ParamBuilder", "Velkor::CamBuilder::ParamBuilder", true},
    {"Velkor::CamUI::Param", "Velkor::CamBuilder::ParamBuilder", "Velkor::CamBuilder::ParamBuilder", true},
    {"Velkor::CamUI::Operation", "Velkor::CamBuilder::OperationBuilder", "Velkor::CamBuilder::OperationBuilder", true},
    // The customisation editors edit the item list on a customisation builder.
    {"Velkor::CamUI::Customize", "Velkor::CamBuilder::CustomizeBuilder", "Velkor::CamBuilder::CustomizeBuilder", false},
    {"Velkor::CamUI::CustomizeSubops", "Velkor::CamBuilder::CustomizeSubops", "Velkor::CamBuilder::CustomizeSubops",
     false},
    {"Velkor::CamUI::CustomizeFrom", "Velkor::CamBuilder::CustomizeFromBuilder",
     "Velkor::CamBuilder::CustomizeFromBuilder", false},
    {"Velkor::CamUI::CustomizeSubopParameter", "Velkor::CamBuilder::CustomizeSubopParameter",
     "Velkor::CamBuilder::CustomizeSubopParameter", false},
};

// An unregistered name gives 0 instead of an error, so callers can pass the result straight to
// is_subclass.
int class_id(const std::string& name)
{
    const Velkor::OM::ClassRecord* record = Velkor::OM::registry::find(name);
    return record ? record->id : 0;
}

// A host class that derives from `base`.
bool is_host_class_of(const std::string& name, const char* base)
{
    const Velkor::OM::ClassRecord* record = Velkor::OM::registry::find(name);
    // Being registered is not enough: the record must also be marked as a host class. An unknown
    // name fails on the null test before its id is read.
    return record && record->hostClass && Velkor::OM::registry::is_subclass(record->id, class_id(base));
}

std::string at(const Scenario& scenario, int line)
{
    return scenario.path + ":" + std::to_string(line) + ": ";
}

CAM_item_id_s item_of(const Scenario::Item& item)
{
    CAM_item_id_s made{};
    made.code = item.code;
    // The structure starts zeroed and the copy stops one short of the array, so a title that is
    // too long is cut but still ends in a null.
    std::strncpy(made.title, item.title.c_str(), sizeof(made.title) - 1);
    return made;
}

std::vector<CAM_item_id_s> items_of(const std::vector<Scenario::Item>& items)
{
    std::vector<CAM_item_id_s> made;
    for (const Scenario::Item& item : items)
        made.push_back(item_of(item));
    return made;
}

// Picks the parameter items belonging to one move type and keeps their scenario order. Code -1
// selects the items of the stand-alone parameter editor; a code nobody uses gives an empty list.
std::vector<CB::CustomizeSubopParameter::Item> parameter_items(const Scenario& scenario, int code)
{
    std::vector<CB::CustomizeSubopParameter::Item> items;
    for (const Scenario::ParameterItem& item : scenario.parameterItems)
        if (item.code == code)
            items.push_back({item.type, item.name, item.defaultValue, {}, true});
    return items;
}

// The six numbers are a point followed by a normal: 0 0 10 0 0 1 is a plane through height 10
// facing up the third axis.
Velkor::OM::tag_t plane_of(const Scenario::Plane& plane)
{
    const double point[3] = {plane[0], plane[1], plane[2]};
    const double normal[3] = {plane[3], plane[4], plane[5]};
    return blocks::make_plane(point, normal, 1);
}

} // namespace

const DialogFamily* family_of(const std::string& dialogClass)
{
    // Climbs from the dialog class through its parents and stops at the first with a registered
    // family, so the nearest ancestor wins and a dialog without a row of its own inherits one. The
    // climb ends with null when a parent name is not registered.
    for (const auto* record = Velkor::OM::registry::find(dialogClass); record;
         record = Velkor::OM::registry::find(record->parentName))
        if (const DialogFamily* family = find_family(record->name))
            return family;
    return nullptr;
}

// Deletes newest first, so an object goes before the older ones it may refer to.
HostSetup::~HostSetup()
{
    // The object ends whatever its destroy raises; the host has nobody to tell.
    for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it) {
        // The description is taken before the delete, because the handler can no longer look at
        // the object once its destruction has begun.
        const standin::Arguments object = standin::args(*it);
        try {
            OM_delete_object(*it);
        } catch (...) {
            // A raise is recorded and swallowed here: letting it leave a destructor would end the
            // program, and the remaining objects would not be deleted.
            standin::record("HostSetup::DeleteRaised", object);
        }
    }
}

// False means the scenario was refused and problem says why. A failure of the opening itself is
// not a refusal: it is kept in m_openingFailure and the build carries on to the builder
// properties.
bool HostSetup::build(const std::string& dialogClass, const Scenario& scenario, const std::vector<CAM_item_id_s>& items,
                      const std::vector<CAM_item_id_s>& available, std::string& problem)
{
    m_dialogClass = dialogClass;
    const DialogFamily* family = family_of(dialogClass);
    if (!family) {
        problem = "no host builder for " + dialogClass;
        return false;
    }
    // A scenario may replace the family's default builder, but only with a host class derived from
    // the family's base, since the dialog will treat it as that base.
    const std::string builderClass = scenario.builderClass.empty() ? family->builderClass : scenario.builderClass;
    if (!is_host_class_of(builderClass, family->builderBase)) {
        problem = at(scenario, scenario.builderLine) + "builder " + quoted(builderClass) + " is not a host " +
                  family->builderBase + ", which " + dialogClass + " opens on";
        return false;
    }
    // Each keyword that needs a certain builder is checked before any object is made, so a
    // misplaced one is reported with its own line instead of being silently ignored.
    for (const Scenario::Use& use : scenario.uses) {
        const char* needed = builder_needed_by(use.keyword);
        if (needed && !Velkor::OM::registry::is_subclass(class_id(builderClass), class_id(needed))) {
            problem = at(scenario, use.line) + use.keyword + " needs a " + needed + "; " + dialogClass +
                      " opens on a " + builderClass;
            return false;
        }
    }
    // Takes what follows the last colon: Velkor::CamUI::HoleMaking gives HoleMaking. With no
    // colon, rfind returns npos, adding 1 wraps to 0, and the whole name is kept.
    const std::string title = dialogClass.substr(dialogClass.rfind(':') + 1);
    // The parameter object must exist before the builder, because the builder setup attaches it.
    // The short circuit leaves the views unmade when the parameter was refused.
    if (!make_param(title, scenario, problem) || !make_views(scenario, problem))
        return false;
    // Copied into members because the list structures handed out later hold raw pointers into this
    // storage.
    m_items = items;
    m_available = available;
    // The scenario's own available items follow those passed in by the caller.
    for (const CAM_item_id_s& item : items_of(scenario.available))
        m_available.push_back(item);
    // From here on the steps may throw, so everything that sets up the builder sits inside the
    // try.
    auto* builder = make<Velkor::OM::MethodicObject>(builderClass.c_str());
    try {
        set_up_builder(builder, scenario);
        // Subsystem steps come after the general setup and can therefore inspect or replace what
        // it put on the builder.
        run_steps(SetupMoment::Builder, builder, scenario);
        set_up_customisation(builder, scenario);
        set_up_host(scenario);
        run_steps(SetupMoment::Host, builder, scenario);
        // A dialog not on a data object opens on the builder itself, unless an earlier step
        // already chose the object or set m_noInitData to say there is none.
        if (family->onDataObject)
            set_up_data_object(builder, title, scenario);
        else if (!m_initData && !m_noInitData)
            m_initData = builder;
        // Open steps wait until the object handed to the dialog is settled.
        run_steps(SetupMoment::Open, builder, scenario);
        if (scenario.withoutBuilderLine) {
            // As for an object just created: the builder made above stays the
            // set-up's, and the dialog makes its own.
            if (!Velkor::OM::registry::is_a(m_initData, "Velkor::CamUI::CstdDataObject")) {
                problem = at(scenario, scenario.withoutBuilderLine) + "without-builder: " + dialogClass +
                          " does not open on a data object, so the host cannot leave its builder out";
                return false;
            }
            // Only a data object of the builder kind has a builder to detach; any other data
            // object is left as it is.
            if (Velkor::OM::registry::is_a(m_initData, "Velkor::CamUI::CstdBuilderDataObject"))
                static_cast<Velkor::CamUI::CstdBuilderDataObject*>(m_initData)->SetBuilder(nullptr);
        }
        // Run last, so these steps see the finished objects, including a builder already detached
        // above.
        run_steps(SetupMoment::Refusals, builder, scenario);
    } catch (const ScenarioRefused& refused) {
        // A refusal thrown by a step ends the build just like the checks above, with its text as
        // the problem.
        problem = refused.what();
        return false;
    } catch (const OpeningFailed& failed) {
        m_openingFailure = failed.what();
    }
    // With no builder in the dialog's hands, m_builder is left unassigned and the property step
    // gets null in its place.
    if (scenario.withoutBuilderLine)
        return apply_builder_properties(nullptr, scenario, problem);
    m_builder = builder;
    return apply_builder_properties(builder, scenario, problem);
}

// Steps run in the order setup_steps returns them. A throw from one skips the rest and reaches the
// handlers in build.
void HostSetup::run_steps(SetupMoment moment, Velkor::OM::Object* builder, const Scenario& scenario)
{
    for (const HostSetupStep* step : setup_steps(moment))
        step->apply(*this, builder, scenario);
}

// Checks each class name first and makes objects only afterwards, so a refusal leaves no
// half-built parameter behind.
bool HostSetup::make_param(const std::string& title, const Scenario& scenario, std::string& problem)
{
    const std::string paramClass = scenario.paramClass.empty() ? "Velkor::PARAM" : scenario.paramClass;
    if (!is_host_class_of(paramClass, "Velkor::PARAM")) {
        problem = at(scenario, scenario.paramLine) + "param " + quoted(paramClass) + " is not a host parameter class";
        return false;
    }
    for (const Scenario::Group& group : scenario.groups)
        if (!is_host_class_of(group.className, "Velkor::PARAM")) {
            problem = at(scenario, group.line) + "group " + quoted(group.className) + " is not a host parameter class";
            return false;
        }
    auto* param = make<Velkor::PARAM>(paramClass.c_str());
    // Unnamed parameters get names from the dialog: for HoleMaking the name is STAND_IN_HoleMaking
    // and the type is HoleMaking.
    param->SetName(scenario.paramName.empty() ? ("STAND_IN_" + title).c_str() : scenario.paramName.c_str());
    param->SetTypeName(scenario.paramType.empty() ? title.c_str() : scenario.paramType.c_str());
    // Stored before the groups and values are filled in; the builder, data object and
    // customisation stages all read it from here.
    m_param = param;
    for (const Scenario::Group& group : scenario.groups) {
        // A group is a parameter object in its own right, with one name serving as both name and
        // type, attached as the parent of its kind.
        auto* parent = make<Velkor::PARAM>(group.className.c_str());
        parent->SetName(group.name.c_str());
        parent->SetTypeName(group.name.c_str());
        param->SetParentGroup(group.kind, parent);
    }
    // Optional settings are written only when the scenario gives them, which leaves the parameter
    // class's own defaults visible otherwise.
    if (scenario.operationType)
        machina::set_operation_type(param, *scenario.operationType);
    if (scenario.machineType)
        machina::set_machine_type(param, *scenario.machineType);
    for (const auto& [index, value] : scenario.paramIntegers)
        machina::set_param_int(param, index, value);
    for (const auto& [index, applies] : scenario.paramApplies)
        machina::set_param_applies(param, index, applies);
    for (const auto& [item, present] : scenario.itemsPresent)
        machina::set_item_present(param, item, present);
    for (const auto& [index, status] : scenario.paramStatuses)
        machina::set_param_status(param, index, status);
    for (const Scenario::Geometry& geometry : scenario.paramGeometry) {
        // Existing geometry of the type is read first and the named items are appended, because
        // set_geometry takes the whole list. Two entries for the same type therefore add up.
        std::vector<Velkor::OM::tag_t> items = machina::geometry(param, geometry.type);
        for (const std::string& name : geometry.names)
            items.push_back(machina::geometry_item(name));
        machina::set_geometry(param, geometry.type, items);
    }
    for (int type : scenario.inheritedGeometry)
        machina::set_geometry_inherited(param, type, true);
    if (scenario.wallsValid)
        navis::set_walls_valid(param, *scenario.wallsValid);
    if (!scenario.otherItems.empty()) {
        // Both the items and the list structure are members: the call below passes the list's
        // address, and the list points into the vector, so neither may be a local. The vector must
        // not be resized afterwards.
        m_otherItems = items_of(scenario.otherItems);
        m_otherList = CAM_items_list_s{m_otherItems.data(), static_cast<std::int32_t>(m_otherItems.size())};
        navis::set_other_items_of(param, &m_otherList);
    }
    return true;
}

// Builds the view trees in scenario order. Names are remembered as objects are made, so a parent
// has to be declared before its children.
bool HostSetup::make_views(const Scenario& scenario, std::string& problem)
{
    std::map<std::string, Velkor::OM::Object*> named;
    // The host makes the setup on first use; only a scenario with views uses it here.
    Velkor::SETUP* setup = scenario.viewObjects.empty() ? nullptr : SETUP_ask_current_setup();
    for (const Scenario::ViewObject& object : scenario.viewObjects) {
        if (!is_host_class_of(object.className, "Velkor::PARAM")) {
            problem = at(scenario, object.line) + "view " + quoted(object.className) + " is not a host parameter class";
            return false;
        }
        // The end iterator is harmless for an object without a parent: the test below rejects it
        // only when a parent was named, and the root is used otherwise.
        auto parent = named.find(object.parent);
        if (!object.parent.empty() && parent == named.end()) {
            problem = at(scenario, object.line) + "view: no object " + quoted(object.parent) + " named before";
            return false;
        }
        // The host owns what it makes for its views until the reset.
        Velkor::PARAM* made = machina::make_object(object.className.c_str(), object.name.c_str());
        // An object without a parent hangs directly under the root of its view.
        machina::add_to_view(setup, object.view,
                             object.parent.empty() ? SETUP_ask_view_root(setup, object.view) : parent->second, made);
        // A repeated name points to the newer object from now on, so later children attach to that
        // one.
        named[object.name] = made;
    }
    return true;
}

// Works from the general to the particular: settings for any builder, then for parameter builders,
// then for operations. Each class test returns early, so a new setting belongs below the test for
// the class it needs.
void HostSetup::set_up_builder(Velkor::OM::Object* object, const Scenario& scenario)
{
    Velkor::PARAM* param = m_param;
    // Placed before the first class test so that a validation error can be scripted on builders
    // that are not parameter builders.
    if (scenario.validationError)
        static_cast<Velkor::JAX_BUILDER*>(object)->ScriptValidationError(scenario.validationError->code,
                                                                         scenario.validationError->message);
    if (!Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::ParamBuilder"))
        return;
    auto* builder = static_cast<CB::ParamBuilder*>(object);
    builder->SetParamObject(param);
    for (const auto& [index, value] : scenario.builderParameters)
        builder->SetParameter(index, value);
    // The collision settings live on the cut parameters, so without that object they have nowhere
    // to go and are not applied.
    if (scenario.cutParameters) {
        auto* cut = make<CB::CutParameters>("Velkor::CamBuilder::CutParameters");
        if (scenario.collisionCheck)
            cut->SetCollisionCheckEnabled(*scenario.collisionCheck);
        if (scenario.checkIpw)
            cut->SetCheckIpwCollisions(*scenario.checkIpw);
        builder->SetCutParameters(cut);
    }
    if (!Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::OperationBuilder"))
        return;
    auto* operation = static_cast<CB::OperationBuilder*>(object);
    // A row's builder comes with the event set its "Edit" opens, which
    // offers a coolant event and a marker: the row's own, or the
    // operation's start or end set, which the host hands out when the row
    // has none.
    static constexpr std::pair<const char*, const char*> offered[] = {{"Coolant_On", "Coolant On"},
                                                                      {"Start_Marker", "Start Marker"}};
    // Makes the event builder for one end of the path, or returns null when it was not asked for.
    // The set it fills goes either on the row's builder or, through the reference argument, to the
    // caller as the operation's own set.
    auto pathEvents = [&](const Scenario::PathEvents& wanted, CB::UdeSet*& operationSet) -> CB::PostEventsCiBuilder* {
        if (!wanted.wanted)
            return nullptr;
        auto* events = make<CB::PostEventsCiBuilder>("Velkor::CamBuilder::PostEventsCiBuilder");
        CB::UdeSet* set = make<CB::UdeSet>("Velkor::CamBuilder::UdeSet");
        if (!events || !set)
            return events;
        // Offering events and adding them are separate: both standard events can be chosen in each
        // set, while only those listed in the scenario are present at the start.
        events->SetParamObject(param);
        for (const auto& [name, label] : offered)
            set->AddAvailable(name, label);
        for (const std::string& name : wanted.events) {
            // Looks up the display label by event name: Coolant_On is added as "Coolant On". A
            // name not in the table serves as its own label.
            const auto* known = std::find_if(std::begin(offered), std::end(offered),
                                             [&](const auto& event) { return name == event.first; });
            set->AddEvent(name.c_str(), known != std::end(offered) ? known->second : name.c_str());
        }
        // The row's builder is deliberately left without a set here, so that the operation's set
        // is the one found.
        if (wanted.operationSet)
            operationSet = set;
        else
            events->SetUdeSet(set);
        return events;
    };
    // Starting from the sets the operation already has means that SetEventSets below puts them
    // back unchanged unless the scenario replaces one.
    CB::UdeSet* startSet = operation->GetStartUdeSet();
    CB::UdeSet* endSet = operation->GetEndUdeSet();
    // Has to come before SetEventSets, because evaluating these arguments is what may change
    // startSet and endSet.
    operation->SetPathEventBuilders(pathEvents(scenario.startPathEvents, startSet),
                                    pathEvents(scenario.endPathEvents, endSet));
    operation->SetEventSets(startSet, endSet);
    if (scenario.feeds)
        operation->SetFeedsBuilder(make<CB::FeedsBaseBuilder>("Velkor::CamBuilder::FeedsBaseBuilder"));
    // Any one of the three settings calls for the geometry builder, since walls and floor plane
    // are stored on it.
    if (scenario.geometryTypes || scenario.autoWalls || scenario.floorPlane)
        set_up_geometry_builder(operation, scenario);
    if (scenario.toolChange)
        operation->SetToolChangeBuilder(make<CB::ToolChangeCiBuilder>("Velkor::CamBuilder::ToolChangeCiBuilder"));
    if (scenario.arcOutput)
        operation->SetArcOutputTypeCiBuilder(make<CB::ArcOutputTypeCiBuilder>("Velkor::CamBuilder::ArcOutputTypeCiBuilder"));
    if (scenario.displayOptions)
        operation->SetDisplayOptionBuilder(make<CB::DisplayOptionBuilder>("Velkor::CamBuilder::DisplayOptionBuilder"));
    // The inheritable values of the operation, each on a builder of its own.
    struct Slot {
        const char* which;
        // A pointer to the setter lets one loop serve all slots; a further inheritable value needs
        // only a row in the table.
        void (CB::OperationBuilder::*set)(CB::InheritableDoubleBuilder*);
    };
    static constexpr Slot slots[] = {
        {"retract-distance", &CB::OperationBuilder::SetRetractDistanceBuilder},
        {"retract-on-axis-change", &CB::OperationBuilder::SetRetractOnToolAxisChangeBuilder},
        {"max-depth", &CB::OperationBuilder::SetMaxDepthBuilder},
        {"safe-clearance", &CB::OperationBuilder::SetSafeClearanceBuilder},
    };
    // Matches each value to its slot by name. A name with no row makes no builder, and a repeated
    // name sets a new builder in the same slot.
    for (const Scenario::Inheritable& value : scenario.inheritables)
        for (const Slot& slot : slots)
            if (value.which == slot.which) {
                auto* inheritable = make<CB::InheritableDoubleBuilder>("Velkor::CamBuilder::InheritableDoubleBuilder");
                inheritable->SetParentObject(param);
                // Parent value and own value are both stored, with the flag telling which state
                // applies, so a dialog can switch inheritance with both numbers at hand.
                inheritable->SetParentValue(value.parentValue);
                inheritable->SetValue(value.value);
                inheritable->SetInherited(value.inherited);
                (operation->*slot.set)(inheritable);
            }
    if (!scenario.channels.empty())
        operation->SetChannels(scenario.channels, scenario.currentChannel);
    if (scenario.validationCode)
        operation->ScriptValidationCode(*scenario.validationCode);
}

// The builder is attached first and filled afterwards. Geometry types are optional, and when only
// walls or a floor plane were given an empty list takes their place and no geometry objects are
// made.
void HostSetup::set_up_geometry_builder(CB::OperationBuilder* operation, const Scenario& scenario)
{
    auto* geometry = make<CB::GeometryCiBuilder>("Velkor::CamBuilder::GeometryCiBuilder");
    operation->SetGeometryCiBuilder(geometry);
    // Passed on whenever the scenario states it, so an explicit false is written too and differs
    // from saying nothing.
    if (scenario.autoWalls)
        geometry->SetProperty("auto_wall_selection", *scenario.autoWalls);
    if (scenario.floorPlane)
        geometry->SetFloorPlane(plane_of(*scenario.floorPlane));
    // The geometry objects the geometry group dialog edits.
    for (int type : scenario.geometryTypes.value_or(std::vector<int>{}))
        operation->SetGeometry(type, make<CB::Geometry>("Velkor::CamBuilder::Geometry"));
}

// Gives the customisation builders their lists. Any other builder class falls through the tests
// untouched, so build can call this for every dialog.
void HostSetup::set_up_customisation(Velkor::OM::Object* object, const Scenario& scenario)
{
    // Tested on its own and first, because this builder takes a single parameter list and none of
    // the item lists below.
    if (Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::CustomizeSubopParameter")) {
        auto* list = static_cast<CB::CustomizeSubopParameter*>(object);
        list->SetItems(parameter_items(scenario, -1));
        return;
    }
    if (!Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::CustomizeBuilder"))
        return;
    auto* builder = static_cast<CB::CustomizeBuilder*>(object);
    builder->SetCustomList(m_items);
    builder->SetAvailableList(m_available);
    // The same two lists also serve as the defaults, so the state the dialog opens in is the one a
    // reset to defaults has to go back to.
    builder->SetDefaultLists(m_items, m_available);
    builder->SetEventLists(items_of(scenario.startEventItems), items_of(scenario.endEventItems));
    builder->SetCustomisedObject(m_param);
    if (scenario.subDialogs)
        builder->SetSubDialogsOffered(*scenario.subDialogs);
    // The per-item marks follow the lists they refer to; each names an item by its code.
    for (int code : scenario.subDialogItems)
        builder->SetSubDialogItem(code);
    for (int code : scenario.undeletable)
        builder->SetUndeletable(code);
    for (int code : scenario.unmovable)
        builder->SetUnmovable(code);
    // Move types exist only on the sub-operation builder; the other customisation builders are
    // finished at this point.
    if (!Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::CustomizeSubops"))
        return;
    auto* subops = static_cast<CB::CustomizeSubops*>(object);
    for (const Scenario::Subop& subop : scenario.subops) {
        // A predefined move type is registered by code alone and skips the parameter builder made
        // for custom ones.
        if (!subop.custom) {
            subops->AddPredefinedMoveType(subop.code);
            continue;
        }
        subops->AddCustomMoveType(subop.code);
        // A user-defined move type has a parameter list of its own.
        auto* parameters = make<CB::CustomizeSubopParameter>("Velkor::CamBuilder::CustomizeSubopParameter");
        // The move type's code selects its items: for code 5, only parameter items declared with 5
        // end up in this list.
        parameters->SetItems(parameter_items(scenario, subop.code));
        subops->SetSubopBuilder(subop.code, parameters);
    }
}

namespace {

constexpr const char* AuxiliaryVariable = "VQII_CAM_AUXILIARY_DIR";
// The host's auxiliary folder when the environment names none: its images
// folder holds a picture for every key.
constexpr const char* HostAuxiliaryFolder = "/tessaro-host/auxiliary";

// The real host always has its images folder: unless the environment names
// one of its own (whose files are read), the host answers its own. Off: no
// folder at all.
void set_up_images_folder(bool on)
{
    // The value is read before either branch changes the environment, and the pointer is not used
    // after a change.
    const char* named = std::getenv(AuxiliaryVariable);
    if (!on) {
        // Removes the variable even when the user's environment had set it, since the scenario
        // asks for no folder.
        kernos::unset_env(AuxiliaryVariable);
    } else if (!named || !*named) {
        // A variable that is set but empty counts as not named, so the host's folder is used for
        // it as well.
        kernos::set_env(AuxiliaryVariable, HostAuxiliaryFolder);
        // The held folder is the auxiliary path plus /images, giving
        // /tessaro-host/auxiliary/images. It must stay in step with the variable set just above.
        picto::set_held_images_folder(std::string(HostAuxiliaryFolder) + "/images");
    }
}

} // namespace

// Most of this state belongs to the process and not to this object, so it is reached through free
// functions. Optional values are passed on only when present; the images folder is the exception
// and is always set up.
void HostSetup::set_up_host(const Scenario& scenario)
{
    if (scenario.wizard) {
        for (const Scenario::WizardField& field : scenario.wizardFields) {
            // The wizard knows its fields by the post variable name of their titles.
            char name[133];
            // The stored key must be the converted title, so a field set under its plain title
            // would not be found by a lookup that uses the variable name.
            PARAM_convert_to_zep_var_name(field.title.c_str(), name, sizeof(name));
            // Kind d is read as a double and s as text; every other kind is read as an integer.
            // Text that holds no number becomes 0.
            if (field.kind == 'd')
                m_wizard.SetDoubleValue(name, std::strtod(field.value.c_str(), nullptr));
            else if (field.kind == 's')
                m_wizard.SetStringValue(name, field.value.c_str());
            else
                m_wizard.SetIntegerValue(name, std::atoi(field.value.c_str()));
        }
        // The host receives the address of a member, which ties the wizard's life to this object.
        navis::set_wizard(&m_wizard);
    }
    for (const auto& [name, answer] : scenario.answers)
        standin::script_answer(name, answer);
    // Picks are scripted one group at a time in scenario order, each inner vector being the names
    // of a single pick.
    for (const std::vector<std::string>& picks : scenario.picks)
        navis::script_picks(picks);
    // Each scripted pick gets a plane object of its own, made now and not when the dialog asks.
    for (const Scenario::Plane& plane : scenario.planePicks)
        blocks::script_plane_pick(plane_of(plane));
    if (scenario.generationError)
        machina::script_generation_error(scenario.generationError->code, scenario.generationError->message);
    if (scenario.listingError)
        machina::script_listing_error(scenario.listingError->code, scenario.listingError->message);
    if (scenario.replayError)
        machina::script_replay_error(scenario.replayError->code, scenario.replayError->message);
    if (scenario.resequenceError)
        machina::script_resequence_error(*scenario.resequenceError);
    if (scenario.userAbort)
        machina::request_user_abort();
    if (!scenario.postCycles.empty())
        machina::set_post_cycles(scenario.postCycles);
    if (scenario.showPictures)
        machina::set_dialog_show_pics(*scenario.showPictures);
    // Saying nothing about the images folder counts as on.
    set_up_images_folder(scenario.imagesFolder.value_or(true));
    if (scenario.scrollRows)
        machina::set_visible_scrollable_items(*scenario.scrollRows);
    if (scenario.navigator)
        navis::set_navigator_shown(*scenario.navigator);
    if (scenario.verification)
        navis::set_verification_available(*scenario.verification);
    if (scenario.toolDisplay)
        navis::set_tool_display_default(*scenario.toolDisplay);
    if (scenario.shops)
        machina::set_shops_active(*scenario.shops);
}

// Rebuilds the structure at each call, so pointer and count match m_items as it stands. The
// returned address is that of a member and stays the same between calls.
CAM_items_list_s* HostSetup::item_list()
{
    m_list = CAM_items_list_s{m_items.data(), static_cast<std::int32_t>(m_items.size())};
    return &m_list;
}

// Wraps the builder in the data object the dialog opens on, filling in a default for each value
// the dialog expects and leaving the rest alone when the scenario is silent.
void HostSetup::set_up_data_object(Velkor::OM::Object* builder, const std::string& title, const Scenario& scenario)
{
    auto* data = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(static_cast<Velkor::JAX_BUILDER*>(builder));
    // The factory's object is recorded by hand so that the destructor deletes it. Coming after the
    // builder in the list, it is deleted before it.
    m_objects.push_back(data);
    // The data object is given this member's address, so changing the size of m_items later would
    // leave the list pointing at old storage until it is rebuilt.
    m_list = CAM_items_list_s{m_items.data(), static_cast<std::int32_t>(m_items.size())};
    data->SetParamObject(m_param);
    data->SetItemList(&m_list);
    // An absent title falls back to the dialog's short name, while a title given as empty stays
    // empty.
    data->SetTitle(scenario.title.value_or(title).c_str());
    data->SetCue(scenario.cue.value_or("").c_str());
    if (scenario.helpContext)
        data->SetHelpContext(scenario.helpContext->c_str());
    data->SetConvertTitle(scenario.convertTitle.value_or(false));
    // Committing on apply is on unless the scenario turns it off; title conversion and preview
    // start off.
    data->SetCommitBuilderOnApply(scenario.commitOnApply.value_or(true));
    data->SetInPreviewMode(scenario.preview.value_or(false));
    if (scenario.activePage)
        data->SetActiveTabPage(*scenario.activePage);
    if (scenario.dialogMode)
        data->SetDialogMode(*scenario.dialogMode);
    // Assigned last, and without regard to an earlier value: for these dialogs the data object
    // replaces anything a previous step had chosen.
    m_initData = data;
}

} // namespace hostprogram
