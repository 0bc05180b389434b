// The list editor of the approach or departure path points of turning
// avoidance: one row a point of the list builder, eight columns. A row is
// applied to the builder as soon as it has a point; until then it is new,
// and Add waits for it. Every refusal of the builder is shown in the status
// line and leaves rows and builder as they were.
#pragma once

#include <string>
#include <vector>

#include "CamUI_TurnAvoidancePathPointsList_SchemaRegistrant.hxx"
#include "framework/CamUI_CamDataList.hxx"

namespace Velkor::CamBuilder {
struct TurnAvoidancePathPoint;
class TurnAvoidancePathPointsBuilder;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class TurnAvoidancePathPoints;

class TurnAvoidancePathPointsList : public CamDataList {
    CAMUI_CLASS(TurnAvoidancePathPointsList)
public:
    static constexpr int Columns = 8;
    // Room for one coordinate or feed rate column; a longer text is cut.
    static constexpr std::size_t ColumnTextSize = 15;
    // The refusal of a move that the rows undo in any case.
    static constexpr int RefusedMoveCode = 3775367;

    void InitCreate(Velkor::CamBuilder::TurnAvoidancePathPointsBuilder* builder);

    // The rows follow the builder's points again, the selected row kept.
    virtual void SyncWithBuilder();
    // The applied rows show the builder's points again, in order.
    virtual void RefreshRows();
    // Labels every point in the graphics window; `combined` adds the
    // departure numbers of approach points used for departure too.
    virtual void DisplayPathPoints(bool combined);
    virtual void UpdateDisplay();
    virtual Velkor::UICOMP* AddNewRow();

    void PopulateList() override;
    void SetSelectedItem(Velkor::UICOMP* row, bool selected) override;
    Velkor::UICOMP* CreateItem() override;
    void OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to) override;

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;

    Velkor::CamBuilder::TurnAvoidancePathPointsBuilder* GetListBuilder() const;
    const char* GetActiveImage() const { return m_activeImage; }
    // The eight column texts of point `index` with `values`.
    std::vector<std::string> FormatPathPointColumns(int index, const Velkor::CamBuilder::TurnAvoidancePathPoint& values);
    // Column 0 of the applied rows numbered from 1.
    void RenumberRows();
    static TurnAvoidancePathPoints* RowOf(Velkor::OM::Object* object);

private:
    // The builder index of an applied row: the applied rows before it.
    int BuilderIndexOf(const Velkor::UICOMP* row);
    void SetRowColumns(Velkor::UICOMP* row, const std::vector<std::string>& texts);
    std::vector<std::string> NewRowColumns(const char* first);
    void AppendRow(Velkor::UICOMP* row, const std::vector<std::string>& texts);
    void AppendAppliedRow(int index, const Velkor::CamBuilder::TurnAvoidancePathPoint& values);
    void MoveRowsQuietly(int from, int to);
    bool ApplyRow(TurnAvoidancePathPoints* row);
    static Velkor::UICOMP* CreatePathPointRow(void* list, std::vector<std::string>* texts);
    static int DeletePathPointRow(void* list, Velkor::UICOMP* row, int place);
};

} // namespace Velkor::CamUI
