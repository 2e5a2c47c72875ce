#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <string>
#include <vector>

#include "ByteWriter.h"
#include "database/DatabaseTables.h"
#include "records/CArchive.h"
#include "records/GlobalConstants.h"

// A database file of the record kind: the header written byte by byte under
// the currency label, then each record in its encoding.
template <typename T>
std::string DatabaseFileBytes(std::vector<T> records, const CStr& currencyLabel) {
  constexpr int type = T::kRecordType;
  ByteWriter header;
  header.U32(static_cast<std::uint32_t>(DatabaseVersions[type]))
      .Str(GlobalConstants::Get().DatabaseMagics[type].Bytes())
      .Str(currencyLabel.Bytes())
      .I32(static_cast<std::int32_t>(records.size()));
  std::string bytes = header.Bytes();
  for (T& record : records) {
    CArchive ar = CArchive::StoreToMemory();
    EXPECT_TRUE(record.Serialize(ar, 0));
    bytes += ar.GetBytes();
  }
  return bytes;
}

// Runs the action on the modal widget of type D as soon as it is open,
// polling for up to three seconds; one that never opens fails the test.
template <typename D, typename F>
void WhenModal(F action, int tries = 0) {
  QTimer::singleShot(10, qApp, [action = std::move(action), tries]() mutable {
    auto* modal = qobject_cast<D*>(QApplication::activeModalWidget());
    if (modal == nullptr) {
      if (tries < 300) {
        WhenModal<D>(std::move(action), tries + 1);
      } else {
        ADD_FAILURE() << "the expected dialog did not open";
      }
      return;
    }
    action(modal);
    if (modal->isVisible()) static_cast<QDialog*>(modal)->reject();
  });
}

// Takes the file as a user would: typed into the name field, then accepted.
inline void ChooseFile(QFileDialog* dialog, const std::string& path) {
  const QFileInfo file(QString::fromStdString(path));
  dialog->setDirectory(file.absolutePath());
  auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr);
  name->setText(file.fileName());
  static_cast<QDialog*>(dialog)->accept();
}
