// The feature recognizer of a recognition builder: the feature type lists
// it offers, the knowledge library whose rules parametric recognition uses,
// the features it recognised, and teaching a rule from example faces; and
// the display of machining features in the graphics window.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor {
class TmaJqRuleLibrary;
}

namespace Velkor::Cam {

// The recognizer of a part's CAM module or of a recognition builder: what
// the feature dialogs customise and recognise with.
class FeatureRecognizer : public OM::TaggedObject {
public:
    void Initialize();
    void GetParametricFeatureTypes(std::vector<std::string>& names) const;
    void GetLegacyFeatureTypes(std::vector<std::string>& names) const;
    void GetMappingFeatureTypes(std::vector<std::string>& names) const;
    void GetIdentificationFeatureTypes(bool useFeatureNameAsType, std::vector<std::string>& names,
                                       bool& checkAll) const;
    // The feature library of parametric recognition: the rule libraries of
    // the session's machining knowledge. Its top-level libraries, and the
    // libraries of mapped features among them.
    bool HasFeatureLibrary() const;
    std::vector<const TmaJqRuleLibrary*> GetLibraries() const;
    std::vector<const TmaJqRuleLibrary*> GetMappingLibraries() const;
    // The features its builder's runs recognised that still exist, in the order found.
    void GetRecognizedFeatures(std::vector<OM::tag_t>& features) const;
    // Teaches the type's rule from example faces.
    void TeachFeature(const std::string& type, const std::vector<OM::tag_t>& faces);

    std::vector<OM::tag_t> m_recognized;

protected:
    using OM::TaggedObject::TaggedObject;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::Cam

// A machining feature shown in the graphics window in a colour, and its display removed.
void NCFEAT_display(Velkor::OM::tag_t feature, int colour);
void NCFEAT_remove_display(Velkor::OM::tag_t feature);
// The feature's name (its first feature operation); "" when it has none.
std::string NCFEAT_ask_name(Velkor::OM::tag_t feature);

namespace featscan {
// Stand-in, until the next reset. The type lists a recognizer offers: the
// identification list for each value of "use feature name as type" (the
// same list unless `byName` is given), and whether identification checks
// them all at first.
struct RecognizerTypes {
    std::vector<std::string> parametric;
    std::vector<std::string> legacy;
    std::vector<std::string> mapping;
    std::vector<std::string> identification;
    std::vector<std::string> identificationByName;
    bool checkAll = false;
};
#ifdef TESSARO_STANDIN
void set_recognizer_types(const RecognizerTypes& types);
// Builders made from now on have no recognizer.
void set_no_recognizer();
// Whether feature mapping is available (operation 24), and the top-level
// rule libraries (by name) that hold mapped features.
void set_mapping_available(bool available);
bool mapping_available();
void set_mapping_libraries(const std::vector<std::string>& names);
// Loading the parametric type list raises this host error (0: none).
void script_type_list_error(int code);
// The bodies a workpiece search and a search of the whole part yield.
void set_workpiece_bodies(const std::vector<Velkor::OM::tag_t>& bodies);
void set_part_bodies(const std::vector<Velkor::OM::tag_t>& bodies);
// The bodies of search method 0 (workpiece) or 1 (all geometry); none for another.
const std::vector<Velkor::OM::tag_t>& searched_bodies(int method);
// What each feature is shown in now (a feature not shown is absent).
const std::map<Velkor::OM::tag_t, int>& displayed_features();
// Every teach: the type and the number of faces.
const std::vector<std::pair<std::string, int>>& taught_features();
#endif
} // namespace featscan
