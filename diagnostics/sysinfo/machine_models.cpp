/*
 * Turns a machine's model, submodel and revision numbers and its BIOS date into a name.
 * MachineName walks the rule table from the top and stops at the first rule that fits in all its
 * fields, so the order of the rows carries meaning: exact rows stand above the wildcard rows of
 * the same model. A machine of the kPs2Model family that fits no rule is looked up by submodel in
 * a second table. The names are string literals, so the returned pointers stay valid for the whole
 * run.
 */
#include "diagnostics/sysinfo/machine_models.h"

#include <array>

#include "diagnostics/sysinfo/info_screen.h"

namespace diagnostics {
namespace {

// Lies outside 0x00 to 0xFF, so that a rule can still ask for submodel or revision 0x00 as a real
// value. A wildcard of zero would make the rows for revision 0x00 fit every revision.
constexpr int16_t kAny = -1;

// A rule fits when its model is equal and each other field is either a wildcard or equal. Fields
// left open make a rule broader, so a broad rule belongs below the narrower ones that it overlaps.
struct ModelRule {
  // Has no wildcard, so a row can speak for one model number at most.
  uint8_t model;
  // Wider than a byte, and signed, to hold kAny beside the byte values.
  int16_t submodel;
  int16_t revision;
  // Compared as whole text, so each character counts, separators included.
  const char* date;  // null for any; some makers put a code in place of the second slash
  const char* name;
};

// The first rule that fits gives the name.
constexpr auto kMachineModelTable = std::to_array<ModelRule>({
    {0xFF, 0x46, kAny, nullptr, "Olivetti M15"},
    {0xFF, kAny, kAny, "04/24/81", "IBM PC"},
    {0xFF, kAny, kAny, "10/19/81", "IBM PC"},
    {0xFF, kAny, kAny, "10/27/82", "IBM PC"},
    {0xFF, kAny, kAny, nullptr, "IBM PC compatible"},

    {0xFE, 0x43, kAny, nullptr, "Olivetti M240"},
    {0xFE, 0xA6, kAny, nullptr, "Quadram Quad386"},
    {0xFE, kAny, kAny, "08/16/82", "IBM PC/XT"},
    {0xFE, kAny, kAny, "11/08/82", "IBM PC/XT"},
    {0xFE, kAny, kAny, nullptr, "IBM PC/XT compatible"},

    {0xFD, kAny, kAny, nullptr, "IBM PCjr"},

    {0xFC, 0x01, 0x20, nullptr, "AST"},
    {0xFC, 0x01, 0x30, nullptr, "Tandy 3000NL"},
    {0xFC, 0x01, kAny, "11/15/85", "IBM AT Model 3x9"},
    {0xFC, 0x01, kAny, "09/17/87", "Tandy 3000"},
    {0xFC, 0x01, kAny, "01/15&88", "Toshiba T5200/100"},
    {0xFC, 0x01, kAny, "12/26*89", "Toshiba T1200/XE"},
    {0xFC, 0x01, kAny, "04/05A92", "Toshiba T4500SX-C"},
    {0xFC, 0x01, kAny, "07/17o92", "Toshiba T1800SX"},
    {0xFC, 0x01, kAny, "12/25n92", "T1850SX"},
    {0xFC, 0x01, kAny, "01/13E93", "Toshiba T4400C"},
    {0xFC, 0x01, kAny, "04/08/93", "Compaq"},
    {0xFC, 0x01, kAny, "04/12/93", "Compaq"},
    {0xFC, 0x01, kAny, nullptr, "IBM AT compatible"},
    {0xFC, 0x02, kAny, "04/21/86", "IBM XT-286"},
    {0xFC, 0x02, kAny, "08/05/93", "Compaq"},
    {0xFC, 0x02, kAny, nullptr, "IBM AT compatible"},
    {0xFC, 0x04, 0x00, nullptr, "PS/2 Model 50"},
    {0xFC, 0x04, 0x02, nullptr, "PS/2 Model 50"},
    {0xFC, 0x04, 0x03, nullptr, "PS/2 Model 50Z"},
    {0xFC, 0x04, 0x04, nullptr, "PS/2 Model 50Z"},
    {0xFC, 0x04, kAny, nullptr, "IBM AT compatible"},
    {0xFC, 0x05, kAny, nullptr, "PS/2 Model 60"},
    {0xFC, 0x06, kAny, nullptr, "IBM 7552"},
    {0xFC, 0x08, kAny, nullptr, "PS/2 Model 25"},
    {0xFC, 0x09, kAny, nullptr, "PS/2 Model 30"},
    {0xFC, 0x0B, kAny, nullptr, "PS/1 Model 2011"},
    {0xFC, 0x20, kAny, nullptr, "Compaq ProLinea"},
    {0xFC, 0x30, kAny, nullptr, "Epson"},
    {0xFC, 0x31, kAny, nullptr, "Epson"},
    {0xFC, 0x33, kAny, nullptr, "Epson"},
    {0xFC, 0x42, kAny, nullptr, "Olivetti M280"},
    {0xFC, 0x45, kAny, nullptr, "Olivetti M380"},
    {0xFC, 0x48, kAny, nullptr, "Olivetti M290"},
    {0xFC, 0x4F, kAny, nullptr, "Olivetti M250"},
    {0xFC, 0x50, kAny, nullptr, "Olivetti M380"},
    {0xFC, 0x51, kAny, nullptr, "Olivetti PCS286"},
    {0xFC, 0x52, kAny, nullptr, "Olivetti M300"},
    {0xFC, 0x94, kAny, nullptr, "Zenith 386"},
    {0xFC, kAny, kAny, "01/10/84", "IBM AT Model 068/099"},
    {0xFC, kAny, kAny, "06/10/85", "IBM AT Model 239"},
    {0xFC, kAny, kAny, nullptr, "IBM AT compatible"},

    {0xFB, 0x4C, kAny, nullptr, "Olivetti M200"},
    {0xFB, kAny, kAny, "01/10/86", "IBM PC/XT"},
    {0xFB, kAny, kAny, "05/09/86", "IBM PC/XT"},
    {0xFB, kAny, kAny, nullptr, "IBM PC/XT compatible"},

    {0xFA, 0x00, kAny, nullptr, "PS/2 Model 30"},
    {0xFA, 0x01, kAny, nullptr, "PS/2 Model 25"},
    {0xFA, 0x4E, kAny, nullptr, "Olivetti M111"},
    {0xFA, kAny, kAny, nullptr, "Unknown Model!"},

    {0xF9, kAny, kAny, nullptr, "PC Convertible"},

    {0xF8, 0x07, 0x00, nullptr, "IBM PC 7561/2"},
    {0xF8, 0x07, 0x01, nullptr, "PS/2 Model 55"},
    {0xF8, 0x07, 0x02, nullptr, "IBM PC 7561/2"},
    {0xF8, 0x07, 0x03, nullptr, "PS/2 Model 55"},
    {0xF8, 0x07, kAny, nullptr, "Unknown Model!"},

    {0xE1, kAny, kAny, nullptr, "PS/2 Model 55"},
    {0x9A, kAny, kAny, nullptr, "Compaq XT/Plus"},
    {0x30, kAny, kAny, nullptr, "Sperry PC"},
    {0x2D, kAny, kAny, nullptr, "Compaq PC/Deskpro"},
});

// The rest of this large family goes by submodel alone.
constexpr uint8_t kPs2Model = 0xF8;
// Searched by NameOf from the front, so each code should stand here once. Submodel 0x07 is absent
// because the rules above settle it for every revision, the last of them with a wildcard. A gap
// such as 0x03 gets the general family name.
constexpr auto kPs2Submodels = std::to_array<CodeName>({
    {0x00, "PS/2 Model 80"},   {0x01, "PS/2 Model 80"},    {0x02, "PS/2 Model 55"},
    {0x04, "PS/2 Model 70"},   {0x05, "IBM PC 7568"},      {0x06, "PS/2 Model 55"},
    {0x09, "PS/2 Model 70"},   {0x0B, "PS/2 Model 70"},    {0x0C, "PS/2 Model 55SX"},
    {0x0D, "PS/2 Model 70"},   {0x0E, "PS/1 486SX"},       {0x0F, "PS/1 486DX"},
    {0x10, "PS/2 Model 55"},   {0x11, "PS/2 Model 90"},    {0x12, "PS/2 Model 95"},
    {0x13, "PS/2 Model 90"},   {0x14, "PS/2 Model 90"},    {0x15, "PS/2 Model 90"},
    {0x16, "PS/2 Model 90"},   {0x17, "PS/2 Model 90"},    {0x19, "PS/2 Model 35/35LS/40"},
    {0x1A, "PS/2 Model 95"},   {0x1B, "PS/2 Model 70"},    {0x1C, "PS/2 Model 65"},
    {0x1E, "PS/2 Model 55LS"}, {0x1F, "PS/ValuePoint"},    {0x23, "PS/2 Model L40"},
    {0x25, "PS/2 Model 57"},   {0x26, "PS/2 Model 57"},    {0x28, "PS/2 Model 95"},
    {0x29, "PS/2 Model 90"},   {0x2A, "PS/2 Model 95"},    {0x2B, "PS/2 Model 90"},
    {0x2C, "PS/2 Model 95"},   {0x2D, "PS/2 Model 90"},    {0x2E, "PS/2 Model 95"},
    {0x2F, "PS/2 Model 90"},   {0x30, "PS/1 Model 2121"},  {0x33, "PS/2 Model 30"},
    {0x34, "PS/2 Model 25"},   {0x36, "PS/2 Model 95"},    {0x37, "PS/2 Model 95"},
    {0x38, "PS/2 Model 57"},   {0x39, "PS/2 Model 95"},    {0x3F, "PS/2 Model 90"},
    {0x40, "PS/2 Model 95"},   {0x41, "PS/2 Model 77"},    {0x45, "PS/2 Model 90"},
    {0x46, "PS/2 Model 95"},   {0x47, "PS/2 Model 90/95"}, {0x48, "PS/2 Model 85"},
    {0x49, "PS/ValuePoint"},   {0x4A, "PS/ValuePoint"},    {0x4B, "PS/ValuePoint"},
    {0x4E, "PS/2 Model 295"},  {0x50, "PS/2 Model P70"},   {0x52, "PS/2 Model P75"},
    {0x56, "PS/2 Model CL57"}, {0x57, "PS/2 Model 90"},    {0x58, "PS/2 Model 95"},
    {0x59, "PS/2 Model 90"},   {0x5A, "PS/2 Model 95"},    {0x5B, "PS/2 Model 90"},
    {0x5C, "PS/2 Model 95"},   {0x5D, "PS/2 Model N51"},   {0x5E, "IBM ThinkPad 700"},
    {0x61, "Olivetti P500"},   {0x62, "Olivetti P800"},    {0x80, "PS/2 Model 80"},
    {0x81, "PS/2 Model 55"},   {0x87, "PS/2 Model N33SX"}, {0x88, "PS/2 Model 55"},
    {0x97, "PS/2 Model 55"},   {0x99, "PS/2 Model N51"},
});

}  // namespace

// Model 0xFC with submodel 0x04 and revision 0x02 passes the row for revision 0x00 and stops at
// the next one. Revision 0x01 fits none of the four exact rows and stops at the wildcard row of
// submodel 0x04. The dated rows near the end of 0xFC, which take any submodel, are thus reached
// just by submodels without a wildcard row of their own; submodel 0x01 does not get that far,
// whatever its date.
const char* MachineName(MachineModel machine, std::string_view bios_date) {
  for (const ModelRule& rule : kMachineModelTable) {
    // A null date must be tested before the comparison, since comparing builds a string view from
    // the pointer and would read through null.
    if (rule.model == machine.model &&
        (rule.submodel == kAny || rule.submodel == machine.submodel) &&
        (rule.revision == kAny || rule.revision == machine.revision) &&
        (rule.date == nullptr || rule.date == bios_date)) {
      // Returning here is what makes the order count: a wildcard row moved above an exact one
      // would hide it.
      return rule.name;
    }
  }
  // Submodel 0x07 has already returned by now. Submodel 0x1C, for one, is found in the second
  // table.
  if (machine.model == kPs2Model) return NameOf(machine.submodel, kPs2Submodels, "PS/2");
  // Reached by model numbers without a row, such as 0x00. The other models in the table, kPs2Model
  // aside, each end in a row that fits anything.
  return "Unknown model!";
}

}  // namespace diagnostics
