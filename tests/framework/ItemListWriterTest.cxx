/*
 * Checks that a list writer keeps its codes in the order added and fits every title into a
 * fixed-size, terminated record without splitting a UTF-8 character.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/CamUI_ItemListWriter.hxx"

namespace Velkor::CamUI {

TEST(ItemListWriterTest, ALongTitleIsCutAtACharacterBoundaryAndTerminated)
{
    ItemListWriter list;
    std::string title(130, 'a');
    // The title is 134 bytes long; the expected 130 show that a character which fits by its first
    // byte alone is dropped whole.
    title += "\xC3\xA9\xC3\xA9"; // two two-byte characters across the end of the record
    list.Add(1017, title.c_str());
    list.Add(1010, std::string(500, 'b').c_str());
    list.Add(3008);
    const CAM_item_id_s& cut = list.Items()[0];
    EXPECT_EQ(std::string(cut.title), std::string(130, 'a')) << "half a character is left out";
    EXPECT_EQ(strnlen(list.Items()[1].title, CAM_ITEM_TITLE_SIZE), static_cast<std::size_t>(CAM_ITEM_TITLE_SIZE - 1));
    EXPECT_EQ(list.Items()[2].title[0], '\0');
    EXPECT_EQ(list.Codes(), (std::vector<int>{1017, 1010, 3008}));
}

} // namespace Velkor::CamUI
