// The host's face selection block: a selection block that picks faces,
// configured with the host's selection options and a face filter.
#pragma once

#include "blocks/Selection.hxx"

namespace Velkor {

class SC_collector;
// Asked by the collector for each entity it would collect; false keeps it out.
using UICOMP_sc_collector_filter_cb = bool (*)(void* clientData, OM::tag_t entity);

// Which faces a selection filter lets through.
struct SEL_filter_s {
    bool allFaces = false;
    int faceOption = -1;
};

class UICOMP_face_select : public UICOMP_selection {
public:
    // The host's selection options of the block, in the order it takes them.
    void SetSelectionOptions(int scope, const SEL_filter_s* filter, int mode, int first, int second, int third,
                             int fourth);
    const SEL_filter_s& ask_filter() const { return m_filter; }
#ifdef TESSARO_STANDIN
    int ask_selection_mode() const { return m_mode; }
#endif
    // The face rule the block picks by (rule, mask of rules offered, type bits).
    void set_face_method(int rule, int mask, int bits);
#ifdef TESSARO_STANDIN
    int face_rule() const { return m_faceRule; }
#endif

    // (FaceCollector.cxx) The collector the block's faces go into (null until
    // the block's first update_selection, which brings it in line with the
    // faces the block holds); deleted with the block.
    SC_collector* ask_sc();
    void update_selection(bool refresh);
    void SetInferInterpartSCSelection(bool infer);
    bool GetInferInterpartSCSelection() const { return m_infer; }
    // The collector's filter screens every face picked, after the block's own.
    void set_collector_filter_cb(UICOMP_sc_collector_filter_cb callback, void* clientData);
#ifdef TESSARO_STANDIN
    bool has_collector_filter() const { return m_collectorFilter != nullptr; }
#endif
    void filter(OM::tag_t tag, bool* accept) override;
    using UICOMP_selection::filter;
    void cascade_destroy() override;

protected:
    using UICOMP_selection::UICOMP_selection;
    friend struct OM::detail::RegistryAccess;
    friend struct UICOMP_face_selectFactory;

private:
    SEL_filter_s m_filter;
    int m_mode = 0;
    int m_faceRule = 0;
    SC_collector* m_collector = nullptr;
    bool m_infer = false;
    UICOMP_sc_collector_filter_cb m_collectorFilter = nullptr;
    void* m_collectorFilterData = nullptr;
};

struct UICOMP_face_selectFactory {
    // A block titled `label` that picks one face, with its cue.
    static UICOMP_face_select* Create(const char* label, const char* cue);
};

} // namespace Velkor

// Lets every face through the filter.
void SEL_enable_all_faces(Velkor::SEL_filter_s* filter, int option);
