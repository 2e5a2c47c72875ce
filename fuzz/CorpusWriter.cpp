// Writes the seed files of the fuzz targets into <folder>/<target>/: files of
// every database written by the program's own writer, and a few written by
// hand (older versions, other currency labels, the UTF-16 string form,
// counts beyond the capacity), plus sequences for the archive target.
//
//   pelk_fuzz_corpus <folder>
#include <cstdio>
#include <filesystem>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "ByteWriter.h"
#include "FuzzTargets.h"
#include "database/files/CommitRecord.h"
#include "database/files/DatabaseFile.h"
#include "database/orders/CBestellung.h"
#include "database/orders/CRechnungsLayoutArray.h"
#include "platform/TestPlatform.h"
#include "records/CGruppe.h"
#include "records/CKinder.h"
#include "records/CKunde.h"
#include "records/CProdukt.h"
#include "records/CTermin.h"
#include "records/CUmsatz.h"
#include "records/CUrlaub.h"
#include "records/CZielPlan.h"
#include "records/SafeFileWriter.h"

namespace {

namespace fs = std::filesystem;

// ---- sample records: every listed field set from a seed

// Field 1 is the key and field 2 the status flag; the first sample leaves the
// other numbers 0, so that the texts held in place of a link are stored too.
void Fill(std::int32_t& v, int seed, int field) {
  if (field == 1) {
    v = 10000 + seed;
  } else if (field == 2) {
    v = 1 << (seed % 4);
  } else {
    v = seed == 1 ? 0 : 10000 + seed * 31 + field;
  }
}
void Fill(std::int16_t& v, int seed, int field) { v = static_cast<std::int16_t>(seed * 7 + field); }
void Fill(std::int8_t& v, int seed, int field) { v = static_cast<std::int8_t>((seed + field) % 3); }
void Fill(double& v, int seed, int field) { v = seed * 12.5 + field / 4.0; }
void Fill(float& v, int seed, int field) { v = static_cast<float>(seed) * 0.5f + static_cast<float>(field); }
void Fill(CStr& v, int seed, int field) {
  // One long text per record, to have the 0xFF length form in the seeds.
  v = field == 5 && seed == 2 ? CStr(std::string(300, 'x').c_str())
                              : CStr::Format("Feld %d-%d ", field, seed) + CStr("äöüß€");
}
void Fill(CDatum& v, int seed, int field) { v = CDatum(2000 + seed, 1 + field % 12, 1 + field % 28, 9, 30, 0); }
void Fill(CDateWindow& v, int seed, int field) {
  Fill(v.From, seed, field);
  Fill(v.To, seed + 1, field);
}
void Fill(CShortArray& v, int seed, int field) {
  v.Add(static_cast<short>(seed));
  v.Add(static_cast<short>(field));
}
void Fill(CStringArrayEx& v, int seed, int field) {
  v.Add(CStr::Format("A%d", seed));
  v.Add(CStr::Format("B%d", field));
}

template <typename T>
T SampleRecord(int seed) {
  T record;
  int field = 0;
  for (const FieldDef<T>& def : T::FieldDefs()) {
    std::visit(
        [&](auto member) {
          if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
            Fill(record.*member, seed, field);
          }
        },
        def.member);
    ++field;
  }
  return record;
}

// The record a new one starts as; a new plan starts in the month of today.
template <typename T>
T NewRecord() {
  if constexpr (std::is_same_v<T, CZielPlan>) {
    return CZielPlan(CDatum::GetToday(true));
  } else {
    return T();
  }
}

// ---- files

void WriteSeed(const fs::path& folder, const char* name, const std::string& bytes) {
  fs::create_directories(folder);
  SafeFileWriter::WriteFile((folder / name).string(), bytes);
}

template <typename T>
void WriteByWriter(const fs::path& folder, const char* name, std::vector<T> records, const CStr& label) {
  fs::create_directories(folder);
  const int count = static_cast<int>(records.size());
  if (!WriteDatabase(records, count, (folder / name).string(), label)) {
    std::fprintf(stderr, "cannot write %s\n", (folder / name).c_str());
    std::exit(1);
  }
}

std::string Header(int type, std::uint32_t version, std::string_view label, std::int32_t count) {
  return ByteWriter()
      .U32(version)
      .Str(GlobalConstants::Get().DatabaseMagics[type].Bytes())
      .Str(label)
      .I32(count)
      .Bytes();
}

// The label "[€]" in the UTF-16 string form.
std::string WideSuffixHeader(int type, std::uint32_t version) {
  return ByteWriter()
      .U32(version)
      .Str(GlobalConstants::Get().DatabaseMagics[type].Bytes())
      .U8(0xFF).I16(static_cast<std::int16_t>(0xFFFE)).U8(3)
      .I16('[').I16(0x20AC).I16(']')
      .I32(0)
      .Bytes();
}

// A customer in the oldest layout: no salutation, secret numbers as 32 bits,
// no mail address, the partner inline, no wedding date, no health data.
std::string Customer257() {
  ByteWriter w;
  w.I32(10517).I32(2);
  w.Str("Zedo").Str("Viduro").Str("Rizid").Str("Hauptstra\xDF" "e 5").Str("1010").Str("Wien");
  w.I32(0x0101);
  w.Str("01 234").Str("0664 1").Str("");
  w.Date(0, 22404.0).Str("Friseurin");
  w.I32(0).Str("Karl").Str("Viduro").Date(0, 21509.0);
  w.Str("Messe").Date(0, 45301.0).NullDate().Date(0, 40422.0).Date(0, 42096.0).Date(0, 42493.0).Date(0, 42890.0);
  w.Str("Bemerkung");
  w.U32(0x1).U32(0).U32(0x2000).U32(0x3).U32(0).U32(0x2).Str("Haut");
  return w.Bytes();
}

template <typename T>
void WriteDatabaseSeeds(const fs::path& corpus) {
  constexpr int type = T::kRecordType;
  const fs::path folder = corpus / kDatabaseTargets[type];
  const CStr label = CurrencyLabelOf(type);
  WriteByWriter<T>(folder, "empty.dat", {}, label);
  WriteByWriter<T>(folder, "default-record.dat", {NewRecord<T>()}, label);
  WriteByWriter<T>(folder, "three-records.dat", {SampleRecord<T>(3), SampleRecord<T>(1), SampleRecord<T>(2)}, label);
  if (HasCurrencyLabel(type)) {
    WriteByWriter<T>(folder, "other-currency.dat", {SampleRecord<T>(1)}, CStr("DM"));
    WriteByWriter<T>(folder, "no-currency.dat", {SampleRecord<T>(2)}, CStr());
    WriteSeed(folder, "wide-label.dat", WideSuffixHeader(type, T::kCurrentVersion));
  }
  if (T::kOldestVersion != T::kCurrentVersion) {
    WriteSeed(folder, "oldest-version.dat", Header(type, T::kOldestVersion, label.Bytes(), 0));
  }
  WriteSeed(folder, "beyond-capacity.dat", Header(type, T::kCurrentVersion, label.Bytes(), DatabaseCapacities[type] + 1));
  WriteSeed(folder, "negative-count.dat", Header(type, T::kCurrentVersion, label.Bytes(), -1));
}

void WriteArchiveSeeds(const fs::path& corpus) {
  const fs::path folder = corpus / kArchiveTarget;
  // Selectors: 0 string, 1 list of 16-bit values, 2 date, 3 date window.
  WriteSeed(folder, "short-strings", ByteWriter().U8(0).Str("pelk").U8(0).Str("").U8(0).Str("\x80\xE4").Bytes());
  WriteSeed(folder, "long-string", ByteWriter().U8(0).Str(std::string(300, 'a')).Bytes());
  WriteSeed(folder, "very-long-string",
            ByteWriter().U8(0).U8(0xFF).I16(-1).U32(5000).Bytes() + std::string(5000, 'b'));
  WriteSeed(folder, "wide-string",
            ByteWriter().U8(0).U8(0xFF).I16(static_cast<std::int16_t>(0xFFFE)).U8(4)
                .I16('K').I16(0xE4).I16(static_cast<std::int16_t>(0xD83D)).I16(static_cast<std::int16_t>(0xDE00))
                .Bytes());
  WriteSeed(folder, "values", ByteWriter().U8(1).I32(3).I16(1).I16(-2).I16(300).U8(1).I32(0).Bytes());
  WriteSeed(folder, "dates", ByteWriter().U8(2).Date(0, 45301.5).U8(3).Date(0, 45000.0).NullDate().Bytes());
  WriteSeed(folder, "mixed",
            ByteWriter().U8(0).Str("Text").U8(1).I32(1).I16(7).U8(2).NullDate().U8(3).NullDate().Date(1, 0).Bytes());
}

// An order with the positions given; every header field set.
CBestellung SampleOrder(int positions) {
  CBestellung order;
  order.SetBestellDatum(CDatum(2009, 3, 14));
  order.SetAbrechnungsMonat(2);
  order.SetBestellerName("Müller, Anna");
  order.SetPartnerNr("P-4711");
  order.SetBestellerFax("01 234 56");
  order.SetOrderNr("200903_01");
  order.SetSignaturePath("%%DEFAULT%%Sig.BMP");
  order.SetZahlungsart(CBestellung::kAbbuchung);
  for (int line = 0; line < CBestellung::kSupplierLines; ++line) order.SetLieferant(line, CStr::Format("Lieferant %d", line));
  order.SetLieferantFax("01 999 88");
  for (int line = 0; line < CBestellung::kAddressLines; ++line) order.SetLieferAdresse(line, CStr::Format("Adresse %d €", line));
  for (int i = 0; i < positions; ++i) {
    CBestellPosition p(CStr::Format("N-%03d", positions - i), 1 + i);
    p.SetBezeichnung("Creme € Spezial");
    p.SetInhalt("50 ml");
    p.SetVK(12.5 * i);
    p.SetBV(i);
    p.SetPunkte(i % 2);
    p.SetBemerkungen(i == 1 ? CStr(std::string(300, 'r').c_str()) : CStr("für Oma"));
    order.AddPosition(p);
  }
  order.ComputeTotals();
  return order;
}

void WriteOrder(const fs::path& folder, const char* name, const CBestellung& order) {
  fs::create_directories(folder);
  if (!order.Save((folder / name).string(), false)) {
    std::fprintf(stderr, "cannot write %s\n", (folder / name).c_str());
    std::exit(1);
  }
}

std::string OrderHeader(std::uint32_t version, std::string_view currency) {
  return ByteWriter().U32(version).Str("pelk-bestellung").Str(currency).Bytes();
}

void WriteOrderSeeds(const fs::path& corpus) {
  const fs::path folder = corpus / kOrderTarget;
  WriteOrder(folder, "empty.dat", CBestellung());
  WriteOrder(folder, "two-positions.bst", SampleOrder(2));
  WriteOrder(folder, "full.bst", SampleOrder(CBestellung::kMaxPositions));
  std::string body;
  {
    CArchive ar = CArchive::StoreToMemory();
    CBestellung sample = SampleOrder(3);
    sample.Serialize(ar, CBestellung::kFileVersion);
    body = ar.GetBytes();
  }
  WriteSeed(folder, "other-currency.bst", OrderHeader(257, "[\xF6S]") + body);
  WriteSeed(folder, "version-258.bst", OrderHeader(258, "[\x80]") + body);
  const std::string head = OrderHeader(257, "[\x80]") + body.substr(0, body.find("200903_01") + 9) +
                           ByteWriter().Str("").I32(0).I32(0).Bytes();
  WriteSeed(folder, "count-106.bst", head + ByteWriter().I32(106).Bytes());
  WriteSeed(folder, "count-minus-1.bst", head + ByteWriter().I32(-1).Bytes());
}

// The layout file: eight empty layouts and a filled one by the program's
// writer, and an older version written by hand.
void WriteLayoutSeeds(const fs::path& corpus) {
  const fs::path folder = corpus / kLayoutTarget;
  CRechnungsLayoutArray layouts;
  const auto written = [&layouts] {
    CArchive ar = CArchive::StoreToMemory();
    layouts.Write(ar);
    return ar.GetBytes();
  };
  WriteSeed(folder, "empty.dat", written());
  layouts[0].SetName("Rechnung");
  layouts[0].KundenName = {2000, 3000, 8000};
  layouts[0].Zeilen = 10;
  layouts[0].ZeilenAbstand = 500;
  layouts[0].SetText(0, "Danke");
  layouts[0].Texte[0].pos = {2000, 25000};
  WriteSeed(folder, "filled.dat", written());
  ByteWriter w;
  w.U32(257).Str("pelk-rely");
  for (int i = 0; i < CRechnungsLayoutArray::kLayoutCount; ++i) {
    w.Str(i == 0 ? "Alt" : "").F32(0.0f).Fill(4 * 35, '\0');
  }
  WriteSeed(folder, "version-257.dat", w.Bytes());
}

}  // namespace

// Commit records: complete ones written by the program, a damaged one and a
// hostile one (a name outside the folder) with a valid checksum.
void WriteCommitSeeds(const fs::path& corpus) {
  const fs::path folder = corpus / kCommitTarget;
  const std::vector<CommitRename> two = {{"pelkkun.dat.tmp1-1", "pelkkun.dat"}, {"pelkums.dat.tmp1-1", "pelkums.dat"}};
  WriteSeed(folder, "two-renames", CommitRecord::Encode(two));
  std::vector<CommitRename> eight;
  for (const CStr& name : GlobalConstants::Get().DatabaseFileNames) {
    if (!name.Bytes().empty()) eight.push_back({name.Bytes() + ".tmp1-1", name.Bytes()});
  }
  WriteSeed(folder, "eight-renames", CommitRecord::Encode(eight));
  WriteSeed(folder, "cut-short", CommitRecord::Encode(two).substr(0, 40));
  WriteSeed(folder, "outside", CommitRecord::Encode({{"../pelkkun.dat.tmp1-1", "../pelkkun.dat"}}));
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const fs::path corpus = argv[1];
  TestPlatform platform;
  WriteDatabaseSeeds<CKunde>(corpus);
  WriteSeed(corpus / kDatabaseTargets[kKunde], "customer-257.dat", Header(kKunde, 257, "", 1) + Customer257());
  WriteDatabaseSeeds<CProdukt>(corpus);
  WriteDatabaseSeeds<CUmsatz>(corpus);
  WriteDatabaseSeeds<CGruppe>(corpus);
  WriteDatabaseSeeds<CKinder>(corpus);
  WriteDatabaseSeeds<CTermin>(corpus);
  WriteDatabaseSeeds<CUrlaub>(corpus);
  WriteDatabaseSeeds<CZielPlan>(corpus);
  WriteArchiveSeeds(corpus);
  WriteOrderSeeds(corpus);
  WriteLayoutSeeds(corpus);
  WriteCommitSeeds(corpus);
  return 0;
}
