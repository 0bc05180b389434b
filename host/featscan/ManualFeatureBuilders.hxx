// Manual machining features: the builder of one manual feature (a name and
// a floor and a wall face collector, through the journalled
// "CAM.ManualFeatureBuilder"), which "CAM.FeatureRecognitionBuilder" 29 makes
// and 31 turns into a feature; 33 deletes a feature. Also the face queries
// that turn a collector's faces into the faces of the user's assembly.
#pragma once

#include <string>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor {
class SC_collector;
}

namespace Velkor::CamBuilder {

// "CAM.ManualFeatureBuilder": unjournalled 1 (out name), 3 and 5 (out
// floor and wall collector tags); journalled 2 (name), 4 and 6 (collector
// tag, 0 for none). The builder refers to collectors the face selections
// own: a collector deleted since reads as none.
class ManualFeatureBuilder : public JAX_BUILDER {
public:
    const std::string& AskName() const { return m_name; }
#ifdef TESSARO_STANDIN
    SC_collector* AskFloorFaces() const;
    SC_collector* AskWallFaces() const;
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
    friend struct ManualFeatureJournal;

private:
    std::string m_name;
    OM::tag_t m_floorFaces = 0;
    OM::tag_t m_wallFaces = 0;
};

} // namespace Velkor::CamBuilder

// The root part of the user's context, and whether it is a piece part (no
// assembly); the stand-in's is the work part, a piece part unless set.
Velkor::OM::tag_t CONTEXT_ask_root_part();
bool PART_is_piece_part(Velkor::OM::tag_t part);
// The face a face reference stands for (the stand-in's collectors hold faces).
Velkor::OM::tag_t FREF_ask_vq_eid_of_fref(Velkor::OM::tag_t reference);
// The occurrence in the assembly of a prototype entity placed by a transform
// (the prototype itself unless the stand-in maps it).
Velkor::OM::tag_t EXTRACT_UTILS_AskOccurrenceFromProtoAndXform(Velkor::OM::tag_t prototype, Velkor::OM::tag_t xform);

namespace Velkor::SC {
// The transform of a collector's section (0: none).
OM::tag_t GetXform(SC_collector* collector, int section);
// The section's test query (argument 0): true when the section is to be left out.
bool AskSectionTest(SC_collector* collector, int section, int argument);
// The face references of a section.
std::vector<OM::tag_t> AskSectionFaceReferences(SC_collector* collector, int section);
} // namespace Velkor::SC

namespace featscan {

// What each "CAM.FeatureRecognitionBuilder" 31 that made a feature was given.
struct ManualFeatureMade {
    Velkor::OM::tag_t feature = 0;
    std::string name;
    std::vector<Velkor::OM::tag_t> floorFaces;
    std::vector<Velkor::OM::tag_t> wallFaces;
    bool first = false;
};
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset.
const std::vector<ManualFeatureMade>& manual_features_made();
int live_manual_feature_builders();
// The root part is an assembly (false: a piece part, as after a reset).
void set_assembly_root(bool assembly);
// A section of `collector` placed by `xform`, holding `faces`; `leftOut`
// answers its test query true.
void add_collector_section(Velkor::SC_collector* collector, Velkor::OM::tag_t xform,
                           const std::vector<Velkor::OM::tag_t>& faces, bool leftOut = false);
// The occurrence of `prototype` placed by `xform`.
void map_occurrence(Velkor::OM::tag_t prototype, Velkor::OM::tag_t xform, Velkor::OM::tag_t occurrence);
#endif

} // namespace featscan
