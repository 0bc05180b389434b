/*
 * Keeps machining features, feature sets, the feature recognizer and the CAM module root as tagged
 * objects and answers the queries made of them. One static host state holds the tags of what was
 * made. Objects name each other by tag and are looked up again at each use, so a lookup can also
 * give null. FeatureMaker makes the features and sets, while the root and its recognizer are made
 * when first asked for. A reset deletes what is still live and restores the defaults.
 */
#include "featscan/MachiningFeatures.hxx"

#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"

namespace {

struct MachiningFeatureHost {
    // Holds sets and the recognizer as well as features, since MadeObject lists whatever it makes.
    // The root is not in it.
    std::vector<Velkor::OM::tag_t> features;
    Velkor::OM::tag_t root = 0;
    Velkor::OM::tag_t recognizer = 0;
    bool hasRoot = true;
    int rootError = 0;
};

// A function-local static is built on first use, so the initializers of other files can reach it
// whatever order they run in.
MachiningFeatureHost& machiningFeatureHost()
{
    static MachiningFeatureHost host;
    return host;
}

// The constant exists for its initializer, which registers the classes and the reset hook before
// host_create is asked for any of them by name.
const int machiningFeatureClasses = [] {
    Velkor::OM::registry::add_host_class_of<Velkor::Cam::Feature>("Velkor::Cam::Feature", "Velkor::OM::TaggedObject");
    Velkor::OM::registry::add_host_class_of<Velkor::Cam::FeatureSet>("Velkor::Cam::FeatureSet",
                                                                     "Velkor::OM::TaggedObject");
    Velkor::OM::registry::add_host_class_of<Velkor::Cam::FeatureRecognizer>("Velkor::Cam::FeatureRecognizer",
                                                                            "Velkor::OM::TaggedObject");
    Velkor::OM::registry::add_host_class_of<Velkor::Cam::CamModuleRoot>("Velkor::Cam::CamModuleRoot",
                                                                        "Velkor::OM::TaggedObject");
    standin::on_reset([] {
        MachiningFeatureHost& host = machiningFeatureHost();
        std::vector<Velkor::OM::tag_t> made;
        // The list is taken out of the host first, so the loop below walks a local copy that
        // nothing done during a deletion can change.
        made.swap(host.features);
        // The root was made without MadeObject, so it has to be added by hand to be deleted with
        // the rest.
        if (host.root)
            made.push_back(host.root);
        for (Velkor::OM::tag_t tag : made)
            if (Velkor::OM::Object* object = OM_ask_object_of_tag(tag))
                OM_delete_object(object);
        host = MachiningFeatureHost{};
    });
    return 0;
}();

// Makes an object of a registered class and lists its tag for deletion at reset. Objects made by
// host_create alone are not listed.
template <class T>
T* MadeObject(const char* className)
{
    T* object = host_create<T>(className);
    machiningFeatureHost().features.push_back(OM_ask_object_tag(object));
    return object;
}

} // namespace

namespace Velkor::Cam {

struct FeatureMaker {
    static Feature* Make(const std::string& name, const std::string& type, const std::vector<OM::tag_t>& faces,
                         int entityType)
    {
        auto* feature = MadeObject<Feature>("Velkor::Cam::Feature");
        feature->m_name = name;
        feature->m_type = type;
        feature->m_faces = faces;
        // The entity gets the feature's own tag, so one tag serves both as the object and as the
        // pickable entity.
        vellum::add_entity(OM_ask_object_tag(feature), name, entityType, 0);
        return feature;
    }
    static FeatureSet* MakeSet(const std::vector<OM::tag_t>& features)
    {
        auto* set = MadeObject<FeatureSet>("Velkor::Cam::FeatureSet");
        set->m_features = features;
        return set;
    }
};

std::string Feature::GetName() const
{
    standin::record("IFeature::GetName", standin::args(this), standin::arg_text(m_name));
    return m_name;
}

std::string Feature::GetType() const { return m_type; }

OM::Object* Feature::GetVolume() const
{
    OM::Object* volume = m_volume ? OM_ask_object_of_tag(m_volume) : nullptr;
    standin::record("Feature::GetVolume", standin::args(this), standin::describe(volume));
    return volume;
}

IFeatureSet::~IFeatureSet() = default;

int FeatureSet::AskFeatureCount() const
{
    const int count = static_cast<int>(m_features.size());
    standin::record("IFeatureSet::AskFeatureCount", standin::args(this), std::to_string(count));
    return count;
}

IFeature* FeatureSet::AskFeature(int index) const
{
    // With three features, 0 to 2 are inside; -1 and 3 give null. The test comes first because
    // operator[] does no range check.
    const bool inside = index >= 0 && index < static_cast<int>(m_features.size());
    auto* feature = inside ? dynamic_cast<Feature*>(OM_ask_object_of_tag(m_features[index])) : nullptr;
    standin::record("IFeatureSet::AskFeature", standin::args(this, index), standin::describe(feature));
    return feature;
}

// One recognizer a root, made when first asked for.
FeatureRecognizer* CamModuleRoot::GetFeatureRecognizer()
{
    // The tag is held in the host state, not in the root, so a root made later would find the same
    // recognizer. If the tag no longer gives a recognizer, a new one replaces it.
    OM::tag_t& recognizer = machiningFeatureHost().recognizer;
    auto* held = dynamic_cast<FeatureRecognizer*>(recognizer ? OM_ask_object_of_tag(recognizer) : nullptr);
    if (!held) {
        held = MadeObject<FeatureRecognizer>("Velkor::Cam::FeatureRecognizer");
        recognizer = OM_ask_object_tag(held);
    }
    standin::record("CamModuleRoot::GetFeatureRecognizer", standin::args(this), standin::describe(held));
    return held;
}

} // namespace Velkor::Cam

Velkor::Cam::CamModuleRoot* PART_ask_cam_module_root(Velkor::OM::tag_t part)
{
    MachiningFeatureHost& host = machiningFeatureHost();
    standin::record("PART_ask_cam_module_root", standin::args(part));
    if (const int code = host.rootError) {
        // Cleared before the raise, which may not return here, so the error strikes one ask and
        // the next goes on normally.
        host.rootError = 0;
        ERROR_raise(__FILE__, __LINE__, code, "The part has no CAM module");
    }
    // Only hides the root: one made earlier keeps its tag and is answered again once hasRoot is
    // true. The part is recorded but does not choose the root.
    if (!host.hasRoot)
        return nullptr;
    if (!host.root)
        host.root = OM_ask_object_tag(host_create<Velkor::Cam::CamModuleRoot>("Velkor::Cam::CamModuleRoot"));
    return dynamic_cast<Velkor::Cam::CamModuleRoot*>(OM_ask_object_of_tag(host.root));
}

namespace featscan {

Velkor::OM::tag_t make_machining_feature(const std::string& name, const std::string& type,
                                         const std::vector<Velkor::OM::tag_t>& faces, int entityType)
{
    return OM_ask_object_tag(Velkor::Cam::FeatureMaker::Make(name, type, faces, entityType));
}

Velkor::OM::tag_t make_feature_set(const std::vector<Velkor::OM::tag_t>& features)
{
    return OM_ask_object_tag(Velkor::Cam::FeatureMaker::MakeSet(features));
}

void set_cam_module_root(bool has) { machiningFeatureHost().hasRoot = has; }

void script_cam_module_root_error(int code) { machiningFeatureHost().rootError = code; }

} // namespace featscan
