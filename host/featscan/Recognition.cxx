/*
 * Plays feature recognition behind the journal: operation 25 of the setup makes a builder,
 * numbered builder operations store its settings, and 22 turns the scripted types into feature
 * objects. The settings go into one shared record rather than into the builder, and making another
 * builder starts that record afresh, so settings must follow the creation and precede the run. New
 * features are filed under the root part of that moment, where the session query finds those still
 * alive. Default settings, group searches and geometry lookups are answered alongside.
 */
#include "featscan/Recognition.hxx"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "featscan/FeatureProcess.hxx"
#include "featscan/Recognizer.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/SetupViews.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"
#include "vellum/Part.hxx"

namespace {

using RecognitionArguments = std::vector<Velkor::JAM::Argument>;

const int millFeatureGeomClass =
    Velkor::OM::registry::add_host_class_of<Velkor::MILL_feature_geom>("Velkor::MILL_feature_geom", "Velkor::MILL_geom");
// The class id is kept because the journal operations and UI_MFM_update_builder_from_registry use
// it to check that a tag really is a recognition builder.
const int recognitionBuilderClass =
    Velkor::OM::registry::add_host_class_of<Velkor::CamBuilder::FeatureRecognitionBuilder>(
        "Velkor::CamBuilder::FeatureRecognitionBuilder", "Velkor::JAX_BUILDER");

// Holds what the latest builder was told next to what the next runs are to answer. Making a
// builder replaces only last; the scripted answers and the defaults stay until they are set again
// or reset.
struct RecognitionHost {
    featscan::RecognitionState last;
    // Tags rather than pointers, so a builder deleted elsewhere is noticed when its tag no longer
    // gives an object.
    std::vector<Velkor::OM::tag_t> builders;
    // This and the next three are the defaults the CCD calls answer; they are separate from the
    // fields of the same names in last, which the journal operations set.
    int useNameAsType = 0;
    int searchType = 0;
    int assignColour = 0;
    int mapFeatures = 0;
    std::vector<std::string> found;
    // Not used up by a run: while it is nonzero, each run raises it.
    int error = 0;
    // One code is used up by each run that gets past the error test; with none left, a run answers
    // 0.
    std::vector<int> codes;
    Velkor::OM::tag_t userRootPart = 0;
    // Deleted features keep their tags here, so readers must check that a tag still has an object.
    std::map<Velkor::OM::tag_t, std::vector<Velkor::OM::tag_t>> partFeatures;
    // Features the stand-in made, deleted with the reset.
    std::vector<Velkor::OM::tag_t> made;
    // A group's geometry: (kind, entity) in the order added.
    std::map<Velkor::OM::tag_t, std::vector<std::pair<int, Velkor::OM::tag_t>>> geometry;
};

RecognitionHost& recognitionHost()
{
    static RecognitionHost state;
    return state;
}

const int recognitionReset = [] {
    // The objects are deleted before the state is replaced, because the state holds the only list
    // of their tags. Looking each tag up again skips those already deleted.
    standin::on_reset([] {
        for (Velkor::OM::tag_t tag : recognitionHost().builders)
            if (Velkor::OM::Object* builder = OM_ask_object_of_tag(tag))
                OM_delete_object(builder);
        for (Velkor::OM::tag_t tag : recognitionHost().made)
            if (Velkor::OM::Object* feature = OM_ask_object_of_tag(tag))
                OM_delete_object(feature);
        recognitionHost() = RecognitionHost{};
    });
    return 0;
}();

// Zero means that no root part was set, and the work part is then used.
Velkor::OM::tag_t recognitionRootPart()
{
    return recognitionHost().userRootPart ? recognitionHost().userRootPart : CONTEXT_ask_work_part();
}

Velkor::OM::tag_t makeRecognizedFeature(const std::string& type)
{
    auto* feature = host_create<Velkor::NCFEAT>("Velkor::NCFEAT");
    feature->SetName(type.c_str());
    const Velkor::OM::tag_t tag = OM_ask_object_tag(feature);
    recognitionHost().made.push_back(tag);
    // The root part is read when the feature is made; setting another one later does not move the
    // feature.
    recognitionHost().partFeatures[recognitionRootPart()].push_back(tag);
    return tag;
}

// Tags into host memory the caller frees; null for none.
Velkor::OM::tag_t* recognitionTags(const std::vector<Velkor::OM::tag_t>& tags)
{
    if (tags.empty())
        return nullptr;
    auto* copy = static_cast<Velkor::OM::tag_t*>(SM_alloc(sizeof(Velkor::OM::tag_t) * tags.size()));
    std::copy(tags.begin(), tags.end(), copy);
    return copy;
}

// Reads the value after the builder's tag as a number or, failing that, as a logical: 3 gives 3,
// true gives 1, false gives 0. With neither, -1 marks a setting that could not be read.
int recognitionSetting(const RecognitionArguments& arguments)
{
    if (const int* value = scribe::argument<int>(arguments, 1))
        return *value;
    const bool* flag = scribe::argument<bool>(arguments, 1);
    return flag ? (*flag ? 1 : 0) : -1;
}

} // namespace

namespace Velkor::CamBuilder {

// Hands out a new copy of the list at each call, which the caller frees, so changing the array
// does not touch the builder.
void FeatureRecognitionBuilder::AskNewFeatures(int* count, OM::tag_t** features) const
{
    *count = static_cast<int>(m_newFeatures.size());
    *features = recognitionTags(m_newFeatures);
    standin::record("FeatureRecognitionBuilder::AskNewFeatures", standin::args(this), std::to_string(*count));
}

// "CAM.FeatureRecognitionBuilder": each operation takes the builder's tag
// first; arrays travel one element an argument after their count.
struct RecognitionJournal {
    // When this answers null, installRecognition answers 1 without running the operation.
    static FeatureRecognitionBuilder* Of(const RecognitionArguments& arguments)
    {
        return scribe::object_argument<FeatureRecognitionBuilder>(arguments, recognitionBuilderClass);
    }

    // Operation 22 (out count, out features): the scripted features of the
    // types it may find, or the next scripted code with none.
    static int Run(FeatureRecognitionBuilder& builder, const RecognitionArguments& arguments)
    {
        RecognitionHost& host = recognitionHost();
        // The argument itself holds a pointer, so both the argument and the pointer in it are
        // tested before anything is written.
        int* const* count = scribe::argument<int*>(arguments, 1);
        if (!count || !*count)
            return 1;
        Velkor::OM::tag_t** const* features = scribe::argument<Velkor::OM::tag_t**>(arguments, 2);
        // Counted ahead of the scripted error, so a run that fails still shows in the count.
        ++host.last.runs;
        if (host.error)
            ERROR_raise(__FILE__, __LINE__, host.error, "Feature recognition failed");
        // Only this run's features are kept in the builder; the recognizer below gathers those of
        // all its runs.
        builder.m_newFeatures.clear();
        // With codes 0 and 7 scripted, the first run answers 0, the second 7, and the third 0
        // again because the list is used up.
        const int code = host.codes.empty() ? 0 : host.codes.front();
        if (!host.codes.empty())
            host.codes.erase(host.codes.begin());
        const std::vector<std::string>& types = host.last.typesToIdentify;
        // The type list filters only when the type setting is 0 and the list is not empty. With A
        // and B scripted and only B listed, type 0 makes B, while type 1 makes both.
        const bool identifying = host.last.type == 0 && !types.empty();
        // Without bodies given, the search method names what is searched.
        const std::vector<Velkor::OM::tag_t>& bodies =
            host.last.bodies.empty() ? featscan::searched_bodies(host.last.searchType) : host.last.bodies;
        // A nonzero code or nothing to search makes no feature, but the count is still written as
        // 0.
        const bool searches = code == 0 && !bodies.empty();
        // The loop runs over a copy of the scripted types. A type scripted twice makes two
        // features.
        for (const std::string& type : searches ? host.found : std::vector<std::string>{})
            if (!identifying || std::find(types.begin(), types.end(), type) != types.end())
                builder.m_newFeatures.push_back(makeRecognizedFeature(type));
        // Appended rather than assigned, so the features of earlier runs stay with the recognizer.
        if (Velkor::Cam::FeatureRecognizer* recognizer = builder.GetRecognizer())
            recognizer->m_recognized.insert(recognizer->m_recognized.end(), builder.m_newFeatures.begin(),
                                            builder.m_newFeatures.end());
        **count = static_cast<int>(builder.m_newFeatures.size());
        // The feature array is optional, unlike the count. It is a separate allocation that the
        // caller frees, null when the run made nothing.
        if (features && *features)
            **features = recognitionTags(builder.m_newFeatures);
        // Answered after the outputs are filled, so a caller that gets a nonzero code still finds
        // a count of 0 to read.
        return code;
    }
};

} // namespace Velkor::CamBuilder

namespace {

using Velkor::CamBuilder::FeatureRecognitionBuilder;
using Velkor::CamBuilder::RecognitionJournal;

// Puts the shared builder check in front of an operation, so each one below can rely on a live
// builder. The callable is copied into the handler, which outlives this call.
void installRecognition(int number, std::function<int(FeatureRecognitionBuilder&, const RecognitionArguments&)> run)
{
    scribe::set_default_handler("CAM.FeatureRecognitionBuilder", number, [run](RecognitionArguments& arguments) {
        FeatureRecognitionBuilder* builder = RecognitionJournal::Of(arguments);
        return builder ? run(*builder, arguments) : 1;
    });
}

// The initialiser installs the handlers during static initialisation; the constant's own value
// carries nothing.
const int recognitionJournal = [] {
    // (setup tag, 0, out builder tag): a recognition builder; a scripted refusal answers its code.
    scribe::set_default_handler("CAM.CAMSetup", 25, [](RecognitionArguments& arguments) {
        Velkor::OM::tag_t* const* out = scribe::argument<Velkor::OM::tag_t*>(arguments, 2);
        if (!out || !*out)
            return 1;
        // Asked before anything is made, so a refusal leaves no builder behind and does not write
        // the out tag.
        if (int refused = standin::next_answer("feature recognition builder", 0))
            return refused;
        auto* builder = host_create<FeatureRecognitionBuilder>("Velkor::CamBuilder::FeatureRecognitionBuilder");
        **out = OM_ask_object_tag(builder);
        recognitionHost().builders.push_back(**out);
        // The new builder starts from empty settings. This also drops the run count and the
        // deleted features noted for the previous one, so read those before making another.
        recognitionHost().last = featscan::RecognitionState{};
        return 0;
    });
    installRecognition(2, [](FeatureRecognitionBuilder&, const RecognitionArguments& arguments) {
        recognitionHost().last.type = recognitionSetting(arguments);
        return 0;
    });
    installRecognition(5, [](FeatureRecognitionBuilder&, const RecognitionArguments& arguments) {
        const int* count = scribe::argument<int>(arguments, 1);
        std::vector<Velkor::OM::tag_t> bodies;
        // Elements start at argument 2: a count of 2 reads arguments 2 and 3. Without a count the
        // loop does not run and the list ends up empty.
        for (int i = 0; count && i < *count; ++i)
            if (const Velkor::OM::tag_t* body = scribe::argument<Velkor::OM::tag_t>(arguments, 2 + i))
                bodies.push_back(*body);
        // Replaces the earlier bodies rather than adding to them; an empty list makes the run fall
        // back on the search type.
        recognitionHost().last.bodies = bodies;
        return 0;
    });
    installRecognition(9, [](FeatureRecognitionBuilder&, const RecognitionArguments& arguments) {
        recognitionHost().last.searchType = recognitionSetting(arguments);
        return 0;
    });
    installRecognition(15, [](FeatureRecognitionBuilder&, const RecognitionArguments& arguments) {
        recognitionHost().last.useNameAsType = recognitionSetting(arguments);
        return 0;
    });
    installRecognition(17, [](FeatureRecognitionBuilder&, const RecognitionArguments& arguments) {
        recognitionHost().last.assignColour = recognitionSetting(arguments);
        return 0;
    });
    installRecognition(21, [](FeatureRecognitionBuilder&, const RecognitionArguments& arguments) {
        recognitionHost().last.mapFeatures = recognitionSetting(arguments);
        return 0;
    });
    installRecognition(22, [](FeatureRecognitionBuilder& builder, const RecognitionArguments& arguments) {
        return RecognitionJournal::Run(builder, arguments);
    });
    installRecognition(11, [](FeatureRecognitionBuilder&, const RecognitionArguments& arguments) {
        const Velkor::OM::tag_t* direction = scribe::argument<Velkor::OM::tag_t>(arguments, 1);
        // Without a direction argument the setting goes back to 0 instead of keeping its former
        // value.
        recognitionHost().last.direction = direction ? *direction : 0;
        return 0;
    });
    installRecognition(19, [](FeatureRecognitionBuilder&, const RecognitionArguments& arguments) {
        recognitionHost().last.addCadAttributes = recognitionSetting(arguments);
        return 0;
    });
    // (out logical): whether feature mapping is available.
    installRecognition(24, [](FeatureRecognitionBuilder&, const RecognitionArguments& arguments) {
        int* const* out = scribe::argument<int*>(arguments, 1);
        if (!out || !*out)
            return 1;
        **out = featscan::mapping_available() ? 1 : 0;
        return 0;
    });
    // (feature tag): the feature leaves the part.
    installRecognition(33, [](FeatureRecognitionBuilder&, const RecognitionArguments& arguments) {
        const Velkor::OM::tag_t* feature = scribe::argument<Velkor::OM::tag_t>(arguments, 1);
        Velkor::OM::Object* object = feature ? OM_ask_object_of_tag(*feature) : nullptr;
        // The class is checked before deleting, so a tag of some other kind of object answers 1
        // and leaves that object alone.
        if (!object || !Velkor::OM::registry::is_a(object, "Velkor::NCFEAT"))
            return 1;
        // The part's list keeps the tag; UI_CAM_session_ask_features leaves it out once the object
        // is gone.
        recognitionHost().last.deleted.push_back(*feature);
        OM_delete_object(object);
        return 0;
    });
    installRecognition(39, [](FeatureRecognitionBuilder&, const RecognitionArguments& arguments) {
        // Appended, unlike the other settings, so the order and number of these calls can be read
        // back.
        recognitionHost().last.repeatFlags.push_back(recognitionSetting(arguments));
        return 0;
    });
    installRecognition(27, [](FeatureRecognitionBuilder&, const RecognitionArguments& arguments) {
        const int* count = scribe::argument<int>(arguments, 1);
        std::vector<std::string> types;
        for (int i = 0; count && i < *count; ++i)
            if (const char* type = scribe::text_argument(arguments, 2 + static_cast<std::size_t>(i)))
                types.push_back(type);
        // Assigned even when no type was read, which turns the filtering in Run off.
        recognitionHost().last.typesToIdentify = types;
        return 0;
    });
    return 0;
}();

// Walks the geometry view depth first, each group before its children, so the first match in that
// order wins.
void collectGroupNamed(Velkor::SETUP* setup, Velkor::OM::Object* object, const char* name, Velkor::PARAM*& found)
{
    // The result is shared by the whole recursion; once it is set, the remaining siblings and
    // their subtrees return here at once.
    if (found || !object)
        return;
    // The class test comes first because the cast to PARAM is only valid for an object of that
    // class; others are passed over, but their children are still searched.
    if (Velkor::OM::registry::is_a(object, "Velkor::PARAM") &&
        std::strcmp(static_cast<Velkor::PARAM*>(object)->AskName(), name) == 0) {
        found = static_cast<Velkor::PARAM*>(object);
        return;
    }
    for (Velkor::OM::Object* child : SETUP_ask_view_children(setup, Velkor::SETUP_geometry_view, object))
        collectGroupNamed(setup, child, name, found);
}

} // namespace

int CCD_ask_ftr_use_feature_name_as_type()
{
    standin::record("CCD_ask_ftr_use_feature_name_as_type", {}, std::to_string(recognitionHost().useNameAsType));
    return recognitionHost().useNameAsType;
}

int CCD_ask_ftr_search_bodies_type()
{
    standin::record("CCD_ask_ftr_search_bodies_type", {}, std::to_string(recognitionHost().searchType));
    return recognitionHost().searchType;
}

int CCD_ask_ftr_assign_color_attribute()
{
    standin::record("CCD_ask_ftr_assign_color_attribute", {}, std::to_string(recognitionHost().assignColour));
    return recognitionHost().assignColour;
}

int CCD_ask_ftr_map_features()
{
    standin::record("CCD_ask_ftr_map_features", {}, std::to_string(recognitionHost().mapFeatures));
    return recognitionHost().mapFeatures;
}

void UI_MFM_update_builder_from_registry(Velkor::OM::tag_t builder)
{
    // Recorded before the check, so a call with a wrong tag also shows.
    standin::record("UI_MFM_update_builder_from_registry", standin::args(builder));
    Velkor::OM::Object* object = OM_ask_object_of_tag(builder);
    // Only notes that the update took place; no setting of the record is changed.
    if (object && Velkor::OM::registry::is_subclass(object->GetClassId(), recognitionBuilderClass))
        recognitionHost().last.updatedFromRegistry = true;
}

Velkor::OM::Object* SETUP_ask_geom_root(Velkor::SETUP* setup)
{
    return SETUP_ask_view_root(setup, Velkor::SETUP_geometry_view);
}

// The root itself can be the match. A null root or a null name finds nothing, and the null name is
// stopped here because strcmp must not be given one.
Velkor::PARAM* NCGROUP_find_by_name(Velkor::OM::Object* root, const char* name)
{
    Velkor::PARAM* found = nullptr;
    if (name)
        collectGroupNamed(SETUP_ask_current_setup(), root, name, found);
    standin::record("NCGROUP_find_by_name", standin::args(root, name), found ? standin::describe(found) : "null");
    return found;
}

void NCGEOM_ask_entities_of_geom_type(Velkor::PARAM* group, int kind, int entityType, int* count,
                                      Velkor::OM::tag_t** entities)
{
    std::vector<Velkor::OM::tag_t> matching;
    // A null group is treated like a group without geometry: the count is 0 and the array null.
    auto found = group ? recognitionHost().geometry.find(OM_ask_object_tag(group)) : recognitionHost().geometry.end();
    if (found != recognitionHost().geometry.end())
        for (const auto& [itemKind, entity] : found->second) {
            int type = 0;
            int subtype = 0;
            // The type is asked at each query, not kept when the entity was added, so the answer
            // follows the entity as it is now.
            RM_ask_entity_type_and_subtype(entity, &type, &subtype);
            // Both must match: an entity added under another kind is left out even when its type
            // fits.
            if (itemKind == kind && type == entityType)
                matching.push_back(entity);
        }
    *count = static_cast<int>(matching.size());
    *entities = recognitionTags(matching);
    standin::record("NCGEOM_ask_entities_of_geom_type", standin::args(group, kind, entityType), std::to_string(*count));
}

Velkor::OM::tag_t CONTEXT_ask_user_root_part()
{
    const Velkor::OM::tag_t part = recognitionRootPart();
    standin::record("CONTEXT_ask_user_root_part", {}, std::to_string(part));
    return part;
}

void UI_CAM_session_ask_features(Velkor::OM::tag_t part, int* count, Velkor::OM::tag_t** features)
{
    std::vector<Velkor::OM::tag_t> live;
    // Looked up with find, so asking about an unknown part does not add an entry for it.
    auto found = recognitionHost().partFeatures.find(part);
    if (found != recognitionHost().partFeatures.end())
        for (Velkor::OM::tag_t tag : found->second)
            if (OM_ask_object_of_tag(tag))
                live.push_back(tag);
    *count = static_cast<int>(live.size());
    *features = recognitionTags(live);
    standin::record("UI_CAM_session_ask_features", standin::args(part), std::to_string(*count));
}

namespace featscan {

const RecognitionState& last_recognition() { return recognitionHost().last; }

int live_recognition_builders()
{
    int live = 0;
    // Builders deleted since still have their tags in the list, so each tag is tested instead of
    // taking the list's size.
    for (Velkor::OM::tag_t tag : recognitionHost().builders)
        live += OM_ask_object_of_tag(tag) ? 1 : 0;
    return live;
}

void set_recognition_defaults(int useNameAsType, int searchType, int assignColour, int mapFeatures)
{
    RecognitionHost& host = recognitionHost();
    host.useNameAsType = useNameAsType;
    host.searchType = searchType;
    host.assignColour = assignColour;
    host.mapFeatures = mapFeatures;
}

// Replaces the earlier script and stays for later runs, unlike the codes, which are used up.
void script_found_features(const std::vector<std::string>& types) { recognitionHost().found = types; }

void script_recognition_error(int code) { recognitionHost().error = code; }

void script_recognition_codes(const std::vector<int>& codes) { recognitionHost().codes = codes; }

// Passing 0 goes back to the work part. Features made earlier stay under the part they were filed
// under.
void set_user_root_part(Velkor::OM::tag_t part) { recognitionHost().userRootPart = part; }

// Puts a feature in the part without a run, so no builder or recognizer lists it, though the reset
// still deletes it.
Velkor::OM::Object* add_part_feature(const std::string& type) { return OM_ask_object_of_tag(makeRecognizedFeature(type)); }

Velkor::PARAM* add_geometry_group(const char* className, const std::string& name, Velkor::OM::Object* parent)
{
    Velkor::SETUP* setup = SETUP_ask_current_setup();
    Velkor::PARAM* group = machina::make_object(className, name.c_str());
    // Without a parent the group goes directly under the root of the geometry view, where a search
    // from SETUP_ask_geom_root can reach it.
    machina::add_to_view(setup, Velkor::SETUP_geometry_view,
                         parent ? parent : SETUP_ask_view_root(setup, Velkor::SETUP_geometry_view), group);
    return group;
}

void add_group_geometry(Velkor::PARAM* group, int kind, Velkor::OM::tag_t entity)
{
    // Filed under the group's tag, the key the query looks up. An entity added twice is kept and
    // answered twice.
    if (group)
        recognitionHost().geometry[OM_ask_object_tag(group)].push_back({kind, entity});
}

} // namespace featscan
