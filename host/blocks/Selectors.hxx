// The host's point and vector blocks: a point or direction the user types or
// picks, kept as a smart object whose tag the block hands out.
#pragma once

#include <string>

#include "frameset/UICOMP.hxx"

namespace Velkor {

class UICOMP_point : public UICOMP {
protected:
    UICOMP_point(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct UICOMP_pointFactory;

public:
    // Which objects the block may pick from.
    void set_scope(int scope);
    void SetAllowApparentIntersection(bool allow);
    // Whether the block may pick points on facets.
    void SetEnableFacetSelection(bool enable);
    // The block's place in the selection steps of its dialog.
    void SetStepStatus(int status);
    // Whether the block offers its coordinate option (0: it does not).
    void SetCoordOption(int option);
#ifdef TESSARO_STANDIN
    int coord_option() const { return m_coordOption; }
#endif
    // Bound to a builder, the block makes a new smart point there, whose tag the builder takes.
    void set_point(const double point[3]);
    void ask_point(double point[3]) const;
    OM::tag_t ask_point_tag() const { return m_tag; }

#ifdef TESSARO_STANDIN
    // Stand-in: the user picks or types a point; the block makes a new smart point.
    void user_set_point(const double point[3], OM::tag_t tag);
#endif
    // The block's own handle in the graphics window stays hidden.
    void hide_handle(bool hide);
    // Which of the block's toggles it shows (bits of the host's).
    void set_toggle_mask(int mask);
    // How the block's floating input box in the graphics window looks.
    void set_gwif_type(int type);
    // The view the block maps picked points in.
    OM::tag_t GetMapView() const;
#ifdef TESSARO_STANDIN
    bool handle_hidden() const { return m_handleHidden; }
    int toggle_mask() const { return m_toggleMask; }
    int gwif_type() const { return m_gwifType; }
#endif

#ifdef TESSARO_STANDIN
    // Stand-in state, read by tests.
    int scope() const { return m_scope; }
    bool allows_apparent_intersection() const { return m_apparentIntersection; }
    bool allows_facet_selection() const { return m_facetSelection; }
#endif
    int step_status() override { return m_stepStatus; }
#ifdef TESSARO_STANDIN
    int update_option() const { return m_updateOption; }
#endif

    // The host's own set-up of a block of a derived class.
    static void InitCreate(UICOMP_point* block, const char* label, OM::tag_t tag, int updateOption, bool flag);
    // A gesture over the graphics window (12: the cursor moved).
    virtual void gesture(int code);
    // Whether the block may pick a candidate entity.
    virtual bool filter(OM::tag_t candidate);
    using UICOMP::filter;
    virtual void set_point_tag(OM::tag_t point);
    // The user asks for the point constructor.
    virtual void point_dialog();
    void focus_notify(OM::Object* child, bool gained) override;
    // The block's handle object: whether the block has one, whether the host
    // suppressed it, and the host's call to it (with true when the block
    // gets its first point).
    bool has_handle() const { return m_hasHandle; }
    bool handle_suppressed() const { return m_handleSuppressed; }
    void notify_handle(bool on);
    // The point options object, which takes the block that keeps the focus.
    struct Options {
        UICOMP* focusBlock = nullptr;
        void SetFocusBlock(UICOMP* block);
    };
    Options* GetOptions() { return &m_options; }
    bool ask_interpart_selection() const { return m_interpart; }
    void set_interpart_selection(bool on);
    // The label the block was created with.
    const char* ask_default_label() const { return m_defaultLabel.c_str(); }

#ifdef TESSARO_STANDIN
    // Stand-in controls and state.
    bool has_focus() const { return m_hasFocus; }
    void stand_in_handle(bool hasHandle, bool suppressed);
    int handle_notices() const { return m_handleNotices; }
#endif

private:
    double m_point[3] = {0.0, 0.0, 0.0};
    OM::tag_t m_tag = 0;
    int m_updateOption = 0;
    int m_scope = 0;
    int m_stepStatus = 0;
    int m_coordOption = 1;
    bool m_apparentIntersection = false;
    bool m_facetSelection = false;
    bool m_hasFocus = false;
    bool m_hasHandle = false;
    bool m_handleSuppressed = false;
    bool m_interpart = false;
    bool m_handleHidden = false;
    int m_toggleMask = 0;
    int m_gwifType = 0;
    int m_handleNotices = 0;
    std::string m_defaultLabel;
    Options m_options;
};
extern int UICOMP_pointClassId;

class UICOMP_vector : public UICOMP {
protected:
    UICOMP_vector(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct UICOMP_vectorFactory;

public:
    // The block's own presentation option.
    void set_option(int option);
    void SetStepStatus(int status);
    void set_origin(const double origin[3]);
    void set_direction(const double direction[3]);
    void ask_origin(double origin[3]) const;
    void ask_direction(double direction[3]) const;
    OM::tag_t ask_direction_tag() const { return m_tag; }

#ifdef TESSARO_STANDIN
    // Stand-in: the user specifies a direction; the block makes a new smart direction.
    void user_set_direction(const double direction[3], OM::tag_t tag);
#endif
    // Shows the smart direction of `tag` (blocks/Directions.hxx): its
    // origin, its vector and the tag; 0 clears the direction.
    void set_direction_tag(OM::tag_t tag);
    // A direction in the plane of the work coordinate system only.
    void Set2DMode(bool planar);
#ifdef TESSARO_STANDIN
    bool ask_2d_mode() const { return m_2dMode; }
#endif
    // Whether the block shows its handle in the graphics window; off hides it.
    void SetShowHandle(bool show);
#ifdef TESSARO_STANDIN
    bool ask_show_handle() const { return m_showHandle; }
#endif

    int option() const { return m_option; }
    int step_status() override { return m_stepStatus; }
#ifdef TESSARO_STANDIN
    int update_option() const { return m_updateOption; }
#endif

private:
    double m_origin[3] = {0.0, 0.0, 0.0};
    double m_direction[3] = {0.0, 0.0, 0.0};
    OM::tag_t m_tag = 0;
    int m_updateOption = 0;
    int m_option = 0;
    int m_stepStatus = 0;
    bool m_2dMode = false;
    bool m_showHandle = true;
};

struct UICOMP_pointFactory {
    // `tag`: the initial smart point (0: none); `updateOption`: how the block
    // follows the geometry the point depends on.
    static UICOMP_point* Create(const char* label, OM::tag_t tag, int updateOption, bool flag);
};
struct UICOMP_vectorFactory {
    static UICOMP_vector* Create(const char* label, OM::tag_t tag, int updateOption);
};

} // namespace Velkor

namespace blocks {
#ifdef TESSARO_STANDIN
// Stand-in: the user types "X Y Z" into a point block, which makes a new
// smart point there; false, with why, for text that is not three finite
// numbers. No event is delivered.
bool user_sets_point(Velkor::UICOMP* block, const std::string& text, std::string& problem);
// Stand-in: the user types "X Y Z" into a vector block, which makes a new
// smart direction at its origin; false, with why, for text that is not three
// finite numbers or a zero vector. No event is delivered.
bool user_sets_vector(Velkor::UICOMP* block, const std::string& text, std::string& problem);
// Stand-in: the user types "X Y Z" into a coordinate-system block, which
// makes a coordinate system there with the absolute axes; false, with why,
// for text that is not three finite numbers or a system the holder's filter
// refuses. No event is delivered.
bool user_sets_csys(Velkor::UICOMP* block, const std::string& text, std::string& problem);
#endif
} // namespace blocks
