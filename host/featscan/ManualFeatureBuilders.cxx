/*
 * Answers the journal calls that make, edit and delete manual machining features, and the part and
 * collector queries that go with them. Handlers for the recognition builder make manual feature
 * builders and features; those for a manual builder read and write its name and its floor and wall
 * collectors. Each handler checks its arguments before it changes anything and answers 0, or a
 * nonzero code when refused. Builders, made features, section faces and occurrences are kept in
 * one static state, mostly by tag, until a reset.
 */
#include "featscan/ManualFeatureBuilders.hxx"

#include <algorithm>
#include <map>
#include <utility>

#include "artisan/ObjectList.hxx"
#include "blocks/ScSelection.hxx"
#include "featscan/FeatureProcess.hxx"
#include "featscan/Recognition.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "vellum/Part.hxx"

namespace {

using ManualArguments = std::vector<Velkor::JAM::Argument>;

// The registered class is kept because the handlers pass it to scribe::object_argument to find
// their builder.
const int manualFeatureBuilderClass = Velkor::OM::registry::add_host_class_of<Velkor::CamBuilder::ManualFeatureBuilder>(
    "Velkor::CamBuilder::ManualFeatureBuilder", "Velkor::JAX_BUILDER");

struct ManualFeatureHost {
    // A log of the features made. Deleting a feature does not take its entry out.
    std::vector<featscan::ManualFeatureMade> made;
    // Tags, not pointers, so that a builder deleted elsewhere can be told from a live one.
    std::vector<Velkor::OM::tag_t> builders;
    bool assembly = false;
    // (collector tag, section) -> its face references.
    std::map<std::pair<Velkor::OM::tag_t, int>, std::vector<Velkor::OM::tag_t>> sectionFaces;
    // (prototype tag, transform tag) -> occurrence tag.
    std::map<std::pair<Velkor::OM::tag_t, Velkor::OM::tag_t>, Velkor::OM::tag_t> occurrences;
};

ManualFeatureHost& manualFeatureHost()
{
    static ManualFeatureHost state;
    return state;
}

const int manualFeatureReset = [] {
    standin::on_reset([] {
        // Runs before the state is replaced, since the list of tags goes with it. Builders already
        // gone are passed over; the features made are not deleted here.
        for (Velkor::OM::tag_t tag : manualFeatureHost().builders)
            if (Velkor::OM::Object* builder = OM_ask_object_of_tag(tag))
                OM_delete_object(builder);
        manualFeatureHost() = ManualFeatureHost{};
    });
    return 0;
}();

// Gives null for tag 0, for a tag without an object and for an object of another class. The
// registry test has to come first, as static_cast would accept any object.
Velkor::SC_collector* ManualLiveCollector(Velkor::OM::tag_t tag)
{
    Velkor::OM::Object* object = tag ? OM_ask_object_of_tag(tag) : nullptr;
    return object && Velkor::OM::registry::is_a(object, "Velkor::SC_collector")
               ? static_cast<Velkor::SC_collector*>(object)
               : nullptr;
}

// An array travels as its count, then one element an argument; `at` moves past it.
std::vector<Velkor::OM::tag_t> ManualTagArrayArgument(const ManualArguments& arguments, std::size_t& at)
{
    std::vector<Velkor::OM::tag_t> tags;
    // Without a count the array is empty, but `at` still moves past that one place.
    const int* count = scribe::argument<int>(arguments, at++);
    // An element that does not read as a tag is left out of the result while `at` still moves on,
    // so the arguments after the array keep their places. With a count of 2 at place 2, the tags
    // are at 3 and 4 and `at` ends at 5.
    for (int i = 0; count && i < *count; ++i, ++at)
        if (const Velkor::OM::tag_t* tag = scribe::argument<Velkor::OM::tag_t>(arguments, at))
            tags.push_back(*tag);
    return tags;
}

} // namespace

namespace Velkor::CamBuilder {

// Looked up at each call, so a collector deleted since it was set reads as none.
SC_collector* ManualFeatureBuilder::AskFloorFaces() const { return ManualLiveCollector(m_floorFaces); }

SC_collector* ManualFeatureBuilder::AskWallFaces() const { return ManualLiveCollector(m_wallFaces); }

struct ManualFeatureJournal {
    static ManualFeatureBuilder* Of(const ManualArguments& arguments)
    {
        return scribe::object_argument<ManualFeatureBuilder>(arguments, manualFeatureBuilderClass);
    }

    static int AskName(ManualArguments& arguments)
    {
        ManualFeatureBuilder* builder = Of(arguments);
        // The argument is itself a pointer to the caller's string, so both the argument and the
        // pointer in it are tested before writing.
        std::string* const* out = scribe::argument<std::string*>(arguments, 1);
        if (!builder || !out || !*out)
            return 1;
        **out = builder->m_name;
        return 0;
    }

    static int SetName(ManualArguments& arguments)
    {
        ManualFeatureBuilder* builder = Of(arguments);
        if (!builder)
            return 1;
        const char* name = scribe::text_argument(arguments, 1);
        // A missing text empties the name and still counts as success.
        builder->m_name = name ? name : "";
        return 0;
    }

    // One body for floor and wall; `floor` picks the side. Having no live collector is no failure:
    // the caller gets tag 0 and the answer 0.
    static int AskCollector(ManualArguments& arguments, bool floor)
    {
        ManualFeatureBuilder* builder = Of(arguments);
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 1);
        if (!builder || !out || !*out)
            return 1;
        SC_collector* collector = floor ? builder->AskFloorFaces() : builder->AskWallFaces();
        **out = collector ? OM_ask_object_tag(collector) : OM::tag_t{0};
        return 0;
    }

    // A tag that is no collector is refused; 0 lets the collector go.
    static int SetCollector(ManualArguments& arguments, bool floor)
    {
        ManualFeatureBuilder* builder = Of(arguments);
        const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 1);
        // A missing tag argument counts as 0 and so clears the collector.
        const OM::tag_t collector = tag ? *tag : 0;
        // Tested before the assignment, so a refused tag leaves the former collector in place.
        if (!builder || (collector && !ManualLiveCollector(collector)))
            return 1;
        (floor ? builder->m_floorFaces : builder->m_wallFaces) = collector;
        return 0;
    }
};

} // namespace Velkor::CamBuilder

namespace {

using Velkor::CamBuilder::ManualFeatureBuilder;
using Velkor::CamBuilder::ManualFeatureJournal;

// Null when the first argument is missing or its object is no recognition builder; the handlers
// below then answer 1.
Velkor::CamBuilder::FeatureRecognitionBuilder* ManualRecognitionBuilderOf(const ManualArguments& arguments)
{
    const Velkor::OM::tag_t* tag = scribe::argument<Velkor::OM::tag_t>(arguments, 0);
    return dynamic_cast<Velkor::CamBuilder::FeatureRecognitionBuilder*>(tag ? OM_ask_object_of_tag(*tag) : nullptr);
}

// 29 (out builder tag): a manual feature builder. The recognition builder's
// list of manual features takes the builder of each row its row list gains.
int ManualMakeBuilder(ManualArguments& arguments)
{
    auto* recognition = ManualRecognitionBuilderOf(arguments);
    Velkor::OM::tag_t* const* out = scribe::argument<Velkor::OM::tag_t*>(arguments, 1);
    if (!recognition || !out || !*out)
        return 1;
    // A test can script a refusal, whose code is passed on as it is. It comes before the row list
    // is switched and the builder made, so a refused call changes neither.
    if (const int refused = standin::next_answer("manual feature builder", 0))
        return refused;
    recognition->GetLstManualFeatures()->set_takes_row_builders(true);
    auto* builder = host_create<ManualFeatureBuilder>("Velkor::CamBuilder::ManualFeatureBuilder");
    **out = OM_ask_object_tag(builder);
    // Listed so that a reset can delete the builder and live_manual_feature_builders can count it.
    manualFeatureHost().builders.push_back(**out);
    return 0;
}

// 31 (name, floor count, floor faces, wall count, wall faces, first, out
// feature): a feature of the name on the faces; none without a name or a
// face, or when refused.
int ManualMakeFeature(ManualArguments& arguments)
{
    if (!ManualRecognitionBuilderOf(arguments))
        return 1;
    // The places after the arrays depend on their lengths, so the arguments must be read in this
    // order. With two floor faces and one wall face, the floor count is at 2, its faces at 3 and
    // 4, the wall count at 5, its face at 6, `first` at 7 and the out pointer at 8.
    std::size_t at = 1;
    const char* name = scribe::text_argument(arguments, at++);
    featscan::ManualFeatureMade made;
    made.name = name ? name : "";
    made.floorFaces = ManualTagArrayArgument(arguments, at);
    made.wallFaces = ManualTagArrayArgument(arguments, at);
    const bool* first = scribe::argument<bool>(arguments, at++);
    Velkor::OM::tag_t* const* out = scribe::argument<Velkor::OM::tag_t*>(arguments, at);
    if (!out || !*out)
        return 1;
    **out = 0;
    // The out tag is already 0 here, so each refusal from this point on leaves the caller with no
    // feature.
    if (const int refused = standin::next_answer("manual feature", 0))
        return refused;
    // Faces on one side are enough; only a feature with neither floor nor wall faces is refused.
    if (made.name.empty() || (made.floorFaces.empty() && made.wallFaces.empty()))
        return 1;
    // A missing flag counts as false.
    made.first = first && *first;
    made.feature = OM_ask_object_tag(featscan::add_part_feature(made.name));
    **out = made.feature;
    // Logged last, with the feature's tag filled in, so the list holds only features that were
    // made.
    manualFeatureHost().made.push_back(made);
    return 0;
}

// 33 (feature tag): the feature leaves the part.
int ManualDeleteFeature(ManualArguments& arguments)
{
    if (!ManualRecognitionBuilderOf(arguments))
        return 1;
    const Velkor::OM::tag_t* tag = scribe::argument<Velkor::OM::tag_t>(arguments, 1);
    Velkor::OM::Object* feature = tag ? OM_ask_object_of_tag(*tag) : nullptr;
    // Without the class test, any object whose tag was passed would be deleted.
    if (!feature || !Velkor::OM::registry::is_a(feature, "Velkor::NCFEAT"))
        return 1;
    OM_delete_object(feature);
    return 0;
}

// Runs at start-up and ties each call number to its handler. For a manual builder the odd numbers
// ask and the even ones set: 1 and 2 the name, 3 and 4 the floor faces, 5 and 6 the wall faces.
// The lambdas supply the `floor` flag, which is not among the journal's arguments.
const int manualFeatureJournal = [] {
    scribe::set_default_handler("CAM.FeatureRecognitionBuilder", 29, ManualMakeBuilder);
    scribe::set_default_handler("CAM.FeatureRecognitionBuilder", 31, ManualMakeFeature);
    scribe::set_default_handler("CAM.FeatureRecognitionBuilder", 33, ManualDeleteFeature);
    scribe::set_default_handler("CAM.ManualFeatureBuilder", 1, ManualFeatureJournal::AskName);
    scribe::set_default_handler("CAM.ManualFeatureBuilder", 2, ManualFeatureJournal::SetName);
    scribe::set_default_handler("CAM.ManualFeatureBuilder", 3, [](ManualArguments& arguments) {
        return ManualFeatureJournal::AskCollector(arguments, true);
    });
    scribe::set_default_handler("CAM.ManualFeatureBuilder", 4, [](ManualArguments& arguments) {
        return ManualFeatureJournal::SetCollector(arguments, true);
    });
    scribe::set_default_handler("CAM.ManualFeatureBuilder", 5, [](ManualArguments& arguments) {
        return ManualFeatureJournal::AskCollector(arguments, false);
    });
    scribe::set_default_handler("CAM.ManualFeatureBuilder", 6, [](ManualArguments& arguments) {
        return ManualFeatureJournal::SetCollector(arguments, false);
    });
    return 0;
}();

} // namespace

// The root part is the work part itself, even when set_assembly_root has declared an assembly.
Velkor::OM::tag_t CONTEXT_ask_root_part()
{
    const Velkor::OM::tag_t part = CONTEXT_ask_work_part();
    standin::record("CONTEXT_ask_root_part", {}, std::to_string(part));
    return part;
}

// Answers from the assembly flag alone; the part is recorded but not looked at.
bool PART_is_piece_part(Velkor::OM::tag_t part)
{
    const bool piece = !manualFeatureHost().assembly;
    standin::record("PART_is_piece_part", standin::args(part), piece ? "true" : "false");
    return piece;
}

// A face reference and its entity share one tag here, so the tag comes back unchanged.
Velkor::OM::tag_t FREF_ask_vq_eid_of_fref(Velkor::OM::tag_t reference)
{
    standin::record("FREF_ask_vq_eid_of_fref", standin::args(reference), std::to_string(reference));
    return reference;
}

Velkor::OM::tag_t EXTRACT_UTILS_AskOccurrenceFromProtoAndXform(Velkor::OM::tag_t prototype, Velkor::OM::tag_t xform)
{
    const auto& occurrences = manualFeatureHost().occurrences;
    auto found = occurrences.find({prototype, xform});
    // A pair that was not mapped answers the prototype itself. After map_occurrence(5, 8, 12),
    // asking for (5, 8) gives 12 and for (5, 9) gives 5.
    const Velkor::OM::tag_t occurrence = found != occurrences.end() ? found->second : prototype;
    standin::record("EXTRACT_UTILS_AskOccurrenceFromProtoAndXform", standin::args(prototype, xform),
                    std::to_string(occurrence));
    return occurrence;
}

namespace Velkor::SC {

OM::tag_t GetXform(SC_collector* collector, int section) { return collector ? collector->AskSectionXform(section) : 0; }

// True when the section was added as left out. `argument` is only recorded, and a null collector
// gives false.
bool AskSectionTest(SC_collector* collector, int section, int argument)
{
    int leftOut = 0;
    if (collector)
        collector->AskSectionValues(section, &leftOut, nullptr);
    standin::record("SC::AskSectionTest", standin::args(collector, section, argument), leftOut ? "true" : "false");
    return leftOut != 0;
}

std::vector<OM::tag_t> AskSectionFaceReferences(SC_collector* collector, int section)
{
    const auto& faces = manualFeatureHost().sectionFaces;
    // A null collector goes straight to "not found", so its tag is never asked for. An unknown
    // section gives an empty list, not an error.
    auto found = collector ? faces.find({OM_ask_object_tag(collector), section}) : faces.end();
    std::vector<OM::tag_t> references = found != faces.end() ? found->second : std::vector<OM::tag_t>{};
    standin::record("SC::AskSectionFaceReferences", standin::args(collector, section),
                    std::to_string(references.size()));
    return references;
}

} // namespace Velkor::SC

namespace featscan {

// Refers to the live list: it grows as features are made and is emptied by a reset.
const std::vector<ManualFeatureMade>& manual_features_made() { return manualFeatureHost().made; }

int live_manual_feature_builders()
{
    int live = 0;
    // Deleted builders stay listed but are not counted: with three made and one deleted, the
    // answer is 2.
    for (Velkor::OM::tag_t tag : manualFeatureHost().builders)
        live += OM_ask_object_of_tag(tag) ? 1 : 0;
    return live;
}

void set_assembly_root(bool assembly) { manualFeatureHost().assembly = assembly; }

void add_collector_section(Velkor::SC_collector* collector, Velkor::OM::tag_t xform,
                           const std::vector<Velkor::OM::tag_t>& faces, bool leftOut)
{
    if (!collector)
        return;
    // Read before the section is added, because the old count is the new section's index: with two
    // sections, 0 and 1, the new one is 2. Read afterwards, the faces would be filed under the
    // wrong section.
    const int section = collector->AskSectionCount();
    collector->add_section(xform, leftOut ? 1 : 0, 0);
    manualFeatureHost().sectionFaces[{OM_ask_object_tag(collector), section}] = faces;
}

void map_occurrence(Velkor::OM::tag_t prototype, Velkor::OM::tag_t xform, Velkor::OM::tag_t occurrence)
{
    // Mapping the same pair again replaces the earlier occurrence.
    manualFeatureHost().occurrences[{prototype, xform}] = occurrence;
}

} // namespace featscan
