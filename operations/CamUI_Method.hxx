// The method group dialog shared by the milling, drilling, turning and
// wire-EDM methods: the cut method from the cut-method library, the in/out
// tolerances, the path display colours, and the tool-path display settings
// either as items of the dialog or in the "Display Options" sub-dialog.
// Each kind adds its items, makes its builder when the host opens it without
// one, and opens the feeds dialog of its kind.
#pragma once

#include "CamUI_Method_SchemaRegistrant.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Param.hxx"

namespace Velkor::CamBuilder {
class MethodBuilder;
}

namespace Velkor::CamUI {

class Method : public Param {
    CAMUI_CLASS(Method)
public:
    static constexpr int ColorsItem = 4001;
    static constexpr int ToolDisplayItem = 4007;
    static constexpr int PathDisplayItem = 4009;
    static constexpr int PaintDisplayItem = 4010;
    static constexpr int SilhouetteItem = 4011;
    static constexpr int DisplayOptionsItem = 4022;
    static constexpr int InOutToleranceItem = 4037;
    static constexpr int CutMethodItem = 4112;
    // The parameter of the cut method, whose state 2 leaves the method without one.
    static constexpr int CutMethodParameter = 4002;

    // Runs the "Display Options" sub-dialog on this dialog's builder: -2 after OK.
    virtual int DisplayOptionsDialog();

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void SetItemSensitivity(int code) override;
    void SetDialogSensitivity() override;
    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

    // "##01Cut Method: " and the name of the builder's cut method, cut to the
    // 132 bytes of a title on a whole character.
    void CutMethodLabel(char (&label)[133]) const;

    Velkor::UICOMP_button* GetColorsButton() const { return m_paramColor; }
    Velkor::UICOMP_button* GetDisplayOptionsButton() const { return m_displayOptions; }
    Velkor::UICOMP_button* GetCutMethodButton() const { return m_cutMethodBtn; }
    InOutTolerance* GetInOutTolerance() const { return m_tolInOut; }
    DisplayTool* GetToolDisplay() const { return m_toolDisplay; }
    DisplayPath* GetPathDisplay() const { return m_pathDisplay; }
    DisplayPaint* GetPaintDisplay() const { return m_paintDisplay; }
    DisplaySilhouette* GetSilhouetteDisplay() const { return m_silhouDisplay; }

protected:
    // The dialog's builder as a method builder; another kind is refused.
    Velkor::CamBuilder::MethodBuilder* GetMethodBuilder() const;
    // Opens "Path Display Colors" on the method builder's colours builder,
    // through the create command or the edit command.
    void OpenPathDisplayColors(bool create);
    // The dialog's builder as the method builder of `classId`, else null.
    template <class T>
    T* KindBuilder(int classId) const
    {
        return ObjectAs<T>(GetBuilder(), classId);
    }
    // Opens the feeds dialog `dialogClass` on the feeds builder of the
    // method builder of `builderClassId` (none: nothing opens).
    template <class T>
    void OpenFeeds(int builderClassId, const char* dialogClass)
    {
        T* builder = KindBuilder<T>(builderClassId);
        OpenFeedsOn(dialogClass, builder ? builder->GetFeedsBuilder() : nullptr);
    }

private:
    void OpenFeedsOn(const char* dialogClass, Velkor::OM::Object* feeds);
    LayerComponents MethodComponents(int code) const;
    void ChooseCutMethod();
};

} // namespace Velkor::CamUI
