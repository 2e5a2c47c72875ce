#include "ArchiveFields.h"

#include <cstdint>

void SerializeDatum(CArchive& ar, CDatum& date) {
  if (ar.IsLoading()) {
    const auto status = ar.Read<std::int32_t>();
    const auto value = ar.Read<double>();
    date.SetRaw(status, value);
  } else {
    ar.Write<std::int32_t>(date.GetStatus());
    ar.Write<double>(date.GetValue());
  }
}

void SerializeWindow(CArchive& ar, CDateWindow& window) {
  SerializeDatum(ar, window.From);
  SerializeDatum(ar, window.To);
}
