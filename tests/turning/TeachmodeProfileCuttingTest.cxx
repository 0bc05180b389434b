// The cutting parameters of a teach-mode profile move, opened as the profile
// page opens them: on the page's move builder, with the page's list of
// three tab pages, and without a commit of its own on OK.
#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "JournalLog.hxx"
#include "pathedit/MovePageFixture.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/TeachmodeProfileBuilder.hxx"
#include "artisan/TurnCornerCutcomBuilders.hxx"
#include "artisan/TurnRegionBuilders.hxx"
#include "cutting/CamUI_InOutTolerance.hxx"
#include "cutting/CamUI_TurnCornerControl.hxx"
#include "framework/CamUI_Inheritable2dLength.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_PictureCi.hxx"
#include "frameset/Containers.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "turning/CamUI_TeachmodeProfileCutting.hxx"
#include "turning/CamUI_TeachmodeProfileMove.hxx"

namespace Velkor::CamUI {

namespace {

namespace TPB = Velkor::CamBuilder;

// The list the profile page hands its cutting dialog.
std::vector<std::pair<int, const char*>> TeachmodeCuttingPageList()
{
    // The codes 1010, 1020, 1015 and 1011 frame a tab page and 1017 to 1018 frame one group in it,
    // so the three 1010 entries give the three pages. The items under test are 141, 133, 4037, 129
    // and 130. The blank at the end of "Tolerances " belongs to the title, because the lookup
    // below compares whole labels.
    return {{1010, "Strategy"},
            {1020, ""},
            {1017, "Cutter Clearance Angles"},
            {141, ""},
            {1018, ""},
            {1015, ""},
            {1011, ""},
            {1010, "Stock"},
            {1020, ""},
            {1017, "Finish Stock"},
            {133, ""},
            {1018, ""},
            {1017, "Tolerances "},
            {4037, ""},
            {1018, ""},
            {1015, ""},
            {1011, ""},
            {1010, "Corners"},
            {1020, ""},
            {1017, "Path Shape in Corners"},
            {129, ""},
            {130, ""},
            {1018, ""},
            {1015, ""},
            {1011, ""}};
}

// Searches depth first and tests a node before its children, so an outer group wins over a nested
// one with the same title. The result points into the given vector and is good only as long as
// that vector stands.
const frameset::Node* TeachmodeCuttingFind(const std::vector<frameset::Node>& nodes, const std::string& label)
{
    for (const frameset::Node& node : nodes) {
        // The class is checked before the label, so a field or button that happens to carry the
        // same text as a group is passed over.
        if (IsA(node.component, Velkor::UICOMP_groupClassId) && label == node.component->ask_label())
            return &node;
        if (const frameset::Node* found = TeachmodeCuttingFind(node.children, label))
            return found;
    }
    // Null also ends the search of one branch: the caller one level up then goes on with its next
    // sibling.
    return nullptr;
}

// Appends the pictures in the order of the tree, parents before children, without clearing the
// vector first. pictureAfterFocus relies on that order when it uses the page number as an index.
void TeachmodeCuttingPictures(const std::vector<frameset::Node>& nodes, std::vector<PictureCi*>& pictures)
{
    for (const frameset::Node& node : nodes) {
        if (IsA(node.component, Velkor::CamUI::PictureCiClassId))
            pictures.push_back(static_cast<PictureCi*>(node.component));
        TeachmodeCuttingPictures(node.children, pictures);
    }
}

} // namespace

// Replaces the builder and data object of the base fixture by a teach-mode profile move, then lets
// each test open the dialog on an item list of its choice.
class TeachmodeProfileCuttingTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // The base SetUp has filled both pointers by now. They are released here because the lines
        // below overwrite them.
        OM_delete_object(m_data);
        OM_delete_object(m_builder);
        m_profile = host_create<TPB::TeachmodeProfileMove>("Velkor::CamBuilder::TeachmodeProfileMove");
        // Both pointers name one object. m_profile keeps the derived type, which the tests need to
        // reach the finish stock, the tolerances and the corner controls.
        m_builder = m_profile;
        m_data = CstdBuilderDataObjectFactory::Create(m_profile);
        m_data->SetTitle("Cutting Parameters");
        m_data->SetCue("Specify cutting parameters");
        // With this off, OK must leave the builder uncommitted, which the edit test checks by
        // counting the commit calls.
        m_data->SetCommitBuilderOnApply(false);
    }

    // May be called several times in a test. A dialog or widget pointer from an earlier call must
    // not be used afterwards, since its session is closed first.
    TeachmodeProfileCutting* open(const std::vector<std::pair<int, const char*>>& entries)
    {
        // The old session goes before the list is replaced, because its dialog was opened on that
        // list.
        m_session.reset();
        // The list is made empty and then filled entry by entry, because a vector cannot be turned
        // into the initializer list taken here.
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (const auto& [code, title] : entries)
            m_items->add(code, title);
        // The qualified name is needed: the open declared in this class hides the one of the base
        // class.
        DialogTest::open(*m_items, "Velkor::CamUI::TeachmodeProfileCutting");
        return dialog();
    }
    TeachmodeProfileCutting* openPageList() { return open(TeachmodeCuttingPageList()); }

    // The cast is unchecked. It holds because the sessions of this fixture are opened under the
    // class name TeachmodeProfileCutting.
    TeachmodeProfileCutting* dialog() const { return static_cast<TeachmodeProfileCutting*>(m_session->dialog()); }

    // The components the group titled `label` holds, in order.
    std::vector<const Velkor::UICOMP*> members(const std::string& label) const
    {
        // Stays empty when no group has the label, so a comparison with a filled list of widgets
        // fails instead of reading through a null group.
        std::vector<const Velkor::UICOMP*> found;
        if (const frameset::Node* group = TeachmodeCuttingFind(m_session->tree().tree(), label))
            for (const frameset::Node& child : group->children)
                found.push_back(child.component);
        return found;
    }

    // Sets the value as a user would and then delivers the event, which are two separate steps.
    // The refresh test at the end uses set_value alone to leave the event out.
    void userSets(Velkor::UICOMP* widget, const std::string& text)
    {
        std::string problem;
        // A failed assertion returns from this helper before the event is delivered, but the
        // calling test goes on.
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    // The picture the dialog shows on its tab page `page`, made active first.
    std::string pictureAfterFocus(int page, Velkor::UICOMP* widget)
    {
        // Looks for the tab control among the stored components by class. Problems are returned as
        // text, so that the comparison in the test prints what went wrong.
        Velkor::UICOMP_tabs* tabs = nullptr;
        for (int i = 0; i < dialog()->GetStoredComponentCount(); ++i)
            if (IsA(dialog()->GetStoredComponent(i), Velkor::UICOMP_tabsClassId))
                tabs = static_cast<Velkor::UICOMP_tabs*>(dialog()->GetStoredComponent(i));
        if (!tabs)
            return "no tab control";
        // Pages count from 0 in the order of the list: 0 is Strategy, 1 is Stock and 2 is Corners.
        userSets(tabs, std::to_string(page));
        frameset::user_focuses(widget);
        std::vector<PictureCi*> pictures;
        TeachmodeCuttingPictures(m_session->tree().tree(), pictures);
        // One picture is expected for each of the three tab pages. The check also keeps the index
        // below within the vector for pages 0 to 2.
        if (static_cast<int>(pictures.size()) != 3)
            return "pictures: " + std::to_string(pictures.size());
        // A std::string must not be built from a null pointer, so a picture without an image reads
        // as an empty string.
        return pictures[page]->GetImage() ? pictures[page]->GetImage() : "";
    }

    // The same object as m_builder under its own type, not a second one to delete.
    TPB::TeachmodeProfileMove* m_profile = nullptr;
    std::unique_ptr<ItemList> m_items;
};

TEST_F(TeachmodeProfileCuttingTest, ThePageListPlacesEachItemsWidgetsInItsGroupOnTheMoveBuilder)
{
    TeachmodeProfileCutting* d = openPageList();
    ASSERT_TRUE(d->IsInitialized());

    // The widgets stand in the order in which their group must hold them. The two corner items 129
    // and 130 share one group, so their panels follow each other there.
    const struct {
        const char* group;
        std::vector<const Velkor::UICOMP*> widgets;
    } groups[] = {
        {"Cutter Clearance Angles", {d->GetFirstCuttingEdge(), d->GetLastCuttingEdge()}},
        {"Finish Stock", {d->GetConstantStock(), d->GetFaceStock(), d->GetRadialStock()}},
        {"Tolerances ", {d->GetTolInOut()}},
        {"Path Shape in Corners", {d->GetCornerNormal(), d->GetCornerShallow()}},
    };
    for (const auto& group : groups) {
        EXPECT_EQ(members(group.group), group.widgets) << group.group;
        // Equal lists alone would not do: a null getter would also match a node without a
        // component.
        for (const Velkor::UICOMP* widget : group.widgets)
            EXPECT_NE(widget, nullptr) << group.group;
    }
    // The counts add up to 2 + 3 + 1 + 1 + 1 = 8, the total that the test run from the profile
    // page expects.
    const std::pair<int, int> counts[] = {{141, 2}, {133, 3}, {4037, 1}, {129, 1}, {130, 1}};
    for (const auto& [code, count] : counts)
        EXPECT_EQ(d->GetComponentCount(code), count) << code;

    // Each widget stands on its own part of the move builder.
    TPB::TurnStock* stock = m_profile->GetFinishStock();
    // Comparing addresses shows that a field edits the very part the move owns and not a copy. The
    // cast brings both sides to one pointer type.
    EXPECT_EQ(d->GetConstantStock()->GetCompBuilder(), static_cast<Velkor::OM::Object*>(stock->GetConstantStock()));
    EXPECT_EQ(d->GetFaceStock()->GetCompBuilder(), static_cast<Velkor::OM::Object*>(stock->GetFaceStock()));
    EXPECT_EQ(d->GetRadialStock()->GetCompBuilder(), static_cast<Velkor::OM::Object*>(stock->GetRadialStock()));
    EXPECT_EQ(d->GetCornerNormal()->GetCompBuilder(),
              static_cast<Velkor::JAX_BASE_BUILDER*>(m_profile->GetCornerControlNormal()));
    EXPECT_EQ(d->GetCornerShallow()->GetCompBuilder(),
              static_cast<Velkor::JAX_BASE_BUILDER*>(m_profile->GetCornerControlShallow()));
    // Must stop the test on failure, because the next check reads through this pointer.
    ASSERT_NE(d->GetTolInOut()->GetTolerances(), nullptr);
    EXPECT_EQ(d->GetTolInOut()->GetTolerances()->GetCompBuilder(),
              static_cast<Velkor::OM::Object*>(m_profile->GetTolerances()));
    EXPECT_STREQ(d->GetCornerShallow()->GetTypeComp()->ask_label(), "Shallow Corners");

    const struct {
        const InheritableDouble* field;
        const char* label;
    } stocks[] = {{d->GetConstantStock(), "##29Constant"}, {d->GetFaceStock(), "Face"}, {d->GetRadialStock(), "Radial"}};
    // The three fields differ in their label but share one cue.
    for (const auto& s : stocks) {
        EXPECT_STREQ(s.field->GetDoubleValue()->ask_label(), s.label);
        EXPECT_STREQ(s.field->ask_cue(), "Specify Finish Stock parameters") << s.label;
    }
    EXPECT_STREQ(d->GetFirstCuttingEdge()->ask_label(), "First Cutting Edge");
    EXPECT_STREQ(d->GetLastCuttingEdge()->ask_label(), "Last Cutting Edge");
}

TEST_F(TeachmodeProfileCuttingTest, EditsReachTheMoveBuildersPartsAndOkCommitsNothingItself)
{
    TeachmodeProfileCutting* d = openPageList();
    // Drops what opening the dialog recorded, so the journal and the counts below hold the edits
    // and OK alone.
    standin::reset();
    userSets(d->GetFaceStock()->GetDoubleValue(), "0.25");
    // The whole journal is compared, so a second call or one on another stock part would fail as
    // well.
    EXPECT_EQ(journal_log::journal("CAM.InheritableDoubleBuilder 2"),
              std::vector<std::string>{journal_log::call("CAM.InheritableDoubleBuilder", 2,
                                                         m_profile->GetFinishStock()->GetFaceStock(), "0.25")});
    EXPECT_DOUBLE_EQ(m_profile->GetFinishStock()->GetFaceStock()->GetValue(), 0.25);
    // The radial stock stays at zero, which shows that the face field did not write to its
    // neighbour.
    EXPECT_DOUBLE_EQ(m_profile->GetFinishStock()->GetRadialStock()->GetValue(), 0.0);

    userSets(d->GetFirstCuttingEdge(), "6");
    userSets(d->GetLastCuttingEdge(), "4.5");
    EXPECT_DOUBLE_EQ(TPB::DoubleProperty(*m_profile->GetCutterClearance(), "first_cutting_edge", -1.0), 6.0);
    EXPECT_DOUBLE_EQ(TPB::DoubleProperty(*m_profile->GetCutterClearance(), "last_cutting_edge", -1.0), 4.5);

    userSets(d->GetCornerNormal()->GetTypeComp(), "Round");
    // The option is chosen by its text, while the builder stores its number: "Round" arrives as 2.
    EXPECT_EQ(TPB::IntProperty(*m_profile->GetCornerControlNormal(), "type", -1), 2);

    // The page's builder is committed by the page, not by its cutting dialog.
    EXPECT_TRUE(m_session->ok());
    // The count starts at the reset above, so it covers the edits as well as OK.
    EXPECT_EQ(standin::count("JAM:Builder 1"), 0u);
    // The value was written when the edit was delivered, so it is there without a commit.
    EXPECT_DOUBLE_EQ(m_profile->GetFinishStock()->GetFaceStock()->GetValue(), 0.25);
}

TEST_F(TeachmodeProfileCuttingTest, OnlyTheItemsOfTheListGetWidgets)
{
    const struct {
        int code;
        // These are flags for the presence of an item's widgets, not numbers of widgets. The row
        // for 133 holds a single 1, although that item makes three stock fields.
        int first141, stocks, tolerance, normal, shallow;
    } cases[] = {
        {141, 1, 0, 0, 0, 0}, {133, 0, 1, 0, 0, 0}, {4037, 0, 0, 1, 0, 0}, {129, 0, 0, 0, 1, 0}, {130, 0, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        TeachmodeProfileCutting* d = open({{1017, "Only"}, {c.code, ""}, {1018, ""}});
        EXPECT_EQ(d->GetFirstCuttingEdge() != nullptr && d->GetLastCuttingEdge() != nullptr, c.first141 == 1) << c.code;
        EXPECT_EQ(d->GetConstantStock() && d->GetFaceStock() && d->GetRadialStock(), c.stocks == 1) << c.code;
        EXPECT_EQ(d->GetTolInOut() != nullptr, c.tolerance == 1) << c.code;
        EXPECT_EQ(d->GetCornerNormal() != nullptr, c.normal == 1) << c.code;
        EXPECT_EQ(d->GetCornerShallow() != nullptr, c.shallow == 1) << c.code;
        // The group holds this one item, so its children and the item's own count must agree, for
        // example 3 and 3 for code 133.
        EXPECT_EQ(members("Only").size(), static_cast<std::size_t>(d->GetComponentCount(c.code))) << c.code;
        EXPECT_GT(d->GetComponentCount(c.code), 0) << c.code;
        // Asks for a code the list lacks: 133 when the list holds 141, and 141 in the other four
        // cases.
        EXPECT_EQ(d->GetComponentCount(c.code == 141 ? 133 : 141), 0) << c.code << ": an item the list does not hold";
    }
}

TEST_F(TeachmodeProfileCuttingTest, ADialogOnAnotherBuilderMakesNothing)
{
    m_session.reset();
    OM_delete_object(m_data);
    // The cutter clearance is a part of the move and not a move itself, so the dialog is given a
    // builder it cannot use.
    m_data = CstdBuilderDataObjectFactory::Create(m_profile->GetCutterClearance());
    m_data->SetTitle("Cutting Parameters");
    TeachmodeProfileCutting* d = openPageList();
    EXPECT_FALSE(d->IsInitialized());
    for (int code : {141, 133, 4037, 129, 130})
        EXPECT_EQ(d->GetComponentCount(code), 0) << code;
    // The refresh of a corner item must cope with a missing panel and must not make one.
    d->SetItemSensitivity(129);
    EXPECT_EQ(d->GetCornerNormal(), nullptr);
}

TEST_F(TeachmodeProfileCuttingTest, EachWidgetNamesItsPictureAndTheFocusShowsIt)
{
    TeachmodeProfileCutting* d = openPageList();
    const struct {
        Velkor::OM::Object* child;
        const char* image;
    } fixed[] = {
        {d->GetFirstCuttingEdge(), "turn_first_cutting_edge_clearance"},
        {d->GetLastCuttingEdge(), "turn_last_cutting_edge_clearance"},
        {d->GetConstantStock(), "turn_stock_constant"},
        {d->GetFaceStock(), "turn_stock_face"},
        {d->GetRadialStock(), "turn_stock_radial"},
        {d->GetRadialStock()->GetDoubleValue(), "turn_stock_radial"},
        {d->GetTolInOut(), ""},
        {d->GetCornerNormal(), ""},
        {d->GetCornerShallow(), ""},
    };
    // An empty string and null mean different things here. The tolerance and corner panels are
    // known widgets without a picture so far, while null stands for an object the dialog does not
    // hold.
    for (const auto& f : fixed)
        EXPECT_STREQ(d->AskImageForActiveChild(f.child), f.image) << f.image;
    EXPECT_EQ(d->AskImageForActiveChild(nullptr), nullptr);
    EXPECT_EQ(d->AskImageForActiveChild(m_profile), nullptr) << "not one of the dialog's widgets";

    // The focus reaches the dialog through the fields and panels that hold it.
    EXPECT_EQ(pictureAfterFocus(1, d->GetFaceStock()->GetDoubleValue()), "turn_stock_face");
    EXPECT_EQ(pictureAfterFocus(0, d->GetLastCuttingEdge()), "turn_last_cutting_edge_clearance");
    // The picture comes from the inner field that has the focus. The panel around it then reports
    // the same name, where it gave an empty string before.
    EXPECT_EQ(pictureAfterFocus(1, d->GetTolInOut()->GetTolerances()->GetDoubleValue1()), "turn_outol");
    EXPECT_STREQ(d->AskImageForActiveChild(d->GetTolInOut()), "turn_outol");
    // The type is set first because the picture of the value field depends on it: with "Round" the
    // field is a radius.
    userSets(d->GetCornerShallow()->GetTypeComp(), "Round");
    EXPECT_EQ(pictureAfterFocus(2, d->GetCornerShallow()->GetValueComp()), "turn_corner_control_round_radius");
    EXPECT_STREQ(d->AskImageForActiveChild(d->GetCornerShallow()), "turn_corner_control_round_radius");
    EXPECT_STREQ(d->AskImageForActiveChild(d->GetCornerNormal()), "") << "the other corner panel has none yet";
}

TEST_F(TeachmodeProfileCuttingTest, ACornerItemRefreshesItsPanelsFieldsFromTheChosenType)
{
    // Set before the dialog opens, so the normal panel starts on a type without a value field and
    // a later refresh has something to change.
    m_profile->GetCornerControlNormal()->SetProperty("type", 0);
    TeachmodeProfileCutting* d = openPageList();
    TurnCornerControl* normal = d->GetCornerNormal();
    TurnCornerControl* shallow = d->GetCornerShallow();
    EXPECT_FALSE(normal->GetValueComp()->is_visible()) << "Roll Around has no value";
    EXPECT_FALSE(normal->GetShallowAngleComp()->is_visible());
    EXPECT_TRUE(shallow->GetShallowAngleComp()->is_visible());

    // A type shown without its event: only the item's refresh shows its field.
    normal->GetTypeComp()->set_value(3);
    // The two panels get different types, 3 and 2, so the labels "Distance" and "Radius" below
    // tell which panel was refreshed.
    shallow->GetTypeComp()->set_value(2);
    // The items 141 and 133 are refreshed first to show that they leave the corner panels as they
    // were.
    d->SetItemSensitivity(141);
    d->SetItemSensitivity(133);
    EXPECT_FALSE(normal->GetValueComp()->is_visible());
    d->SetItemSensitivity(129);
    EXPECT_TRUE(normal->GetValueComp()->is_visible());
    EXPECT_STREQ(normal->GetValueComp()->ask_label(), "Distance");
    EXPECT_FALSE(shallow->GetValueComp()->is_visible()) << "130 is refreshed by its own item";
    d->SetItemSensitivity(130);
    EXPECT_TRUE(shallow->GetValueComp()->is_visible());
    EXPECT_STREQ(shallow->GetValueComp()->ask_label(), "Radius");
}

// The dialog as the profile page runs it: on the page's own builder and list.
class TeachmodeProfileCuttingFromPageTest : public MovePageTestBase {
protected:
    void SetUp() override
    {
        MovePageTestBase::SetUp();
        m_subop = host_create<Velkor::TTMOPR_profile>("Velkor::TTMOPR_profile");
        m_subop->SetOperation(m_operation);
        // The hook gives the builder its sub-operation as the page obtains it. It captures this
        // fixture, so TearDown has to clear it.
        artisan::prepare_teachmode_profiles(
            [this](Velkor::CamBuilder::TeachmodeProfileMove* builder) { builder->SetProfile(m_subop); });
    }

    void TearDown() override
    {
        // The page goes first, because its builder refers to the sub-operation deleted below.
        m_session.reset();
        artisan::prepare_teachmode_profiles(nullptr);
        OM_delete_object(m_subop);
        MovePageTestBase::TearDown();
    }

    Velkor::TTMOPR_profile* m_subop = nullptr;
};

TEST_F(TeachmodeProfileCuttingFromPageTest, ThePagesListPlacesEveryWidgetAndAStockTypedInStaysOnThePagesBuilder)
{
    auto* page = static_cast<TeachmodeProfileMove*>(open_page("Velkor::CamUI::TeachmodeProfileMove"));
    auto* builder = page_builder<Velkor::CamBuilder::TeachmodeProfileMove>();
    ASSERT_NE(builder, nullptr);
    // Comes after the page is open, so its own calls are not counted with those of the cutting
    // dialog.
    standin::reset();
    // Stays -1 if the dialog never opens. The function below sets it to 0 and adds the counts, so
    // the 8 checked later also proves that the function ran.
    int placed = -1;
    // Has to be set up before RunCuttingDialog, which returns only when the dialog is closed. The
    // function works on the dialog while it is open.
    frameset::drive_next_dialog([&](frameset::Session& session) {
        auto* d = static_cast<TeachmodeProfileCutting*>(session.dialog());
        EXPECT_EQ(d->GetBuilder(), static_cast<Velkor::JAX_BUILDER*>(builder));
        placed = 0;
        for (int code : {141, 133, 4037, 129, 130})
            placed += d->GetComponentCount(code);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(d->GetRadialStock()->GetDoubleValue(), "0.4", problem)) << problem;
        session.deliver(d->GetRadialStock()->GetDoubleValue());
    });
    // The answer -2 is that of an accepted dialog, while -3 is used for one cancelled or not run.
    EXPECT_EQ(page->RunCuttingDialog(), -2);
    EXPECT_EQ(placed, 8);
    EXPECT_DOUBLE_EQ(builder->GetFinishStock()->GetRadialStock()->GetValue(), 0.4);
    EXPECT_EQ(journal_log::journal("CAM.InheritableDoubleBuilder 2"),
              std::vector<std::string>{journal_log::call("CAM.InheritableDoubleBuilder", 2,
                                                         builder->GetFinishStock()->GetRadialStock(), "0.4")});
    EXPECT_EQ(standin::count("JAM:Builder 1"), 0u) << "the page commits its builder, not its cutting dialog";
}

} // namespace Velkor::CamUI
