// The builder of the operation "Transformations" dialog: the transformation
// chosen in its bound widgets, the operations it works on with the state of
// their tool paths, and what its apply made, with their tool-path displays.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor {
class PARAM;
namespace CamUI {
class OntToolPathDisplay;
}
} // namespace Velkor

namespace Velkor::CamBuilder {

class OperationTransformBuilder : public JAX_BUILDER {
public:
    // The state of a selected operation's tool path.
    enum PathState : int { PathNone = 0, PathGenerated = 1, PathEdited = 2 };
    struct SelectedOperation {
        PARAM* operation = nullptr;
        int pathState = PathNone;
    };

    // The chosen values, as the bound widgets wrote them (0 when none did).
    int GetTransformType() const;
    int GetMotionType() const;
    int GetAngleMethod() const;
    int GetLineMethod() const;
    // 0 Move, 1 Copy, 2 Instance.
    int GetResultType() const;
    // Whether the dialog deletes the builder when it closes.
    bool GetDeleteOnDestroy() const;
    // Whether an apply is to do nothing (the transformation is already made).
    bool GetApplyDoesNothing() const;
    const std::vector<SelectedOperation>& GetSelectedOperations() const;
    // What the last apply made: the moved operations, or the copies and instances.
    int GetResultCount() const;
    PARAM* GetResult(int index) const;
    // The tool-path display of a result (null: none yet); the builder owns it.
    CamUI::OntToolPathDisplay* GetResultDisplay(int index) const;
    void SetResultDisplay(int index, CamUI::OntToolPathDisplay* display);

    // The host's apply of the dialog: transforms the selected operations'
    // tool paths; 0 when done, else the code it failed with (nothing made).
    int Apply();

    const char* WidgetProperty(const char* attributeName) const override;
    void cascade_destroy() override;

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetDeleteOnDestroy(bool remove) { m_deleteOnDestroy = remove; }
    void SetApplyDoesNothing(bool nothing) { m_applyDoesNothing = nothing; }
    void AddSelectedOperation(PARAM* operation, int pathState);
    // The next applies fail with `code` (0: they succeed).
    void ScriptApplyFailure(int code) { m_applyFailure = code; }
    // The next applies raise the error `code` (0: they do not).
    void ScriptApplyError(int code) { m_applyError = code; }
    // Storing a display raises the error `code` (0: it does not).
    void ScriptStoreDisplayError(int code) { m_storeDisplayError = code; }
#endif
    int applies() const { return m_applies; }

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    int ChosenValue(const char* property, const char* call) const;

    bool m_deleteOnDestroy = true;
    bool m_applyDoesNothing = false;
    int m_applyFailure = 0;
    int m_applyError = 0;
    int m_storeDisplayError = 0;
    int m_applies = 0;
    std::vector<SelectedOperation> m_selected;
    std::vector<PARAM*> m_results;
    // The copies and instances made so far, and the displays by object: both the builder's.
    std::vector<PARAM*> m_made;
    std::map<PARAM*, CamUI::OntToolPathDisplay*> m_displays;
};
extern int OperationTransformBuilderClassId;

} // namespace Velkor::CamBuilder
