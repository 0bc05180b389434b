// A point block that shows the operation's tool at the point while it has the
// focus and moves the tool with the cursor while the user builds the point.
// Positions are in the operation's spindle coordinate system; the lock mask
// (1, 2, 4: first, second, third coordinate) holds coordinates fixed.
#pragma once

struct UI_POINT_options_s;
struct UI_CUTTER_s;
struct UI_CUTTER_display_s;
struct CMEM_pool_s;

#include "CamUI_PointVisual_SchemaRegistrant.hxx"
#include "blocks/Selectors.hxx"

namespace Velkor {
class CUTTER;
class OPR;
class PARAM;
} // namespace Velkor

namespace Velkor::CamUI {

class PointVisual : public Velkor::UICOMP_point {
    CAMUI_CLASS(PointVisual)
public:
    // The cue is cut to what the options record holds.
    void InitCreate(Velkor::PARAM* owner, int lockMask, Velkor::OM::tag_t point, const double* origin,
                    const char* cue, UI_POINT_options_s* options);

    virtual UI_POINT_options_s* GetPointOptions();
    virtual void SetPointOptions(UI_POINT_options_s* options);
    virtual UI_CUTTER_s* GetUiCutter();
    virtual void SetUiCutter(UI_CUTTER_s* cutter);
    virtual double* GetScsMatrix();
    virtual void SetScsMatrix(double* matrix);
    virtual double* GetScsOrigin();
    virtual void SetScsOrigin(double* origin);
    virtual double* GetDisplayMatrix();
    virtual void SetDisplayMatrix(double* matrix);
    virtual UI_CUTTER_display_s* GetDisplayParam();
    virtual void SetDisplayParam(UI_CUTTER_display_s* record);
    virtual void CreateToolDisplay();
    virtual void UpdateDisplay();
    virtual void RebuildToolDisplay();
    virtual Velkor::OM::tag_t ConstructPoint();

    void gesture(int code) override;
    bool filter(Velkor::OM::tag_t candidate) override;
    void on_hijack() override;
    void reactivate() override;
    void deactivate() override;
    void set_point_tag(Velkor::OM::tag_t point) override;
    void point_dialog() override;

    void ShowTool();
    void HideTool();
    // Draws the tool at the point again (shown only while the field has the focus).
    void RefreshToolDisplay() { RebuildToolDisplay(); }
    // The motion callback's work: true when the shown tool was placed.
    bool TrackCursor(const double screen[2]);
    static bool IsToolMounted(Velkor::CUTTER* tool);

    const double* GetOrigin() const { return m_origin; }
    const double* GetInitialPosition() const { return m_initialPosition; }
    int GetLockMask() const { return m_lockMask; }
    bool HasTool() const { return m_hasTool; }
    const char* GetCueLine() const { return m_cueLine ? m_cueLine : ""; }
    bool UndisplaysCutterOnDeactivate() const { return m_undisplayCutterOnDeactivate; }

private:
    Velkor::OPR* Operation() const;
    UI_CUTTER_s* CreateUiCutter(Velkor::OPR* operation, const double* spindle, double* displayMatrix);
    UI_CUTTER_s* MakeUiCutter(CMEM_pool_s* pool, Velkor::OPR* operation, const double* spindle, double* displayMatrix);
    void FillDisplayRecord(UI_CUTTER_display_s* record, const double position[3]);
    void AddToolOffsets(double position[3]);
    void DeleteToolDisplay();
    void FreeToolDisplayMemory();

    // Whether the field has the focus, as the host's focus notifications
    // tell it (kept outside the registered table).
    bool m_hasFocus = false;
};

struct PointVisualFactory {
    static PointVisual* Create(Velkor::PARAM* owner, int lockMask, Velkor::OM::tag_t point, const double* origin,
                               const char* cue, UI_POINT_options_s* options);
};

} // namespace Velkor::CamUI
