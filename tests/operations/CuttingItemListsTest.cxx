/*
 * Checks the lists of item codes that the planar dialog gives for a cut method, a page and a set
 * of status flags. Most tests ask GetCuttingItemIds through one helper that turns its records into
 * short texts, so expected lists can be written out literally. The last test takes the route of
 * the user: it presses the cutting button and reads the list from the dialog that this opens.
 * Operation settings come before open, while the flags and environment answers that a list depends
 * on may change between two requests on the same dialog.
 */
#include "operations/PlanarFixture.hxx"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "framework/CamUI_ItemListWriter.hxx"

namespace Velkor::CamUI {

// The cut-pattern dependent items of the planar cutting lists.
class CuttingItemListsTest : public PlanarTest {
protected:
    // The records GetCuttingItemIds writes from index 2 of an array, as "code" or "code:title".
    std::vector<std::string> written(int method, int page, Cutting_item_status_s status)
    {
        // Zero-filled, so that a record the call did not touch still has code 0. The list starts
        // at index 2, and with MaxCuttingItemIds records the returned index is 2 +
        // MaxCuttingItemIds, which the two spare records keep inside the array for the check at
        // the end.
        CAM_item_id_s records[2 + PlanarOperation::MaxCuttingItemIds + 2] = {};
        const int end = dialog()->GetCuttingItemIds(static_cast<PMOP*>(m_param), method, page, records, 2, status);
        std::vector<std::string> texts;
        // The returned index is one past the last record. A record with an empty title gives the
        // bare code, such as "3008"; one with a title gives "1017:Cutting".
        for (int i = 2; i < end; ++i)
            texts.push_back(std::to_string(records[i].code) + (records[i].title[0] ? std::string(":") + records[i].title : ""));
        EXPECT_EQ(records[end].code, 0) << "nothing is written after the returned index";
        return texts;
    }

    // The flags are filled by position. In the table below the second alone brings 3012, the
    // fourth alone 32, and the fifth alone 3013 and 4185.
    static constexpr Cutting_item_status_s None{0, 0, 0, 0, 0};
    static constexpr Cutting_item_status_s All{1, 1, 1, 1, 1};
};

TEST_F(CuttingItemListsTest, EachCutMethodAndPageWritesItsItems)
{
    using Items = std::vector<std::string>;
    struct Case {
        int method;
        int page;
        Cutting_item_status_s status;
        bool allowAcrossVoids;
        Items items;
    };
    const Cutting_item_status_s cutWallsOnly{0, 0, 0, 0, 1};
    const Cutting_item_status_s wallsOnly{0, 1, 0, 0, 0};
    const Cutting_item_status_s tolerant{0, 0, 0, 1, 0};
    // In the expected lists 1017 or 1019 opens a titled group and 1018 closes it. Page 0 is the
    // flat form, with the items and no group records. Method 8, page 2 and the method numbers 11
    // and -1 check that a combination without items returns the start index, which reads here as
    // an empty list.
    const Case cases[] = {
        {0, 1, All, false, {"1017:Cutting", "3008", "3009", "1018", "1017:Trochoidal Settings", "4153", "4188", "4187",
                            "4189", "1018", "1019:Walls", "3013", "3012", "4185", "1018"}},
        {0, 1, None, false, {"1017:Cutting", "3008", "3009", "1018", "1017:Trochoidal Settings", "4153", "4188",
                             "4187", "4189", "1018"}},
        {1, 1, wallsOnly, false, {"3008", "1019:Walls", "3012", "1018"}},
        {3, 1, All, false, {"3008"}},
        {4, 1, wallsOnly, false, {"3009", "1019:Walls", "3012", "1018"}},
        {5, 1, cutWallsOnly, false, {"1019:Walls", "3013", "4185", "1018"}},
        {5, 1, None, false, {}},
        {6, 1, None, false, {"1017:Self Intersection", "38", "1018"}},
        {7, 1, All, false, {}},
        {9, 1, None, false, {"3009", "1017:Trochoidal settings", "4153", "4188", "4187", "4189", "1018"}},
        {0, 3, None, false, {"1017:Optimization", "37", "1018", "1017:Across Voids", "50", "51", "4072", "4183", "1018"}},
        {2, 3, None, false, {"1017:Optimization", "4183", "1018", "1017:Across Voids", "50", "1018"}},
        {4, 3, None, false, {"1017:Optimization", "4183", "1018"}},
        {4, 3, None, true, {"1017:Optimization", "4183", "1018", "1017:Across Voids", "50", "1018"}},
        {7, 3, None, false, {"1017:Optimization", "37", "4183", "1018", "1017:Open Passes", "4072", "1018"}},
        {7, 3, None, true, {"1017:Optimization", "37", "4183", "1018", "1017:Open Passes", "4072", "1018",
                            "1017:Across Voids", "50", "1018"}},
        {10, 3, None, false, {"1017:Optimization", "4072", "1018"}},
        {0, 5, All, false, {"1017:##13Clearance", "3030", "1018", "1019:Legacy", "3010", "3011", "32", "1018"}},
        {9, 5, tolerant, false, {"1017:##20Clearance", "3030", "1018", "1019:Legacy", "32", "1018"}},
        {9, 5, None, false, {"1017:##20Clearance", "3030", "1018"}},
        {6, 5, All, false, {}},
        {0, 0, None, false, {"3008", "3009", "4153", "4188", "4187", "4189", "37", "50", "51", "4072", "4183", "3011"}},
        {5, 0, All, false, {"3013", "3010", "4185", "4072", "3011"}},
        {7, 0, None, false, {"37", "4072", "4183", "3011"}},
        {10, 0, wallsOnly, false, {"3012", "4072"}},
        {8, 0, All, false, {}},
        {8, 1, All, false, {}},
        {8, 3, All, false, {}},
        {8, 5, All, false, {}},
        {0, 2, All, false, {}},
        {11, 0, All, false, {}},
        {-1, 0, All, false, {}},
    };
    open({0});
    for (const Case& c : cases) {
        // Set on every round because all rows share one dialog: the row that allows voids for
        // method 4 is followed by one for method 7 that expects no such group.
        dialog()->SetAllowAcrossVoids(c.allowAcrossVoids);
        EXPECT_EQ(written(c.method, c.page, c.status), c.items) << "method " << c.method << ", page " << c.page;
    }
}

TEST_F(CuttingItemListsTest, PlungeMillingKeepsOnlyTheClearanceOnTheMorePage)
{
    // The operation class has to be chosen before the dialog opens on it. The same method, page
    // and flags give a Legacy group as well in the table above.
    usePlanar("Velkor::PMOP_pl");
    open({0});
    EXPECT_EQ(written(0, 5, All), (std::vector<std::string>{"1017:##13Clearance", "3030", "1018"}));
    // The dialog stays open, so the second list shows that the answer is asked for on each request
    // and not kept from the opening.
    machina::set_planar_answer("CAM_env_shank_neck_clearance", true);
    EXPECT_EQ(written(0, 5, All), (std::vector<std::string>{"1017:##13Clearance", "3030", "3032", "3033", "1018"}));
}

TEST_F(CuttingItemListsTest, TheLongestListFitsTheRecordsACallerHolds)
{
    machina::set_planar_answer("CAM_env_shank_neck_clearance", true);
    open({0});
    dialog()->SetAllowAcrossVoids(true);
    std::size_t longest = 0;
    // Everything that can lengthen a list is switched on first, then methods 0 to 10 are tried on
    // the four pages that have items. The comparison is for equality, so the constant must change
    // with the longest list, whether that grows or shrinks.
    for (int method = 0; method <= 10; ++method)
        for (int page : {0, 1, 3, 5})
            longest = std::max(longest, written(method, page, All).size());
    EXPECT_EQ(longest, static_cast<std::size_t>(PlanarOperation::MaxCuttingItemIds));
}

TEST_F(CuttingItemListsTest, TheCuttingButtonRunsTheFlatListOfTheCutMethodSizedFromTheList)
{
    m_planar->GetCutPatternBuilder()->SetCutMethod(7);
    open({16});
    std::vector<int> codes;
    // Registered before the press, because the sub-dialog runs and ends inside it. The codes are
    // read up to the list's own count, so a count that is too large or too small fails the
    // comparison too.
    frameset::drive_next_dialog([&codes](frameset::Session& sub) {
        CAM_items_list_s* list = static_cast<Cstd*>(sub.dialog())->GetItemList();
        for (int i = 0; i < list->count; ++i)
            codes.push_back(list->items[i].code);
    });
    userPresses(dialog()->GetCuttingParamButton());
    // The table's row for method 7, page 0 and no flags has the same codes in the same order, but
    // without the leading 3010.
    EXPECT_EQ(codes, (std::vector<int>{3010, 37, 4072, 4183, 3011}));
    ASSERT_EQ(standin::count("UI_CAM_run_component_dialog"), 1u);
}

} // namespace Velkor::CamUI
