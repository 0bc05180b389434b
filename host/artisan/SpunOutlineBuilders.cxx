/*
 * Keeps the section planes of a turning outline, lets an editor work on a copy of them and turns
 * that copy into plane angles. Journal operations fill the plane lists of a SpunOutlineGeom and
 * generate from the list stored last. SpunOutlineFactory::Create builds a SpunOutline whose Setup
 * copies one of those lists into SpunOutlineSet objects; edits to the sets do not flow back to the
 * geometry by themselves. The editor finds its geometry by tag and deletes the sets made for it in
 * cascade_destroy.
 */
#include "artisan/SpunOutlineBuilders.hxx"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "artisan/GeometryBuilders.hxx"
#include "blocks/PointConstruct.hxx"
#include "kernos/Error.hxx"
#include "kernos/Limits.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

using SpunArguments = std::vector<JAM::Argument>;

const int spunOutlineGeomClass = OM::registry::add_host_class_of<SpunOutlineGeom>(
    "Velkor::CamBuilder::SpunOutlineGeom", "Velkor::CamBuilder::CamBuilder");
const int spunOutlineClass [[maybe_unused]] =
    OM::registry::add_host_class_of<SpunOutline>("Velkor::CamBuilder::SpunOutline", "Velkor::JAX_BUILDER");
const int spunOutlineSetClass [[maybe_unused]] =
    OM::registry::add_host_class_of<SpunOutlineSet>("Velkor::CamBuilder::SpunOutlineSet", "Velkor::JAX_BUILDER");

// Turns a tag into a T, or null for tag 0 or an object of another class. The static_cast relies on
// the class check, so className must name the registered class of T.
template <class T>
T* SpunObjectOfTag(OM::tag_t tag, const char* className)
{
    OM::Object* object = tag ? OM_ask_object_of_tag(tag) : nullptr;
    return OM::registry::is_a(object, className) ? static_cast<T*>(object) : nullptr;
}

// A number of either kind at `at`.
bool SpunNumber(const SpunArguments& arguments, std::size_t at, double& value)
{
    // A whole number may arrive as an int, so 90 and 90.0 both give 90.0. When neither kind
    // matches, value is left as it was.
    if (const double* number = scribe::argument<double>(arguments, at)) {
        value = *number;
        return true;
    }
    if (const int* number = scribe::argument<int>(arguments, at)) {
        value = *number;
        return true;
    }
    return false;
}

// Operations 3 and 4: (builder, count, firsts..., increments..., numbers...),
// the firsts being start angles (3) or point tags (4).
int StorePlanes(SpunArguments& arguments, int type)
{
    auto* geometry = scribe::object_argument<SpunOutlineGeom>(arguments, spunOutlineGeomClass);
    const int* count = scribe::argument<int>(arguments, 1);
    // Each plane set takes three arguments after the builder and the count: a count of 2 needs 8
    // arguments, with firsts at 2 and 3, increments at 4 and 5, numbers at 6 and 7. A count of 0
    // with just two arguments is accepted and empties the stored list.
    if (!geometry || !count || *count < 0 || arguments.size() != 2 + 3 * static_cast<std::size_t>(*count))
        return 1;
    // The sets are gathered in a local list first, so a bad argument part way through returns 1
    // and leaves the stored planes untouched.
    std::vector<SpunOutlineGeom::PlaneSet> planes(static_cast<std::size_t>(*count));
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const std::size_t n = planes.size();
        if (type == 3) {
            const OM::tag_t* point = scribe::argument<OM::tag_t>(arguments, 2 + i);
            if (!point)
                return 1;
            planes[i].point = *point;
        } else if (!SpunNumber(arguments, 2 + i, planes[i].start)) {
            return 1;
        }
        const int* number = scribe::argument<int>(arguments, 2 + 2 * n + i);
        if (!SpunNumber(arguments, 2 + n + i, planes[i].increment) || !number)
            return 1;
        planes[i].number = *number;
    }
    // From here on nothing can be refused: the new list replaces the old one of this type, and the
    // type is noted so that operation 7 generates from it. The list of the other type stays.
    geometry->Planes(type) = std::move(planes);
    geometry->NoteStoredPlanes(type);
    return 0;
}

const int spunOutlineJournal [[maybe_unused]] = [] {
    scribe::set_default_handler("CAM.SpunOutlineGeom", 2, [](SpunArguments& arguments) {
        auto* geometry = scribe::object_argument<SpunOutlineGeom>(arguments, spunOutlineGeomClass);
        const int* option = scribe::argument<int>(arguments, 1);
        // An option outside 0 to 4 is refused here because SetOption stores whatever it is given.
        if (!geometry || !option || *option < 0 || *option > 4)
            return 1;
        geometry->SetOption(*option);
        return 0;
    });
    // The type is one less than the operation number: operation 3 stores type 2, operation 4
    // stores type 3.
    scribe::set_default_handler("CAM.SpunOutlineGeom", 3, [](SpunArguments& arguments) { return StorePlanes(arguments, 2); });
    scribe::set_default_handler("CAM.SpunOutlineGeom", 4, [](SpunArguments& arguments) { return StorePlanes(arguments, 3); });
    // Generates from the planes stored last.
    scribe::set_default_handler("CAM.SpunOutlineGeom", 7, [](SpunArguments& arguments) {
        // A failed generation is still a handled operation: the flag becomes 0 and the handler
        // returns 0. It returns 1 only when the builder or the flag's address is missing.
        auto* geometry = scribe::object_argument<SpunOutlineGeom>(arguments, spunOutlineGeomClass);
        int* const* success = scribe::argument<int*>(arguments, 1);
        if (!geometry || !success || !*success)
            return 1;
        **success = geometry->Generate(geometry->StoredPlanes()) ? 1 : 0;
        return 0;
    });
    return 0;
}();

} // namespace

// ---- the outline of part or blank -------------------------------------------------------

int SpunOutlineGeom::GetOption() const
{
    standin::record("SpunOutlineGeom::GetOption", standin::args(this), std::to_string(m_option));
    return m_option;
}

bool SpunOutlineGeom::IsPart() const
{
    standin::record("SpunOutlineGeom::IsPart", standin::args(this), standin::arg_text(m_part));
    return m_part;
}

// Succeeds unless the type was marked as failing or is a plane type with no stored sets. After a
// failure m_generatedType still names the last outline that did succeed.
bool SpunOutlineGeom::Generate(int type)
{
    const auto fails = m_fails.find(type);
    const bool planes = type == 2 || type == 3;
    bool success = fails == m_fails.end() || !fails->second;
    // Planes generate an outline only when there are some.
    if (planes && Planes(type).empty())
        success = false;
    if (success)
        m_generatedType = type;
    standin::record("SpunOutlineGeom::Generate", standin::args(this, type), standin::arg_text(success));
    return success;
}

int SpunOutlineGeom::GetReusedOutlineType() const
{
    standin::record("SpunOutlineGeom::GetReusedOutlineType", standin::args(this), std::to_string(m_reusedType));
    return m_reusedType;
}

// Just stores the flag; Generate neither sets nor reads it, so the caller has to report the
// outcome itself.
void SpunOutlineGeom::SetGeneratedFailure(bool failed)
{
    standin::record("SpunOutlineGeom::SetGeneratedFailure", standin::args(this, failed));
    m_failed = failed;
}

void SpunOutlineGeom::UpdateOutline() { standin::record("SpunOutlineGeom::UpdateOutline", standin::args(this)); }

void SpunOutlineGeom::SetSolidBox(const double box[6]) { std::copy(box, box + 6, m_box); }

void SpunOutlineGeom::SetCoordinateSystem(const double csys[12]) { std::copy(csys, csys + 12, m_csys); }

// ---- the section-plane editor -----------------------------------------------------------

SpunOutline* SpunOutlineFactory::Create(SpunOutlineGeom* geometry, int type)
{
    SpunOutline* outline = nullptr;
    // The null test must come first, since IsEditable is called on the geometry. A refused request
    // is still recorded, with a null result.
    if (geometry && geometry->IsEditable() && (type == 2 || type == 3)) {
        outline = host_create<SpunOutline>("Velkor::CamBuilder::SpunOutline");
        outline->Setup(geometry, type);
    }
    standin::record("SpunOutlineFactory::Create", standin::args(geometry, type), standin::args(outline));
    return outline;
}

// Makes one set for each plane set the geometry holds of this type. The factory registers a set
// for deletion but does not list it, hence the push_back.
void SpunOutline::Setup(SpunOutlineGeom* geometry, int type)
{
    m_geometry = OM_ask_object_tag(geometry);
    // Has to be set before the loop, because the set factory copies the editor's type into each
    // new set.
    m_type = type;
    for (const SpunOutlineGeom::PlaneSet& planes : geometry->Planes(type)) {
        SpunOutlineSet* set = SpunOutlineSetFactory::Create(this, planes.start, planes.increment, planes.number, planes.point);
        m_sets.push_back(set);
    }
}

// Looks the geometry up by tag on each call instead of holding a pointer, so callers must be ready
// for null.
SpunOutlineGeom* SpunOutline::GetGeometry() const
{
    return SpunObjectOfTag<SpunOutlineGeom>(m_geometry, "Velkor::CamBuilder::SpunOutlineGeom");
}

// Also false when the geometry cannot be found, so false alone does not prove that the outline is
// a blank's.
bool SpunOutline::IsPart() const
{
    const SpunOutlineGeom* geometry = GetGeometry();
    return geometry && geometry->IsPart();
}

// Sets already made keep their values, and the set factory does not read these defaults; a caller
// fetches them with GetDefaults and passes them on.
void SpunOutline::SetDefaults(double start, double increment, int number)
{
    m_defaults[0] = start;
    m_defaults[1] = increment;
    m_defaultNumber = number;
}

void SpunOutline::GetDefaults(double* start, double* increment, int* number) const
{
    *start = m_defaults[0];
    *increment = m_defaults[1];
    *number = m_defaultNumber;
    standin::record("SpunOutline::GetDefaults", standin::args(this),
                    standin::args(m_defaults[0], m_defaults[1], m_defaultNumber));
}

// Without a geometry the caller's array is left unwritten, so it should hold sensible values
// beforehand. AskCoordinateSystem behaves the same way.
void SpunOutline::AskSolidBox(double box[6]) const
{
    if (const SpunOutlineGeom* geometry = GetGeometry())
        std::copy(geometry->SolidBox(), geometry->SolidBox() + 6, box);
    standin::record("SpunOutline::AskSolidBox", standin::args(this));
}

void SpunOutline::AskCoordinateSystem(double csys[12]) const
{
    if (const SpunOutlineGeom* geometry = GetGeometry())
        std::copy(geometry->CoordinateSystem(), geometry->CoordinateSystem() + 12, csys);
    standin::record("SpunOutline::AskCoordinateSystem", standin::args(this));
}

// Expands each set into start + k * increment: start 0, increment 90 and number 4 give 0, 90, 180
// and 270. Angles are not brought back into one turn, and equal angles from different sets are all
// listed.
void SpunOutline::AskPlaneAngles(int* count, double** angles) const
{
    // Summed in a long long so that large numbers in several sets cannot overflow before the
    // comparison. A negative number counts as 0, matching the loop below, which then adds nothing.
    // Exactly 3600 planes pass; 3601 raise.
    long long planes = 0;
    for (const SpunOutlineSet* set : m_sets)
        planes += std::max(0, set->GetNumber());
    if (planes > MostPlanes) {
        standin::record("SpunOutline::AskPlaneAngles", standin::args(this),
                        "raised " + std::to_string(kernos::BeyondListingBound));
        ERROR_raise(__FILE__, __LINE__, kernos::BeyondListingBound,
                    "%lld section planes: the stand-in lists at most %d", planes, MostPlanes);
    }
    // Collected before allocating because the sum above can be too high: a type 3 set without a
    // point is counted there but lists no planes.
    std::vector<double> all;
    for (const SpunOutlineSet* set : m_sets) {
        double first = set->GetStartAngle();
        if (m_type == 3) {
            // Through a point: the plane that holds the first axis and the point.
            double at[3] = {0.0, 0.0, 0.0};
            if (!set->GetPoint())
                continue;
            POINT_ask_coordinates(set->GetPoint(), at);
            // Only the second and third coordinates matter: a point at (5, 1, 1) gives 45 degrees.
            // The result lies between -180 and 180 and takes the place of the set's start angle,
            // which type 3 ignores.
            first = std::atan2(at[2], at[1]) * 180.0 / std::numbers::pi;
        }
        for (int k = 0; k < set->GetNumber(); ++k)
            all.push_back(first + k * set->GetIncrement());
    }
    *count = static_cast<int>(all.size());
    *angles = all.empty() ? nullptr : static_cast<double*>(SM_alloc(sizeof(double) * all.size()));
    std::copy(all.begin(), all.end(), *angles);
    standin::record("SpunOutline::AskPlaneAngles", standin::args(this), std::to_string(*count));
}

// Null and sets already listed are ignored; a duplicate would list its planes twice. Adding does
// not pass ownership: only sets the factory made for this editor are deleted with it.
void SpunOutline::AddSet(SpunOutlineSet* set)
{
    standin::record("SpunOutline::AddSet", standin::args(this, set));
    if (set && std::find(m_sets.begin(), m_sets.end(), set) == m_sets.end())
        m_sets.push_back(set);
}

// Takes the set out of the list without deleting it. A set made for this editor stays in m_made
// and lives until cascade_destroy. Since the list holds plain pointers, a set should be removed
// before it is deleted elsewhere.
void SpunOutline::RemoveSet(SpunOutlineSet* set)
{
    standin::record("SpunOutline::RemoveSet", standin::args(this, set));
    std::erase(m_sets, set);
}

// Entry i of all four arrays describes the same set, in list order. With no sets the count is 0
// but each array is still allocated with room for one element, unlike AskPlaneAngles, which hands
// out null.
void SpunOutline::AskSets(int* count, double** starts, double** increments, int** numbers, OM::tag_t** points) const
{
    const std::size_t n = m_sets.size();
    *count = static_cast<int>(n);
    *starts = static_cast<double*>(SM_alloc(sizeof(double) * (n ? n : 1)));
    *increments = static_cast<double*>(SM_alloc(sizeof(double) * (n ? n : 1)));
    *numbers = static_cast<int*>(SM_alloc(sizeof(int) * (n ? n : 1)));
    *points = static_cast<OM::tag_t*>(SM_alloc(sizeof(OM::tag_t) * (n ? n : 1)));
    for (std::size_t i = 0; i < n; ++i) {
        (*starts)[i] = m_sets[i]->GetStartAngle();
        (*increments)[i] = m_sets[i]->GetIncrement();
        (*numbers)[i] = m_sets[i]->GetNumber();
        (*points)[i] = m_sets[i]->GetPoint();
    }
    standin::record("SpunOutline::AskSets", standin::args(this), std::to_string(n));
}

void SpunOutline::cascade_destroy()
{
    // The plain pointers go first, so the list never refers to a set deleted below.
    m_sets.clear();
    std::vector<OM::tag_t> made;
    // Swapping leaves m_made empty before the first deletion, so a repeated call finds nothing
    // left to delete.
    made.swap(m_made);
    // Tags are kept instead of pointers so that a set deleted earlier can be recognised and
    // skipped.
    for (OM::tag_t tag : made)
        if (OM::Object* set = OM_ask_object_of_tag(tag); set && OM::registry::is_live(set))
            OM_delete_object(set);
    JAX_BUILDER::cascade_destroy();
}

// ---- one set of planes ----------------------------------------------------------------

SpunOutlineSet* SpunOutlineSetFactory::Create(SpunOutline* outline, double start, double increment, int number,
                                              OM::tag_t point)
{
    // The values go through the public setters, so each new set records four setter calls before
    // the record of Create itself.
    auto* set = host_create<SpunOutlineSet>("Velkor::CamBuilder::SpunOutlineSet");
    set->SetStartAngle(start);
    set->SetIncrement(increment);
    set->SetNumber(number);
    set->SetPoint(point);
    // Without an editor the set keeps its default type 2 and no editor will delete it. With one,
    // it is owned from here on but appears in GetSets only after AddSet or the push_back in Setup.
    if (outline) {
        set->SetType(outline->GetType());
        outline->m_made.push_back(OM_ask_object_tag(set));
    }
    standin::record("SpunOutlineSetFactory::Create", standin::args(outline, start, increment, number, point),
                    standin::args(set));
    return set;
}

void SpunOutlineSet::SetStartAngle(double angle)
{
    standin::record("SpunOutlineSet::SetStartAngle", standin::args(this, angle));
    m_start = angle;
}

void SpunOutlineSet::SetIncrement(double angle)
{
    standin::record("SpunOutlineSet::SetIncrement", standin::args(this, angle));
    m_increment = angle;
}

// The number is stored unchecked; zero or a negative value simply yields no planes in
// AskPlaneAngles.
void SpunOutlineSet::SetNumber(int number)
{
    standin::record("SpunOutlineSet::SetNumber", standin::args(this, number));
    m_number = number;
}

// The point is used only when the editor's type is 3, where tag 0 makes AskPlaneAngles skip the
// whole set.
void SpunOutlineSet::SetPoint(OM::tag_t point)
{
    standin::record("SpunOutlineSet::SetPoint", standin::args(this, point));
    m_point = point;
}

void SpunOutlineSet::SetNewBuilder(bool isNew)
{
    standin::record("SpunOutlineSet::SetNewBuilder", standin::args(this, isNew));
    m_new = isNew;
}

// ---- the geometry block's builder --------------------------------------------------------

SpunOutlineGeom* GeometryCiBuilder::GetSpunOutlineGeomPart() const
{
    return SpunObjectOfTag<SpunOutlineGeom>(m_spunOutline[0], "Velkor::CamBuilder::SpunOutlineGeom");
}

SpunOutlineGeom* GeometryCiBuilder::GetSpunOutlineGeomBlank() const
{
    return SpunObjectOfTag<SpunOutlineGeom>(m_spunOutline[1], "Velkor::CamBuilder::SpunOutlineGeom");
}

// Slot 0 holds the part's outline and slot 1 the blank's, as the two getters expect. Only the tag
// is kept, so this builder does not own the outline.
void GeometryCiBuilder::SetSpunOutlineGeom(bool part, SpunOutlineGeom* outline)
{
    m_spunOutline[part ? 0 : 1] = OM_ask_object_tag(outline);
}

} // namespace Velkor::CamBuilder
