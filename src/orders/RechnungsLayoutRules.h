#pragma once

#include <vector>

#include "database/orders/CRechnungsLayout.h"
#include "database/orders/CRechnungsLayoutArray.h"
#include "RechnungsLayoutFields.h"
#include "platform/Prompts.h"
#include "text/CStr.h"

// What choosing another layout with Ctrl or Shift held offers: copying the
// old layout over the new one, or exchanging the two.
enum class LayoutMove { kCopy, kSwap };

// One offer with the question that asks for it.
struct LayoutOffer {
  LayoutMove move = LayoutMove::kCopy;
  CStr question;
  CStr caption;
};

// What the answer to the save question at OK leads to: the editor stays
// open ("Abbrechen"), the working layouts are written to the layout file
// ("Ja"), or the layouts the editor opened with come back ("Nein").
enum class LayoutSaveAnswer { kStay, kSave, kRestore };

// The invoice layout editor's decisions over its layouts: placing a field by
// a click into the preview, the copy and swap offers with their questions,
// deleting a layout and when it may be deleted, whether closing asks first
// and what the save question's answer does.
namespace rechnungs_layout_rules {

// Sets the position of the field to the point on the sheet (hundredths of a
// millimetre): relative to the layout's offset unless the offset itself is
// placed, and within what the edits can hold. A field without a position
// changes nothing.
void PlaceField(CRechnungsLayout& layout, LayoutField field, int x, int y);

// The offers, in the order they are asked, when layout `to` is chosen after
// `from` with Ctrl (copy) and Shift (swap) held; none when the layout stays.
std::vector<LayoutOffer> Offers(const CRechnungsLayoutArray& layouts, int from, int to, bool ctrl,
                                bool shift);
// Carries out an offer the user accepted.
void Apply(CRechnungsLayoutArray& layouts, LayoutMove move, int from, int to);

// "Delete" wants a layout with something in it.
bool CanDelete(const CRechnungsLayout& layout);

// Whether the working layouts differ from those the editor opened with: OK
// then asks to save them, closing warns that they are lost.
bool HasChanges(const CRechnungsLayoutArray& working, const CRechnungsLayoutArray& initial);

LayoutSaveAnswer AfterSaveQuestion(PromptAnswer answer);
// Carries out the answer on the working layouts and tells whether the editor
// closes: after "Ja" only when the file was written (a failed write has said
// so), so that the document never holds layouts the file does not; after
// "Nein" always, with the layouts it opened with; after "Abbrechen" never.
bool CloseAfter(LayoutSaveAnswer answer, CRechnungsLayoutArray& working,
                const CRechnungsLayoutArray& initial);

}  // namespace rechnungs_layout_rules
