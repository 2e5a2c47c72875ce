#pragma once

#include <QSettings>
#include <memory>

#include "platform/Profile.h"

// The profile kept as a Qt INI settings file ("Wendax"/"Pelk") in the user's
// configuration folder, or in a given file.
class QtProfile : public Profile {
 public:
  QtProfile();
  explicit QtProfile(const QString& iniFile);

  bool HasValue(std::string_view section, std::string_view name) const override;
  int GetInt(std::string_view section, std::string_view name, int defaultValue) const override;
  void WriteInt(std::string_view section, std::string_view name, int value) override;
  CStr GetString(std::string_view section, std::string_view name,
                 const CStr& defaultValue) const override;
  void WriteString(std::string_view section, std::string_view name, const CStr& value) override;
  bool GetBinary(std::string_view section, std::string_view name,
                 std::vector<unsigned char>& out) const override;
  void WriteBinary(std::string_view section, std::string_view name,
                   const std::vector<unsigned char>& value) override;

  void Sync();

 private:
  static QString Key(std::string_view section, std::string_view name);
  std::unique_ptr<QSettings> settings_;
};
