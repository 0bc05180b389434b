// The builders of teaching the machining knowledge. "CAM.CAMSetup" 26
// (setup, 0, out builder) makes a feature teaching builder, which the
// journalled interface "CAM.FeatureTeaching" drives: 1 match options (int),
// 4 the rule to teach (full name), 6 the example faces (count, tags),
// 7 add a feature type (name, parent name), 8 remove one (name), 9 rename
// one (old, new), 10 add a rule (name, library full name, feature type
// name), 11 remove one (full name), 12 rename one (full name, new name),
// 13 teach. The operation teaching builder is the host's own, handed to the
// dialog; "CAM.OperationTeaching" 1 sets the library (full name), 2 the
// machining feature (tag), 3 teaches (out count, out the new rules' full
// names, one a line). Each answers 0 or an error code.
#pragma once

#include <string>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor {
class TmaJqFbmEngine;
}

namespace Velkor::CamBuilder {

class FeatureTeachingBuilder : public JAX_BUILDER {
public:
    TmaJqFbmEngine* GetFbmEngine() const;
    int GetMatchOptions() const { return m_matchOptions; }
#ifdef TESSARO_STANDIN
    void SetMatchOptions(int options) { m_matchOptions = options; }
#endif
    // The rule the builder teaches (its full name); the host logs the direct call.
    void SetRule(const char* fullName);
#ifdef TESSARO_STANDIN
    const std::string& GetRule() const { return m_rule; }
    void SetFaces(std::vector<OM::tag_t> faces) { m_faces = std::move(faces); }
    const std::vector<OM::tag_t>& GetFaces() const { return m_faces; }
#endif
    // The features the last teach found (tags of host objects).
    const std::vector<OM::tag_t>& GetFoundFeatures() const;
    [[nodiscard]] int Teach();

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    int m_matchOptions = 0;
    std::string m_rule;
    std::vector<OM::tag_t> m_faces;
    std::vector<OM::tag_t> m_found;
};

class OperationTeachingBuilder : public JAX_BUILDER {
public:
    TmaJqFbmEngine* GetFbmEngine() const;
#ifdef TESSARO_STANDIN
    void SetLibrary(const std::string& fullName) { m_library = fullName; }
    const std::string& GetLibrary() const { return m_library; }
    void SetFeature(OM::tag_t feature) { m_feature = feature; }
    OM::tag_t GetFeature() const { return m_feature; }
#endif
    [[nodiscard]] int Teach(std::vector<std::string>& taught);

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    std::string m_library;
    OM::tag_t m_feature = 0;
};

// A feature a teach found; the host update deletes it.
class TaughtFeature : public OM::TaggedObject {
protected:
    using OM::TaggedObject::TaggedObject;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder

// Displays a feature in a colour.
void FBM_feature_display(Velkor::OM::tag_t feature, int colour);

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in: the feature teaching builders "CAM.CAMSetup" 26 made that live.
std::vector<Velkor::CamBuilder::FeatureTeachingBuilder*> live_feature_teaching_builders();
#endif
// The entity types of machining features (an operation teaching builder teaches from them).
constexpr int MachiningFeatureType = 111;
constexpr int MachiningFeatureSetType = 210;
} // namespace artisan
