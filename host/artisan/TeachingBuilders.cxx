/*
 * Registers, during static initialisation, the journal handlers that drive two teaching builders,
 * and implements those builders. A handler checks its builder, then stores an input on it or
 * passes the call on to the knowledge engine. Rule, faces and match options merely gather on the
 * feature builder until operation 13 runs Teach, so they have to be set before it; the same holds
 * for library and feature before operation 3 of the other interface. Feature teaching builders
 * made by "CAM.CAMSetup" 26 are also listed in a shared vector, which is pruned of dead ones when
 * the live ones are asked for.
 */
#include "artisan/TeachingBuilders.hxx"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "featscan/MachiningKnowledge.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"

namespace {

namespace CB = Velkor::CamBuilder;
using Velkor::OM::tag_t;
using TeachArguments = std::vector<Velkor::JAM::Argument>;

// Answered when the builder or a required argument is missing. A missing input text is not
// refused; it reads as empty.
constexpr int NoTeachingBuilder = 1;
constexpr int NotAMachiningFeature = 3779920;

const int featureTeachingBuilderClass = Velkor::OM::registry::add_host_class_of<CB::FeatureTeachingBuilder>(
    "Velkor::CamBuilder::FeatureTeachingBuilder", "Velkor::JAX_BUILDER");
const int operationTeachingBuilderClass = Velkor::OM::registry::add_host_class_of<CB::OperationTeachingBuilder>(
    "Velkor::CamBuilder::OperationTeachingBuilder", "Velkor::JAX_BUILDER");
const int taughtFeatureClass =
    Velkor::OM::registry::add_host_class_of<CB::TaughtFeature>("Velkor::CamBuilder::TaughtFeature", "Velkor::OM::TaggedObject");

// The list does not own its builders and may hold destroyed ones until
// live_feature_teaching_builders prunes it. Being a function-local static, it is constructed on
// first use and so does not depend on the order of static initialisation.
std::vector<CB::FeatureTeachingBuilder*>& featureTeachingBuilders()
{
    static std::vector<CB::FeatureTeachingBuilder*> builders;
    return builders;
}

// The text at `at`, "" for none.
std::string TeachText(const TeachArguments& arguments, std::size_t at)
{
    // A std::string must not be built from a null pointer, hence the fallback.
    const char* text = scribe::text_argument(arguments, at);
    return text ? text : "";
}

// A "CAM.FeatureTeaching" operation on the builder of the first argument;
// a scripted answer under `answerName` refuses it first.
void InstallFeatureTeaching(int number, const char* answerName,
                            std::function<int(CB::FeatureTeachingBuilder&, const TeachArguments&)> run)
{
    // The handler outlives this call, so it captures by value. Of the answer name only the pointer
    // is copied, so callers have to pass text that lasts, such as a literal.
    scribe::set_default_handler("CAM.FeatureTeaching", number, [answerName, run](TeachArguments& arguments) {
        auto* builder = scribe::object_argument<CB::FeatureTeachingBuilder>(arguments, featureTeachingBuilderClass);
        if (!builder)
            return NoTeachingBuilder;
        // A nonzero scripted answer returns before the operation runs, leaving builder and engine
        // untouched. The missing-builder check comes earlier, so such a call does not reach the
        // scripted answers.
        if (answerName)
            if (const int refused = standin::next_answer(answerName, 0))
                return refused;
        return run(*builder, arguments);
    });
}

// The constant exists for its initialiser, which installs the handlers as a side effect; its value
// 0 carries no meaning.
const int teachingJournal = [] {
    InstallFeatureTeaching(1, nullptr, [](CB::FeatureTeachingBuilder& builder, const TeachArguments& arguments) {
        const int* options = scribe::argument<int>(arguments, 1);
        if (!options)
            return NoTeachingBuilder;
        builder.SetMatchOptions(*options);
        return 0;
    });
    InstallFeatureTeaching(4, nullptr, [](CB::FeatureTeachingBuilder& builder, const TeachArguments& arguments) {
        // A call without the text sets the rule to "", replacing the one set before.
        builder.SetRule(TeachText(arguments, 1).c_str());
        return 0;
    });
    InstallFeatureTeaching(6, nullptr, [](CB::FeatureTeachingBuilder& builder, const TeachArguments& arguments) {
        const int* count = scribe::argument<int>(arguments, 1);
        tag_t* const* tags = scribe::argument<tag_t*>(arguments, 2);
        if (!count || *count < 0 || (*count > 0 && (!tags || !*tags)))
            return NoTeachingBuilder;
        builder.SetFaces(std::vector<tag_t>(*tags, *tags + *count));
        return 0;
    });
    // From here to operation 12 the builder only gives access to the engine: the change is made at
    // once, does not wait for Teach, and the engine's code is returned as the answer.
    InstallFeatureTeaching(7, "add feature type", [](CB::FeatureTeachingBuilder& builder, const TeachArguments& arguments) {
        return builder.GetFbmEngine()->AddFeatureType(TeachText(arguments, 1), TeachText(arguments, 2));
    });
    InstallFeatureTeaching(8, nullptr, [](CB::FeatureTeachingBuilder& builder, const TeachArguments& arguments) {
        return builder.GetFbmEngine()->RemoveFeatureType(TeachText(arguments, 1));
    });
    InstallFeatureTeaching(9, "rename feature type", [](CB::FeatureTeachingBuilder& builder, const TeachArguments& arguments) {
        return builder.GetFbmEngine()->RenameFeatureType(TeachText(arguments, 1), TeachText(arguments, 2));
    });
    InstallFeatureTeaching(10, "add rule", [](CB::FeatureTeachingBuilder& builder, const TeachArguments& arguments) {
        return builder.GetFbmEngine()->AddRule(TeachText(arguments, 1), TeachText(arguments, 2), TeachText(arguments, 3));
    });
    InstallFeatureTeaching(11, nullptr, [](CB::FeatureTeachingBuilder& builder, const TeachArguments& arguments) {
        return builder.GetFbmEngine()->RemoveRule(TeachText(arguments, 1));
    });
    InstallFeatureTeaching(12, "rename rule", [](CB::FeatureTeachingBuilder& builder, const TeachArguments& arguments) {
        return builder.GetFbmEngine()->RenameRule(TeachText(arguments, 1), TeachText(arguments, 2));
    });
    InstallFeatureTeaching(13, "feature teach",
                           [](CB::FeatureTeachingBuilder& builder, const TeachArguments&) { return builder.Teach(); });

    scribe::set_default_handler("CAM.OperationTeaching", 1, [](TeachArguments& arguments) {
        auto* builder = scribe::object_argument<CB::OperationTeachingBuilder>(arguments, operationTeachingBuilderClass);
        if (!builder)
            return NoTeachingBuilder;
        builder->SetLibrary(TeachText(arguments, 1));
        return 0;
    });
    scribe::set_default_handler("CAM.OperationTeaching", 2, [](TeachArguments& arguments) {
        auto* builder = scribe::object_argument<CB::OperationTeachingBuilder>(arguments, operationTeachingBuilderClass);
        const tag_t* feature = scribe::argument<tag_t>(arguments, 1);
        if (!builder || !feature)
            return NoTeachingBuilder;
        builder->SetFeature(*feature);
        return 0;
    });
    scribe::set_default_handler("CAM.OperationTeaching", 3, [](TeachArguments& arguments) {
        auto* builder = scribe::object_argument<CB::OperationTeachingBuilder>(arguments, operationTeachingBuilderClass);
        // Both outputs arrive as pointers held in the arguments, so the argument and the pointer
        // in it are each checked before anything is written.
        int* const* count = scribe::argument<int*>(arguments, 1);
        std::string* const* names = scribe::argument<std::string*>(arguments, 2);
        if (!builder || !count || !*count || !names || !*names)
            return NoTeachingBuilder;
        **count = 0;
        (*names)->clear();
        // The outputs are already reset to 0 and empty text, so a refused or failed teach does not
        // leave an earlier call's names behind.
        if (const int refused = standin::next_answer("operation teach", 0))
            return refused;
        // The names gather in a local list and reach the caller only after success, so names from
        // a teach that fails part way are not handed out.
        std::vector<std::string> taught;
        if (const int failed = builder->Teach(taught))
            return failed;
        **count = static_cast<int>(taught.size());
        // Each name is followed by a line break, the last included: two names give a count of 2
        // and text with two line breaks.
        for (const std::string& name : taught)
            **names += name + "\n";
        return 0;
    });
    // (setup, 0, out builder): a feature teaching builder on the session's knowledge.
    scribe::set_default_handler("CAM.CAMSetup", 26, [](TeachArguments& arguments) {
        tag_t* const* out = scribe::argument<tag_t*>(arguments, 2);
        if (!out || !*out)
            return NoTeachingBuilder;
        // A refusal comes before the builder is made, so the out tag is not written then.
        if (const int refused = standin::next_answer("feature teaching builder", 0))
            return refused;
        auto* builder = host_create<CB::FeatureTeachingBuilder>("Velkor::CamBuilder::FeatureTeachingBuilder");
        // Listed here so that live_feature_teaching_builders can find it; the caller gets only its
        // tag.
        featureTeachingBuilders().push_back(builder);
        **out = OM_ask_object_tag(builder);
        return 0;
    });
    return 0;
}();

} // namespace

namespace Velkor::CamBuilder {

TmaJqFbmEngine* FeatureTeachingBuilder::GetFbmEngine() const { return &featscan::machining_knowledge(); }

void FeatureTeachingBuilder::SetRule(const char* fullName)
{
    standin::record("FeatureTeachingBuilder::SetRule", standin::args(this, fullName));
    m_rule = fullName ? fullName : "";
}

// The reference is to the builder's own list, which the next Teach clears and refills; copy it to
// keep the tags longer.
const std::vector<OM::tag_t>& FeatureTeachingBuilder::GetFoundFeatures() const
{
    standin::record("FeatureTeachingBuilder::GetFoundFeatures", standin::args(this), std::to_string(m_found.size()));
    return m_found;
}

int FeatureTeachingBuilder::Teach()
{
    // Cleared first, so after a failed teach the list is empty and does not show the previous
    // result. Only the tags are dropped; no object is deleted here.
    m_found.clear();
    std::vector<unsigned> faces(m_faces.begin(), m_faces.end());
    // Failure returns before any feature object is created. On success three example faces give
    // three new objects and three tags, in the order of the faces.
    if (const int failed = GetFbmEngine()->TeachRecognitionRule(m_rule, faces, m_matchOptions))
        return failed;
    // The taught rule finds a feature at each example face.
    for (std::size_t i = 0; i < m_faces.size(); ++i)
        m_found.push_back(OM_ask_object_tag(host_create<TaughtFeature>("Velkor::CamBuilder::TaughtFeature")));
    return 0;
}

TmaJqFbmEngine* OperationTeachingBuilder::GetFbmEngine() const { return &featscan::machining_knowledge(); }

int OperationTeachingBuilder::Teach(std::vector<std::string>& taught)
{
    // Starting from 0, which is neither accepted type, means a query that leaves the variable
    // unset ends in the error below.
    int type = 0;
    RM_ask_entity_type_and_subtype(m_feature, &type, nullptr);
    // Types 111 and 210 pass; another type, say 70, is refused before the engine is called, so the
    // taught names stay as they were.
    if (type != artisan::MachiningFeatureType && type != artisan::MachiningFeatureSetType)
        return NotAMachiningFeature;
    // The engine is given the feature's name, not its tag.
    return GetFbmEngine()->TeachMachiningRules(m_library, vellum::entity_name(m_feature), taught);
}

} // namespace Velkor::CamBuilder

void FBM_feature_display(Velkor::OM::tag_t feature, int colour)
{
    standin::record("FBM_feature_display", standin::args(feature, colour));
}

namespace artisan {

std::vector<Velkor::CamBuilder::FeatureTeachingBuilder*> live_feature_teaching_builders()
{
    // Dead builders are removed from the shared list itself, not just from the result. The caller
    // gets a copy, which later creations do not change.
    std::erase_if(featureTeachingBuilders(),
                  [](CB::FeatureTeachingBuilder* builder) { return !Velkor::OM::registry::is_live(builder); });
    return featureTeachingBuilders();
}

} // namespace artisan
