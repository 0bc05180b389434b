// The customisation editor of dialogs with a "Sub-Operation Manager" group:
// user-defined move types, their names, their parameter lists and OK.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "Probes.hxx"
#include "artisan/CustomizeSubopsBuilder.hxx"
#include "forma/DialogItemCopies.hxx"
#include "frameset/Session.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor {

using SubopsBuilder = Velkor::CamBuilder::CustomizeSubops;

namespace {

// Looks the member up by its registered attribute name and copies out the pointer stored at that
// offset in the object. Nothing checks T against the member, so the caller must name a type the
// stored pointer can be read as.
template <class T>
T* Widget(OM::Object* object, const char* attribute)
{
    for (const OM::AttributeRecord* record : OM::registry::attributes_of(object->GetClassId()))
        if (std::strcmp(record->entry->attributeName, attribute) == 0) {
            T* value;
            // Copies the bytes of the pointer itself, not the widget it points to.
            std::memcpy(&value, reinterpret_cast<char*>(object) + record->entry->memberOffset, sizeof(T*));
            return value;
        }
    // FAIL would not compile here, because it returns without a value; ADD_FAILURE marks the test
    // failed and lets the function return null.
    ADD_FAILURE() << "no attribute " << attribute;
    return nullptr;
}

// The value m_dialogItemType shows while a move type is selected, and the one AddMoveType sets to
// create one.
constexpr int UserMoveType = 11;
constexpr int Linear = 5001;
constexpr int Circular = 5002;
// Registered as a custom type in SetUp, while Linear and Circular are predefined; renaming depends
// on that difference.
constexpr int Mine = 6500;

// Reports are compared as whole argument strings, so the zeros, the quotes and the final full stop
// all count. InvalidItems has no full stop.
const char* const DuplicateNames = "0, \"The Sub-Operation Manager group contains duplicate move type names.\", 0";
const char* const InvalidItems = "0, \"The Sub-Operation Manager group contains invalid items\", 0";

} // namespace

class CustomizeSubopsEditorTest : public HostTest {
protected:
    // The move type codes are registered before a test calls Open, so the editor starts with a
    // builder that already knows them.
    void SetUp() override
    {
        HostTest::SetUp();
        builder = host_create<SubopsBuilder>("Velkor::CamBuilder::CustomizeSubops");
        builder->AddPredefinedMoveType(Linear);
        builder->AddPredefinedMoveType(Circular);
        builder->AddCustomMoveType(Mine);
    }

    void TearDown() override
    {
        // The session was opened on the builder, so it goes first. The copies are counted after
        // both are gone, so a list still held by either at that point would not be mistaken for a
        // leak.
        session.reset();
        OM_delete_object(builder);
        OM_delete_object(parameters);
        EXPECT_EQ(forma::live_dialog_item_copies(), 0) << "list copies left unfreed";
        HostTest::TearDown();
    }

    // Depth, then the group { Linear, Circular, Mine }.
    void Open(std::vector<CAM_item_id_s> items = {make_item(7, "Depth"), make_item(1017, SubopsBuilder::GroupTitle),
                                                  make_item(Linear, "Linear"), make_item(Circular, "Circular"),
                                                  make_item(Mine, "Mine"), make_item(1018)})
    {
        // The list must be in the builder before the session opens on it. Tree rows count from 1
        // and the list from 0: with the default items, row 3 is Linear at index 2 and row 5 is
        // Mine at index 4.
        builder->SetCustomList(items);
        session = std::make_unique<frameset::Session>("Velkor::CamUI::CustomizeSubops", builder);
    }

    // The default type is enough for visibility, sensitivity and delivery; name the concrete
    // widget type where a value is read or set. It needs an open session.
    template <class T = UICOMP>
    T* W(const char* attribute) const
    {
        return Widget<T>(session->dialog(), attribute);
    }

    EASYTL_app* Used() const { return W<UICOMP_tree_control>("m_treeUsedItems")->ask_app(); }
    UICOMP_string* LabelField() const { return W<UICOMP_string>("m_label"); }

    // Acts as a finished entry in the label field: the text is set first, then the field's event
    // is delivered, which is what may rename the selected row.
    void Enter(const char* text)
    {
        LabelField()->set_value(text);
        session->deliver(LabelField());
    }

    // The type is delivered before the name is set, so the name is in place when the button is
    // handled, whatever the type change does to the field. The label field itself is not
    // delivered, so this is not a rename of the selected row.
    void AddMoveType(const char* name)
    {
        W<UICOMP_enum>("m_dialogItemType")->set_value(UserMoveType);
        session->deliver(W("m_dialogItemType"));
        LabelField()->set_value(name);
        session->deliver(W("m_btnAddToDlg"));
    }

    // Reads the builder's list, not the tree, so the group's title and closing rows are counted
    // too: 6 for the default items.
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const CAM_item_id_s& item : builder->custom_list())
            codes.push_back(item.code);
        return codes;
    }

    SubopsBuilder* builder = nullptr;
    // Stays null except in the sub-dialog test, which leaves its deletion to TearDown.
    JAX_BUILDER* parameters = nullptr;
    std::unique_ptr<frameset::Session> session;
};

TEST_F(CustomizeSubopsEditorTest, SelectingAMoveTypeShowsItsName)
{
    Open();
    Used()->user_click(3);
    EXPECT_EQ(W<UICOMP_enum>("m_dialogItemType")->ask_value(), UserMoveType);
    EXPECT_STREQ(LabelField()->ask_value(), "Linear");
    EXPECT_TRUE(LabelField()->is_visible());
    EXPECT_FALSE(W("m_treeAvailItems")->is_visible());
    EXPECT_FALSE(W("m_grpState")->is_visible());
}

// With Linear selected in row 3, the new type lands in row 4, index 3, and the selection moves to
// it. Row 1 is Depth, outside the group, so the second attempt is reported and the count stays at
// 7.
TEST_F(CustomizeSubopsEditorTest, MoveTypeGoesInsideTheGroupOnly)
{
    Open();
    Used()->user_click(3);
    AddMoveType("Probe");
    ASSERT_EQ(Codes().size(), 7u);
    EXPECT_STREQ(builder->custom_list()[3].title, "Probe");
    EXPECT_EQ(Used()->AskSelectedNodes(), (std::vector<EASYTL_node_t>{4}));

    Used()->user_click(1);
    AddMoveType("Elsewhere");
    EXPECT_EQ(reported_errors(), (std::vector<std::string>{"0, \"The item cannot be added at this position.\", 0"}));
    EXPECT_EQ(Codes().size(), 7u);
}

TEST_F(CustomizeSubopsEditorTest, EmptyMoveTypeNameIsRefusedWithTheOneLineMessage)
{
    Open();
    Used()->user_click(3);
    AddMoveType("");
    EXPECT_EQ(reported_errors(), (std::vector<std::string>{"0, \"The label specified does not contain any characters. "
                                                   "Specify at least one character for the label.\", 0"}));
    EXPECT_EQ(Codes().size(), 6u);
    // The name is checked before the builder is asked to add anything, so a refusal leaves nothing
    // to undo.
    EXPECT_EQ(standin::count("CustomizeSubops::AddSubop"), 0u);
}

// Row 3 is predefined and keeps its name without a report; row 5 is the custom type and takes the
// new one.
TEST_F(CustomizeSubopsEditorTest, OnlyUserDefinedMoveTypesTakeANewLabel)
{
    Open();
    Used()->user_click(3);
    Enter("Fast");
    EXPECT_STREQ(builder->custom_list()[2].title, "Linear");

    Used()->user_click(5);
    Enter("Yours");
    EXPECT_STREQ(builder->custom_list()[4].title, "Yours");
    EXPECT_TRUE(reported_errors().empty());
}

// The host offers Apply only while okay holds, as OK: a refused Apply
// commits nothing and keeps the dialog open.
TEST_F(CustomizeSubopsEditorTest, OkAndApplyNeedValidUniqueMoveTypes)
{
    // The expected reports are in the order they appear, and an empty list means the group is
    // accepted. In the second case Depth is no move type, yet the names are still compared, so
    // both messages come.
    struct Case {
        std::vector<CAM_item_id_s> group;
        std::vector<std::string> reports;
    } cases[] = {
        {{make_item(Linear, "Linear"), make_item(Mine, "Linear")}, {DuplicateNames}},
        {{make_item(Linear, "Linear"), make_item(7, "Depth"), make_item(Mine, "Linear")}, {InvalidItems, DuplicateNames}},
        {{make_item(Linear, "Linear"), make_item(Mine, "Mine")}, {}},
    };
    for (const Case& c : cases) {
        std::vector<CAM_item_id_s> items{make_item(1017, SubopsBuilder::GroupTitle)};
        items.insert(items.end(), c.group.begin(), c.group.end());
        items.push_back(make_item(1018));
        Open(items);
        // Clears what opening the dialog logged, so the checks below see the outcome of OK alone.
        standin::reset();
        const bool closed = session->ok();
        EXPECT_EQ(closed, c.reports.empty());
        EXPECT_EQ(reported_errors(), c.reports);
        // The counts are taken outright here; the one accepted case stands last in the table,
        // after two rounds that commit nothing.
        EXPECT_EQ(builder->commits_of_subop_types(), closed ? 1 : 0);
        EXPECT_EQ(builder->cleanups(), closed ? 1 : 0);
        // A refusal must not drop the offending rows: the three lists keep 4, 5 and 4 items, title
        // and closing row included.
        EXPECT_EQ(Codes().size(), items.size());
        session.reset();

        // A successful OK has closed the dialog, so Apply gets a session of its own on the same
        // items.
        Open(items);
        standin::reset();
        // Apply is measured as a difference, because in the accepted case the OK above has already
        // committed once on this builder.
        const int commits = builder->commits_of_subop_types();
        const bool applied = session->apply() == 0;
        EXPECT_EQ(applied, c.reports.empty());
        EXPECT_EQ(reported_errors(), c.reports);
        EXPECT_EQ(builder->commits_of_subop_types() - commits, applied ? 1 : 0) << "a refused Apply commits nothing";
        EXPECT_EQ(standin::count("UIFW_dialog::Refused"), applied ? 0u : 1u);
        EXPECT_TRUE(session->is_open());
        session.reset();
    }
}

// A move type the validation refused is not in the list the user sees, and
// does not decide OK either: its name clashes with nothing there.
TEST_F(CustomizeSubopsEditorTest, AMoveTypeTheValidationRefusedDoesNotDecideOk)
{
    Open();
    Used()->user_click(3);
    // Status 21 from the nested check refuses the list, so the second "Linear" never stays in it
    // and the count remains 6.
    standin::script_answer("UI_CSTD_check_nested_items", 21);
    AddMoveType("Linear");
    ASSERT_EQ(Codes().size(), 6u) << "the change was refused";
    standin::reset();
    EXPECT_TRUE(session->ok());
    EXPECT_TRUE(reported_errors().empty());
    EXPECT_EQ(builder->commits_of_subop_types(), 1);
}

TEST_F(CustomizeSubopsEditorTest, ApplyCleansUpThenCommitsTheMoveTypes)
{
    Open();
    standin::reset();
    EXPECT_EQ(session->apply(), 0);
    std::vector<std::string> order;
    // Keeps the builder's own calls and the final on_apply, so other logged calls in between do
    // not disturb the comparison. rfind from position 0 is a prefix test.
    for (const auto& entry : standin::log())
        if (entry.call.rfind("CustomizeSubops::", 0) == 0 || entry.call == "UICOMP::on_apply")
            order.push_back(entry.call);
    // The host offers Apply only while okay holds: its checks run first.
    EXPECT_EQ(order, (std::vector<std::string>{"CustomizeSubops::CheckItems", "CustomizeSubops::AreAllNamesUnique",
                                               "CustomizeSubops::CleanupItemList", "CustomizeSubops::CommitSubopTypes",
                                               "UICOMP::on_apply"}));
}

TEST_F(CustomizeSubopsEditorTest, SubDialogOpensOnTheMoveTypesParameterList)
{
    const char* parameterClass = "Velkor::CamBuilder::CustomizeSubopParameter";
    // Falls back to the general builder class where the parameter class is not registered; the
    // test looks at how the dialog is opened, not at the parameters.
    parameters = OM::registry::find(std::string(parameterClass))
                     ? host_create<JAX_BUILDER>(parameterClass)
                     : host_create<JAX_BUILDER>("Velkor::CamBuilder::CamBuilder");
    builder->SetSubopBuilder(Mine, parameters);
    builder->SetSubDialogItem(Mine);
    Open();

    Used()->user_click(3);
    EXPECT_FALSE(W("m_btnEditSubDialog")->is_sensitive());
    // Delivered although the button is insensitive, so the handler itself has to refuse and not
    // rely on the button's state.
    session->deliver(W("m_btnEditSubDialog"));
    EXPECT_EQ(standin::count("UIFW_edit_command"), 0u) << "no parameter list, nothing opened";

    Used()->user_click(5);
    EXPECT_TRUE(W("m_btnEditSubDialog")->is_sensitive());
    standin::reset();
    standin::script_answer("edit command", -3);
    session->deliver(W("m_btnEditSubDialog"));
    std::vector<std::string> calls;
    for (const auto& entry : standin::log())
        if (entry.call == "UIFW::PrepareNestedDialog" || entry.call == "UIFW_edit_command")
            calls.push_back(entry.call + "(" + entry.args + ")");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "UIFW::PrepareNestedDialog(3)");
    // Compares just the start of the logged call, since more arguments follow the dialog class
    // name.
    EXPECT_EQ(calls[1].rfind("UIFW_edit_command(\"Velkor::CamUI::CustomizeSubopParameter\"", 0), 0u) << calls[1];
}

} // namespace Velkor
