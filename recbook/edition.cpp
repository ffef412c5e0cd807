/*
 * Gives the two editions as constants, so that screens read their texts, a menu entry and a few
 * switches from an Edition instead of testing which edition runs.
 */
#include "recbook/edition.h"

namespace recbook {

// The view key and the key that the jump legend names must change together. The extern
// declarations in the header give these constants external linkage, which constexpr alone would
// not.
constexpr Edition kCurrentEdition = {
    .version = "Ver. 2.51",
    .last_caption = "Image  :",
    .upgrade_notice = " This option in the new upgrade version . ESC: Main Menu  ",
    .tool_item = {" View Rec Image ", Screen::kViewRecordImage},
    .jumps_after_special_menu = true,
    .jump_legend = "Up/Dw/Lt/Rt keys, F1: View, Enter:Edit, Rec:",
    .view_key = KeyCode::kF1,
    .first_page_notes = R"(
  Image Storing      : Will display one image per record, gif, pcx, tiff, etc
)",
    .second_page_notes = R"(
            (NOTE: The above is still in the developmental stage.)

 IMAGE DISPLAYING, This database allows for one omage to be stored per record
 in the format of your dos viewer, (Usally Gif, Pcx, Tiff, Rel, etc)
 Its very easy to use just enter the image name in the Image Field and name
 your viewer of the needed image <view.exe> (without brackets). this function
 may also be used for any dos command or any other shell function.


          Note: The above functions are in the next upgrade version.
)",
};

// An empty notice makes ShowUpgradeNotice leave the status line as it is, and it still waits for a
// key.
constexpr Edition kEarlierEdition = {
    .version = "Ver. 2.41",
    .last_caption = "Work   :",
    .upgrade_notice = "",
    .tool_item = {" HardDrive Room ", Screen::kHardDriveRoom},
    .jumps_after_special_menu = false,
    .jump_legend = " Up/Down/Left/Right keys, Enter:Edit, Rec #:",
    .view_key = KeyCode::kNone,
    .first_page_notes = "",
    .second_page_notes = "",
};

}  // namespace recbook
