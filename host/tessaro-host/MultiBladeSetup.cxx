// tessaro-host: the multi-blade geometry group, the member panels its
// geometry block opens (hub, shroud, blade, blade blend, splitters) and
// what a scenario declares of their builders' faces.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "RefusalSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "artisan/MultiBladeBuilders.hxx"
#include "artisan/OperationBuilder.hxx"
#include "blocks/List.hxx"
#include "blocks/SelectObject.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "kernos/Registry.hxx"
#include "vellum/Entities.hxx"

namespace hostprogram {

namespace {

namespace MBB = Velkor::CamBuilder;

// Turns scenario words about multi-blade faces into the builder objects a geometry dialog works
// on, and gives scripts two face-picking actions. The settings table parses words into one
// MultiBladeScenario part kept on the Scenario; the Builder-moment step later hands that part to
// set_up_multi_blade, which makes the members and hangs them on the geometry block. Script actions
// go in two stages: read_faces splits the text into an Action, then play_faces finds a selection
// in the live dialog and changes it. The member kinds keep one index order, from the scenario
// words through the faces array to the block's slots.
constexpr int MemberKinds = 4;

// Holds names and codes only; no entity is looked up or made until set_up_multi_blade runs.
struct MultiBladeScenario {
    // Per member kind (hub, shroud, blade, blend): the faces its builder holds.
    std::array<std::vector<std::string>, MemberKinds> faces;
    // Unset when the blend-proposal word never came, and then no proposal is made. The word with
    // no names sets an empty list, which is still passed on as a proposal.
    std::optional<std::vector<std::string>> proposedBlends;
    // The listed splitters, each by its wall faces.
    std::vector<std::vector<std::string>> splitters;
    // Unset leaves the builder's own axis_of_rotation alone.
    std::optional<int> axisOfRotation;
};

// A face of that name, made when the scenario declares none (a planar face at Z 0).
Velkor::OM::tag_t face_named(const std::string& name)
{
    // Tag 0 means that nothing has this name yet. Whatever is found is reused, so a face declared
    // elsewhere in the scenario is not made a second time.
    if (Velkor::OM::tag_t face = vellum::entity_named(name))
        return face;
    constexpr double up[3] = {0, 0, 1};
    return vellum::make_face(name, 0.0, up);
}

// Gives one tag per name in the same order, so a name listed twice appears twice. It can add faces
// to the part, since face_named makes the missing ones.
std::vector<Velkor::OM::tag_t> faces_named(const std::vector<std::string>& names)
{
    std::vector<Velkor::OM::tag_t> faces;
    for (const std::string& name : names)
        faces.push_back(face_named(name));
    return faces;
}

// Two builder families hold a geometry block behind different getters. The casts are static, so
// the class test before each is what makes it valid; a builder of neither family gives null, which
// set_up_multi_blade takes as nothing to do.
MBB::GeometryCiBuilder* geometry_block_of(Velkor::OM::Object* builder)
{
    if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::FeatureGeomBuilder"))
        return static_cast<MBB::FeatureGeomBuilder*>(builder)->HeldGeometryCiBuilder();
    if (Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::OperationBuilder"))
        return static_cast<MBB::OperationBuilder*>(builder)->GetGeometryCiBuilder();
    return nullptr;
}

// The five member builders of the geometry block, on the scenario's parameter object.
void set_up_multi_blade(HostSetup& host, Velkor::OM::Object* builder, const MultiBladeScenario& blades)
{
    // Stands before the block lookup because the axis belongs to the feature builder itself, and
    // is set even if that builder has no block. Operation builders fail the class test and go on
    // to the members.
    if (blades.axisOfRotation && Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::MultiBladeGeomBuilder"))
        static_cast<MBB::MultiBladeGeomBuilder*>(builder)->SetProperty("axis_of_rotation", *blades.axisOfRotation);
    MBB::GeometryCiBuilder* block = geometry_block_of(builder);
    if (!block)
        return;
    // Kind 0 is hub, 1 shroud, 2 blade and 3 blend, and picks both the face list and the block's
    // slot. A kind with no declared faces still gets a member, with an empty object list.
    for (int kind = 0; kind < MemberKinds; ++kind) {
        auto* member = host.make<MBB::MultiBladeBaseGeometry>("Velkor::CamBuilder::MultiBladeBaseGeometry");
        member->SetParamObject(host.param());
        member->SetObjects(faces_named(blades.faces[static_cast<std::size_t>(kind)]));
        // MemberKinds - 1 is 3, the blend member, the one kind that takes proposed faces.
        if (kind == MemberKinds - 1 && blades.proposedBlends)
            member->SetProposedBlendFaces(faces_named(*blades.proposedBlends), true);
        block->SetMultiBladeBuilder(kind, member);
    }
    auto* splitters = host.make<MBB::MultiBladeSplittersGeometry>("Velkor::CamBuilder::MultiBladeSplittersGeometry");
    splitters->SetParamObject(host.param());
    for (const std::vector<std::string>& walls : blades.splitters)
        splitters->AddSplitter(faces_named(walls));
    // MemberKinds is 4, one past the last member, so the splitters take slot 4 after slots 0 to 3.
    // Changing the constant moves this slot as well.
    block->SetMultiBladeBuilder(MemberKinds, splitters);
}

// The first word picks the kind and the rest are appended, so repeated settings add up: "hub A"
// and then "hub B C" leave faces[0] as A, B, C. An unknown kind returns its message before the
// scenario is touched.
std::string store_member_faces(Scenario& s, Args a)
{
    const int kind = word_index(a.text(0), {"hub", "shroud", "blade", "blend"});
    if (kind < 0)
        return not_one_of("a multi-blade kind (hub, shroud, blade, blend)", a.text(0));
    std::vector<std::string>& faces = s.part<MultiBladeScenario>().faces[static_cast<std::size_t>(kind)];
    for (std::size_t i = 1; i < a.size(); ++i)
        faces.push_back(a.text(i));
    return {};
}

// A start at or past the end gives an empty list, which is how a blend-proposal without names
// comes out.
std::vector<std::string> words_from(Args a, std::size_t first)
{
    std::vector<std::string> words;
    for (std::size_t i = first; i < a.size(); ++i)
        words.push_back(a.text(i));
    return words;
}

// A handler answers an empty string once it has stored its words, or the message that tells why it
// refused them.
const ScenarioSettings multiBladeSettings = {
    {"multi-blade-faces", "W", false, nullptr, [](Scenario& s, Args a, int) { return store_member_faces(s, a); }},
    {"blend-proposal", "W?", true, nullptr,
     [](Scenario& s, Args a, int) {
         // Assigned rather than appended: a second proposal replaces the first, and an empty one
         // still sets the optional.
         s.part<MultiBladeScenario>().proposedBlends = words_from(a, 0);
         return std::string();
     }},
    {"splitter", "W", false, nullptr,
     [](Scenario& s, Args a, int) {
         std::vector<std::vector<std::string>>& splitters = s.part<MultiBladeScenario>().splitters;
         // Tested before the push, so a sixth splitter is refused and the five stored ones stay.
         if (splitters.size() >= 5)
             return std::string("a multi-blade part has at most five splitters");
         splitters.push_back(words_from(a, 0));
         return std::string();
     }},
    {"multi-blade-refuse", "w i", false, nullptr,
     [](Scenario& s, Args a, int) {
         // What each word refuses: a member's added faces, a splitter's added
         // blend faces, a new splitter entering the list.
         static const std::pair<const char*, int> calls[] = {
             {"CAM.MultiBladeBaseGeometry", 2}, {"CAM.Splitter", 5}, {"ObjectList", 1}};
         // The words stand in the order of the calls table: splitter-blends is 1 and picks
         // {"CAM.Splitter", 5}. A new word needs its row at the same position.
         const int which = word_index(a.text(0), {"member-faces", "splitter-blends", "splitter-list"});
         if (which < 0)
             return not_one_of("a refused change (member-faces, splitter-blends, splitter-list)", a.text(0));
         if (a.integer(1) == 0)
             return std::string("a refusal answers a code other than 0");
         // Goes through add_refusal and not into MultiBladeScenario, so set_up_multi_blade takes
         // no part in refusals.
         add_refusal(s, calls[which].first, calls[which].second, a.integer(1));
         return std::string();
     }},
    {"axis-of-rotation", "i", true, "Velkor::CamBuilder::MultiBladeGeomBuilder",
     [](Scenario& s, Args a, int) {
         // This is the one range check on the code; set_up_multi_blade passes the stored value on
         // as it is.
         if (a.integer(0) != 0 && a.integer(0) != 1)
             return std::string("the axis of rotation is 0 (+ZM) or 1 (Specify)");
         s.part<MultiBladeScenario>().axisOfRotation = a.integer(0);
         return std::string();
     }},
};

// The step does not choose its builders. set_up_multi_blade tests the class and leaves a builder
// without a geometry block unchanged.
const HostSetupSteps multiBladeSetupSteps = {
    {SetupMoment::Builder, "multi-blade",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_multi_blade(host, builder, scenario.part<MultiBladeScenario>());
     }},
};

const DialogFamilies multiBladeFamilies = {
    {"Velkor::CamUI::MultiBladeGeom", "Velkor::CamBuilder::MultiBladeGeomBuilder",
     "Velkor::CamBuilder::MultiBladeGeomBuilder", true},
};

// ---- script actions ----------------------------------------------------------

// The first object selection at or inside `node`.
Velkor::UICOMP_select_object* selection_in(const frameset::Node& node)
{
    // The node itself is tried before its children, then depth-first in child order; null means no
    // selection at any depth.
    if (Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_select_object"))
        return static_cast<Velkor::UICOMP_select_object*>(node.component);
    for (const frameset::Node& child : node.children)
        if (Velkor::UICOMP_select_object* found = selection_in(child))
            return found;
    return nullptr;
}

// A face selection titled `title` among what `owner` owns, at any depth (a
// row may hold its selection in a group of its own).
Velkor::UICOMP_select_object* owned_selection_titled(Velkor::OM::Object* owner, const std::string& title)
{
    // Follows ownership in the registry instead of the dialog's node tree, starting from the row
    // object. A child is tested before what it owns, so the outer match wins.
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(owner)) {
        // The class test comes first because the label is read through a static cast.
        if (Velkor::OM::registry::is_a(child, "Velkor::UICOMP_select_object") &&
            match_label(title, static_cast<Velkor::UICOMP*>(child)->ask_label()).how != frameset::Naming::None)
            return static_cast<Velkor::UICOMP_select_object*>(child);
        if (Velkor::UICOMP_select_object* found = owned_selection_titled(child, title))
            return found;
    }
    return nullptr;
}

// A face selection titled `title` in the selected row of a row list the user reaches.
Velkor::UICOMP_select_object* selection_in_selected_row(const std::vector<frameset::Node>& tree,
                                                        const std::string& title)
{
    for (const frameset::Node& node : tree) {
        // Skips the whole subtree, so a list inside a hidden or insensitive group is not used even
        // if the list itself is visible.
        if (!node.component->is_visible() || !node.component->is_sensitive())
            continue;
        // A list without a selected row, or whose row lacks the title, does not end the search;
        // its children and the later nodes are still tried.
        if (Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_list"))
            if (Velkor::UICOMP* row = static_cast<Velkor::UICOMP_list*>(node.component)->ask_selected_comp())
                if (Velkor::UICOMP_select_object* found = owned_selection_titled(row, title))
                    return found;
        if (Velkor::UICOMP_select_object* found = selection_in_selected_row(node.children, title))
            return found;
    }
    return nullptr;
}

// pick-faces "TITLE" NAME..., unpick-faces "TITLE" NAME...: one gesture in
// the face selection titled TITLE (its own title or its group's), or in
// the field of that title of a row list's selected row.
std::string read_faces(const char* verb, const std::string& rest, Action& action)
{
    std::string title;
    std::string after;
    // For "Walls" F1 F2 the title is Walls and the rest holds F1 F2. A title without names is
    // refused here, so play_faces has at least one face to work on.
    if (!quoted_word(rest, title, after) || words_of(after).empty())
        return std::string(verb) + " needs a quoted selection title and face names";
    action.target = title;
    action.text = after;
    return {};
}

std::string play_faces(frameset::Session& session, const Action& action, bool pick)
{
    std::string why;
    const frameset::Node* found = reachable_named(
        session.tree().tree(),
        [&](const frameset::Node& node) {
            // A node with no selection inside answers an empty match, so a button with the same
            // label cannot take the title. The label compared is the node's own, which lets a
            // group's title stand for the selection within it.
            return selection_in(node) ? match_label(action.target, node.component->ask_label()) : LabelMatch{};
        },
        why);
    // The selected row of a list is tried only if the reachable nodes give no match. The reason
    // left in why by the first search is reported if this fails too.
    Velkor::UICOMP_select_object* selection =
        found ? selection_in(*found) : selection_in_selected_row(session.tree().tree(), action.target);
    if (!selection)
        return quoted(action.target) + " " + (why.empty() ? "is no face selection of the dialog" : why);
    // All names are resolved before the selection is touched, so one unknown name changes nothing.
    // The lookup is entity_named and not face_named: a script must name an existing face, and none
    // is made for it.
    std::vector<Velkor::OM::tag_t> faces;
    for (const std::string& name : words_of(action.text)) {
        const Velkor::OM::tag_t face = vellum::entity_named(name);
        if (!face)
            return "no face " + quoted(name);
        faces.push_back(face);
    }
    // The first list is added and the second removed, and one of them is empty: picking F1 passes
    // {F1} and {}, unpicking it passes {} and {F1}.
    if (!selection->user_change(pick ? faces : std::vector<Velkor::OM::tag_t>{},
                                pick ? std::vector<Velkor::OM::tag_t>{} : faces, why))
        return quoted(action.target) + ": " + why;
    session.idle();
    return {};
}

const ScriptActions multiBladeScriptActions = {
    {"pick-faces", [](const std::string& rest, Action& action) { return read_faces("pick-faces", rest, action); },
     [](frameset::Session& session, const Action& action) { return play_faces(session, action, true); }},
    {"unpick-faces", [](const std::string& rest, Action& action) { return read_faces("unpick-faces", rest, action); },
     [](frameset::Session& session, const Action& action) { return play_faces(session, action, false); }},
};

} // namespace

} // namespace hostprogram
