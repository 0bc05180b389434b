// The method group dialogs opened by the host on a method builder, or
// without one: the cut method and its title, the display panels with the
// silhouette rule, the "Display Options" sub-dialog, the colours and feeds
// dialogs of each kind, and the turning method's collision display mode.
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "JournalLog.hxx"
#include "Probes.hxx"
#include "artisan/DisplayBuilders.hxx"
#include "artisan/FeedsBuilder.hxx"
#include "artisan/FeedsTurnBuilder.hxx"
#include "artisan/FeedsWedmBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MethodBuilders.hxx"
#include "cutting/CamUI_InOutTolerance.hxx"
#include "framework/CamUI_Inheritable2dLength.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "navis/CutMethodLibrary.hxx"
#include "navis/ParamDialogs.hxx"
#include "operations/CamUI_DisplayPaint.hxx"
#include "operations/CamUI_DisplayPath.hxx"
#include "operations/CamUI_DisplaySilhouette.hxx"
#include "operations/CamUI_DisplayTool.hxx"
#include "operations/CamUI_DrillMethod.hxx"
#include "operations/CamUI_Method.hxx"
#include "operations/CamUI_MillMethod.hxx"
#include "operations/CamUI_TurnMethod.hxx"
#include "operations/CamUI_WedmMethod.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;
using journal_log::tag;

constexpr const char* MillMethodBuilderClass = "Velkor::CamBuilder::MillMethodBuilder";
constexpr const char* TurnMethodBuilderClass = "Velkor::CamBuilder::TurnMethodBuilder";

// Supplies the method builder and opens the dialog kinds on it. Most tests alternate between the
// builder's own value and the widget that shows it, so the order of setting, opening and
// delivering decides which direction is tested.
class MethodTest : public DialogTest {
protected:
    // Later dialogs open on a method object of `paramClass` and its builder of `builderClass`.
    template <class B = CamBuilder::MillMethodBuilder>
    B* useMethod(const char* builderClass = MillMethodBuilderClass, const char* paramClass = "Velkor::MILL_mthd")
    {
        // builderClass decides which object is made, while B is just the static type handed back.
        // B must be that class or a base of it; the tests that loop over several kinds pass
        // MethodBuilder.
        B* builder = useParameterObject<B>(builderClass, "MILL_METHOD", "METHOD", "Method", paramClass);
        builder->HoldOwnCutParameters();
        m_method = builder;
        return builder;
    }

    template <class D = MillMethod>
    D* openMethod(ItemList& items, const char* className = "Velkor::CamUI::MillMethod")
    {
        // The list must outlive the call as a named object, since it is taken by non-const
        // reference. The cast that follows is unchecked, so className has to name D or a class
        // derived from it.
        open(items, className);
        return static_cast<D*>(m_session->dialog());
    }

    // Plays the user's edit in two steps: set_value changes the widget, and deliver hands the
    // event to the dialog, which then reacts. Tests that call set_value alone use the gap to
    // prepare a second widget.
    void choose(UICOMP_enum* choice, int value)
    {
        choice->set_value(value);
        m_session->deliver(choice);
    }

    // Looks the choice up by label in the session's current dialog, so it needs a list with the
    // path display item, 4009.
    UICOMP_enum* pathDisplayChoice() const { return static_cast<UICOMP_enum*>(reachable("Path Display")); }

    CamBuilder::MethodBuilder* m_method = nullptr;
};

// Tool, path, silhouette and paint, in the order in which the display sub-dialog lists them.
ItemList DisplayItems() { return ItemList{{4007, ""}, {4009, ""}, {4011, ""}, {4010, ""}}; }

} // namespace

TEST_F(MethodTest, TheMethodItemsPlaceTheirWidgetsOnTheMethodBuilder)
{
    auto* builder = useMethod();
    ItemList items{{4000, ""}, {4001, ""}, {4022, ""}, {4112, ""}, {4037, ""}, {4006, ""},
                   {4007, ""}, {4009, ""}, {4010, ""}, {4011, ""}};
    MillMethod* dialog = openMethod(items);
    ASSERT_TRUE(dialog->IsInitialized());
    // Each code places exactly one component here, even 4037, which stands for a tolerance panel
    // with several fields.
    for (const CAM_item_id_s& item : items.items())
        EXPECT_EQ(dialog->GetComponentCount(item.code), 1) << item.code;
    EXPECT_STREQ(dialog->GetParamFeed()->ask_label(), "Feeds");
    EXPECT_EQ(dialog->GetParamFeed()->ask_icon(), "feedrates");
    EXPECT_EQ(dialog->GetColorsButton()->ask_icon(), "color");
    EXPECT_STREQ(dialog->GetDisplayOptionsButton()->ask_label(), "Edit Display");
    EXPECT_EQ(dialog->GetDisplayOptionsButton()->ask_icon(), "path_editdisplay");
    EXPECT_EQ(dialog->GetCutMethodButton()->ask_icon(), "edit");
    // The labels are searched with their quotes, so "Feeds" cannot be satisfied by a longer label
    // that merely contains the word.
    for (const char* label : {"\"Feeds\"", "\"Colors\"", "\"Edit Display\"", "\"##01Cut Method: \"", "\"Part Stock\"",
                              "\"Tool Display\"", "\"Path Display\"", "\"Feed Rates\"", "\"% Tool\"", "\"Intol\""})
        EXPECT_TRUE(tree().find(label) != std::string::npos) << label << "\n" << tree();

    // The fields edit what the method's builders hold.
    CamBuilder::CutParameters* cut = builder->GetCutParameters();
    // These compare pointers, not values: a field has to edit the very object the builder holds,
    // or a change would never reach the method.
    EXPECT_EQ(dialog->GetPartStock()->GetCompBuilder(), cut->GetPartStock());
    EXPECT_EQ(dialog->GetInOutTolerance()->GetTolerances()->GetCompBuilder(), cut->GetTolerances());
    EXPECT_STREQ(dialog->GetInOutTolerance()->GetIntolImageName(), "");
    EXPECT_STREQ(dialog->GetInOutTolerance()->GetOuttolImageName(), "");
    EXPECT_EQ(dialog->GetToolDisplay()->GetCompBuilder(), builder->GetDisplayToolBuilder());
    EXPECT_EQ(dialog->GetPathDisplay()->GetCompBuilder(), builder->GetDisplayPathBuilder());
    EXPECT_EQ(dialog->GetPaintDisplay()->GetCompBuilder(), builder->GetDisplayPaintBuilder());
    EXPECT_EQ(dialog->GetSilhouetteDisplay()->GetCompBuilder(), builder->GetDisplaySilhouetteBuilder());
    // The choice reaches the builder as soon as it is delivered, without waiting for OK.
    choose(pathDisplayChoice(), 3);
    EXPECT_EQ(builder->GetDisplayPathBuilder()->GetPathDisplayType(), 3);
}

TEST_F(MethodTest, AListWithoutTheDisplayItemsMakesNoDisplayPanel)
{
    useMethod();
    ItemList items{{4001, ""}, {4112, ""}};
    MillMethod* dialog = openMethod(items);
    // Panels are made on demand by their item codes, so these getters return null for a list that
    // lacks them. Code that uses a display panel has to allow for that.
    EXPECT_EQ(dialog->GetToolDisplay(), nullptr);
    EXPECT_EQ(dialog->GetPathDisplay(), nullptr);
    EXPECT_EQ(dialog->GetPaintDisplay(), nullptr);
    EXPECT_EQ(dialog->GetSilhouetteDisplay(), nullptr);
    for (int code : {4007, 4009, 4010, 4011})
        EXPECT_EQ(dialog->GetComponentCount(code), 0) << code;
    // A code of no layer goes to the base.
    EXPECT_EQ(dialog->GetComponentCount(-4711), 0);
}

// Silhouette, Fill and Silhouette Fill show the silhouette panel; Solid
// and Dashed hide it: on open, and as the user changes the path display.
TEST_F(MethodTest, TheSilhouetteShowsForTheSilhouetteTypesOnly)
{
    auto* builder = useMethod();
    for (int type = 0; type <= 4; ++type) {
        SCOPED_TRACE(type);
        // Set on the builder before opening, so the first check covers the state computed on open
        // rather than a reaction to an event.
        builder->GetDisplayPathBuilder()->SetProperty("path_display_type", type);
        ItemList items = DisplayItems();
        MillMethod* dialog = openMethod(items);
        EXPECT_EQ(dialog->GetSilhouetteDisplay()->is_visible(), type >= 2);
        // Steps 0, 1, 2, 3, 4 to 2, 3, 4, 0, 1. This crosses from hidden to shown twice, from
        // shown to hidden twice, and once stays shown, with every type reached by a user change.
        const int next = (type + 2) % 5;
        choose(pathDisplayChoice(), next);
        EXPECT_EQ(builder->GetDisplayPathBuilder()->GetPathDisplayType(), next);
        EXPECT_EQ(dialog->GetSilhouetteDisplay()->is_visible(), next >= 2);
        m_session.reset();
    }
}

// Its list groups the tool, the path with the silhouette, and the paint
// panel in a collapsed "More"; it is a second dialog of the same class on
// the same builder, so its own panels follow the silhouette rule too.
TEST_F(MethodTest, TheDisplayOptionsSubDialogRunsOnTheSameBuilder)
{
    auto* builder = useMethod();
    builder->GetDisplayPathBuilder()->SetProperty("path_display_type", 1);
    // The calling list has neither the tool nor the paint panel. The sub-dialog shows them all the
    // same, because it uses its own list.
    ItemList items{{4022, ""}, {4009, ""}, {4011, ""}};
    MillMethod* dialog = openMethod(items);
    EXPECT_FALSE(dialog->GetSilhouetteDisplay()->is_visible());
    std::string shown;
    // The three flags start at the opposite of what is expected, so the test fails if the handler
    // below never runs.
    bool silhouetteAtFirst = true;
    bool silhouetteAfterFill = false;
    bool paintInCollapsedMore = false;
    // Runs while the sub-dialog is open, inside the press further down. Results are carried out in
    // the captured variables, since the sub-dialog's widgets belong to its own session.
    frameset::drive_next_dialog([&](frameset::Session& sub) {
        auto* method = static_cast<MillMethod*>(sub.dialog());
        shown = sub.tree().text();
        EXPECT_EQ(method->GetBuilder(), builder);
        silhouetteAtFirst = method->GetSilhouetteDisplay()->is_visible();
        for (const frameset::Node& node : sub.tree().tree()) {
            // Depth-first search with an explicit stack, because "More" sits inside the path group
            // and not at the top level.
            std::vector<const frameset::Node*> open{&node};
            while (!open.empty()) {
                const frameset::Node* at = open.back();
                open.pop_back();
                // Null for a component that is not a group, which keeps the label from being asked
                // of it.
                auto* group = dynamic_cast<UICOMP_group*>(at->component);
                if (group && std::string(group->ask_label()) == "More")
                    for (const frameset::Node& member : at->children)
                        paintInCollapsedMore = paintInCollapsedMore ||
                                               (member.component == method->GetPaintDisplay() && !group->ask_expanded());
                for (const frameset::Node& child : at->children)
                    open.push_back(&child);
            }
        }
        // Found in the sub-dialog's own tree. The choice of the same label in the calling dialog
        // is another widget.
        auto* type = static_cast<UICOMP_enum*>(find_reachable(sub.tree().tree(), "Path Display"));
        type->set_value(3);
        sub.deliver(type);
        silhouetteAfterFill = method->GetSilhouetteDisplay()->is_visible();
    });
    EXPECT_TRUE(press("Edit Display"));
    ASSERT_EQ(navis::component_dialog_items().size(), 1u);
    // 1017 opens a group, 1019 opens the collapsed one and 1018 closes the group opened last.
    // Three openings meet three closings, and the two closings at the end leave "More" and then
    // the path group.
    EXPECT_EQ(navis::component_dialog_items()[0],
              (std::vector<std::string>{"1017 ##06Tool", "4007 ", "1018 ", "1017 ##23Path", "4009 ", "4011 ",
                                        "1019 More", "4010 ", "1018 ", "1018 "}));
    EXPECT_TRUE(paintInCollapsedMore) << shown;
    EXPECT_FALSE(silhouetteAtFirst);
    EXPECT_TRUE(silhouetteAfterFill);
    // The calling dialog shows what the sub-dialog stored.
    EXPECT_EQ(builder->GetDisplayPathBuilder()->GetPathDisplayType(), 3);
    // It was hidden on open with type 1, and no event was delivered to this dialog's own choice.
    // It shows now because the calling dialog applies the rule again once the sub-dialog returns.
    EXPECT_TRUE(dialog->GetSilhouetteDisplay()->is_visible());
}

// Without a builder the silhouette stays as it is; a note only while the host checks.
TEST_F(MethodTest, WithoutABuilderTheSilhouetteRuleOnlyNotes)
{
    auto* builder = useMethod();
    builder->GetDisplayPathBuilder()->SetProperty("path_display_type", 3);
    ItemList items = DisplayItems();
    MillMethod* dialog = openMethod(items);
    // Type 0 would hide the silhouette if the rule were applied. The panel staying visible
    // therefore proves that the rule stopped at the missing builder.
    builder->GetDisplayPathBuilder()->SetProperty("path_display_type", 0);
    dialog->SetBuilder(nullptr);
    // The checking level is global to the process, so it is saved here and put back after the loop
    // for the tests that follow.
    const int saved = MACH__checking_level;
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        standin::reset();
        MACH__checking_level = level;
        dialog->SetItemSensitivity(Method::PathDisplayItem);
        const auto notes = standin::calls("ERROR_note");
        // At level 0 the missing builder passes silently; at level 1 it leaves exactly one note.
        // Neither case raises an error.
        ASSERT_EQ(notes.size(), level > 0 ? 1u : 0u);
        if (level > 0) {
            EXPECT_EQ(notes[0].result, "SetItemSensitivity: method builder does not exist!");
        }
        EXPECT_TRUE(dialog->GetSilhouetteDisplay()->is_visible());
    }
    MACH__checking_level = saved;
    // The dialog gets its builder back before the fixture is torn down.
    dialog->SetBuilder(builder);
}

TEST_F(MethodTest, TheDisplayOptionsAnswerIsTheSubDialogs)
{
    useMethod();
    ItemList items{{4022, ""}};
    MillMethod* dialog = openMethod(items);
    // With nothing scripted the sub-dialog ends with OK, -2. The scripted -3 shows that the answer
    // is handed through unchanged.
    EXPECT_EQ(dialog->DisplayOptionsDialog(), -2);
    standin::script_answer("component dialog", -3);
    EXPECT_EQ(dialog->DisplayOptionsDialog(), -3);
    // A sub-dialog the host cannot open is neither OK nor Cancel.
    frameset::withhold_dialog("Velkor::CamUI::MillMethod");
    EXPECT_NE(dialog->DisplayOptionsDialog(), -2);
}

TEST_F(MethodTest, TheCutMethodTitleNamesTheBuildersCutMethod)
{
    // 120 plain bytes and four two-byte characters make 128 bytes. With the 16 bytes of the prefix
    // that is 144, more than the 132 a title holds.
    const std::string longName = std::string(120, 'L') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
    struct Case {
        const char* name; // null: no cut method
        int state;
        std::string title;
    };
    // The name shows for state 1 and is left out for state 2, even though the builder has a cut
    // method in both. The last case keeps 132 - 16 = 116 bytes of the name, all from its plain
    // run.
    const Case cases[] = {
        {nullptr, 1, "##01Cut Method: "},
        {"FINISH", 1, "##01Cut Method: FINISH"},
        {"FINISH", 2, "##01Cut Method: "},
        // 16 bytes of prefix and 116 of the name: the cut falls inside the first two-byte character.
        {longName.c_str(), 1, "##01Cut Method: " + std::string(116, 'L')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        auto* builder = useMethod();
        // A null name skips this call, so the builder is left without a cut method.
        if (c.name)
            builder->SetCutMethod(OM_ask_object_tag(navis::offer_cut_method(c.name)));
        builder->SetParameterState(Method::CutMethodParameter, c.state);
        ItemList items{{4112, ""}};
        MillMethod* dialog = openMethod(items);
        EXPECT_EQ(dialog->GetCutMethodButton()->ask_label(), c.title);
        m_session.reset();
    }
    auto* builder = useMethod();
    builder->SetCutMethod(OM_ask_object_tag(navis::offer_cut_method(std::string(300, 'X'))));
    ItemList items{{4112, ""}};
    // Room for 132 bytes and the terminating zero. CutMethodLabel receives no size, so a caller
    // has to provide at least this much.
    char label[133];
    openMethod(items)->CutMethodLabel(label);
    EXPECT_EQ(std::string(label), "##01Cut Method: " + std::string(132 - 16, 'X'));
}

TEST_F(MethodTest, ChoosingACutMethodSetsItOnceAndRetitlesTheButton)
{
    auto* builder = useMethod();
    // Offered first, so it takes place 1 in the library and "FINISH" takes place 2, the number
    // used in the cases.
    navis::offer_cut_method("ROUGH");
    const OM::tag_t finish = OM_ask_object_tag(navis::offer_cut_method("FINISH"));
    ItemList items{{4112, ""}};
    MillMethod* dialog = openMethod(items);
    struct Case {
        int place; // in the library, 0: none chosen
        bool set;
        const char* title;
    };
    // The cases build on each other within one open dialog. The first sets the method, the second
    // picks the one already set and writes nothing, and the third chooses none and leaves both
    // method and title as they were.
    const Case cases[] = {{2, true, "##01Cut Method: FINISH"}, {2, false, "##01Cut Method: FINISH"},
                          {0, false, "##01Cut Method: FINISH"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        standin::script_answer("cut method library", c.place);
        // Taken anew for each case, because the log grows over the whole loop.
        const std::size_t sets = standin::count("MethodBuilder::SetCutMethod");
        m_session->deliver(dialog->GetCutMethodButton());
        EXPECT_EQ(standin::count("MethodBuilder::SetCutMethod"), sets + (c.set ? 1 : 0));
        EXPECT_EQ(builder->GetCutMethod(), finish);
        EXPECT_STREQ(dialog->GetCutMethodButton()->ask_label(), c.title);
    }
    // The library runs inside an exception scope, which closes again.
    std::vector<std::string> order;
    for (const auto& entry : standin::log())
        if (entry.call == "vqUIbeginException" || entry.call == "UI_CUTMTHD_lib" || entry.call == "vqUIendException")
            order.push_back(entry.call);
    // Three deliveries with three calls each make 9, so the scope is opened and closed even when
    // nothing is chosen. The assertion also protects the iterator range that follows.
    ASSERT_EQ(order.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 3),
              (std::vector<std::string>{"vqUIbeginException", "UI_CUTMTHD_lib", "vqUIendException"}));
    // A depth of 0 shows that each opened scope was closed again.
    EXPECT_EQ(navis::exception_depth(), 0);
}

TEST_F(MethodTest, ColorsOpenThePathDisplayColorsOfTheMethod)
{
    struct Case {
        const char* dialogClass;
        const char* builderClass;
        const char* paramClass;
        int item;
        const char* command;
    };
    // The same colors dialog is reached by a create command from the milling method and by an edit
    // command from the wire one, whose button has an item code of its own.
    const Case cases[] = {
        {"Velkor::CamUI::MillMethod", MillMethodBuilderClass, "Velkor::MILL_mthd", 4001, "UIFW_create_command"},
        {"Velkor::CamUI::WedmMethod", "Velkor::CamBuilder::WedmMethodBuilder", "Velkor::WEDM_mthd", 4602,
         "UIFW_edit_command"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialogClass);
        standin::reset();
        auto* builder = useMethod<CamBuilder::MethodBuilder>(c.builderClass, c.paramClass);
        ItemList items{{c.item, ""}};
        auto* dialog = openMethod<Method>(items, c.dialogClass);
        // The wire button is declared on WedmMethod, so the cast is made only in the case that
        // opened that class.
        UICOMP_button* colors = c.item == 4001 ? dialog->GetColorsButton()
                                               : static_cast<WedmMethod*>(dialog)->GetWedmColors();
        m_session->deliver(colors);
        ASSERT_EQ(standin::count(c.command), 1u);
        EXPECT_EQ(standin::calls(c.command)[0].args,
                  standin::args("Velkor::CamUI::PathDisplayColors", builder->GetPathDisplayColorsBuilder()));
        // The colors builder works on the same parameter object as the method, so an edit there
        // changes this method and no other.
        EXPECT_EQ(builder->GetPathDisplayColorsBuilder()->GetParamObject(), m_param);
        // The method dialog was opened first, which makes the last recorded opening the one the
        // button caused.
        EXPECT_EQ(standin::calls("UIFW_dialog::Open").back().args,
                  standin::args("Velkor::CamUI::PathDisplayColors", builder->GetPathDisplayColorsBuilder()));
        m_session.reset();
    }
}

// Each kind's feeds button opens its feeds dialog on its method's feeds builder.
TEST_F(MethodTest, FeedsOpenTheFeedsDialogOfTheKind)
{
    struct Case {
        const char* dialogClass;
        const char* builderClass;
        const char* paramClass;
        int item;
        const char* feedsClass;
        // Picks the feeds builder from a method builder. The base class is passed in, and each
        // function casts to its own kind because it needs that kind's GetFeedsBuilder. A plain
        // function pointer is enough, as the lambdas capture nothing.
        CamBuilder::FeedsBaseBuilder* (*feedsOf)(CamBuilder::MethodBuilder*);
    };
    const Case cases[] = {
        {"Velkor::CamUI::MillMethod", MillMethodBuilderClass, "Velkor::MILL_mthd", 4000, "Velkor::CamUI::Feeds",
         [](CamBuilder::MethodBuilder* b) -> CamBuilder::FeedsBaseBuilder* {
             // The cast holds because the builder was made from the builderClass of the same row.
             // The rows below rely on the same pairing.
             return static_cast<CamBuilder::MillMethodBuilder*>(b)->GetFeedsBuilder();
         }},
        {"Velkor::CamUI::DrillMethod", "Velkor::CamBuilder::DrillMethodBuilder", "Velkor::DRILL_mthd", 4000,
         "Velkor::CamUI::Feeds",
         [](CamBuilder::MethodBuilder* b) -> CamBuilder::FeedsBaseBuilder* {
             return static_cast<CamBuilder::DrillMethodBuilder*>(b)->GetFeedsBuilder();
         }},
        {"Velkor::CamUI::TurnMethod", TurnMethodBuilderClass, "Velkor::NCMTHD", 4000, "Velkor::CamUI::FeedsTurn",
         [](CamBuilder::MethodBuilder* b) -> CamBuilder::FeedsBaseBuilder* {
             return static_cast<CamBuilder::TurnMethodBuilder*>(b)->GetFeedsBuilder();
         }},
        {"Velkor::CamUI::WedmMethod", "Velkor::CamBuilder::WedmMethodBuilder", "Velkor::WEDM_mthd", 4601,
         "Velkor::CamUI::FeedsWedm",
         [](CamBuilder::MethodBuilder* b) -> CamBuilder::FeedsBaseBuilder* {
             return static_cast<CamBuilder::WedmMethodBuilder*>(b)->GetFeedsBuilder();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialogClass);
        standin::reset();
        auto* builder = useMethod<CamBuilder::MethodBuilder>(c.builderClass, c.paramClass);
        ItemList items{{c.item, ""}};
        auto* dialog = openMethod<Method>(items, c.dialogClass);
        UICOMP_button* feeds = c.item == 4000 ? dialog->GetParamFeed() : static_cast<WedmMethod*>(dialog)->GetWedmFeeds();
        std::string opened;
        // The class name is taken as a string while the feeds dialog is still running, for the
        // session passed in is its own and not m_session.
        frameset::drive_next_dialog([&](frameset::Session& session) {
            opened = OM_ask_class_name(session.dialog()->GetClassId());
        });
        m_session->deliver(feeds);
        EXPECT_EQ(opened, c.feedsClass);
        CamBuilder::FeedsBaseBuilder* feedsBuilder = c.feedsOf(builder);
        // Compares class and builder together: the right dialog on another method's feeds would
        // fail here.
        EXPECT_EQ(standin::calls("UIFW_dialog::Open").back().args, standin::args(c.feedsClass, feedsBuilder));
        EXPECT_EQ(feedsBuilder->GetParamObject(), m_param);
        m_session.reset();
    }
}

TEST_F(MethodTest, EachKindMakesItsBuilderThroughTheGroupCollection)
{
    struct Case {
        const char* dialogClass;
        // Number of the collection call that makes this kind's builder. It differs for every kind,
        // so a mixed-up pair shows in the journal.
        int operation;
        const char* builderClass;
    };
    const Case cases[] = {
        {"Velkor::CamUI::MillMethod", 9, MillMethodBuilderClass},
        {"Velkor::CamUI::TurnMethod", 10, TurnMethodBuilderClass},
        {"Velkor::CamUI::DrillMethod", 11, "Velkor::CamBuilder::DrillMethodBuilder"},
        {"Velkor::CamUI::WedmMethod", 12, "Velkor::CamBuilder::WedmMethodBuilder"},
    };
    useMethod();
    // Takes the builder away from the dialog data, so each opening has to create one through the
    // collection.
    m_data->SetBuilder(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialogClass);
        standin::reset();
        ItemList items{{4037, ""}, {4112, ""}};
        auto* dialog = openMethod<Method>(items, c.dialogClass);
        // One entry in total, and the next line requires that entry to carry the row's number. A
        // second call for another kind would therefore fail.
        ASSERT_EQ(journal("CAM.NCGroupCollection").size(), 1u);
        EXPECT_EQ(journal("CAM.NCGroupCollection " + std::to_string(c.operation) + " ").size(), 1u);
        // Asserted because the checks below use the builder, and its type, without testing again.
        ASSERT_TRUE(OM::registry::is_a(dialog->GetBuilder(), c.builderClass));
        EXPECT_TRUE(dialog->IsInitialized());
        // A builder made this way must be wired to the fields just like one that was supplied.
        EXPECT_EQ(dialog->GetInOutTolerance()->GetTolerances()->GetCompBuilder(),
                  static_cast<CamBuilder::MethodBuilder*>(dialog->GetBuilder())->GetCutParameters()->GetTolerances());
        m_session.reset();
    }
    // A refusal opens nothing: the dialog raises that it has no builder.
    standin::script_answer("group collection", 7);
    ItemList items{{4112, ""}};
    // The opening has to throw. Coming back normally is recorded as a failure, and an exception of
    // another type is not caught here and fails the test as well.
    try {
        open(items, "Velkor::CamUI::MillMethod");
        ADD_FAILURE() << "opened without a builder";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3775001);
    }
}

TEST_F(MethodTest, TheTurningItemsAreTheCollisionGroupTheDistanceAndTheStocks)
{
    auto* builder = useMethod<CamBuilder::TurnMethodBuilder>(TurnMethodBuilderClass, "Velkor::NCMTHD");
    ItemList items{{0, ""}, {1, ""}, {2, ""}};
    auto* dialog = openMethod<TurnMethod>(items, "Velkor::CamUI::TurnMethod");
    // The collision group counts as one component although it holds two choices, while the stocks
    // count as three because they are separate fields.
    EXPECT_EQ(dialog->GetComponentCount(0), 1);
    EXPECT_EQ(dialog->GetComponentCount(1), 1);
    EXPECT_EQ(dialog->GetComponentCount(2), 3);
    EXPECT_EQ(dialog->GetPartStock()->GetCompBuilder(), builder->GetStockPartBuilder());
    EXPECT_EQ(dialog->GetFaceStock()->GetCompBuilder(), builder->GetFaceStockBuilder());
    EXPECT_EQ(dialog->GetRadialStock()->GetCompBuilder(), builder->GetRadStockBuilder());
    EXPECT_EQ(dialog->GetMinDistance()->GetCompBuilder(), builder->GetTurnEngRetMinDistBuilder());
    const std::string shown = tree();
    // Positions in the printed tree give the order on screen: part, then face, then radial.
    const std::size_t part = shown.find("\"Part\"");
    const std::size_t face = shown.find("\"Face\"");
    const std::size_t radial = shown.find("\"Radial\"");
    EXPECT_TRUE(part < face && face < radial) << shown;
    // Compares the order as well as the members: the display choice comes before the check choice
    // that depends on it.
    EXPECT_EQ(dialog->GetCollisionGroup()->ask_members(),
              (std::vector<UICOMP*>{dialog->GetDisplayCollisions(), dialog->GetCheck()}));
    EXPECT_EQ(dialog->GetDisplayCollisions()->ask_choices(), (std::vector<std::string>{"##242None", "Specify"}));
    EXPECT_EQ(dialog->GetCheck()->ask_choices(), (std::vector<std::string>{"Insert only", "Insert and Holder"}));
}

// The mode shows as the two choices ("Check" only while collisions are
// displayed), and the choices write the mode they make.
TEST_F(MethodTest, TheCollisionModeBothWays)
{
    struct Case {
        int mode;
        int display;
        int check;
    };
    // The mode is display + 2 * check: mode 1 is display 1 with check 0, mode 2 is display 0 with
    // check 1, and mode 3 has both. All four combinations are listed, so the table is complete in
    // both directions.
    const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        auto* builder = useMethod<CamBuilder::TurnMethodBuilder>(TurnMethodBuilderClass, "Velkor::NCMTHD");
        builder->SetCollisionDisplayMode(c.mode);
        ItemList items{{0, ""}};
        auto* dialog = openMethod<TurnMethod>(items, "Velkor::CamUI::TurnMethod");
        EXPECT_EQ(dialog->GetDisplayCollisions()->ask_value(), c.display);
        EXPECT_EQ(dialog->GetCheck()->ask_value(), c.check);
        // Visibility follows the display choice alone. In mode 2 the check value is 1 and the
        // widget is hidden nevertheless.
        EXPECT_EQ(dialog->GetCheck()->is_visible(), c.display == 1);
        m_session.reset();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        auto* builder = useMethod<CamBuilder::TurnMethodBuilder>(TurnMethodBuilderClass, "Velkor::NCMTHD");
        // 3 - mode flips both choices, so neither widget starts at its target. For mode 1 the
        // builder starts at 2, which is display 0 with check 1.
        builder->SetCollisionDisplayMode(3 - c.mode);
        ItemList items{{0, ""}};
        auto* dialog = openMethod<TurnMethod>(items, "Velkor::CamUI::TurnMethod");
        // Clears the journal after the preparing write and the opening, so the one entry expected
        // below comes from the choices.
        standin::reset();
        // Set without being delivered. The event of the display choice then reads both widgets and
        // writes the mode in a single call, for example 1 + 2 * 1 = 3.
        dialog->GetCheck()->set_value(c.check);
        choose(dialog->GetDisplayCollisions(), c.display);
        EXPECT_EQ(builder->GetCollisionDisplayMode(), c.mode);
        EXPECT_EQ(journal("CAM.TurnMethodBuilder 2"),
                  (std::vector<std::string>{"CAM.TurnMethodBuilder 2 (" + tag(builder) + ", " + std::to_string(c.mode) +
                                            ")"}));
        EXPECT_EQ(dialog->GetCheck()->is_visible(), c.display == 1);
        m_session.reset();
    }
}

TEST_F(MethodTest, Mode2ShowsNoneWithCheckHiddenAndSpecifyWrites3)
{
    auto* builder = useMethod<CamBuilder::TurnMethodBuilder>(TurnMethodBuilderClass, "Velkor::NCMTHD");
    builder->SetCollisionDisplayMode(2);
    ItemList items{{0, ""}};
    auto* dialog = openMethod<TurnMethod>(items, "Velkor::CamUI::TurnMethod");
    EXPECT_EQ(dialog->GetDisplayCollisions()->ask_value(), 0);
    EXPECT_FALSE(dialog->GetCheck()->is_visible());
    // The hidden choice keeps its value of 1. Were it cleared when hidden, "Specify" below would
    // write 1 instead of 3 and mode 2 would lose its check setting.
    EXPECT_EQ(dialog->GetCheck()->ask_value(), 1);
    choose(dialog->GetDisplayCollisions(), 1);
    EXPECT_EQ(builder->GetCollisionDisplayMode(), 3);
    EXPECT_TRUE(dialog->GetCheck()->is_visible());
    // Unchanged choices write nothing.
    const std::size_t written = journal("CAM.TurnMethodBuilder 2").size();
    // The widget already holds 1, so the mode made from the choices is still 3 and equals the
    // builder's. The event is delivered, but no write follows.
    choose(dialog->GetCheck(), 1);
    EXPECT_EQ(journal("CAM.TurnMethodBuilder 2").size(), written);
}

// A refused mode is shown once, and the choices go back to the builder's mode.
TEST_F(MethodTest, ARefusedCollisionModeShowsTheBuildersMode)
{
    auto* builder = useMethod<CamBuilder::TurnMethodBuilder>(TurnMethodBuilderClass, "Velkor::NCMTHD");
    builder->SetCollisionDisplayMode(2);
    ItemList items{{0, ""}};
    auto* dialog = openMethod<TurnMethod>(items, "Velkor::CamUI::TurnMethod");
    // Refuses the next write of the mode with this code, once. It is registered after
    // SetCollisionDisplayMode(2), which would otherwise use it up.
    scribe::refuse("CAM.TurnMethodBuilder", 2, 3520017, 1);
    // Asks for 1 + 2 * 1 = 3 and meets the refusal, so the builder stays at 2.
    choose(dialog->GetDisplayCollisions(), 1);
    EXPECT_EQ(builder->GetCollisionDisplayMode(), 2);
    ASSERT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]), "3520017, \"\", 0");
    // The user's choice was 1. Reading 0 shows that the widgets were loaded again from the
    // builder's mode 2, which also hides the check choice and keeps its value at 1.
    EXPECT_EQ(dialog->GetDisplayCollisions()->ask_value(), 0);
    EXPECT_EQ(dialog->GetCheck()->ask_value(), 1);
    EXPECT_FALSE(dialog->GetCheck()->is_visible());
    // Accepted the next time.
    choose(dialog->GetDisplayCollisions(), 1);
    // The refusal was used up and left nothing behind: the same choice now goes through as a
    // change from 2 to 3.
    EXPECT_EQ(builder->GetCollisionDisplayMode(), 3);
    EXPECT_TRUE(dialog->GetCheck()->is_visible());
}

} // namespace Velkor::CamUI
