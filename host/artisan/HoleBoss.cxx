/*
 * Builds and answers the sets of holes and bosses, plain or threaded, that a dialog edits. Journal
 * handlers check their arguments, find the builder or set by its tag and change it, or have the
 * builder make a new set with an entity, a frame and inferred sizes. The builder keeps one list
 * per kind and remembers by tag the sets it made, while each set points back to its builder by
 * tag. Tags are looked up again at each use, so a deleted object reads as absent. Destruction runs
 * from the builder to its sets, and from a set to its parts and frame.
 */
#include "artisan/HoleBoss.hxx"

#include <algorithm>
#include <cmath>
#include <map>

#include "artisan/InferredDouble.hxx"
#include "artisan/ObjectList.hxx"
#include "blocks/HolePositions.hxx"
#include "kernos/Registry.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamBuilder {

namespace {

namespace JAM = Velkor::JAM;

// A coordinate system of the part: origin and axes, by tag.
class HoleBossCsys : public OM::TaggedObject {
public:
    // The defaults give a frame at the part's origin with its axes along the part's. The nine
    // numbers are the X, Y and Z directions, three each.
    double origin[3] = {0.0, 0.0, 0.0};
    double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

protected:
    using OM::TaggedObject::TaggedObject;
    friend struct OM::detail::RegistryAccess;
};

const int holeBossGeomClass =
    OM::registry::add_host_class_of<HoleBossGeom>("Velkor::CamBuilder::HoleBossGeom", "Velkor::CamBuilder::CamBuilder");
// The parents named here and below make a check against holeBossSetClass accept plain and threaded
// sets alike, which the "CAM.HoleBossSet" handlers and GetSets rely on.
const int holeBossSetClass =
    OM::registry::add_host_class_of<HoleBossSet>("Velkor::CamBuilder::HoleBossSet", "Velkor::JAX_BUILDER");
const int holeSetClass =
    OM::registry::add_host_class_of<HoleSet>("Velkor::CamBuilder::HoleSet", "Velkor::CamBuilder::HoleBossSet");
const int bossSetClass =
    OM::registry::add_host_class_of<BossSet>("Velkor::CamBuilder::BossSet", "Velkor::CamBuilder::HoleBossSet");
const int threadedHoleSetClass = OM::registry::add_host_class_of<ThreadedHoleSet>(
    "Velkor::CamBuilder::ThreadedHoleSet", "Velkor::CamBuilder::HoleSet");
const int threadedBossSetClass = OM::registry::add_host_class_of<ThreadedBossSet>(
    "Velkor::CamBuilder::ThreadedBossSet", "Velkor::CamBuilder::BossSet");
const int holeBossCsysClass = OM::registry::add_host_class_of<HoleBossCsys>("Velkor::CSYS", "Velkor::OM::TaggedObject");

// Keys of a set's three inferred values in its part store; they must differ from each other.
constexpr int SetDiameterPart = 0;
constexpr int SetDepthPart = 1;
constexpr int SetLengthPart = 2;

// Null for a zero tag, a deleted object or an object of another class, so callers can pass on a
// tag from a journal without checking it first.
HoleBossCsys* holeboss_csys_of(OM::tag_t tag)
{
    OM::Object* object = tag ? OM_ask_object_of_tag(tag) : nullptr;
    return object && OM::registry::is_subclass(object->GetClassId(), holeBossCsysClass) ? static_cast<HoleBossCsys*>(object)
                                                                                         : nullptr;
}

// The class made must fit the casts of the callers: operation 16 treats the result for a threaded
// hole as a ThreadedHoleSet. An unknown kind gets the common base class, so MakeSet still has a
// class to create.
const char* holeboss_set_class_of(int type)
{
    switch (type) {
    case HoleBossKind::Boss:
        return "Velkor::CamBuilder::BossSet";
    case HoleBossKind::ThreadedHole:
        return "Velkor::CamBuilder::ThreadedHoleSet";
    case HoleBossKind::ThreadedBoss:
        return "Velkor::CamBuilder::ThreadedBossSet";
    case HoleBossKind::Hole:
        return "Velkor::CamBuilder::HoleSet";
    default:
        return "Velkor::CamBuilder::HoleBossSet";
    }
}

// A number argument may come as a double or an int.
bool holeboss_number_of(const std::vector<JAM::Argument>& arguments, std::size_t at, double* value)
{
    // The double is tried first, then the int, which is widened: 8 arrives as 8.0. If the argument
    // is neither, *value keeps what it held, so callers test the answer before using it.
    if (const double* number = scribe::argument<double>(arguments, at))
        *value = *number;
    else if (const int* whole = scribe::argument<int>(arguments, at))
        *value = *whole;
    else
        return false;
    return true;
}

// The position's frame at an entity: its origin, Z up.
void holeboss_place_at_entity(HoleBossSet* set, OM::tag_t entity)
{
    // An entity without known facts is placed at 0, 0, 0 instead of failing, so a new set has a
    // frame in either case.
    const holeboss::EntityFacts* facts = holeboss::entity_facts(entity);
    const double origin[3] = {facts ? facts->origin[0] : 0.0, facts ? facts->origin[1] : 0.0, facts ? facts->origin[2] : 0.0};
    const double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    set->SetToolAxis(holeboss::make_csys(origin, axes));
}

void holeboss_answer_tag(std::vector<JAM::Argument>& arguments, std::size_t at, OM::tag_t tag)
{
    // A missing or null out argument is passed over without an error; the handler's answer does
    // not depend on it.
    if (OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, at); out && *out)
        **out = tag;
}

// Operations 14, 18, 19: the list of a kind through the second argument.
int holeboss_answer_list(std::vector<JAM::Argument>& arguments, int type)
{
    // The out tag is cleared before anything can fail, so a caller that ignores the answer finds 0
    // and not an old tag. A withheld list is also answered with 1.
    holeboss_answer_tag(arguments, 1, 0);
    auto* builder = scribe::object_argument<HoleBossGeom>(arguments, holeBossGeomClass);
    UICOMPJA_list* list = builder ? builder->List(type) : nullptr;
    if (!list)
        return 1;
    holeboss_answer_tag(arguments, 1, OM_ask_object_tag(list));
    return 0;
}

// A new set of the builder: (builder, 1, entity, diameter, depth, ...) with the set out last.
HoleBossSet* holeboss_new_set(std::vector<JAM::Argument>& arguments, int type, int depthLimitAt)
{
    // The out tag is the last argument whatever the operation's argument count. It is cleared
    // first and filled in at the end, once the set is complete.
    holeboss_answer_tag(arguments, arguments.size() - 1, 0);
    auto* builder = scribe::object_argument<HoleBossGeom>(arguments, holeBossGeomClass);
    const OM::tag_t* entity = scribe::argument<OM::tag_t>(arguments, 2);
    double diameter = 0.0;
    double depth = 0.0;
    // The needed arguments are all read before MakeSet, so a bad call leaves no half-filled set
    // behind in the builder.
    if (!builder || !entity || !holeboss_number_of(arguments, 3, &diameter) || !holeboss_number_of(arguments, 4, &depth))
        return nullptr;
    // MakeSet makes the builder the set's owner but does not put it in the list of its kind;
    // AddSet does that for its own sets.
    HoleBossSet* set = builder->MakeSet(type);
    set->AddEntity(*entity);
    holeboss_place_at_entity(set, *entity);
    set->GetDiameterInferred()->SetUserValue(diameter);
    set->GetDepthInferred()->SetUserValue(depth);
    // A negative position means that the operation has no depth limit. When the argument is
    // missing, the property stays unset and GetDepthLimit answers 0.
    if (const int* limit = depthLimitAt < 0 ? nullptr : scribe::argument<int>(arguments, static_cast<std::size_t>(depthLimitAt)))
        set->SetProperty("depth_limit", *limit);
    holeboss_answer_tag(arguments, arguments.size() - 1, OM_ask_object_tag(set));
    return set;
}

HoleBossSet* holeboss_set_argument(std::vector<JAM::Argument>& arguments)
{
    return scribe::object_argument<HoleBossSet>(arguments, holeBossSetClass);
}

ThreadedHoleSet* holeboss_threaded_argument(std::vector<JAM::Argument>& arguments)
{
    return scribe::object_argument<ThreadedHoleSet>(arguments, threadedHoleSetClass);
}

} // namespace

struct HoleBossJournal {
    // Installs the handlers for the builder, for sets in general and for threaded hole sets. They
    // answer 0 when done and 1 when a needed argument is missing or of the wrong kind, and check
    // this before changing the object's fields.
    static void Install()
    {
        scribe::set_default_handler("CAM.HoleBossGeom", 14, [](std::vector<JAM::Argument>& arguments) {
            return holeboss_answer_list(arguments, HoleBossKind::ThreadedHole);
        });
        scribe::set_default_handler("CAM.HoleBossGeom", 18, [](std::vector<JAM::Argument>& arguments) {
            return holeboss_answer_list(arguments, HoleBossKind::Hole);
        });
        scribe::set_default_handler("CAM.HoleBossGeom", 19, [](std::vector<JAM::Argument>& arguments) {
            return holeboss_answer_list(arguments, HoleBossKind::Boss);
        });
        scribe::set_default_handler("CAM.HoleBossGeom", 20, [](std::vector<JAM::Argument>& arguments) {
            auto* builder = scribe::object_argument<HoleBossGeom>(arguments, holeBossGeomClass);
            // Just boss or hole is possible here. A builder whose type is ThreadedHole, for
            // example, gets a plain hole set. A missing builder falls to Hole too and is then
            // refused by holeboss_new_set.
            const int type = builder && builder->GetType() == HoleBossKind::Boss ? HoleBossKind::Boss : HoleBossKind::Hole;
            return holeboss_new_set(arguments, type, 6) ? 0 : 1;
        });
        scribe::set_default_handler("CAM.HoleBossGeom", 16, [](std::vector<JAM::Argument>& arguments) {
            // The last 16 is the position of the depth limit among the arguments, not the
            // operation number. The cast holds because this kind is created as a ThreadedHoleSet.
            auto* set = static_cast<ThreadedHoleSet*>(holeboss_new_set(arguments, HoleBossKind::ThreadedHole, 16));
            if (!set)
                return 1;
            double value = 0.0;
            // From here on the arguments are optional: one that is missing or of another kind
            // leaves its field as it was, and the operation still succeeds.
            if (holeboss_number_of(arguments, 6, &value))
                set->SetProperty("major_diameter", value);
            if (holeboss_number_of(arguments, 7, &value))
                set->SetProperty("minor_diameter", value);
            if (holeboss_number_of(arguments, 8, &value)) {
                // The length is stored twice because GetThreadLength chooses between the property
                // and the inferred value by the builder's pitch source. Storing just one would let
                // the two answers differ.
                set->SetProperty("length", value);
                set->GetLengthInferred()->SetUserValue(value);
            }
            if (const char* size = scribe::text_argument(arguments, 9))
                set->m_size = size;
            if (const char* engage = scribe::text_argument(arguments, 10))
                set->m_engage = engage;
            if (holeboss_number_of(arguments, 11, &value))
                set->m_pitch = value;
            if (const int* rotation = scribe::argument<int>(arguments, 12))
                set->m_rotation = *rotation;
            if (const int* form = scribe::argument<int>(arguments, 13))
                set->m_form = *form;
            if (const char* form = scribe::text_argument(arguments, 14))
                set->m_userForm = form;
            if (const char* standard = scribe::text_argument(arguments, 15))
                set->m_standard = standard;
            return 0;
        });
        scribe::set_default_handler("CAM.HoleBossGeom", 15, [](std::vector<JAM::Argument>& arguments) {
            return holeboss_answer_list(arguments, HoleBossKind::ThreadedBoss);
        });
        scribe::set_default_handler("CAM.HoleBossGeom", 17, [](std::vector<JAM::Argument>& arguments) {
            // The -1 says that a threaded boss brings no depth limit in its arguments.
            HoleBossSet* set = holeboss_new_set(arguments, HoleBossKind::ThreadedBoss, -1);
            if (!set)
                return 1;
            double value = 0.0;
            if (holeboss_number_of(arguments, 6, &value))
                set->SetProperty("major_diameter", value);
            if (holeboss_number_of(arguments, 7, &value))
                set->SetProperty("minor_diameter", value);
            if (holeboss_number_of(arguments, 8, &value)) {
                set->SetProperty("length", value);
                set->GetLengthInferred()->SetUserValue(value);
            }
            if (const char* size = scribe::text_argument(arguments, 9))
                set->m_size = size;
            // A boss has no engage argument here, so from this point the positions are one lower
            // than in operation 16: the pitch is at 10, not 11.
            if (holeboss_number_of(arguments, 10, &value))
                set->m_pitch = value;
            if (const int* rotation = scribe::argument<int>(arguments, 11))
                set->m_rotation = *rotation;
            if (const int* form = scribe::argument<int>(arguments, 12))
                set->m_form = *form;
            if (const char* form = scribe::text_argument(arguments, 13))
                set->m_userForm = form;
            return 0;
        });
        scribe::set_default_handler("CAM.HoleBossGeom", 2, [](std::vector<JAM::Argument>& arguments) {
            auto* builder = scribe::object_argument<HoleBossGeom>(arguments, holeBossGeomClass);
            const int* type = scribe::argument<int>(arguments, 1);
            if (!builder || !type)
                return 1;
            // Changing the type moves no sets. It changes which list GetSets reads and which table
            // AskThreadTableForms answers from.
            builder->m_type = *type;
            return 0;
        });
        scribe::set_default_handler("CAM.HoleBossGeom", 4, [](std::vector<JAM::Argument>& arguments) {
            auto* builder = scribe::object_argument<HoleBossGeom>(arguments, holeBossGeomClass);
            const int* source = scribe::argument<int>(arguments, 1);
            if (!builder || !source)
                return 1;
            builder->m_source = *source;
            return 0;
        });
        scribe::set_default_handler("CAM.HoleBossGeom", 6, [](std::vector<JAM::Argument>& arguments) {
            auto* builder = scribe::object_argument<HoleBossGeom>(arguments, holeBossGeomClass);
            const int* form = scribe::argument<int>(arguments, 1);
            const char* name = scribe::text_argument(arguments, 2);
            if (!builder || !form || !name)
                return 1;
            // The name goes to m_userForm and not to the names that GetFormName looks up; SetForm
            // fills those. The flag marks that the form was changed through this operation.
            builder->m_form = *form;
            builder->m_userForm = name;
            builder->m_formChanged = true;
            return 0;
        });
        scribe::set_default_handler("CAM.HoleBossGeom", 21, [](std::vector<JAM::Argument>& arguments) {
            auto* builder = scribe::object_argument<HoleBossGeom>(arguments, holeBossGeomClass);
            if (!builder)
                return 1;
            // The operation is just counted; the lists keep their order.
            ++builder->m_reorders;
            return 0;
        });
        scribe::set_default_handler("CAM.HoleBossSet", 4, [](std::vector<JAM::Argument>& arguments) {
            HoleBossSet* set = holeboss_set_argument(arguments);
            const OM::tag_t* csys = scribe::argument<OM::tag_t>(arguments, 1);
            // The tag must belong to a living coordinate system before it is stored, since the
            // frame is later looked up and deleted through it.
            if (!set || !csys || !holeboss_csys_of(*csys))
                return 1;
            set->m_toolAxis = *csys;
            return 0;
        });
        scribe::set_default_handler("CAM.HoleBossSet", 12, [](std::vector<JAM::Argument>& arguments) {
            HoleBossSet* set = holeboss_set_argument(arguments);
            double length = 0.0;
            if (!set || !holeboss_number_of(arguments, 1, &length))
                return 1;
            // Property and inferred value are kept equal, as in the operations that create
            // threaded sets, so GetThreadLength answers this length from either source.
            set->SetProperty("length", length);
            set->GetLengthInferred()->SetUserValue(length);
            return 0;
        });
        scribe::set_default_handler("CAM.HoleBossSet", 14, [](std::vector<JAM::Argument>& arguments) {
            HoleBossSet* set = holeboss_set_argument(arguments);
            const char* size = scribe::text_argument(arguments, 1);
            if (!set || !size)
                return 1;
            set->m_size = size;
            return 0;
        });
        scribe::set_default_handler("CAM.HoleBossSet", 18, [](std::vector<JAM::Argument>& arguments) {
            HoleBossSet* set = holeboss_set_argument(arguments);
            const OM::tag_t* entity = scribe::argument<OM::tag_t>(arguments, 1);
            if (!set || !entity)
                return 1;
            set->AddEntity(*entity);
            return 0;
        });
        // The direction turns over: the frame's Y and Z axes reversed.
        scribe::set_default_handler("CAM.HoleBossSet", 21, [](std::vector<JAM::Argument>& arguments) {
            HoleBossSet* set = holeboss_set_argument(arguments);
            if (!set)
                return 1;
            // X stays and Y and Z change sign, a half turn about X. With two axes reversed the
            // frame stays right-handed; reversing Z alone would mirror it. Z = (0, 0, 1) becomes
            // (0, 0, -1), and a second call restores it.
            if (HoleBossCsys* csys = holeboss_csys_of(set->m_toolAxis))
                for (int i = 3; i < 9; ++i)
                    csys->axes[i] = -csys->axes[i];
            // Counted even when the set has no frame to turn.
            ++set->m_reversals;
            return 0;
        });
        scribe::set_default_handler("CAM.ThreadedHoleSet", 2, [](std::vector<JAM::Argument>& arguments) {
            ThreadedHoleSet* set = holeboss_threaded_argument(arguments);
            double value = 0.0;
            if (!set || !holeboss_number_of(arguments, 1, &value))
                return 1;
            // This is the same inferred value that SetThreadValues fills with the tap drill size.
            set->GetDiameterInferred()->SetUserValue(value);
            return 0;
        });
        scribe::set_default_handler("CAM.ThreadedHoleSet", 4, [](std::vector<JAM::Argument>& arguments) {
            ThreadedHoleSet* set = holeboss_threaded_argument(arguments);
            const char* engage = scribe::text_argument(arguments, 1);
            if (!set || !engage)
                return 1;
            set->m_engage = engage;
            return 0;
        });
        scribe::set_default_handler("CAM.ThreadedHoleSet", 6, [](std::vector<JAM::Argument>& arguments) {
            ThreadedHoleSet* set = holeboss_threaded_argument(arguments);
            const char* standard = scribe::text_argument(arguments, 1);
            if (!set || !standard)
                return 1;
            set->m_standard = standard;
            return 0;
        });
    }
};

namespace {
// Runs Install while the program loads. The handlers read the class ids when they are called, so
// Install itself needs none of them.
const int holeBossJournal = [] {
    HoleBossJournal::Install();
    return 0;
}();
} // namespace

// ---- HoleBossGeom --------------------------------------------------------------

int HoleBossGeom::GetSetCount() const
{
    // A base number plus the made sets that still exist. With a base of 2 and three made sets, one
    // of them deleted since, the count is 4.
    int count = m_sets;
    for (const OM::tag_t tag : m_made)
        count += OM_ask_object_of_tag(tag) ? 1 : 0;
    standin::record("HoleBossGeom::GetSetCount", standin::args(this), std::to_string(count));
    return count;
}

void HoleBossGeom::Display() { standin::record("HoleBossGeom::Display", standin::args(this)); }

int HoleBossGeom::GetType() const
{
    standin::record("HoleBossGeom::GetType", standin::args(this), std::to_string(m_type));
    return m_type;
}

int HoleBossGeom::GetFormPitchSource() const
{
    standin::record("HoleBossGeom::GetFormPitchSource", standin::args(this), std::to_string(m_source));
    return m_source;
}

// Follows the list of the current type, so sets of the other kinds are left out, and so is a set
// that MakeSet made but nobody appended. Tags of deleted objects or of other classes are skipped.
// A withheld list gives an empty answer.
std::vector<HoleBossSet*> HoleBossGeom::GetSets() const
{
    std::vector<HoleBossSet*> sets;
    // List may make the list on first use and is therefore not const.
    auto* self = const_cast<HoleBossGeom*>(this);
    if (UICOMPJA_list* list = m_withheld.contains(m_type) ? nullptr : self->List(m_type))
        for (OM::tag_t tag : list->tags())
            if (OM::Object* object = OM_ask_object_of_tag(tag);
                object && OM::registry::is_subclass(object->GetClassId(), holeBossSetClass))
                sets.push_back(static_cast<HoleBossSet*>(object));
    standin::record("HoleBossGeom::GetSets", standin::args(this), std::to_string(sets.size()));
    return sets;
}

// A builder without a part of its own follows the work part, so the answer can change between
// calls.
OM::tag_t HoleBossGeom::GetPart() const { return m_part ? m_part : CONTEXT_ask_work_part(); }

void HoleBossGeom::SetPitch(double pitch)
{
    standin::record("HoleBossGeom::SetPitch", standin::args(this, pitch));
    m_pitch = pitch;
    // GetPitch reads the property first, so both places are written; the field is the fallback.
    SetProperty("pitch", pitch);
}

double HoleBossGeom::GetPitch() const
{
    const PropertyValue value = GetProperty("pitch");
    // A property that is unset or holds another type is passed over in favour of the field.
    // GetRotation works the same way.
    return std::holds_alternative<double>(value) ? std::get<double>(value) : m_pitch;
}

int HoleBossGeom::GetRotation() const
{
    const PropertyValue value = GetProperty("rotation");
    return std::holds_alternative<int>(value) ? std::get<int>(value) : m_rotation;
}

// Changes the index alone. SetForm is the call that also stores a name for it.
void HoleBossGeom::SetCurrentForm(int form)
{
    standin::record("HoleBossGeom::SetCurrentForm", standin::args(this, form));
    m_form = form;
}

std::string HoleBossGeom::GetFormName(int form) const
{
    // The hole form list wins over a name given through SetForm. With three hole forms, 2 is
    // answered from the list and 7 from the names by index; if neither knows the form, the answer
    // is empty.
    if (form >= 0 && form < GetNumHoleForm())
        return m_holeForms[static_cast<std::size_t>(form)];
    auto found = m_formNames.find(form);
    return found == m_formNames.end() ? std::string() : found->second;
}

namespace {

// A negative count is taken as 0, because converted to an unsigned size it would become enormous.
// Names below the new count are kept, and added places start empty.
void holeboss_resize_names(std::vector<std::string>& names, int count)
{
    names.resize(static_cast<std::size_t>(std::max(count, 0)));
}

// An index outside the list is ignored and does not extend it, so the count has to be set before
// the names.
void holeboss_set_name(std::vector<std::string>& names, int index, const char* name)
{
    if (index >= 0 && index < static_cast<int>(names.size()))
        names[static_cast<std::size_t>(index)] = name ? name : "";
}

const char* holeboss_name_at(const std::vector<std::string>& names, int index)
{
    // The pointer leads into the stored string. It holds until that name is changed or the list is
    // resized, so a caller that needs it longer must copy it.
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)].c_str() : "";
}

} // namespace

void HoleBossGeom::SetNumHoleForm(int count)
{
    standin::record("HoleBossGeom::SetNumHoleForm", standin::args(this, count));
    holeboss_resize_names(m_holeForms, count);
}

void HoleBossGeom::SetNthHoleForm(int index, const char* form) { holeboss_set_name(m_holeForms, index, form); }

const char* HoleBossGeom::GetNthHoleForm(int index) const { return holeboss_name_at(m_holeForms, index); }

void HoleBossGeom::SetNumBossForm(int count)
{
    standin::record("HoleBossGeom::SetNumBossForm", standin::args(this, count));
    holeboss_resize_names(m_bossForms, count);
}

void HoleBossGeom::SetNthBossForm(int index, const char* form) { holeboss_set_name(m_bossForms, index, form); }

const char* HoleBossGeom::GetNthBossForm(int index) const { return holeboss_name_at(m_bossForms, index); }

// The stand-in's identifiers: 100 on from the form index.
int HoleBossGeom::GetFormIdentifier(int form) const { return 100 + form; }

// Answers from the table of the builder's current type. On false the two output vectors keep their
// contents; on true they are replaced.
bool HoleBossGeom::AskThreadTableForms(std::vector<int>* identifiers, std::vector<std::string>* userForms) const
{
    auto found = m_tableForms.find(m_type);
    // One non-empty list is enough, for example two identifiers and no user forms. The test for
    // end() comes first because the record and the copies below read through the iterator.
    const bool any = found != m_tableForms.end() && (!found->second.first.empty() || !found->second.second.empty());
    standin::record("HoleBossGeom::AskThreadTableForms", standin::args(this, m_type),
                    any ? std::to_string(found->second.first.size()) + " " + std::to_string(found->second.second.size())
                        : "none");
    if (!any)
        return false;
    *identifiers = found->second.first;
    *userForms = found->second.second;
    return true;
}

// Replaces both lists of that type and leaves those of the other types alone.
void HoleBossGeom::SetThreadTableForms(int type, const std::vector<int>& identifiers,
                                       const std::vector<std::string>& userForms)
{
    m_tableForms[type] = {identifiers, userForms};
}

OM::Object* HoleBossGeom::GetOwner() const
{
    OM::Object* owner = m_owner ? OM_ask_object_of_tag(m_owner) : nullptr;
    standin::record("HoleBossGeom::GetOwner", standin::args(this), standin::arg_text(m_owner));
    return owner;
}

void HoleBossGeom::SetNumBossSize(int count)
{
    standin::record("HoleBossGeom::SetNumBossSize", standin::args(this, count));
    holeboss_resize_names(m_bossSizes, count);
}

void HoleBossGeom::SetNthBossSize(int index, const char* size) { holeboss_set_name(m_bossSizes, index, size); }

const char* HoleBossGeom::GetNthBossSize(int index) const { return holeboss_name_at(m_bossSizes, index); }

// The first of equal names wins, and -1 means that the size is not in the list. The comparison is
// exact, letter case and blanks included.
int HoleBossGeom::GetBossSizeIndex(const char* size) const
{
    auto found = std::find(m_bossSizes.begin(), m_bossSizes.end(), std::string(size ? size : ""));
    const int index = found == m_bossSizes.end() ? -1 : static_cast<int>(found - m_bossSizes.begin());
    standin::record("HoleBossGeom::GetBossSizeIndex", standin::args(this, size), std::to_string(index));
    return index;
}

// Also makes the form current; the name is kept by index and stays there when another form is
// chosen later.
void HoleBossGeom::SetForm(int form, const std::string& name)
{
    m_form = form;
    m_formNames[form] = name;
}

// Sizes and radial engages follow the same rules as the form names: set the count first, then the
// entries. Entries outside the count are ignored.
void HoleBossGeom::SetNumHoleSize(int count)
{
    standin::record("HoleBossGeom::SetNumHoleSize", standin::args(this, count));
    m_sizes.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void HoleBossGeom::SetNthHoleSize(int index, const char* size)
{
    if (index >= 0 && index < GetNumHoleSize())
        m_sizes[static_cast<std::size_t>(index)] = size ? size : "";
}

const char* HoleBossGeom::GetNthHoleSize(int index) const
{
    // Points into the stored name, so it is valid until the next change to that entry or to the
    // count.
    return index >= 0 && index < GetNumHoleSize() ? m_sizes[static_cast<std::size_t>(index)].c_str() : "";
}

int HoleBossGeom::GetHoleSizeIndex(const char* size) const
{
    auto found = std::find(m_sizes.begin(), m_sizes.end(), std::string(size ? size : ""));
    const int index = found == m_sizes.end() ? -1 : static_cast<int>(found - m_sizes.begin());
    standin::record("HoleBossGeom::GetHoleSizeIndex", standin::args(this, size), std::to_string(index));
    return index;
}

void HoleBossGeom::SetNumHoleRadialEngage(int count)
{
    standin::record("HoleBossGeom::SetNumHoleRadialEngage", standin::args(this, count));
    m_engages.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void HoleBossGeom::SetNthHoleRadialEngage(int index, const char* engage)
{
    if (index >= 0 && index < GetNumHoleRadialEngage())
        m_engages[static_cast<std::size_t>(index)] = engage ? engage : "";
}

const char* HoleBossGeom::GetNthHoleRadialEngage(int index) const
{
    return index >= 0 && index < GetNumHoleRadialEngage() ? m_engages[static_cast<std::size_t>(index)].c_str() : "";
}

std::vector<std::string> HoleBossGeom::GetStandardsOfForm(const std::string& form) const
{
    auto found = m_standards.find(form);
    standin::record("HoleBossGeom::GetStandardsOfForm", standin::args(this, form),
                    found == m_standards.end() ? "0" : std::to_string(found->second.size()));
    // A form without an entry gives an empty list. The caller gets a copy, so changing it does not
    // affect the builder.
    return found == m_standards.end() ? std::vector<std::string>{} : found->second;
}

void HoleBossGeom::SetStandardsOfForm(const std::string& form, const std::vector<std::string>& standards)
{
    m_standards[form] = standards;
}

// The type is the key, so each kind has a list of its own. Null means that the list is withheld,
// which is different from an empty list, and callers have to test for it.
UICOMPJA_list* HoleBossGeom::List(int type)
{
    if (m_withheld.contains(type))
        return nullptr;
    return m_lists.Get<UICOMPJA_list>(type, "Velkor::UICOMPJA_list");
}

// Creates a set that knows its builder and is owned by it, but is empty and in no list. The tag
// noted in m_made is what GetSetCount counts and cascade_destroy deletes.
HoleBossSet* HoleBossGeom::MakeSet(int type)
{
    auto* set = host_create<HoleBossSet>(holeboss_set_class_of(type));
    set->SetGeometry(this);
    m_made.push_back(OM_ask_object_tag(set));
    return set;
}

// Makes a complete set and lists it, doing directly what the journal operations do from their
// arguments. If the list of the kind is withheld, the set is still made, counted and returned, but
// GetSets does not show it.
HoleBossSet* HoleBossGeom::AddSet(int type, OM::tag_t entity, double diameter, double depth)
{
    HoleBossSet* set = MakeSet(type);
    set->AddEntity(entity);
    holeboss_place_at_entity(set, entity);
    set->GetDiameterInferred()->SetUserValue(diameter);
    set->GetDepthInferred()->SetUserValue(depth);
    if (UICOMPJA_list* list = List(type))
        list->Append(OM_ask_object_tag(set));
    return set;
}

void HoleBossGeom::cascade_destroy()
{
    std::vector<OM::tag_t> made;
    // The tags are moved out first, so the loop does not depend on m_made while the deletions run.
    // A set that was deleted earlier no longer resolves and is skipped.
    made.swap(m_made);
    for (OM::tag_t tag : made)
        if (OM::Object* object = OM_ask_object_of_tag(tag))
            OM_delete_object(object);
    m_lists.DeleteAll();
    CamBuilder::cascade_destroy();
}

// ---- HoleBossSet ---------------------------------------------------------------

HoleBossGeom* HoleBossSet::GetGeometry() const
{
    OM::Object* object = m_geometry ? OM_ask_object_of_tag(m_geometry) : nullptr;
    // Null when the set has no builder, or when the builder is gone. GetThreadLength therefore
    // checks it before use.
    return object && OM::registry::is_subclass(object->GetClassId(), holeBossGeomClass) ? static_cast<HoleBossGeom*>(object)
                                                                                        : nullptr;
}

// The tag is stored and not the pointer, so a set that outlives its builder does not keep a
// dangling one.
void HoleBossSet::SetGeometry(HoleBossGeom* geometry) { m_geometry = geometry ? OM_ask_object_tag(geometry) : 0; }

// The part store hands out the value under its key. This and the two methods below are not const,
// as asking may make the part.
InferredDouble* HoleBossSet::GetDiameterInferred()
{
    return m_parts.Get<InferredDouble>(SetDiameterPart, "Velkor::CamBuilder::InferredDouble");
}

InferredDouble* HoleBossSet::GetDepthInferred()
{
    return m_parts.Get<InferredDouble>(SetDepthPart, "Velkor::CamBuilder::InferredDouble");
}

InferredDouble* HoleBossSet::GetLengthInferred()
{
    return m_parts.Get<InferredDouble>(SetLengthPart, "Velkor::CamBuilder::InferredDouble");
}

double HoleBossSet::GetDiameter()
{
    const double value = GetDiameterInferred()->GetValue();
    standin::record("HoleBossSet::GetDiameter", standin::args(this), standin::arg_text(value));
    return value;
}

double HoleBossSet::GetDepth()
{
    const double value = GetDepthInferred()->GetValue();
    standin::record("HoleBossSet::GetDepth", standin::args(this), standin::arg_text(value));
    return value;
}

int HoleBossSet::GetDepthLimit() const
{
    const PropertyValue value = GetProperty("depth_limit");
    // 0 also stands for a limit that was never set or is not an int.
    return std::holds_alternative<int>(value) ? std::get<int>(value) : 0;
}

// From the model the length is the inferred one; otherwise the typed "length".
double HoleBossSet::GetThreadLength()
{
    HoleBossGeom* geometry = GetGeometry();
    const PropertyValue typed = GetProperty("length");
    // The inferred length also serves when no length was typed, whatever the source. With "length"
    // typed as 12 and a source other than the model, the answer is 12 from the property.
    if ((geometry && geometry->GetFormPitchSource() == FormPitchSource::FromModel) || !std::holds_alternative<double>(typed))
        return GetLengthInferred()->GetValue();
    return std::get<double>(typed);
}

double HoleBossSet::GetMajorDiameter() const
{
    const PropertyValue value = GetProperty("major_diameter");
    // 0 means that no major diameter is known; the minor one below is answered in the same way.
    return std::holds_alternative<double>(value) ? std::get<double>(value) : 0.0;
}

double HoleBossSet::GetMinorDiameter() const
{
    const PropertyValue value = GetProperty("minor_diameter");
    return std::holds_alternative<double>(value) ? std::get<double>(value) : 0.0;
}

// Takes over one row of thread data. The tap drill size becomes the set's inferred diameter, while
// the thread's own diameters are kept as properties. For 1.5, 8.5, 10 and 8.4 the inferred
// diameter is set to 8.5 and GetMajorDiameter answers 10.
void HoleBossSet::SetThreadValues(double pitch, double tapDrill, double major, double minor)
{
    standin::record("HoleBossSet::SetThreadValues", standin::args(this, pitch, tapDrill, major, minor));
    m_pitch = pitch;
    GetDiameterInferred()->SetUserValue(tapDrill);
    SetProperty("major_diameter", major);
    SetProperty("minor_diameter", minor);
}

bool HoleBossSet::AskToolAxisFrame(double origin[3], double axes[9]) const
{
    // False when the set has no living frame; both arrays then keep what the caller put in them.
    return holeboss::csys_frame(m_toolAxis, origin, axes);
}

// Makes a frame and returns its tag without storing it in the set, so the current tool axis stays
// until the tag is set.
OM::tag_t HoleBossSet::CreateCoordinateSystem(const double origin[3], const double xAxis[3], const double yAxis[3])
{
    double axes[9];
    for (int i = 0; i < 3; ++i) {
        axes[i] = xAxis[i];
        axes[3 + i] = yAxis[i];
    }
    // Z is the cross product of X and Y, which makes the frame right-handed: (1, 0, 0) and (0, 1,
    // 0) give (0, 0, 1). Nothing is normalised, so the inputs should be unit vectors at right
    // angles.
    axes[6] = xAxis[1] * yAxis[2] - xAxis[2] * yAxis[1];
    axes[7] = xAxis[2] * yAxis[0] - xAxis[0] * yAxis[2];
    axes[8] = xAxis[0] * yAxis[1] - xAxis[1] * yAxis[0];
    const OM::tag_t made = holeboss::make_csys(origin, axes);
    standin::record("HoleBossSet::CreateCoordinateSystem", standin::args(this, origin[0], origin[1], origin[2]),
                    standin::arg_text(made));
    return made;
}

// An entity the set holds already is not held twice.
void HoleBossSet::AddEntity(OM::tag_t entity)
{
    // A zero tag is dropped too. The others keep the order in which they were added.
    if (entity && std::find(m_entities.begin(), m_entities.end(), entity) == m_entities.end())
        m_entities.push_back(entity);
}

void HoleBossSet::cascade_destroy()
{
    m_parts.DeleteAll();
    // The set deletes whatever frame it holds, including one handed to it through operation 4. Two
    // sets must therefore not share a frame, or deleting one set takes the other's frame away.
    if (OM::Object* csys = m_toolAxis ? OM_ask_object_of_tag(m_toolAxis) : nullptr)
        OM_delete_object(csys);
    m_toolAxis = 0;
    JAX_BUILDER::cascade_destroy();
}

} // namespace Velkor::CamBuilder

namespace holeboss {

// Copies the numbers, so the caller's arrays may go away afterwards. The tag is the handle to the
// new object; the set that takes it as its tool axis deletes it.
Velkor::OM::tag_t make_csys(const double origin[3], const double axes[9])
{
    auto* csys = host_create<Velkor::CamBuilder::HoleBossCsys>("Velkor::CSYS");
    std::copy(origin, origin + 3, csys->origin);
    std::copy(axes, axes + 9, csys->axes);
    return OM_ask_object_tag(csys);
}

bool csys_frame(Velkor::OM::tag_t csys, double origin[3], double axes[9])
{
    const Velkor::CamBuilder::HoleBossCsys* found = Velkor::CamBuilder::holeboss_csys_of(csys);
    // Checked before the copies, so a failure writes nothing. The caller gets copies, and changing
    // them does not move the frame.
    if (!found)
        return false;
    std::copy(found->origin, found->origin + 3, origin);
    std::copy(found->axes, found->axes + 9, axes);
    return true;
}

} // namespace holeboss
