// The NC assistant's builder. "CAM.CAMSetup" 48 (setup, 0, out builder)
// makes one for a setup; the journalled "CAM.NCAssistantBuilder" 1 (builder)
// analyses the faces it holds against its limits and tolerances, colouring
// each face it keeps a result for, and 2 (builder) lists the results in the
// listing window. Both answer 0 or an error code. The host's apply of a
// dialog that holds it commits it.
#pragma once

#include <string>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

class NCAssistantBuilder : public JAX_BUILDER {
public:
    // 0 levels, 1 corners, 2 blends, 3 draft.
    static constexpr int AnalysisTypes = 4;

    // What the bound widgets hold (the menu "analysis_type", the blocks
    // "reference_vector" and "reference_plane" as tags, the toggle
    // "save_face_colors").
    int GetAnalysisType() const;
#ifdef TESSARO_STANDIN
    void SetAnalysisType(int type) { SetProperty("analysis_type", type); }
#endif
    OM::tag_t GetReferencePlane() const;
#ifdef TESSARO_STANDIN
    OM::tag_t GetReferenceVector() const;
    bool GetSaveFaceColors() const;
    double GetLimit(const char* property) const;
    // The faces to analyse, as the face selection bound to "faces" hands them over.
    const std::vector<OM::tag_t>& GetFaces() const { return m_faces; }
#endif

    // Whether the last analysis left results, and how many (one a face).
    bool HasAnalysisResults() const;
#ifdef TESSARO_STANDIN
    int GetNumberOfResults() const;
#endif
    int Analyze();
#ifdef TESSARO_STANDIN
    int ListInformation() const;
#endif

    const char* WidgetProperty(const char* attributeName) const override;
    void SetPropertyObjects(const std::string& name, const std::vector<OM::tag_t>& objects) override;

#ifdef TESSARO_STANDIN
    // Stand-in: analyses run and commits made.
    int analyses() const { return m_analyses; }
    int host_commits() const { return m_hostCommits; }
    void note_host_commit() { ++m_hostCommits; }
#endif

protected:
    NCAssistantBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<OM::tag_t> m_faces;
    std::vector<OM::tag_t> m_results;
    int m_analyses = 0;
    int m_hostCommits = 0;
};
extern int NCAssistantBuilderClassId;

} // namespace Velkor::CamBuilder

#ifdef TESSARO_STANDIN
// The colour a face is shown in (0: its own).
int FACE_ask_display_colour(Velkor::OM::tag_t face);
#endif

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in: the NC assistant builders "CAM.CAMSetup" 48 made that live.
std::vector<Velkor::CamBuilder::NCAssistantBuilder*> live_nc_assistant_builders();
#endif
} // namespace artisan

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in: what the builders "CAM.CAMSetup" 48 makes from now on start
// with, until the next reset.
void set_nc_assistant_defaults(int analysisType, bool saveFaceColors);
#endif
} // namespace artisan
