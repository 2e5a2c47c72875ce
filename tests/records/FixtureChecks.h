#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "RecordBytes.h"
#include "records/CKunde.h"
#include "records/CProdukt.h"
#include "records/CUmsatz.h"

// What the records read from the hand-written bytes of the fixtures show.
namespace fixture_checks {

// The texts of the fields, by field number.
using FieldTexts = std::vector<std::pair<int, const char*>>;

inline void ExpectTexts(const CKunde& k, const FieldTexts& expected) {
  for (const auto& [field, text] : expected) {
    EXPECT_EQ(k.GetFieldText(field).ToUtf8(), text) << "field " << field;
  }
}

// The fields that every version of the fixtures stores alike.
inline const FieldTexts kCommonTexts = {
    {1, "10517"},      {2, "Stammkunde"},  {4, "Zedo"},          {5, "Viduro"},
    {6, "Rizid"},      {7, "Hauptstraße 5"}, {8, "1010"},        {9, "Wien"},
    {11, "01 234"},    {12, "0664 1"},     {13, ""},             {15, "03.05.1961"},
    {16, "Friseurin"}, {23, "Messe"},      {24, "10.01.2024"},   {25, ""},
    {26, "01.09.2010"}, {32, "02.04.2015"}, {33, "03.05.2016"},  {34, "04.06.2017"},
    {35, "Bemerkung"},
};

inline void ExpectSkinFixture(const CKundeSkinData& skin) {
  EXPECT_TRUE(skin.GetMakeupFlag(0));
  EXPECT_TRUE(skin.GetMakeupFlag(77));
  EXPECT_FALSE(skin.GetMakeupFlag(1));
  EXPECT_TRUE(skin.GetHautbildFlag(0));
  EXPECT_TRUE(skin.GetHautbildFlag(1));
  EXPECT_TRUE(skin.GetHautbildFlag(65));
  EXPECT_EQ(skin.GetNotiz().ToUtf8(), "Haut");
}

// The derived fields stay empty after reading.
inline const FieldTexts kDerivedEmpty = {
    {27, ""}, {28, ""}, {29, ""}, {30, ""}, {31, ""}, {36, "0,00"}, {38, "+0,00"},
    {39, "+0,0"}, {44, "0"}, {46, "+0"}, {56, "0,0"}, {58, "+0,0"}, {59, "+0,0"},
};

// The sale of the sale fixture, in either version.
inline void ExpectSaleFixture(const CUmsatz& sale) {
  EXPECT_EQ(sale.GetKundenNr(), 10517);
  EXPECT_EQ(sale.GetFieldText(CUmsatz::kFieldTermin).Bytes(), "05.03.2009 18:30");
  EXPECT_EQ(sale.GetFieldText(CUmsatz::kFieldKaufDatum).Bytes(), "06.03.2009");
  EXPECT_EQ(sale.GetBestellNr().Bytes(), "A-1234");
  EXPECT_EQ(sale.GetEinheiten(), 3.0);
  EXPECT_EQ(sale.GetVerkaufsPreis(), 12.5);
  EXPECT_EQ(sale.GetVerbrauchsDauer(), 30);
  EXPECT_TRUE(sale.GetBetragErhalten());
  EXPECT_EQ(sale.GetBemerkungen().Bytes(), "bar bezahlt");
  // Derived fields are not in the file.
  EXPECT_EQ(sale.GetStatus(), 0);
  EXPECT_TRUE(sale.GetNachname().IsEmpty());
  EXPECT_EQ(sale.GetGesamtBetrag(), 0.0);
}

// The product of the product fixture, with the tax rate its version holds.
inline void ExpectProductFixture(const CProdukt& p, float rate) {
  EXPECT_EQ(p.GetBestellNr().Bytes(), "7010-1");
  EXPECT_EQ(p.GetBezeichnung().Bytes(), record_bytes::kProductName);
  EXPECT_EQ(p.GetInhalt().Bytes(), "200 ml");
  EXPECT_EQ(p.GetStatus(), 1);
  EXPECT_EQ(p.GetGruppenNr(), 12);
  EXPECT_EQ(p.GetVerkaufspreis(), 24.9);
  EXPECT_EQ(p.GetBasisvolumen(), 19.5);
  EXPECT_EQ(p.GetPunktewert(), 12.25);
  EXPECT_EQ(p.GetMwstSatz(), rate);
  EXPECT_EQ(p.GetVerbrauchsdauer(), 60);
  EXPECT_EQ(p.GetDemoEinheiten(), 3.5);
}

}  // namespace fixture_checks
