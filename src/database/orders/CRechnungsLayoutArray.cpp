#include "database/orders/CRechnungsLayoutArray.h"

#include <cstdint>
#include <new>

#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/CArchive.h"

namespace {

constexpr const char* kLoadCaption = "Rechnungslayout laden ...";
constexpr const char* kSaveCaption = "Rechnungslayout speichern ...";

Prompts& Ask() { return Platform::GetPrompts(); }

void ShowLoadError(const CStr& text) { Ask().ShowError(text, CStr(kLoadCaption)); }

// An older file is saved in the current version when the user agrees.
void OfferUpgrade(const CRechnungsLayoutArray& read) {
  const PromptAnswer answer = Ask().Ask(
      CStr("Das Rechnungslayout hat eine ältere Versionsnummer!\nDas aktualisierte Rechnungslayout "
           "wird jetzt gespeichert!"),
      CStr(kSaveCaption), PromptIcon::Information, PromptButtons::OkCancel);
  if (answer == PromptAnswer::Ok) read.Save();
}

}  // namespace

std::string CRechnungsLayoutArray::GetPath() { return Platform::GetProgramDir() + kFileName; }

CRechnungsLayoutArray::ReadResult CRechnungsLayoutArray::Read(CArchive& ar, int& version) {
  version = static_cast<int>(ar.Read<std::uint32_t>());
  if (ar.ReadString() != CStr(kFileMagic)) return ReadResult::kWrongFile;
  for (CRechnungsLayout& layout : layouts_) {
    if (!layout.Serialize(ar, version)) return ReadResult::kIncompatible;
  }
  return ReadResult::kRead;
}

void CRechnungsLayoutArray::Write(CArchive& ar) const {
  ar.Write<std::uint32_t>(CRechnungsLayout::kVersion);
  ar.WriteString(CStr(kFileMagic));
  CRechnungsLayoutArray copy = *this;  // Serialize also loads, so it works on a copy
  for (CRechnungsLayout& layout : copy.layouts_) layout.Serialize(ar, CRechnungsLayout::kVersion);
}

// Reads into a fresh array; this one changes only when the whole file was read.
bool CRechnungsLayoutArray::Load() {
  const std::string path = GetPath();
  CRechnungsLayoutArray read;
  int version = 0;
  ReadResult result = ReadResult::kDamaged;
  try {
    CArchive ar = CArchive::LoadFromFile(path);
    result = read.Read(ar, version);
    ar.Close();
  } catch (const CArchiveException&) {
    result = ReadResult::kDamaged;
  } catch (const std::bad_alloc&) {
    result = ReadResult::kDamaged;
  }
  switch (result) {
    case ReadResult::kWrongFile:
      ShowLoadError(CStr("Die Datei \"") + CStr(path.c_str()) +
                    CStr("\" ist kein Pelk-Rechnungslayout!"));
      return false;
    case ReadResult::kIncompatible:
      ShowLoadError(
          CStr("Die zu ladenden Daten des Rechnungslayouts haben eine inkompatible Version!"));
      return false;
    case ReadResult::kDamaged:
      ShowLoadError(CStr("Das Rechnungslayout konnte nicht ordnungsgemäß geladen werden!"));
      return false;
    case ReadResult::kRead:
      break;
  }
  if (version != CRechnungsLayout::kVersion) OfferUpgrade(read);
  *this = read;
  return true;
}

bool CRechnungsLayoutArray::Save() const {
  try {
    CArchive ar = CArchive::StoreToFile(GetPath());
    Write(ar);
    ar.Close();
    return true;
  } catch (const CArchiveException&) {
  } catch (const std::bad_alloc&) {
  }
  Ask().ShowError(CStr("Das Rechnungslayout konnte nicht ordnungsgemäß gespeichert werden!"),
                  CStr(kSaveCaption));
  return false;
}
