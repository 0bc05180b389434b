/*
 * Keeps face lists and splitters for multi-blade parts and lets journal calls edit them. A journal
 * handler resolves its builder, reads a count and a tag array, then changes the builder's list
 * through the shared append and remove helpers, answering 0 on success and 1 when the call does
 * not fit. Axis objects, the blade count and the splitter list are made on first request and kept
 * for later ones. The splitters builder tracks what it made apart from what is listed, and its
 * destruction deletes both the made splitters and the list.
 */
#include "artisan/MultiBladeBuilders.hxx"

#include <algorithm>

#include "artisan/Inheritable.hxx"
#include "artisan/ObjectList.hxx"
#include "blocks/Directions.hxx"
#include "blocks/PointConstruct.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

using MultiBladeArguments = std::vector<JAM::Argument>;

// These ids are initialised from top to bottom, before the journal set-up further down that
// installs the handlers using them.
const int multiBladeGeomBuilderClass = OM::registry::add_host_class_of<MultiBladeGeomBuilder>(
    "Velkor::CamBuilder::MultiBladeGeomBuilder", "Velkor::CamBuilder::FeatureGeomBuilder");
const int multiBladeBaseGeometryClass = OM::registry::add_host_class_of<MultiBladeBaseGeometry>(
    "Velkor::CamBuilder::MultiBladeBaseGeometry", "Velkor::CamBuilder::ParamBuilder");
const int splitterClass =
    OM::registry::add_host_class_of<Splitter>("Velkor::CamBuilder::Splitter", "Velkor::CamBuilder::CamBuilder");
const int multiBladeSplittersClass = OM::registry::add_host_class_of<MultiBladeSplittersGeometry>(
    "Velkor::CamBuilder::MultiBladeSplittersGeometry", "Velkor::CamBuilder::ParamBuilder");

// The tags of (count, tags) at `at`; false when the call does not fit.
bool FaceArguments(const MultiBladeArguments& arguments, std::size_t at, std::vector<OM::tag_t>& faces)
{
    // The count sits at `at` and the array at `at + 1`. A count of 0 is accepted even without an
    // array and leaves `faces` empty, while a negative count, or a positive one without tags, is
    // refused before anything is copied.
    const int* count = scribe::argument<int>(arguments, at);
    OM::tag_t* const* tags = scribe::argument<OM::tag_t*>(arguments, at + 1);
    if (!count || *count < 0 || (*count > 0 && (!tags || !*tags)))
        return false;
    // The null pair for a zero count is an empty range, so the missing array is not read.
    faces.assign(*count > 0 ? *tags : nullptr, *count > 0 ? *tags + *count : nullptr);
    return true;
}

// Keeps each tag once and in order of first arrival. The search covers tags added by the same
// call, so {5} with {7, 5, 7} becomes {5, 7}.
void AppendFaces(std::vector<OM::tag_t>& held, const std::vector<OM::tag_t>& faces)
{
    for (OM::tag_t face : faces)
        if (std::find(held.begin(), held.end(), face) == held.end())
            held.push_back(face);
}

// Drops the tags named in `faces` and keeps the order of the rest; tags that are not held are
// ignored. {5, 7, 9} less {7, 4} leaves {5, 9}.
void RemoveFaces(std::vector<OM::tag_t>& held, const std::vector<OM::tag_t>& faces)
{
    std::erase_if(held, [&faces](OM::tag_t face) { return std::find(faces.begin(), faces.end(), face) != faces.end(); });
}

// Hands over a copy, so the caller can free it without touching the builder's list. The answer is
// true even for an empty list, which gives count 0 and a null array.
bool ProposeFaces(const std::vector<OM::tag_t>& proposed, int* count, OM::tag_t** faces)
{
    *count = static_cast<int>(proposed.size());
    *faces = nullptr;
    if (proposed.empty())
        return true;
    *faces = static_cast<OM::tag_t*>(SM_alloc(sizeof(OM::tag_t) * proposed.size()));
    std::copy(proposed.begin(), proposed.end(), *faces);
    return true;
}

// Writes `answer` into the out tag at `at`; 1 when the call does not fit.
int AnswerOutTag(MultiBladeArguments& arguments, std::size_t at, OM::tag_t answer)
{
    OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, at);
    if (!out || !*out)
        return 1;
    **out = answer;
    return 0;
}

// Runs during static initialisation to install the handlers; the int it returns exists just to
// give the initialiser a value.
const int multiBladeJournal [[maybe_unused]] = [] {
    // The operation number is captured by value because the handler runs long after the loop
    // variable is gone.
    for (int operation : {2, 3})
        scribe::set_default_handler("CAM.MultiBladeBaseGeometry", operation, [operation](MultiBladeArguments& arguments) {
            auto* builder = scribe::object_argument<MultiBladeBaseGeometry>(arguments, multiBladeBaseGeometryClass);
            std::vector<OM::tag_t> faces;
            // The builder and the faces are both checked before the list is touched, so a refused
            // call changes nothing.
            if (!builder || !FaceArguments(arguments, 1, faces))
                return 1;
            if (operation == 2)
                builder->Append(faces);
            else
                builder->Remove(faces);
            return 0;
        });
    for (int operation : {2, 3, 5, 6})
        scribe::set_default_handler("CAM.Splitter", operation, [operation](MultiBladeArguments& arguments) {
            auto* splitter = scribe::object_argument<Splitter>(arguments, splitterClass);
            std::vector<OM::tag_t> faces;
            if (!splitter || !FaceArguments(arguments, 1, faces))
                return 1;
            // Operations 2 and 3 are below 5 and select the wall faces, 5 and 6 the blend faces.
            // Operation 6, for example, calls Faces(false) and then removes from m_blend.
            std::vector<OM::tag_t>& held = splitter->Faces(operation < 5);
            if (operation == 2 || operation == 5)
                AppendFaces(held, faces);
            else
                RemoveFaces(held, faces);
            return 0;
        });
    scribe::set_default_handler("CAM.MultiBladeSplittersGeometry", 1, [](MultiBladeArguments& arguments) {
        auto* builder = scribe::object_argument<MultiBladeSplittersGeometry>(arguments, multiBladeSplittersClass);
        // Asking for the list creates it on the first call, so a valid builder has a list tag to
        // answer.
        return builder ? AnswerOutTag(arguments, 1, OM_ask_object_tag(builder->GetSplitterList())) : 1;
    });
    scribe::set_default_handler("CAM.MultiBladeSplittersGeometry", 2, [](MultiBladeArguments& arguments) {
        auto* builder = scribe::object_argument<MultiBladeSplittersGeometry>(arguments, multiBladeSplittersClass);
        // The out tag is argument 5; arguments 1 to 4 are not read.
        return builder ? AnswerOutTag(arguments, 5, OM_ask_object_tag(builder->NewSplitter())) : 1;
    });
    // "ObjectList" 3 (list, out count): how many entries the list holds.
    scribe::set_default_handler("ObjectList", 3, [](MultiBladeArguments& arguments) {
        const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
        OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
        int* const* out = scribe::argument<int*>(arguments, 1);
        // The class is checked before the cast because the caller's tag may name an object of
        // another class.
        if (!OM::registry::is_a(object, "Velkor::UICOMPJA_list") || !out || !*out)
            return 1;
        **out = static_cast<UICOMPJA_list*>(object)->Size();
        return 0;
    });
    return 0;
}();

} // namespace

// Makes the direction along +Z through the origin on the first call and keeps its tag; 0 in
// m_vector means not made yet. Later calls return the same tag.
OM::tag_t MultiBladeGeomBuilder::GetAxisVector()
{
    if (!m_vector) {
        constexpr double origin[3] = {0, 0, 0};
        constexpr double alongZ[3] = {0, 0, 1};
        m_vector = DIRECTION_create(origin, alongZ);
    }
    standin::record("MultiBladeGeomBuilder::GetAxisVector", standin::args(this), std::to_string(m_vector));
    return m_vector;
}

// Works as GetAxisVector does, with a point at the origin kept in m_point.
OM::tag_t MultiBladeGeomBuilder::GetAxisPoint()
{
    if (!m_point) {
        constexpr double origin[3] = {0, 0, 0};
        m_point = blocks::make_point(origin, 0, true);
    }
    standin::record("MultiBladeGeomBuilder::GetAxisPoint", standin::args(this), std::to_string(m_point));
    return m_point;
}

// Asks m_bladeParts for part 0 and passes on this builder's parameter object for the count to
// inherit from.
InheritableIntBuilder* MultiBladeGeomBuilder::GetNumberOfBlades()
{
    constexpr int BladeCountPart = 0;
    return m_bladeParts.GetInheriting<InheritableIntBuilder>(
        BladeCountPart, "Velkor::CamBuilder::InheritableIntBuilder", GetParamObject());
}

int MultiBladeGeomBuilder::GetAxisOfRotation() const
{
    const PropertyValue value = GetProperty("axis_of_rotation");
    const int* number = std::get_if<int>(&value);
    // A property that holds no int reads as 0, the +ZM choice.
    const int axis = number ? *number : 0;
    standin::record("MultiBladeGeomBuilder::GetAxisOfRotation", standin::args(this), std::to_string(axis));
    return axis;
}

void MultiBladeGeomBuilder::cascade_destroy()
{
    // The blade parts go first, while this builder is still whole; the base class teardown comes
    // last.
    m_bladeParts.DeleteAll();
    FeatureGeomBuilder::cascade_destroy();
}

bool MultiBladeBaseGeometry::AskProposedBlendFaces(int* count, OM::tag_t** faces)
{
    // A false m_proposes stops the call before ProposeFaces can allocate. A true one with an empty
    // list still answers true with 0 faces, so "none proposed" and "no proposal" stay distinct.
    const bool proposes = m_proposes && ProposeFaces(m_proposed, count, faces);
    if (!proposes) {
        *count = 0;
        *faces = nullptr;
    }
    standin::record("MultiBladeBaseGeometry::AskProposedBlendFaces", standin::args(this),
                    proposes ? std::to_string(*count) + " faces" : "false");
    return proposes;
}

void MultiBladeBaseGeometry::SetProposedBlendFaces(std::vector<OM::tag_t> faces, bool succeeds)
{
    // The list is stored even when `succeeds` is false; AskProposedBlendFaces then does not hand
    // it out.
    m_proposed = std::move(faces);
    m_proposes = succeeds;
}

// Appending through the shared helper keeps duplicates out, whereas SetObjects stores its list as
// given.
void MultiBladeBaseGeometry::Append(const std::vector<OM::tag_t>& faces) { AppendFaces(m_objects, faces); }
void MultiBladeBaseGeometry::Remove(const std::vector<OM::tag_t>& faces) { RemoveFaces(m_objects, faces); }

void Splitter::SetNewCreated(bool created)
{
    standin::record("Splitter::SetNewCreated", standin::args(this, created));
    m_newCreated = created;
}

// Differs from the MultiBladeBaseGeometry version in having no failing answer: an empty proposal
// gives true, count 0 and a null array.
bool Splitter::AskProposedBlendFaces(int* count, OM::tag_t** faces)
{
    ProposeFaces(m_proposed, count, faces);
    standin::record("Splitter::AskProposedBlendFaces", standin::args(this), std::to_string(*count) + " faces");
    return true;
}

// Makes the list on first use; later calls return the same object until cascade_destroy clears
// m_list.
UICOMPJA_list* MultiBladeSplittersGeometry::GetSplitterList()
{
    if (!m_list)
        m_list = artisan::make_object_list();
    return static_cast<UICOMPJA_list*>(m_list);
}

Splitter* MultiBladeSplittersGeometry::NewSplitter()
{
    auto* splitter = host_create<Splitter>("Velkor::CamBuilder::Splitter");
    // Remembered here so that cascade_destroy can delete a splitter that never reached the list.
    m_made.push_back(splitter);
    return splitter;
}

Splitter* MultiBladeSplittersGeometry::AddSplitter(std::vector<OM::tag_t> wallFaces)
{
    // NewSplitter records the splitter in m_made first; the append below then makes it visible to
    // Splitters().
    Splitter* splitter = NewSplitter();
    splitter->SetWallFaces(std::move(wallFaces));
    GetSplitterList()->Append(OM_ask_object_tag(splitter));
    return splitter;
}

// Resolves the list's tags in list order and leaves out entries that are not splitters. Calling it
// on a fresh builder creates the empty list.
std::vector<Splitter*> MultiBladeSplittersGeometry::Splitters()
{
    std::vector<Splitter*> listed;
    for (OM::tag_t tag : GetSplitterList()->tags())
        if (OM::Object* object = OM_ask_object_of_tag(tag); OM::registry::is_a(object, "Velkor::CamBuilder::Splitter"))
            listed.push_back(static_cast<Splitter*>(object));
    return listed;
}

void MultiBladeSplittersGeometry::cascade_destroy()
{
    std::vector<OM::Object*> made;
    // Swapping empties the member before the deletes begin, so nothing called from them finds
    // stale pointers in m_made.
    made.swap(m_made);
    for (OM::Object* splitter : made)
        if (OM::registry::is_live(splitter))
            OM_delete_object(splitter);
    if (m_list && OM::registry::is_live(m_list))
        OM_delete_object(m_list);
    // Cleared so that no pointer to the deleted list remains for the base teardown.
    m_list = nullptr;
    ParamBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
