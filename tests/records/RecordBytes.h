#pragma once

#include <cstdint>
#include <string>

#include "ByteWriter.h"
#include "records/CTermin.h"

// The stored bytes of one record of each type, written by hand in the
// current layout (the products' and sales' also in their older ones), shared
// by the tests of the record types and by their common archive tests.
namespace record_bytes {

// ---- Product groups

inline std::string GroupBytes() { return ByteWriter().I16(12).Str("K\xF6rperpflege").I32(2).Bytes(); }

// ---- Children

// Child Lena Müller, born 3 January 1990, of customer 10517; no customer herself.
inline std::string OwnDataBytes() {
  return ByteWriter()
      .I32(10517)
      .I32(0)
      .Str("Lena")
      .Str("M\xFCller")
      .Date(0, 32876.0)
      .Str("Bem.")
      .Bytes();
}

// A child that is customer 10600: only the two numbers.
inline std::string OwnCustomerBytes() { return ByteWriter().I32(10517).I32(10600).Bytes(); }

// ---- Appointments

constexpr double k7April2009At14 = 39910.0 + 14.0 / 24.0;

// A fixed appointment with customer 10517 on 7 April 2009 at 14:00 presenting groups 3 and 12.
inline std::string AppointmentBytes() {
  return ByteWriter()
      .I32(10517)
      .I32(CTermin::kFixed)
      .Date(0, k7April2009At14)
      .Str("Pflege")
      .I32(2)
      .I16(3)
      .I16(12)
      .Str("Bem.")
      .Bytes();
}

// ---- Vacations

// Customer 10517 travels to Kreta from 10 to 24 July 2009.
inline std::string VacationBytes() {
  return ByteWriter()
      .I32(10517)
      .Date(0, 40004.0)
      .Date(0, 40018.0)
      .Str("Kreta")
      .Str("Bem.")
      .Bytes();
}

// ---- Target plans

constexpr double k1Jan2009 = 39814.0;
constexpr double k31Dec2013End = 41639.0 + 86399.0 / 86400.0;  // 23:59:59
constexpr double k1Apr2009 = 39904.0;

// The April 2009 month of a five-year plan, with or without a group list.
inline ByteWriter PlanHead(std::int8_t allGroups) {
  ByteWriter w;
  w.Str("Ziel 2009").Date(0, k1Jan2009).Date(0, k31Dec2013End).I8(allGroups);
  return w;
}

inline ByteWriter& PlanTail(ByteWriter& w) {
  return w.F64(50000.0)
      .I32(100)
      .I32(20)
      .I32(5)
      .Date(0, k1Apr2009)
      .F64(1000.0)
      .I32(8)
      .I32(2)
      .I32(1)
      .Str("Messe")
      .Str("Bem. Monat")
      .Str("Bem. Plan");
}

inline std::string GroupPlanBytes() {
  ByteWriter w = PlanHead(0);
  w.I32(2).I16(3).I16(12);
  return PlanTail(w).Bytes();
}

inline std::string AllGroupsPlanBytes() {
  ByteWriter w = PlanHead(1);
  return PlanTail(w).Bytes();
}

// ---- Sales

// 5 March 2009 18:30 and 6 March 2009 as stored date values.
constexpr double kSaleTermin = 39877.0 + 18.5 / 24.0;
constexpr double kSaleKauf = 39878.0;

// One sale in the layout of the version: days and flag are 32-bit in 258
// (with bits above the used ones set, which the reader drops) and 16-bit and
// 8-bit in 259.
inline std::string SaleBytes(int version) {
  ByteWriter w;
  w.I32(10517).Date(0, kSaleTermin).Date(0, kSaleKauf).Str("A-1234").F64(3.0).F64(12.5);
  if (version == 258) {
    w.I32(0x0001001E).I32(0x00000101);
  } else {
    w.I16(30).I8(1);
  }
  w.Str("bar bezahlt");
  return w.Bytes();
}

// ---- Products

// "Körperlotion" in Windows-1252.
inline const std::string kProductName = "K\xF6rperlotion";

// The stored part that every version shares up to the tax rate.
inline ByteWriter& ProductHead(ByteWriter& w) {
  return w.Str("7010-1").Str(kProductName).Str("200 ml").I32(1).I16(12).F64(24.9).F64(19.5).F64(12.25);
}

// The same product in the layout of each version. The use-up days of the
// 32-bit versions carry a set high half, which is not part of the value.
inline std::string ProductBytes(int version) {
  ByteWriter w;
  ProductHead(w);
  switch (version) {
    case 257: w.I32(0x0001003C); break;
    case 258: w.I32(20).I32(60); break;
    case 259: w.F32(20.0f).I32(60); break;
    default: w.F32(20.0f).I16(60); break;
  }
  w.F64(3.5);
  return w.Bytes();
}

// ---- Customers

// OLE date values of the fixtures (days since 30.12.1899).
constexpr double k03051961 = 22404.0;
constexpr double k20111958 = 21509.0;
constexpr double k15061990 = 33039.0;
constexpr double k10012024 = 45301.0;
constexpr double k01092010 = 40422.0;
constexpr double k02042015 = 42096.0;
constexpr double k03052016 = 42493.0;
constexpr double k04062017 = 42890.0;

// The blocks that every version holds alike.
inline void Names(ByteWriter& w) {
  w.Str("Zedo").Str("Viduro").Str("Rizid").Str("Hauptstra\xDF" "e 5").Str("1010").Str("Wien");
}
inline void Phones(ByteWriter& w) { w.Str("01 234").Str("0664 1").Str(""); }
// Contact text, the six contact and business dates, the remarks.
inline void ContactBlock(ByteWriter& w) {
  w.Str("Messe")
      .Date(0, k10012024)
      .NullDate()
      .Date(0, k01092010)
      .Date(0, k02042015)
      .Date(0, k03052016)
      .Date(0, k04062017)
      .Str("Bemerkung");
}
inline void SkinBlock(ByteWriter& w) {
  w.U32(0x1).U32(0).U32(0x2000).U32(0x3).U32(0).U32(0x2).Str("Haut");
}
inline void EmptySkinBlock(ByteWriter& w) { w.U32(0).U32(0).U32(0).U32(0).U32(0).U32(0).Str(""); }
inline void EmptyHealthBlock(ByteWriter& w) { w.I16(0).I16(0).U32(0).U32(0).U32(0).U32(0).U8(0).Str(""); }

// Customer 10517 in the current layout with every member stored: a partner
// held in the record, skin data and health data with two counters.
inline std::string CustomerBytes() {
  ByteWriter w;
  w.I32(10517).I32(2).I8(0);
  Names(w);
  w.I8(1);
  Phones(w);
  w.Str("zedo@example.at");
  w.Date(0, k03051961).Str("Friseurin");
  w.I32(0).I8(1).Str("Karl").Str("Viduro").Date(0, k20111958);
  w.Date(0, k15061990);
  ContactBlock(w);
  SkinBlock(w);
  w.I16(170).I16(65).U32(0x1).U32(0).U32(0).U32(0x8);
  w.U8(2).U8(5).U8(3).U8(78).U8(99);
  w.Str("Notiz");
  return w.Bytes();
}

}  // namespace record_bytes
