#include "RechnungsLayoutFields.h"

namespace rechnungs_layout_fields {

namespace {

// Adds the slots of the layout's values in layout order.
class SlotBuilder {
 public:
  explicit SlotBuilder(std::vector<Slot>& slots) : slots_(slots) {}

  void Name() { Add(nullptr, nullptr, nullptr); }
  void Number(std::int32_t& value) { Add(&value, nullptr, nullptr); }
  void Point(CRechnungsLayout::Point& p) {
    Add(&p.x, &p.x, &p.y);
    Add(&p.y, &p.x, &p.y);
  }
  void Box(CRechnungsLayout::Box& b) {
    Add(&b.x, &b.x, &b.y);
    Add(&b.y, &b.x, &b.y);
    Add(&b.width, &b.x, &b.y);
  }
  void Text(CRechnungsLayout::Text& t) {
    Add(nullptr, &t.pos.x, &t.pos.y);
    Point(t.pos);
  }

 private:
  void Add(std::int32_t* value, std::int32_t* x, std::int32_t* y) {
    slots_.push_back(Slot{FieldAt(static_cast<int>(slots_.size())), value, x, y});
  }

  std::vector<Slot>& slots_;
};

}  // namespace

std::vector<Slot> Slots(CRechnungsLayout& layout) {
  std::vector<Slot> slots;
  SlotBuilder add(slots);
  add.Name();
  add.Point(layout.Offset);
  for (CRechnungsLayout::Box* box :
       {&layout.KundenName, &layout.Strasse, &layout.Telefon, &layout.Wohnort}) {
    add.Box(*box);
  }
  add.Point(layout.TerminDatum);
  add.Point(layout.KaufDatum);
  add.Number(layout.Zeilen);
  add.Number(layout.ZeilenAbstand);
  add.Point(layout.Einheiten);
  add.Box(layout.Artikel);
  for (CRechnungsLayout::Point* point : {&layout.MwstSatz, &layout.Gesamtbetrag, &layout.MwstBetrag,
                                         &layout.Nettosumme, &layout.Bruttosumme}) {
    add.Point(*point);
  }
  for (CRechnungsLayout::Text& text : layout.Texte) add.Text(text);
  return slots;
}

Slot SlotOf(CRechnungsLayout& layout, LayoutField field) {
  const int index = IndexOf(field);
  if (index < 0 || index >= kFieldCount) return Slot{};
  return Slots(layout)[static_cast<std::size_t>(index)];
}

}  // namespace rechnungs_layout_fields
