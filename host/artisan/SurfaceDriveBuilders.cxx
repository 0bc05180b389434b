/*
 * Keeps the drive sets of a surface-driven operation in two places: m_made holds the sets that
 * were created, and the object list holds the tags that count at present, in order. GetSets joins
 * the two, and the queries about position, waiting sets and next rows build on it. A set whose tag
 * leaves the list therefore drops out of the answers but lives on until cascade_destroy. Surface 0
 * marks a set as waiting for its surface. Journal handlers lead to CreateSet and SetSurface.
 */
#include "artisan/SurfaceDriveBuilders.hxx"

#include <algorithm>

#include "artisan/ObjectList.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Unlike a registration done only for its effect, these ids are used again: the handlers check
// their arguments against them, and CreateSet makes sets from the second one.
const int surfaceDriveGeometryClass = OM::registry::add_host_class_of<SurfaceDriveGeometry>(
    "Velkor::CamBuilder::SurfaceDriveGeometry", "Velkor::JAX_BUILDER");
const int surfaceDriveGeometrySetClass = OM::registry::add_host_class_of<SurfaceDriveGeometrySet>(
    "Velkor::CamBuilder::SurfaceDriveGeometrySet", "Velkor::CamBuilder::GeometrySet");

// "CAM.SurfaceDriveGeometry" 3 (geometry, surface, set out) and 4 (geometry,
// 0, set out); "CAM.SurfaceDriveGeometrySet" 22 (set, surface).
const int surfaceDriveJournal = [] {
    // Serves both operations 3 and 4. A surface of 0, or no surface argument, leads to an empty
    // set.
    const auto create = [](std::vector<JAM::Argument>& arguments) {
        auto* geometry = scribe::object_argument<SurfaceDriveGeometry>(arguments, surfaceDriveGeometryClass);
        const OM::tag_t* surface = scribe::argument<OM::tag_t>(arguments, 1);
        if (!geometry)
            return 1;
        SurfaceDriveGeometrySet* made = nullptr;
        const int error = geometry->CreateSet(surface ? *surface : 0, &made);
        // Written on failure too, as 0, because CreateSet clears made first. Without an output
        // pointer the set is still made and listed.
        if (OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 2); out && *out)
            **out = made ? OM_ask_object_tag(made) : 0;
        return error;
    };
    scribe::set_default_handler("CAM.SurfaceDriveGeometry", 3, create);
    scribe::set_default_handler("CAM.SurfaceDriveGeometry", 4, create);
    scribe::set_default_handler("CAM.SurfaceDriveGeometrySet", 22, [](std::vector<JAM::Argument>& arguments) {
        auto* set = scribe::object_argument<SurfaceDriveGeometrySet>(arguments, surfaceDriveGeometrySetClass);
        const OM::tag_t* surface = scribe::argument<OM::tag_t>(arguments, 1);
        // A missing surface argument is refused here, but a surface of 0 is accepted and turns the
        // set back into a waiting one.
        if (!set || !surface)
            return 1;
        set->SetSurface(*surface);
        return 0;
    });
    return 0;
}();

} // namespace

UICOMPJA_list* SurfaceDriveGeometry::GetGeometryJaList()
{
    if (!m_list)
        m_list = artisan::make_object_list();
    return m_list;
}

// The list decides both order and membership. With A, B and C made and the list holding the tags
// of C and A, the result is C, A. A tag that matches no made set is skipped.
std::vector<SurfaceDriveGeometrySet*> SurfaceDriveGeometry::GetSets()
{
    std::vector<SurfaceDriveGeometrySet*> sets;
    for (OM::tag_t tag : GetGeometryJaList()->tags())
        for (SurfaceDriveGeometrySet* set : m_made)
            if (OM_ask_object_tag(set) == tag)
                sets.push_back(set);
    return sets;
}

// Gives the position in the list, not in m_made, so a set that was made but is no longer listed
// gives -1.
int SurfaceDriveGeometry::IndexOf(const SurfaceDriveGeometrySet* set)
{
    const std::vector<SurfaceDriveGeometrySet*> sets = GetSets();
    const auto found = std::find(sets.begin(), sets.end(), set);
    return found == sets.end() ? -1 : static_cast<int>(found - sets.begin());
}

// The loop does not stop at the first match, so with several waiting sets the last one listed is
// returned.
SurfaceDriveGeometrySet* SurfaceDriveGeometry::GetPendingSet()
{
    SurfaceDriveGeometrySet* pending = nullptr;
    for (SurfaceDriveGeometrySet* set : GetSets())
        if (set->GetSurface() == 0)
            pending = set;
    standin::record("SurfaceDriveGeometry::GetPendingSet", standin::args(this), standin::describe(pending));
    return pending;
}

// The answer depends on the surface alone; the set only goes into the record. A surface with no
// scripted error gives 0.
int SurfaceDriveGeometry::CheckSurface(SurfaceDriveGeometrySet* set, OM::tag_t surface)
{
    const auto scripted = m_checkErrors.find(surface);
    const int error = scripted != m_checkErrors.end() ? scripted->second : 0;
    standin::record("SurfaceDriveGeometry::CheckSurface", standin::args(this, set, surface), std::to_string(error));
    return error;
}

bool SurfaceDriveGeometry::CanStartNextRow()
{
    const std::vector<SurfaceDriveGeometrySet*> sets = GetSets();
    // The empty test must come first, since back() on an empty vector is undefined.
    return !sets.empty() && sets.back()->GetSurface() != 0;
}

bool SurfaceDriveGeometry::RefusesSurface(OM::tag_t surface)
{
    bool refused = std::find(m_refused.begin(), m_refused.end(), surface) != m_refused.end();
    // Only listed sets count, so a surface becomes available again once its set leaves the list.
    for (SurfaceDriveGeometrySet* set : GetSets())
        refused = refused || set->GetSurface() == surface;
    standin::record("SurfaceDriveGeometry::RefusesSurface", standin::args(this, surface), standin::arg_text(refused));
    return refused;
}

void SurfaceDriveGeometry::ShowDriveGeometry(bool show)
{
    standin::record("SurfaceDriveGeometry::ShowDriveGeometry", standin::args(this, show));
    m_shown = show;
}

int SurfaceDriveGeometry::CreateSet(OM::tag_t surface, SurfaceDriveGeometrySet** made)
{
    *made = nullptr;
    const auto scripted = m_createErrors.find(surface);
    // Surface 0 bypasses the scripted errors, so they cannot stop an empty set from being made.
    const int error = surface != 0 && scripted != m_createErrors.end() ? scripted->second : 0;
    if (error == 0) {
        *made = static_cast<SurfaceDriveGeometrySet*>(OM::registry::create(surfaceDriveGeometrySetClass, 1, nullptr));
        (*made)->SetDriveGeometry(this);
        (*made)->SetSurface(surface);
        (*made)->SetValidWords(m_validItems, m_validStock);
        // Both additions are needed, as GetSets returns only sets found in m_made and in the list.
        // They come last, so the set is fully filled in before it can be found.
        m_made.push_back(*made);
        GetGeometryJaList()->Append(OM_ask_object_tag(*made));
    }
    standin::record("SurfaceDriveGeometry::CreateSet", standin::args(this, surface), std::to_string(error));
    return error;
}

void SurfaceDriveGeometry::cascade_destroy()
{
    // Walks m_made rather than GetSets, so sets already taken off the list are deleted as well.
    for (SurfaceDriveGeometrySet* set : m_made)
        OM_delete_object(set);
    m_made.clear();
    OM_delete_object(m_list);
    m_list = nullptr;
    JAX_BUILDER::cascade_destroy();
}

} // namespace Velkor::CamBuilder
