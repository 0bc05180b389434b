// The feature recognizer of a recognition builder: the feature type lists
// it offers, the knowledge library whose rules parametric recognition uses,
// the features it recognised, and teaching a rule from example faces; and
// the display of machining features in the graphics window.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor::Cam {

// A rule library of the recognizer's feature library: its sub-libraries in
// order and its recognition rules.
class FeatureLibrary {
public:
    const char* AskName() const { return m_name.c_str(); }
    const std::vector<FeatureLibrary*>& AskSubLibraries() const { return m_subLibraries; }
    const std::vector<std::string>& AskRuleNames() const { return m_rules; }

    explicit FeatureLibrary(std::string name) : m_name(std::move(name)) {}
    std::string m_name;
    std::vector<FeatureLibrary*> m_subLibraries;
    std::vector<std::string> m_rules;
};

class FeatureRecognizer {
public:
    void Initialize();
    void GetParametricFeatureTypes(std::vector<std::string>& names) const;
    void GetLegacyFeatureTypes(std::vector<std::string>& names) const;
    void GetMappingFeatureTypes(std::vector<std::string>& names) const;
    void GetIdentificationFeatureTypes(bool useFeatureNameAsType, std::vector<std::string>& names,
                                       bool& checkAll) const;
    // Whether it holds a feature library; its top-level and mapping libraries.
    bool HasFeatureLibrary() const;
    std::vector<const FeatureLibrary*> GetLibraries() const;
    std::vector<const FeatureLibrary*> GetMappingLibraries() const;
    // The features it recognised, in the order found.
    void GetRecognizedFeatures(std::vector<OM::tag_t>& features) const;
    // Teaches the type's rule from example faces.
    void TeachFeature(const std::string& type, const std::vector<OM::tag_t>& faces);
};

} // namespace Velkor::Cam

// A machining feature shown in the graphics window in a colour, and its display removed.
void NCFEAT_display(Velkor::OM::tag_t feature, int colour);
void NCFEAT_remove_display(Velkor::OM::tag_t feature);
// The feature's name (its first feature operation); "" when it has none.
std::string NCFEAT_ask_name(Velkor::OM::tag_t feature);

namespace featscan {
// Stand-in: the colour each displayed feature is shown in.
const std::vector<std::pair<Velkor::OM::tag_t, int>>& displayed_features();
} // namespace featscan
