// The order file: version, magic, currency label, then the body of
// CBestellung::Serialize. Amounts and totals are not stored; they are
// computed while reading.
#include <algorithm>
#include <cmath>
#include <new>

#include "database/orders/CBestellung.h"
#include "platform/CurrencyQuestion.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/ArchiveFields.h"
#include "records/CArchive.h"
#include "records/GlobalConstants.h"
#include "records/PickedFile.h"

namespace {

constexpr const char* kPendingFileName = "pelkbest.dat";
constexpr const char* kMagic = "pelk-bestellung";
// The shortest position record: four empty strings, the units and three doubles.
constexpr std::size_t kMinPositionBytes = 4 + 4 + 3 * 8;

const CStr kLoadCaption("Bestellung laden ...");
const CStr kSaveCaption("Bestellung speichern ...");

void ShowLoadError(const CStr& text) { Platform::GetPrompts().ShowError(text, kLoadCaption); }
void ShowSaveError(const CStr& text) { Platform::GetPrompts().ShowError(text, kSaveCaption); }

bool AskSaveConverted() {
  return Platform::GetPrompts().Ask(CStr("Die aktualisierte Bestellung wird jetzt gespeichert!"), kSaveCaption,
                                    PromptIcon::Information, PromptButtons::OkCancel) == PromptAnswer::Ok;
}

const CStr& CurrencySuffix() { return GlobalConstants::Get().CurrencySuffix; }

// Whether the position's stored amounts are numbers: NaN and the infinities
// are no price, value or points any order can hold.
bool HasFiniteAmounts(const CBestellPosition& position) {
  return std::isfinite(position.GetVK()) && std::isfinite(position.GetBV()) &&
         std::isfinite(position.GetPunkte());
}

}  // namespace

std::string CBestellung::PendingPath() { return Platform::GetProgramDir() + kPendingFileName; }

std::string CBestellung::CompletedFolder() {
  return Platform::GetProgramDir() + GlobalConstants::Get().DataFolderNames[1].ToUtf8();
}

bool CBestellung::Serialize(CArchive& ar, std::uint32_t version) {
  if (ar.IsLoading() && version != kFileVersion) return false;
  TransferHeader(ar);
  bool accepted = true;
  TransferPositions(ar, version, accepted);
  if (ar.IsLoading()) {
    SortPositions(-1);
    ComputeTotals();
  }
  return accepted;
}

// Supplier, delivery address, date, billing month, orderer, order number,
// signature, delivery and payment codes: the order of the file, not of the
// record.
void CBestellung::TransferHeader(CArchive& ar) {
  for (CStr& line : m_lieferant) ar.Transfer(line);
  ar.Transfer(m_lieferantFax);
  for (CStr& line : m_adresse) ar.Transfer(line);
  SerializeDatum(ar, m_datum);
  ar.Transfer(m_monat);
  ar.Transfer(m_besteller);
  ar.Transfer(m_partnerNr);
  ar.Transfer(m_bestellerFax);
  ar.Transfer(m_orderNr);
  ar.Transfer(m_signatur);
  ar.Transfer(m_lieferart);
  ar.Transfer(m_zahlungsart);
}

// The count, then the positions. A count outside 0..105, or more than the
// bytes that remain can hold, is damage; so is an amount that is no number.
void CBestellung::TransferPositions(CArchive& ar, std::uint32_t version, bool& accepted) {
  if (ar.IsStoring()) {
    ar.Write<std::int32_t>(m_count);
    for (int i = 0; i < m_count; ++i) m_positions[i].Serialize(ar, static_cast<int>(version));
    return;
  }
  const auto count = ar.Read<std::int32_t>();
  if (count < 0 || count > kMaxPositions) throw CArchiveException(CArchiveException::Reason::kDamaged);
  ar.CheckCount(count, kMinPositionBytes);
  std::fill(m_positions.begin(), m_positions.end(), CBestellPosition());
  m_count = 0;
  for (int i = 0; i < count && accepted; ++i) {
    accepted = m_positions[i].Serialize(ar, static_cast<int>(version));
    if (accepted && !HasFiniteAmounts(m_positions[i])) {
      throw CArchiveException(CArchiveException::Reason::kDamaged);
    }
    if (accepted) m_count = i + 1;
  }
}

bool CBestellung::Load(const std::string& path, bool validate) {
  CBestellung loaded;
  CStr currency;
  try {
    if (!loaded.ReadFile(path, currency)) return false;
    if (validate && !loaded.IsValid()) {
      ShowLoadError("Die Daten der gespeicherten Bestellung sind fehlerhaft!");
      return false;
    }
    if (currency != CurrencySuffix()) loaded.TakeOtherCurrency(path, validate, currency);
    *this = std::move(loaded);
    return true;
  } catch (const CArchiveException& e) {
    // A file that is there but cannot be read (a FIFO or a folder the user
    // picked, no permission) says why; a missing one needs no words.
    if (PickedFile::IsUnusable(e)) ShowLoadError(CStr(e.what()));
  } catch (const std::bad_alloc&) {
  }
  ShowLoadError("Die Bestellung konnte nicht ordnungsgemäß geladen werden!"_c);
  return false;
}

// Reads the file into this record, the archive closed again at the end;
// false after a message for another kind of file or another version.
bool CBestellung::ReadFile(const std::string& path, CStr& currency) {
  CArchive ar = CArchive::LoadFromFile(path);
  const auto version = ar.Read<std::uint32_t>();
  const CStr magic = ar.ReadString();
  currency = ar.ReadString();
  if (magic != CStr(kMagic)) {
    ShowLoadError(CStr("Die Datei \"") + CStr(path.c_str()) + CStr("\" ist keine Pelk-Bestellung!"));
    return false;
  }
  if (!Serialize(ar, version)) {
    ShowLoadError("Die zu ladenden Daten der Bestellung haben eine inkompatible Version!");
    return false;
  }
  ar.Close();
  return true;
}

// An order stored in another currency: converted with the factors the user
// gives, then saved again when the user agrees; taken as it is when the user
// declines the conversion.
void CBestellung::TakeOtherCurrency(const std::string& path, bool validate, const CStr& currency) {
  double mul = 1.0;
  double div = 1.0;
  if (!Platform::GetCurrencyQuestion().Ask(currency, "Bestellung", mul, div)) return;
  ConvertCurrency(mul, div);
  if (AskSaveConverted()) Save(path, validate);
}

bool CBestellung::Save(const std::string& path, bool validate) const {
  if (validate && !IsValid()) {
    ShowSaveError(
        "Die aktuelle Bestellung enthält unzulässige Daten und kann deshalb nicht gespeichert werden!\n"
        "Es wird empfohlen, die Anwendung neu zu starten und den Vorgang zu wiederholen!"_c);
    return false;
  }
  try {
    CArchive ar = CArchive::StoreToFile(path);
    ar.Write<std::uint32_t>(kFileVersion);
    ar.WriteString(CStr(kMagic));
    ar.WriteString(CurrencySuffix());
    CBestellung body = *this;  // the archive's transfers take their fields by reference
    body.Serialize(ar, kFileVersion);
    ar.Close();
    return true;
  } catch (const CArchiveException&) {
  } catch (const std::bad_alloc&) {
  }
  ShowSaveError("Die Bestellung konnte nicht ordnungsgemäß gespeichert werden!"_c);
  return false;
}

bool CBestellung::SavePending() const { return Save(PendingPath(), false); }
