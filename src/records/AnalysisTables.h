#pragma once

#include <array>

#include "text/CStr.h"
#include "GroupedTextTable.h"

// The fixed texts of the skin and nutrition analyses, shared by their dialogs
// and the customer card printout. Flag (or counter) i of a customer's skin or
// health data means item text i; each caption owns the next run of items.
constexpr int kMakeupAttributeCount = 78;
constexpr int kSkinAttributeCount = 66;
constexpr int kNutritionStatementCount = 100;
constexpr int kFoodItemCount = 79;

// Make-up consultation: 15 captions over 78 findings.
const std::array<CStr, 15>& MakeupAttributes();
const std::array<CStr, kMakeupAttributeCount>& MakeupAttributeValues();
const std::array<int, 15>& MakeupAttributeRuns();

// Skin picture: 15 captions over 66 findings.
const std::array<CStr, 15>& SkinAttributes();
const std::array<CStr, kSkinAttributeCount>& SkinAttributeValues();
const std::array<int, 15>& SkinAttributeRuns();

// Life situation: 11 sections over 100 statements, each text starting with
// its section and position number ("0.3. ...").
const std::array<CStr, 11>& NutritionSections();
const std::array<CStr, kNutritionStatementCount>& NutritionStatements();
const std::array<int, 11>& NutritionStatementRuns();

// Eating habits: 14 food groups over 79 foods. A food's text is a printf-style
// format: its first two characters are the food's number 01..79, one "%s"
// stands for the counter and "%%" for a per cent sign.
const std::array<CStr, 14>& FoodGroups();
const std::array<CStr, kFoodItemCount>& FoodItems();
const std::array<int, 14>& FoodItemRuns();

// The default remark template of the nutrition analysis (LF line breaks).
const CStr& NutritionRemarkTemplate();

// The four tables as captions with their runs.
GroupedTextTable MakeupTable();
GroupedTextTable SkinTable();
GroupedTextTable NutritionTable();
GroupedTextTable FoodTable();

// A food format filled with the counter in decimal, at least two digits with
// a leading zero ("%02d"): "01. |  05  |  Einh. ...". Only "%s" and "%%" are
// interpreted.
CStr FormatFoodItem(const CStr& format, int counter);
// FormatFoodItem of food item 0..78; empty outside.
CStr FoodItemText(int item, int counter);
