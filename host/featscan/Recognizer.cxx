/*
 * Answers the recognizer's and recognition builder's queries from one shared state object, which
 * the setter functions at the end of the file fill beforehand. Type lists and bodies come straight
 * from that state, while libraries are read from the machining knowledge and split by the names
 * held in the state. Most calls also leave a record of what was asked or answered, and displayed
 * and taught features are kept for later reading. A registered reset puts the whole state back to
 * its defaults, so settings must be made again after it.
 */
#include "featscan/Recognizer.hxx"

#include <algorithm>

#include "artisan/ObjectList.hxx"
#include "featscan/FeatureProcess.hxx"
#include "featscan/MachiningKnowledge.hxx"
#include "featscan/Recognition.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

// The reset assigns a fresh object of this type, so each default member value has to mean "nothing
// set": empty lists, false flags, error 0. A new member without such a default would not go back
// to a known value.
struct RecognizerHost {
    featscan::RecognizerTypes types;
    bool noRecognizer = false;
    bool mappingAvailable = false;
    std::vector<std::string> mappingLibraries;
    int typeListError = 0;
    std::vector<Velkor::OM::tag_t> workpieceBodies;
    std::vector<Velkor::OM::tag_t> partBodies;
    std::map<Velkor::OM::tag_t, int> displayed;
    std::vector<std::pair<std::string, int>> taught;
};

// The state is built on first use, so code that runs during static initialisation in another
// source file can already reach it.
RecognizerHost& recognizerHost()
{
    static RecognizerHost state;
    return state;
}

// Only the side effect of the initialiser matters: it registers the reset while statics are
// initialised. The constant's value is not read.
const int recognizerReset = [] {
    standin::on_reset([] { recognizerHost() = RecognizerHost{}; });
    return 0;
}();

// Joins the names with ";" into one text, so "A" and "B" are recorded as "A;B" and an empty list
// as an empty text.
void recordRecognizerNames(const char* call, const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ";") + name;
    standin::record(call, {}, text);
}

bool isRecognizerMappingLibrary(const Velkor::TmaJqRuleLibrary* library)
{
    const std::vector<std::string>& names = recognizerHost().mappingLibraries;
    return std::find(names.begin(), names.end(), library->AskName()) != names.end();
}

// Child libraries are dropped whichever half is asked for, so naming a child as a mapping library
// has no effect. With top-level libraries P and Q and only Q named for mapping, true gives Q and
// false gives P.
std::vector<const Velkor::TmaJqRuleLibrary*> recognizerTopLibraries(bool mapping)
{
    std::vector<const Velkor::TmaJqRuleLibrary*> libraries;
    for (const Velkor::TmaJqRuleLibrary* library : featscan::machining_knowledge().AskLibraries())
        if (!library->AskParent() && isRecognizerMappingLibrary(library) == mapping)
            libraries.push_back(library);
    return libraries;
}

} // namespace

namespace Velkor::Cam {

void FeatureRecognizer::Initialize() { standin::record("FeatureRecognizer::Initialize"); }

void FeatureRecognizer::GetParametricFeatureTypes(std::vector<std::string>& names) const
{
    // The error is raised before the caller's list is assigned and before anything is recorded, so
    // a failed load leaves no trace in the records.
    if (const int code = recognizerHost().typeListError)
        ERROR_raise(__FILE__, __LINE__, code, "Feature types cannot be read");
    names = recognizerHost().types.parametric;
    recordRecognizerNames("FeatureRecognizer::GetParametricFeatureTypes", names);
}

void FeatureRecognizer::GetLegacyFeatureTypes(std::vector<std::string>& names) const
{
    names = recognizerHost().types.legacy;
    recordRecognizerNames("FeatureRecognizer::GetLegacyFeatureTypes", names);
}

void FeatureRecognizer::GetMappingFeatureTypes(std::vector<std::string>& names) const
{
    names = recognizerHost().types.mapping;
    recordRecognizerNames("FeatureRecognizer::GetMappingFeatureTypes", names);
}

void FeatureRecognizer::GetIdentificationFeatureTypes(bool useFeatureNameAsType, std::vector<std::string>& names,
                                                      bool& checkAll) const
{
    // The by-name list is used only if the flag is set and that list has entries; otherwise both
    // flag values give the same plain list. The check-all answer does not depend on the flag.
    const featscan::RecognizerTypes& types = recognizerHost().types;
    names =
        useFeatureNameAsType && !types.identificationByName.empty() ? types.identificationByName : types.identification;
    checkAll = types.checkAll;
    recordRecognizerNames("FeatureRecognizer::GetIdentificationFeatureTypes", names);
}

bool FeatureRecognizer::HasFeatureLibrary() const { return !featscan::machining_knowledge().AskLibraries().empty(); }

// This and the mapping query split the top-level libraries between them: each one appears in
// exactly one of the two results.
std::vector<const TmaJqRuleLibrary*> FeatureRecognizer::GetLibraries() const { return recognizerTopLibraries(false); }

std::vector<const TmaJqRuleLibrary*> FeatureRecognizer::GetMappingLibraries() const
{
    return recognizerTopLibraries(true);
}

void FeatureRecognizer::GetRecognizedFeatures(std::vector<OM::tag_t>& features) const
{
    // Whatever the caller's list held is discarded first. Tags of deleted features are skipped in
    // the answer but stay in the stored list, so the check is repeated on each call.
    features.clear();
    for (OM::tag_t feature : m_recognized)
        if (OM_ask_object_of_tag(feature))
            features.push_back(feature);
    standin::record("FeatureRecognizer::GetRecognizedFeatures", {}, std::to_string(features.size()));
}

void FeatureRecognizer::TeachFeature(const std::string& type, const std::vector<OM::tag_t>& faces)
{
    // Only the number of faces is kept, not their tags, and teaching the same type twice adds a
    // second entry.
    standin::record("FeatureRecognizer::TeachFeature", standin::args(type, static_cast<int>(faces.size())));
    recognizerHost().taught.emplace_back(type, static_cast<int>(faces.size()));
}

} // namespace Velkor::Cam

namespace Velkor::CamBuilder {

Cam::FeatureRecognizer* FeatureRecognitionBuilder::GetRecognizer() const
{
    // The flag is separate from the pointer so that a null outcome is remembered too. Whether
    // there is a recognizer is therefore settled at the first call; changing the setting later
    // does not affect this builder. The flag also stays set after destruction has cleared the
    // pointer, so no second recognizer is made then.
    if (!m_recognizerMade) {
        m_recognizerMade = true;
        if (!recognizerHost().noRecognizer)
            m_recognizer = host_create<Cam::FeatureRecognizer>("Velkor::Cam::FeatureRecognizer");
    }
    standin::record("FeatureRecognitionBuilder::GetRecognizer", standin::args(this),
                    m_recognizer ? "recognizer" : "null");
    return m_recognizer;
}

std::vector<OM::tag_t> FeatureRecognitionBuilder::GetGeometryFromWorkpiece() const
{
    standin::record("FeatureRecognitionBuilder::GetGeometryFromWorkpiece", standin::args(this),
                    std::to_string(recognizerHost().workpieceBodies.size()));
    return recognizerHost().workpieceBodies;
}

std::vector<OM::tag_t> FeatureRecognitionBuilder::GetAllGeometryFromPart() const
{
    standin::record("FeatureRecognitionBuilder::GetAllGeometryFromPart", standin::args(this),
                    std::to_string(recognizerHost().partBodies.size()));
    return recognizerHost().partBodies;
}

UICOMPJA_list* FeatureRecognitionBuilder::GetLstManualFeatures()
{
    // The list is made on first request, so a builder that was never asked for it has nothing to
    // delete.
    if (!m_manualFeatures)
        m_manualFeatures = artisan::make_object_list();
    return m_manualFeatures;
}

void FeatureRecognitionBuilder::cascade_destroy()
{
    // The owned objects may already have been deleted by other means, so each is checked for being
    // live before deletion, which avoids deleting it twice. The pointers are cleared so that a
    // repeated call finds nothing, and the base class part is destroyed last.
    if (m_manualFeatures && OM::registry::is_live(m_manualFeatures))
        OM_delete_object(m_manualFeatures);
    m_manualFeatures = nullptr;
    if (m_recognizer && OM::registry::is_live(m_recognizer))
        OM_delete_object(m_recognizer);
    m_recognizer = nullptr;
    JAX_BUILDER::cascade_destroy();
}

} // namespace Velkor::CamBuilder

void NCFEAT_display(Velkor::OM::tag_t feature, int colour)
{
    standin::record("NCFEAT_display", standin::args(feature, colour));
    // Showing a feature again replaces its colour: colour 3 followed by colour 7 leaves one entry
    // with 7.
    recognizerHost().displayed[feature] = colour;
}

void NCFEAT_remove_display(Velkor::OM::tag_t feature)
{
    standin::record("NCFEAT_remove_display", standin::args(feature));
    // Removing a feature that is not shown changes nothing in the map, though the call is still
    // recorded.
    recognizerHost().displayed.erase(feature);
}

std::string NCFEAT_ask_name(Velkor::OM::tag_t feature)
{
    Velkor::OM::Object* object = OM_ask_object_of_tag(feature);
    // The class is checked before the static cast, because the tag may belong to an object of
    // another kind. A dead tag, another class and a null name all end as "", since a std::string
    // must not be built from a null pointer.
    const char* name = object && Velkor::OM::registry::is_a(object, "Velkor::NCFEAT")
                           ? static_cast<Velkor::NCFEAT*>(object)->AskName()
                           : "";
    standin::record("NCFEAT_ask_name", standin::args(feature), name ? name : "");
    return name ? name : "";
}

namespace featscan {

// Replaces all type lists and the check-all flag together; lists left empty in the argument become
// empty here.
void set_recognizer_types(const RecognizerTypes& types) { recognizerHost().types = types; }
void set_no_recognizer() { recognizerHost().noRecognizer = true; }
void set_mapping_available(bool available) { recognizerHost().mappingAvailable = available; }
bool mapping_available() { return recognizerHost().mappingAvailable; }
void set_mapping_libraries(const std::vector<std::string>& names) { recognizerHost().mappingLibraries = names; }
void script_type_list_error(int code) { recognizerHost().typeListError = code; }
void set_workpiece_bodies(const std::vector<Velkor::OM::tag_t>& bodies) { recognizerHost().workpieceBodies = bodies; }
void set_part_bodies(const std::vector<Velkor::OM::tag_t>& bodies) { recognizerHost().partBodies = bodies; }

// Returns a reference into the shared state, so a caller that keeps it sees later changes. The
// static empty list gives any method other than 0 and 1 something that outlives the call.
const std::vector<Velkor::OM::tag_t>& searched_bodies(int method)
{
    static const std::vector<Velkor::OM::tag_t> none;
    return method == 0 ? recognizerHost().workpieceBodies : method == 1 ? recognizerHost().partBodies : none;
}
const std::map<Velkor::OM::tag_t, int>& displayed_features() { return recognizerHost().displayed; }
const std::vector<std::pair<std::string, int>>& taught_features() { return recognizerHost().taught; }

} // namespace featscan
