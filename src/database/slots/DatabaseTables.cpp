#include "database/slots/DatabaseTables.h"

#include "records/GlobalConstants.h"

bool HasCurrencyLabel(int recordType) {
  return recordType == kProdukt || recordType == kUmsatz || recordType == kZielPlan;
}

CStr CurrencyLabelOf(int recordType) {
  return HasCurrencyLabel(recordType) ? GlobalConstants::Get().CurrencySuffix : CStr();
}

const CStr& DatabaseName(int recordType) {
  return GlobalConstants::Get().DatabaseNames[static_cast<std::size_t>(recordType)];
}

CStr LoadCaption(int recordType) { return DatabaseName(recordType) + CStr(" laden ..."); }

CStr SaveCaption(int recordType) { return DatabaseName(recordType) + CStr(" speichern ..."); }
