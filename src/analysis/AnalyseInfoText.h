#pragma once

#include "text/CStr.h"

struct CKundenAnalyseRow;

// The hover text of a sale's bar in the customer analysis: order number,
// article, units and purchase date of that sale, the customer's total units
// of the product, the expected use-up date and the remarks when there are
// any. The row holds every sale of the customer for its product.
CStr SaleInfoText(const CKundenAnalyseRow& row, int sale);
