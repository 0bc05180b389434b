// The host's coordinate-system block: a coordinate system the user picks or
// makes, kept by its tag, and the transform options it is made with.
#pragma once

#include <string>
#include <vector>

#include "frameset/UICOMP.hxx"

// How the block lets the user make a coordinate system.
struct UI_XFORM_options_s {
    bool allowInferred;
    bool associative;
    bool dynamicOnly;
};

// The host's defaults: inferred and associative, not only dynamic.
void UI_XFORM_init_options(UI_XFORM_options_s* options);

namespace Velkor {

class UICOMP_coord_system : public UICOMP {
protected:
    UICOMP_coord_system(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct UICOMP_coord_systemFactory;

public:
    // The prompt the block shows.
    void SetText(const char* text);
    // The block's own option (on when made).
    void SetOption(bool on);
    // The labels the block's dynamic axes show.
    void set_dynamic_axis_labels(const char* x, const char* y, const char* z);
#ifdef TESSARO_STANDIN
    const std::string& ask_axis_label(int axis) const { return m_axisLabels[axis]; }
#endif
    // The coordinate system the block holds (0: none).
    OM::tag_t ask_csys_tag() const { return m_tag; }
    // The program sets the coordinate system the block shows (0: none); a
    // bound block's reaches its builder property as the user's pick does.
    void set_csys_tag(OM::tag_t csys);
    // The scopes the block's selection offers, and the one in use.
    void SetScopeList(int count, const int* scopes) { m_scopes.assign(scopes, scopes + (count > 0 ? count : 0)); }
    void SetScope(int scope) { m_scope = scope; }

#ifdef TESSARO_STANDIN
    // Stand-in: the user picks the coordinate system `csys`; the component
    // that holds the block filters it, and the pick is delivered as the
    // block's event. False when the filter refused it.
    bool user_picks(OM::tag_t csys);
    // Stand-in: the user makes the coordinate system `csys` in the block;
    // the holder's filter as for a pick, but no event is delivered.
    bool user_makes(OM::tag_t csys);
#endif

#ifdef TESSARO_STANDIN
    // Stand-in state.
    const char* text() const { return m_text.c_str(); }
    bool option() const { return m_option; }
    int update_option() const { return m_updateOption; }
    const std::vector<int>& scope_list() const { return m_scopes; }
#endif
    int scope() const { return m_scope; }
    const UI_XFORM_options_s& options() const { return m_options; }

private:
    OM::tag_t m_tag = 0;
    std::string m_text;
    std::string m_axisLabels[3] = {"X", "Y", "Z"};
    bool m_option = true;
    int m_updateOption = 0;
    UI_XFORM_options_s m_options{};
    std::vector<int> m_scopes;
    int m_scope = 0;
};

struct UICOMP_coord_systemFactory {
    static UICOMP_coord_system* Create(const char* label, OM::tag_t csys, const UI_XFORM_options_s* options,
                                       int updateOption);
};

} // namespace Velkor
