#pragma once

#include <vector>

#include "text/CStr.h"

// The word lists the data generator draws from: names, addresses and the
// texts a consultant types into cards, as Windows-1252 texts.
namespace generator_texts {

struct Town {
  CStr plz;
  CStr ort;
  CStr vorwahl;  // area code of the fixed-line numbers
};

// A product kind with the content it is sold in.
struct ProductType {
  CStr name;
  CStr inhalt;
};

const std::vector<CStr>& FemaleFirstNames();
const std::vector<CStr>& MaleFirstNames();
const std::vector<CStr>& LastNames();
const std::vector<CStr>& Streets();
const std::vector<Town>& Towns();
const std::vector<CStr>& MobilePrefixes();
const std::vector<CStr>& MailDomains();
const std::vector<CStr>& Jobs();
const std::vector<CStr>& Contacts();
const std::vector<CStr>& CustomerRemarks();
const std::vector<CStr>& SkinNotes();
const std::vector<CStr>& HealthNotes();

const std::vector<CStr>& GroupNames();
const std::vector<CStr>& GroupLines();
const std::vector<ProductType>& ProductTypes();
const std::vector<CStr>& ProductVariants();

const std::vector<CStr>& Topics();
const std::vector<CStr>& AppointmentRemarks();
const std::vector<CStr>& SaleRemarks();
const std::vector<CStr>& ChildRemarks();
const std::vector<CStr>& Destinations();
const std::vector<CStr>& VacationRemarks();

const std::vector<CStr>& PlanNames();
const std::vector<CStr>& PlanRemarks();
// The events of a month 1..12 (empty for a month without any).
const CStr& MonthEvents(int month);

// The text in the characters an e-mail address may hold: umlauts and ß
// spelled out, accents dropped, lower case, anything else left out.
CStr MailPart(const CStr& text);

}  // namespace generator_texts
