// The host state of the hole/boss geometry dialog and its position lists: the
// hole/boss geometry builder's owner, type, form-and-pitch source and form,
// the thread tables, the part's entities a user picks for positions, the sets
// the builder already holds; the dialog's family; and the script actions that
// pick entities, ctrl-click a row and drag the position's manipulator. The
// builder is the dialog's own, or the one of an operation's geometry block.
#include <cmath>
#include <map>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "RefusalSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "artisan/HoleBoss.hxx"
#include "artisan/HoleBossGroup.hxx"
#include "artisan/OperationBuilder.hxx"
#include "blocks/HolePositions.hxx"
#include "blocks/List.hxx"
#include "blocks/Selection.hxx"
#include "blocks/ThreadCallout.hxx"
#include "frameset/Dialog.hxx"
#include "frameset/Manip.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_BasePositionList.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"

namespace hostprogram {

namespace {

namespace CB = Velkor::CamBuilder;

// Reads scenario lines about hole/boss geometry into HoleBossScenario, builds entities, thread
// tables and builder state from it at set-up, and plays user actions on the dialog's position
// list, manipulator and type menu. Lines refer to one another by entity name, so an entity must be
// declared before a set or thread that uses it. At set-up the order matters again: entities come
// first, then feature pairs and tables, then the builder's properties, and the sets last because
// they go to the type chosen by then. Play functions find their target in the session when they
// run and report a problem as text, with empty text for success.
struct HoleBossScenario {
    // Unset leaves the builder's own type alone, which differs from declaring type 0.
    std::optional<int> type;
    std::optional<int> source;
    std::vector<holeboss::EntityFacts> entities;
    struct Set {
        std::string entity;
        double diameter = 0.0;
        double depth = 0.0;
    };
    std::vector<Set> sets;
    // Applies to all four types at once, not just to the one in use.
    bool listWithheld = false;
    // The owner's class; "" for none; unset: the parameter object, else a milling operation.
    std::optional<std::string> ownerClass;
    // The form's number and the name for a user-defined form, which is empty when the line gives
    // none.
    std::optional<std::pair<int, std::string>> form;
    // Pairs of a form and its standards, kept in script order.
    std::vector<std::pair<std::string, std::vector<std::string>>> standards;
    std::vector<std::pair<std::string, holeboss::ThreadRow>> holeRows;
    // One unit code for a whole standard, while holeRows has one entry per size. When lines of the
    // same standard disagree, the last one decides for the entire table.
    std::map<std::string, int> holeUnits;
    std::vector<std::pair<std::string, threadcallout::Row>> bossRows;
    // Keyed by the type number from read_threaded_type, so only 2 and 3 occur as keys;
    // tableUserForms uses the same keys.
    std::map<int, std::vector<int>> offeredForms;
    std::map<int, std::vector<std::string>> tableUserForms;
    bool formTapered = false;
    // Threads of the model: the entity, its starts, the feature's two entities.
    struct ModelThread {
        std::string entity;
        int starts = 1;
        std::string first;
        std::string second;
    };
    // At most one per entity, which read_model_thread enforces.
    std::vector<ModelThread> modelThreads;
};

// The offset of 2 puts the result in step with position-type's word list: threaded-hole is place 0
// here and type 2 there, threaded-boss is 1 and 3. An unknown word stays -1, and callers must test
// for it before using the number as a key.
int read_threaded_type(const std::string& word)
{
    const int type = word_index(word, {"threaded-hole", "threaded-boss"});
    return type < 0 ? -1 : type + 2;
}

constexpr const char* HoleBossBuilder = "Velkor::CamBuilder::HoleBossGeom";
constexpr const char* HoleBossGroupBuilder = "Velkor::CamBuilder::HoleBossGeometry";

// Entity names are the keys for later lines, so a duplicate is refused. The facts are stored only
// once every check has passed.
std::string read_position_entity(Scenario& scenario, Args a)
{
    holeboss::EntityFacts facts;
    facts.name = a.text(0);
    const int kind = word_index(a.text(1), {"point", "arc", "edge", "face", "type16"});
    // Three tables in parallel with the word list above; a new kind needs an entry in all four.
    // "edge" is place 2 and gives 70, 3, 1, while "face" gives 70, 2, 4, so the type alone does
    // not distinguish those two.
    static constexpr int types[] = {2, 5, 70, 70, 16};
    static constexpr int subtypes[] = {0, 0, 3, 2, 0};
    static constexpr int geometries[] = {2, 1, 1, 4, 1};
    // Must come before the tables are indexed, since an unknown word gives -1.
    if (kind < 0)
        return not_one_of("entity kind (point, arc, edge, face, type16)", a.text(1));
    facts.type = types[kind];
    facts.subtype = subtypes[kind];
    facts.geometryType = geometries[kind];
    // The coordinates are arguments 2 to 4, after the name and the kind.
    for (int i = 0; i < 3; ++i)
        facts.origin[i] = a.number(2 + static_cast<std::size_t>(i));
    // The classification is optional. Without it facts.boss keeps its initial value; with it, hole
    // is stored as 0 and boss as 1.
    if (a.has(5)) {
        const int boss = word_index(a.text(5), {"hole", "boss"});
        if (boss < 0)
            return not_one_of("classification (hole, boss)", a.text(5));
        facts.boss = boss;
    }
    for (const holeboss::EntityFacts& known : scenario.part<HoleBossScenario>().entities)
        if (known.name == facts.name)
            return "an entity of that name is declared already: " + frameset::quoted(facts.name);
    scenario.part<HoleBossScenario>().entities.push_back(facts);
    return {};
}

// The most starts a thread of the model declares.
constexpr int MostThreadStarts = 100;

// Accepts a thread only if the entities it names are declared already, because set-up resolves
// them by name.
std::string read_model_thread(Scenario& scenario, Args a)
{
    HoleBossScenario& holeBoss = scenario.part<HoleBossScenario>();
    auto declared = [&](const std::string& name) {
        for (const holeboss::EntityFacts& entity : holeBoss.entities)
            if (entity.name == name)
                return true;
        return false;
    };
    // Both feature entities start as the thread's own entity. A line such as E 2 with no more
    // words therefore gives the pair E, E with 2 starts.
    HoleBossScenario::ModelThread thread{a.text(0), a.integer(1, 1, MostThreadStarts), a.text(0), a.text(0)};
    // Unequal answers mean that exactly one of the two optional names was given.
    if (a.has(2) != a.has(3))
        return std::string("a thread's feature names both its entities, or neither");
    if (a.has(2)) {
        thread.first = a.text(2);
        thread.second = a.text(3);
    }
    // Without explicit feature names this looks up the same name three times, which costs little
    // and saves a separate case.
    for (const std::string& name : {thread.entity, thread.first, thread.second})
        if (!declared(name))
            return "no entity of that name is declared (position-entity): " + frameset::quoted(name);
    // Set-up copies the starts of a matching thread into the entity, so a second thread on it
    // would overwrite the first.
    for (const HoleBossScenario::ModelThread& known : holeBoss.modelThreads)
        if (known.entity == thread.entity)
            return "a thread of that entity is declared already: " + frameset::quoted(thread.entity);
    holeBoss.modelThreads.push_back(thread);
    return std::string();
}

// As in the other settings table, true marks lines that replace one value and false marks lines
// that add to a list or map. No row is tied to a builder class; set_up_hole_boss works out which
// builder is meant.
const ScenarioSettings holeBossScenarioSettings = {
    {"position-type", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         // The place in this list is the type number handed to the builder, so the order of the
         // words must not change.
         const int type = word_index(a.text(0), {"hole", "boss", "threaded-hole", "threaded-boss"});
         if (type < 0)
             return not_one_of("hole/boss type (hole, boss, threaded-hole, threaded-boss)", a.text(0));
         s.part<HoleBossScenario>().type = type;
         return std::string();
     }},
    {"position-source", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         const int source = word_index(a.text(0), {"specify", "table", "tool", "model"});
         if (source < 0)
             return not_one_of("form-and-pitch source (specify, table, tool, model)", a.text(0));
         s.part<HoleBossScenario>().source = source;
         return std::string();
     }},
    {"position-entity", "w w n n n w?", false, nullptr,
     [](Scenario& s, Args a, int) { return read_position_entity(s, a); }},
    {"position-set", "w n n", false, nullptr,
     [](Scenario& s, Args a, int) {
         // The set refers to its entity by name, so the entity's line has to come first. No type
         // is stored with the set: it joins the list of whatever type the geometry has at the end
         // of set-up.
         HoleBossScenario& holeBoss = s.part<HoleBossScenario>();
         bool known = false;
         for (const holeboss::EntityFacts& entity : holeBoss.entities)
             known = known || entity.name == a.text(0);
         if (!known)
             return "no entity of that name is declared (position-entity): " + frameset::quoted(a.text(0));
         holeBoss.sets.push_back({a.text(0), a.number(1), a.number(2)});
         return std::string();
     }},
    {"position-model-thread", "w i w? w?", false, nullptr,
     [](Scenario& s, Args a, int) { return read_model_thread(s, a); }},
    {"position-list-withheld", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<HoleBossScenario>().listWithheld = a.flag(0);
         return std::string();
     }},
    {"position-owner", "w", true, nullptr,
     [](Scenario& s, Args a, int) {
         // In step with the word list below. "none" maps to the empty class name, which set-up
         // treats as an owner deliberately left out, unlike an owner line that is absent.
         static const char* const classes[] = {"Velkor::Cam::ThreadMilling", "Velkor::Cam::CylinderMilling",
                                               "Velkor::PMOP", ""};
         const int owner = word_index(a.text(0), {"thread-milling", "cylinder-milling", "milling", "none"});
         if (owner < 0)
             return not_one_of("owner (thread-milling, cylinder-milling, milling, none)", a.text(0));
         s.part<HoleBossScenario>().ownerClass = classes[owner];
         return std::string();
     }},
    {"position-form", "i w?", true, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 0 || a.integer(0) > 17)
             return std::string("a thread form is 0 to 17");
         s.part<HoleBossScenario>().form = std::make_pair(a.integer(0), a.has(1) ? a.text(1) : std::string());
         return std::string();
     }},
    {"position-form-tapered", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<HoleBossScenario>().formTapered = a.flag(0);
         return std::string();
     }},
    {"position-list-refuse", "w i", false, nullptr,
     [](Scenario& s, Args a, int) {
         const int operation = word_index(a.text(0), {"insert", "remove"});
         if (operation < 0)
             return not_one_of("list operation (insert, remove)", a.text(0));
         if (a.integer(1) == 0)
             return std::string("a refusal answers a code other than 0");
         add_refusal(s, "ObjectList", operation == 0 ? 17 : 9, a.integer(1));
         return std::string();
     }},
    {"position-set-refuse", "w i", false, nullptr,
     [](Scenario& s, Args a, int) {
         // Row i belongs to word i of the list below, so "length", place 2, refuses operation 12
         // of "CAM.HoleBossSet". Words and rows must be extended together.
         const std::pair<std::string, int> operations[] = {{"CAM.HoleBossSet", 18},
                                                           {"CAM.HoleBossSet", 14},
                                                           {"CAM.HoleBossSet", 12},
                                                           {"CAM.ThreadedHoleSet", 6},
                                                           {"CAM.ThreadedHoleSet", 4}};
         const int which = word_index(a.text(0), {"add-entity", "size", "length", "standard", "radial-engage"});
         if (which < 0)
             return not_one_of("set operation (add-entity, size, length, standard, radial-engage)", a.text(0));
         if (a.integer(1) == 0)
             return std::string("a refusal answers a code other than 0");
         add_refusal(s, operations[which].first, operations[which].second, a.integer(1));
         return std::string();
     }},
    {"position-standards", "w W", false, nullptr,
     [](Scenario& s, Args a, int) {
         std::vector<std::string> names;
         // Starts at 1 because argument 0 is the form the standards belong to.
         for (std::size_t i = 1; i < a.size(); ++i)
             names.push_back(a.text(i));
         s.part<HoleBossScenario>().standards.emplace_back(a.text(0), names);
         return std::string();
     }},
    {"thread-hole-size", "w i w w n n n n", false, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.integer(1) != 0 && a.integer(1) != 1)
             return std::string("a standard's unit code is 0 or 1");
         HoleBossScenario& holeBoss = s.part<HoleBossScenario>();
         // Written together with the row, so every standard that has rows also has a unit;
         // set_up_thread_tables relies on this.
         holeBoss.holeUnits[a.text(0)] = a.integer(1);
         holeBoss.holeRows.emplace_back(
             a.text(0), holeboss::ThreadRow{a.text(2), a.text(3), a.number(4), a.number(5), a.number(6), a.number(7)});
         return std::string();
     }},
    {"thread-boss-size", "w w n n n n", false, nullptr,
     [](Scenario& s, Args a, int) {
         // Grouped by form, unlike the hole sizes, which are grouped by standard, and without a
         // unit code.
         s.part<HoleBossScenario>().bossRows.emplace_back(
             a.text(0), threadcallout::Row{a.text(1), a.number(2), a.number(3), a.number(4), a.number(5)});
         return std::string();
     }},
    {"thread-forms-offered", "w I", false, nullptr,
     [](Scenario& s, Args a, int) {
         const int type = read_threaded_type(a.text(0));
         if (type < 0)
             return not_one_of("threaded type (threaded-hole, threaded-boss)", a.text(0));
         // Repeated lines for the same type accumulate: forms 1 and 2 on one line and 5 on the
         // next leave 1, 2, 5.
         for (std::size_t i = 1; i < a.size(); ++i) {
             if (a.integer(i) < 0 || a.integer(i) > 17)
                 return std::string("a thread form is 0 to 17");
             s.part<HoleBossScenario>().offeredForms[type].push_back(a.integer(i));
         }
         return std::string();
     }},
    {"thread-table-form", "w w", false, nullptr,
     [](Scenario& s, Args a, int) {
         const int type = read_threaded_type(a.text(0));
         if (type < 0)
             return not_one_of("threaded type (threaded-hole, threaded-boss)", a.text(0));
         s.part<HoleBossScenario>().tableUserForms[type].push_back(a.text(1));
         return std::string();
     }},
};

// The hole/boss builder the scenario is about: the dialog's own, or the one
// of an operation's geometry block.
CB::HoleBossGeom* hole_boss_builder_of(Velkor::OM::Object* builder)
{
    // Tries the three kinds of builder in turn. The result is null for any other class, for an
    // operation without a geometry block, and for a block or group that has no hole/boss builder
    // yet, so callers must test it.
    if (Velkor::OM::registry::is_a(builder, HoleBossBuilder))
        return static_cast<CB::HoleBossGeom*>(builder);
    if (Velkor::OM::registry::is_a(builder, HoleBossGroupBuilder))
        return static_cast<CB::HoleBossGeometry*>(builder)->GetHoleBossGeomBuilder();
    if (!Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::OperationBuilder"))
        return nullptr;
    CB::GeometryCiBuilder* geometry = static_cast<CB::OperationBuilder*>(builder)->GetGeometryCiBuilder();
    return geometry ? geometry->GetHoleBossGeom() : nullptr;
}

void set_up_thread_tables(const HoleBossScenario& holeBoss)
{
    // Rows are gathered first because a table is handed over whole. Rows (A, r1), (B, r2), (A, r3)
    // become A with r1, r3 and B with r2; within a standard the script order is kept.
    std::map<std::string, std::vector<holeboss::ThreadRow>> holeTables;
    for (const auto& [standard, row] : holeBoss.holeRows)
        holeTables[standard].push_back(row);
    // The at() finds its key because the line that adds a row also records the unit of its
    // standard.
    for (const auto& [standard, rows] : holeTables)
        holeboss::set_thread_table(standard, holeBoss.holeUnits.at(standard), rows);
    std::map<std::string, std::vector<threadcallout::Row>> bossForms;
    for (const auto& [form, row] : holeBoss.bossRows)
        bossForms[form].push_back(row);
    for (const auto& [form, rows] : bossForms)
        threadcallout::set_form_sizes(form, rows);
}

// Entities and thread tables are made even when the builder turns out to have no hole/boss
// geometry; only the steps after the null test depend on it.
void set_up_hole_boss(HostSetup& host, Velkor::OM::Object* builder, const HoleBossScenario& holeBoss)
{
    // Taken by value on purpose: the scenario is const, and the thread's facts are merged into
    // this copy before the entity is made.
    for (holeboss::EntityFacts entity : holeBoss.entities) {
        for (const HoleBossScenario::ModelThread& thread : holeBoss.modelThreads)
            if (thread.entity == entity.name) {
                entity.modelFeature = true;
                entity.threadStarts = thread.starts;
            }
        holeboss::make_entity(entity);
    }
    // A second pass, because a thread may name feature entities declared after its own; by now all
    // of them have been made.
    for (const HoleBossScenario::ModelThread& thread : holeBoss.modelThreads)
        holeboss::set_feature_pair(holeboss::entity_named(thread.entity), holeboss::entity_named(thread.first),
                                   holeboss::entity_named(thread.second));
    set_up_thread_tables(holeBoss);
    CB::HoleBossGeom* geometry = hole_boss_builder_of(builder);
    if (!geometry)
        return;
    // Three cases: with no owner line the host's parameter object is used, or a new "Velkor::PMOP"
    // if there is none; an empty class name leaves the owner untouched; any other name gets a new
    // object of that class.
    if (!holeBoss.ownerClass)
        geometry->SetOwner(host.param() ? static_cast<Velkor::OM::Object*>(host.param())
                                        : host.make<Velkor::PARAM>("Velkor::PMOP"));
    else if (!holeBoss.ownerClass->empty())
        geometry->SetOwner(host.make<Velkor::PARAM>(holeBoss.ownerClass->c_str()));
    if (holeBoss.form) {
        // The number and the user-defined name go in by separate calls, the name after the form it
        // belongs to.
        geometry->SetForm(holeBoss.form->first, "");
        geometry->SetFormUserDefined(holeBoss.form->second);
    }
    // Called without a condition, so a scenario that does not mention the taper sets it to false.
    geometry->SetFormTapered(holeBoss.formTapered);
    for (const auto& [form, names] : holeBoss.standards)
        geometry->SetStandardsOfForm(form, names);
    // The two threaded types are handled apart: a line for threaded holes leaves the forms of
    // threaded bosses as they are.
    for (int type : {CB::HoleBossKind::ThreadedHole, CB::HoleBossKind::ThreadedBoss}) {
        auto offered = holeBoss.offeredForms.find(type);
        auto own = holeBoss.tableUserForms.find(type);
        std::vector<int> identifiers;
        // The scenario holds form numbers, but the builder's table takes identifiers, so each
        // number is translated through the geometry.
        if (offered != holeBoss.offeredForms.end())
            for (int form : offered->second)
                identifiers.push_back(geometry->GetFormIdentifier(form));
        // One kind of line is enough to set the table; the other list is then passed empty. A type
        // with neither is not touched.
        if (offered != holeBoss.offeredForms.end() || own != holeBoss.tableUserForms.end())
            geometry->SetThreadTableForms(type, identifiers,
                                          own == holeBoss.tableUserForms.end() ? std::vector<std::string>{} : own->second);
    }
    // Has to precede the sets at the end, which ask the geometry for its type. With position-type
    // boss the type is 1 and the sets go there.
    if (holeBoss.type)
        geometry->SetType(*holeBoss.type);
    if (holeBoss.source)
        geometry->SetFormPitchSource(*holeBoss.source);
    if (holeBoss.listWithheld)
        for (int type = CB::HoleBossKind::Hole; type <= CB::HoleBossKind::ThreadedBoss; ++type)
            geometry->WithholdList(type);
    // All sets go to the one type in force now, in script order. The entity names resolve because
    // position-set accepted only declared ones.
    for (const HoleBossScenario::Set& set : holeBoss.sets)
        geometry->AddSet(geometry->GetType(), holeboss::entity_named(set.entity), set.diameter, set.depth);
}

// "Hole or Boss Geometry" opens on a hole/boss geometry builder itself; the
// hole/boss geometry group on its group builder, which holds a hole/boss
// builder of its own.
const DialogFamilies holeBossDialogFamilies = {
    {"Velkor::CamUI::HoleBossGeom", HoleBossBuilder, HoleBossBuilder, false},
    {"Velkor::CamUI::HoleBossGeometry", HoleBossGroupBuilder, HoleBossGroupBuilder, true},
};

// After the geometry groups' step, which gives an operation's geometry block its hole/boss builder.
const HostSetupSteps holeBossSetupSteps = {
    {SetupMoment::Builder, "hole-boss-group",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario&) {
         // The group's builder as "CAM.NCGroupCollection" 68 makes it: with a hole/boss builder it owns.
         if (!Velkor::OM::registry::is_a(builder, HoleBossGroupBuilder))
             return;
         // A builder the group has already is kept. Without one, hole_boss_builder_of would answer
         // null for the group and set_up_hole_boss would stop before configuring anything.
         auto* group = static_cast<CB::HoleBossGeometry*>(builder);
         if (!group->GetHoleBossGeomBuilder())
             group->SetHoleBossGeomBuilder(host_create<CB::HoleBossGeom>(HoleBossBuilder));
     }},
    {SetupMoment::Host, "hole-boss",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_hole_boss(host, builder, scenario.part<HoleBossScenario>());
     }},
};

// The position list the dialog shows, or null with why.
Velkor::CamUI::BasePositionList* shown_position_list(frameset::Session& session, std::string& why)
{
    // A dialog that does not implement the position interface gives null here, as does a missing
    // dialog.
    auto* dialog = dynamic_cast<Velkor::CamUI::IHoleBossPositionDialog*>(session.dialog());
    Velkor::CamUI::BasePositionList* list = dialog ? dialog->GetActivePositionList() : nullptr;
    if (!list || !list->is_visible())
        why = "the dialog shows no position list";
    return list;
}

std::string read_pick_positions(const std::string& rest, Action& action)
{
    // Peels off one quoted name per turn until nothing is left; a word without quotes ends the
    // reading with an error.
    std::string remaining = rest;
    action.field.clear();
    std::vector<std::string> names;
    while (!remaining.empty()) {
        std::string name;
        std::string after;
        if (!quoted_word(remaining, name, after))
            return "pick-positions needs quoted entity names";
        names.push_back(name);
        remaining = after;
    }
    if (names.empty())
        return "pick-positions needs quoted entity names";
    // One name a line of the text: the entities picked at once.
    for (const std::string& name : names)
        action.text += name + "\n";
    return {};
}

std::string play_pick_positions(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::CamUI::BasePositionList* list = shown_position_list(session, why);
    if (!list)
        return why;
    // A user could not pick through a hidden or disabled selection, so the action fails too.
    Velkor::UICOMP_selection* selector = list->GetSelector();
    if (!selector || !selector->is_visible() || !selector->is_sensitive())
        return "the position list's selection cannot be reached";
    std::vector<Velkor::OM::tag_t> picked;
    std::size_t start = 0;
    // The reader ends every name with a newline, the last one included, so the loop can stop at
    // the last newline without losing a name. "P1" and "P2", each so ended, give exactly two
    // turns.
    for (std::size_t end = action.text.find('\n'); end != std::string::npos; end = action.text.find('\n', start)) {
        const std::string name = action.text.substr(start, end - start);
        start = end + 1;
        Velkor::OM::tag_t entity = holeboss::entity_named(name);
        if (!entity)
            return "no entity " + frameset::quoted(name) + " (position-entity declares them)";
        // Starts as true, so a filter that leaves the flag alone accepts. Two filters must agree:
        // the selector's, answering through the flag, and the list's, answering by its result. The
        // list gets the tag's address, and the tag is collected as it stands after that call.
        bool accept = true;
        selector->filter(entity, &accept);
        if (!accept || !list->filter(selector, &entity))
            return "the selection does not take " + frameset::quoted(name);
        picked.push_back(entity);
    }
    // Nothing is inserted until every name has passed, so one refused entity leaves the selection
    // as it was. The event is then delivered once for the whole pick, not once per entity.
    for (Velkor::OM::tag_t entity : picked)
        selector->insert(entity);
    Velkor::UIFW_events::Deliver(selector);
    session.idle();
    return {};
}

std::string play_also_select_row(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::CamUI::BasePositionList* list = shown_position_list(session, why);
    Velkor::UICOMP_list* rows = list ? list->GetListBlock() : nullptr;
    if (!rows)
        return why;
    int place = -1;
    // The script counts only places that hold a row, and shown advances for those alone. With
    // places A, empty, B, row 1 is B at place 2.
    for (int i = 0, shown = 0; i < rows->place_count(); ++i)
        if (rows->place_component(i) && shown++ == action.code)
            place = i;
    // The test for -1 comes first, so the list is never asked to select a place that was not
    // found.
    if (place < 0 || !rows->user_also_select(place))
        return "the position list has no row " + std::to_string(action.code);
    session.idle();
    return {};
}

// The manipulator dragged to a frame: turned about its X axis by an angle,
// or moved by an offset.
std::string drag_position(frameset::Session& session, double angle, const std::vector<double>& offset)
{
    std::string why;
    Velkor::CamUI::BasePositionList* list = shown_position_list(session, why);
    Velkor::UICOMP_manip* manip = list ? list->GetLocationCsys() : nullptr;
    if (!manip)
        return why;
    if (!manip->is_visible())
        return "the position's manipulator is not shown";
    double origin[3];
    double axes[9];
    // The drag is relative: the current frame is read and the new one computed from it, so
    // repeated turns or moves add up.
    manip->ask_origin(origin);
    manip->ask_orientation(axes);
    const double radians = angle * 3.14159265358979323846 / 180.0;
    // For a plain move the angle is 0, so the cosine is 1, the sine 0, and the axes come out
    // unchanged.
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    double turned[9];
    // The nine numbers are three axes in a row: X at 0, Y at 3, Z at 6. X stays, and Y and Z turn
    // in their plane; at 90 degrees the new Y is the old Z and the new Z is the old Y reversed.
    // Results go to a separate array because Z still needs the old Y.
    for (int i = 0; i < 3; ++i) {
        turned[i] = axes[i];
        turned[3 + i] = c * axes[3 + i] + s * axes[6 + i];
        turned[6 + i] = -s * axes[3 + i] + c * axes[6 + i];
    }
    // A turn passes no offsets, so the origin stays put. Offsets are added to the origin's
    // coordinates directly, not along the manipulator's turned axes.
    for (std::size_t i = 0; i < offset.size() && i < 3; ++i)
        origin[i] += offset[i];
    frameset::user_drags_manip(manip, origin, turned, true);
    session.idle();
    return {};
}

// The type block shown in the dialog's tree, or null.
const frameset::Node* shown_type_block(const std::vector<frameset::Node>& nodes)
{
    // Depth first, parent before children. The result points into the nodes passed in, so it is
    // valid only as long as they are.
    for (const frameset::Node& node : nodes) {
        if (Velkor::OM::registry::is_a(node.component, "Velkor::CamUI::HoleBossType"))
            return &node;
        if (const frameset::Node* found = shown_type_block(node.children))
            return found;
    }
    return nullptr;
}

// The type menu has no label of its own: the user picks from it by its choice.
std::string play_choose_type(frameset::Session& session, const Action& action)
{
    const frameset::Node* block = shown_type_block(session.tree().tree());
    Velkor::UICOMP* menu = nullptr;
    // Looks only at the block's direct children and stops at the first enum; without a block the
    // loop does not run and the menu stays null.
    for (std::size_t i = 0; block && !menu && i < block->children.size(); ++i)
        if (Velkor::OM::registry::is_a(block->children[i].component, "Velkor::UICOMP_enum"))
            menu = block->children[i].component;
    // The menu is tested first: if it was found, the block exists too, so the block's component
    // can be read after that.
    if (!menu || !block->component->is_visible() || !menu->is_visible() || !menu->is_sensitive())
        return "the dialog shows no hole/boss type menu";
    std::string problem;
    if (!frameset::user_sets(menu, action.text, problem))
        return "the type menu refuses " + frameset::quoted(action.text) + ": " + problem;
    // Setting the value and delivering the event are separate steps; the event must follow, so
    // that the dialog sees the new choice.
    Velkor::UIFW_events::Deliver(menu);
    session.idle();
    return {};
}

const ScriptActions holeBossScriptActions = {
    {"choose-hole-boss-type",
     [](const std::string& rest, Action& action) {
         std::string after;
         // Accepts one quoted text with nothing after it; quoted_word puts it straight into
         // action.text.
         return quoted_word(rest, action.text, after) && words_of(after).empty()
                    ? std::string()
                    : std::string("choose-hole-boss-type needs one quoted type");
     },
     play_choose_type},
    {"pick-positions", read_pick_positions, play_pick_positions},
    {"also-select-row",
     [](const std::string& rest, Action& action) {
         const std::vector<std::string> words = words_of(rest);
         // Rows count from 0 and a negative number is refused, since play_also_select_row uses -1
         // for "not found".
         return words.size() == 1 && parse_int(words[0], action.code) && action.code >= 0
                    ? std::string()
                    : std::string("also-select-row needs a row (from 0)");
     },
     play_also_select_row},
    {"turn-position",
     [](const std::string& rest, Action& action) {
         // Exactly one number is asked for, which play then reads with at(0); the move passes its
         // three as offsets with an angle of 0.
         return finite_numbers(rest, 1, action.numbers) ? "" : "turn-position needs an angle in degrees";
     },
     [](frameset::Session& session, const Action& action) { return drag_position(session, action.numbers.at(0), {}); }},
    {"move-position",
     [](const std::string& rest, Action& action) {
         return finite_numbers(rest, 3, action.numbers) ? "" : "move-position needs three finite offsets X Y Z";
     },
     [](frameset::Session& session, const Action& action) { return drag_position(session, 0.0, action.numbers); }},
};

} // namespace

} // namespace hostprogram
