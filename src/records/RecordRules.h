#pragma once

// The value ranges the record types share.

// Customer numbers run from 10000 to 99999.
inline bool IsKundenNr(int number) { return number >= 10000 && number <= 99999; }

// Product-group numbers run from 1 to 9999.
inline bool IsGruppenNr(int number) { return number >= 1 && number <= 9999; }

// Salutations: 0 "Frau", 1 "Herr", 2 none.
inline bool IsSalutation(int salutation) { return salutation >= 0 && salutation <= 2; }

// Whether a record type reads the layout of a file version.
template <typename T>
bool IsAcceptedVersion(int version) {
  return version >= T::kOldestVersion && version <= T::kCurrentVersion;
}
