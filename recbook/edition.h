// Everything in which the earlier edition differs from the current one.
#pragma once

#include <string_view>

#include "common/key_code.h"
#include "recbook/screen.h"

namespace recbook {

struct Edition {
  const char* version;
  const char* last_caption;  // the default one of the last field
  const char* upgrade_notice;
  MenuItem tool_item;  // the sixth of the special menu

  // The main menu goes on into Rapid Record Jump after a visit to the special menu.
  bool jumps_after_special_menu;

  // Of Rapid Record Jump.
  const char* jump_legend;
  KeyCode view_key;

  // Paragraphs that close the two information pages.
  std::string_view first_page_notes;
  std::string_view second_page_notes;
};

extern const Edition kCurrentEdition;
extern const Edition kEarlierEdition;

}  // namespace recbook
