#include "QtProfile.h"

#include "QtText.h"

QtProfile::QtProfile()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("Wendax"), QStringLiteral("Pelk"))) {}

QtProfile::QtProfile(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

QString QtProfile::Key(std::string_view section, std::string_view name) {
  return QString::fromLatin1(section.data(), static_cast<qsizetype>(section.size())) + '/' +
         QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

bool QtProfile::HasValue(std::string_view section, std::string_view name) const {
  return settings_->contains(Key(section, name));
}

int QtProfile::GetInt(std::string_view section, std::string_view name, int defaultValue) const {
  const QVariant value = settings_->value(Key(section, name));
  if (!value.isValid()) return defaultValue;
  bool ok = false;
  const int number = value.toString().trimmed().toInt(&ok);
  return ok ? number : defaultValue;
}

void QtProfile::WriteInt(std::string_view section, std::string_view name, int value) {
  settings_->setValue(Key(section, name), QString::number(value));
}

CStr QtProfile::GetString(std::string_view section, std::string_view name,
                          const CStr& defaultValue) const {
  const QVariant value = settings_->value(Key(section, name));
  if (!value.isValid()) return defaultValue;
  if (value.typeId() == QMetaType::QByteArray) return defaultValue;
  return FromQString(value.toString());
}

void QtProfile::WriteString(std::string_view section, std::string_view name, const CStr& value) {
  settings_->setValue(Key(section, name), ToQString(value));
}

bool QtProfile::GetBinary(std::string_view section, std::string_view name,
                          std::vector<unsigned char>& out) const {
  out.clear();
  const QVariant value = settings_->value(Key(section, name));
  if (value.typeId() != QMetaType::QByteArray) return false;
  const QByteArray bytes = value.toByteArray();
  out.assign(bytes.begin(), bytes.end());
  return true;
}

void QtProfile::WriteBinary(std::string_view section, std::string_view name,
                            const std::vector<unsigned char>& value) {
  const QByteArray bytes(reinterpret_cast<const char*>(value.data()),
                         static_cast<qsizetype>(value.size()));
  settings_->setValue(Key(section, name), bytes);
}

void QtProfile::Sync() { settings_->sync(); }
