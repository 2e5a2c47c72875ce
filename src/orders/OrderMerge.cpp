#include "OrderMerge.h"

#include "database/orders/CBestellung.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/CBestellPosition.h"

namespace order_merge {

namespace {

constexpr const char* kLoadCaption = "Erledigte Bestellung laden ...";
constexpr const char* kReplaceQuestion =
    "Soll die aktuelle Bestellung in der Anzeige vollständig ersetzt werden?\n\nWählen Sie \"Ja\" "
    "um die Bestellung in der Anzeige vollständig zu ersetzen.\nWählen Sie \"Nein\" um nur die "
    "Bestellpositionen zur bestehenden Bestellliste hinzuzufügen.\nWählen Sie \"Abbrechen\" um den "
    "Ladevorgang abzubrechen.";

// Asks what a position that AddPosition refused with the code should do and
// does it; false when the user cancelled the load.
bool ResolveRefusal(CBestellung& order, int code, CBestellPosition position,
                    const CBestellung& loaded) {
  const bool full = order.GetCount() >= CBestellung::kMaxPositions;
  const CStr text = Message(code, full, position.GetBestellNr(), loaded.GetOrderNr(),
                            loaded.GetBestellDatum().Format("%d.%m.%Y"));
  if (Platform::GetPrompts().Ask(text, kLoadCaption, PromptIcon::Warning,
                                 PromptButtons::OkCancel) != PromptAnswer::Ok) {
    return false;
  }
  if (code == CBestellung::kTooManyUnits) {
    const auto& positions = order.GetPositions();
    for (int i = 0; i < order.GetCount(); ++i) {
      CBestellPosition existing = positions[static_cast<std::size_t>(i)];
      if (existing.GetBestellNr() != position.GetBestellNr()) continue;
      existing.SetEinheiten(CBestellPosition::kMaxEinheiten);
      order.SetPosition(i, existing);
      break;
    }
  } else if (code == CBestellung::kOtherDetails && !full) {
    // Renamed until it fits; a final refusal of another kind drops it.
    int result = CBestellung::kOtherDetails;
    while (result == CBestellung::kOtherDetails) {
      position.SetBestellNr(position.GetBestellNr() + CStr("!"));
      result = order.AddPosition(position);
    }
  }
  return true;
}

}  // namespace

LoadChoice AskLoadChoice(const CBestellung& order) {
  if (order.GetCount() == 0) return LoadChoice::kReplace;
  switch (Platform::GetPrompts().Ask(kReplaceQuestion, kLoadCaption, PromptIcon::Question,
                                     PromptButtons::YesNoCancel)) {
    case PromptAnswer::Yes: return LoadChoice::kReplace;
    case PromptAnswer::No: return LoadChoice::kAdd;
    default: return LoadChoice::kCancel;
  }
}

CStr Message(int code, bool full, const CStr& n, const CStr& o, const CStr& d) {
  const CStr q("\"");
  const CStr position = CStr("Bestellposition mit der Bestellnummer \"") + n + q;
  const CStr order = CStr(" der Bestellung \"") + o + q + CStr(" vom ") + d;
  const CStr cancel("\nWählen Sie \"Abbrechen\" um den Ladevorgang abzubrechen.");
  const CStr skip("\n\nWählen Sie \"Ok\" um den Ladvorgang ohne dieser Bestellposition fortzusetzen.");
  if (code == CBestellung::kListFull) {
    return CStr("Die ") + position + order +
           CStr("\nkonnte nicht in die aktuelle Bestellung aufgenommen werden, weil die Bestellliste "
                "voll ist!") +
           skip + cancel;
  }
  if (code == CBestellung::kTooManyUnits) {
    return CStr("Durch das Laden der Bestellung \"") + o + q + CStr(" vom ") + d +
           CStr(" wurde die maximal zulässige Anzahl an\nEinheiten für die ") + position +
           CStr(" überschritten!\n\nWählen Sie \"Ok\" um die Einheiten auf den Maximalwert zu setzen "
                "und den Ladevorgang fortzusetzen.") +
           cancel;
  }
  if (!full) {
    return CStr("Für die ") + position + order +
           CStr(" ist in der Bestellliste\nbereits eine Position mit gleichlautender Bestellnummer "
                "aber unterschiedlicher Spezifikation enthalten!\n\nWählen Sie \"Ok\" um die "
                "Bestellnummer der Bestellposition umzubenennen und den Ladevorgang fortzusetzen.") +
           cancel;
  }
  return CStr("Für die ") + position + order +
         CStr(" ist in\nder Bestellliste bereits eine Position mit gleichlautender Bestellnummer aber "
              "unterschiedlicher Spezifikation\nenthalten! Es können auch keine weiteren "
              "Bestellpositionen mehr in die Bestellliste aufgenommen werden,\nweil die Bestellliste "
              "voll ist!") +
         skip + cancel;
}

bool Merge(CBestellung& order, const CBestellung& loaded) {
  for (int i = 0; i < loaded.GetCount(); ++i) {
    const CBestellPosition position = loaded.GetPosition(i);
    const int code = order.AddPosition(position);
    if (code < 0 && !ResolveRefusal(order, code, position, loaded)) return false;
  }
  return true;
}

void LoadFiles(CBestellung& order, const std::vector<std::string>& paths, bool replaceFirst) {
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (i == 0 && replaceFirst) {
      order.Load(paths[i], true);
      continue;
    }
    CBestellung loaded;
    if (loaded.Load(paths[i], true) && !Merge(order, loaded)) break;
  }
}

}  // namespace order_merge
