#include "ui/CPelkFileDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <utility>

#include "ModalDriver.h"
#include "TempFolderQt.h"

namespace {

// Runs the action on the program's file dialog once it is open.
template <typename F>
void WhenFileDialogOpen(F action) {
  WhenOpen<QFileDialog>([action = std::move(action)](QFileDialog* dialog) mutable {
    ASSERT_EQ(dialog->objectName(), CPelkFileDialog::DialogName());
    action(dialog);
  });
}

}  // namespace

TEST(CPelkFileDialog, CreatesItsFolderAndOffersTheFileKind) {
  const TempFolder temp("files");
  const QString folder = QtPath(temp) + QStringLiteral("/backup/");
  ASSERT_FALSE(QDir(folder).exists());
  CPelkFileDialog dialog(false, nullptr, QStringLiteral("Datenbanken exportieren ..."),
                         QStringLiteral("bkm"), QStringLiteral("Externe PELK-Datenbanken"), folder,
                         QStringLiteral("*.bkm"));
  EXPECT_TRUE(QDir(folder).exists());
  EXPECT_EQ(dialog.GetFilters(), (QStringList{QStringLiteral("Externe PELK-Datenbanken (*.bkm)"),
                                              QStringLiteral("Alle Dateien (*)")}));
  EXPECT_EQ(dialog.GetInitialPath(), folder + QStringLiteral("*.bkm"));

  CPelkFileDialog bare(true, nullptr, QStringLiteral("Titel"), QStringLiteral("dat"),
                       QStringLiteral("Daten"));
  EXPECT_TRUE(bare.GetInitialPath().isEmpty());
}

TEST(CPelkFileDialog, CancellingGivesTwoAndNoPath) {
  const TempFolder temp("files");
  CPelkFileDialog dialog(true, nullptr, QStringLiteral("Datenbanken importieren ..."),
                         QStringLiteral("bkm"), QStringLiteral("Externe PELK-Datenbanken"),
                         QtPath(temp) + QStringLiteral("/"));
  QString title;
  WhenFileDialogOpen([&title](QFileDialog* open) {
    title = open->windowTitle();
    open->reject();
  });
  EXPECT_EQ(dialog.DoModal(), CPelkFileDialog::kIdCancel);
  EXPECT_EQ(title, QStringLiteral("Datenbanken importieren ..."));
  EXPECT_TRUE(dialog.GetPathName().isEmpty());
}

TEST(CPelkFileDialog, SaveTakesANewNameAndAddsTheExtension) {
  const TempFolder temp("files");
  const QString folder = QtPath(temp) + QStringLiteral("/textlisten/");
  CPelkFileDialog dialog(false, nullptr, QStringLiteral("Datenliste speichern ..."),
                         QStringLiteral("txt"), QStringLiteral("Textdateien"), folder,
                         QStringLiteral("Unbenannt.txt"));
  QString shownFolder;
  WhenFileDialogOpen([&shownFolder](QFileDialog* save) {
    shownFolder = save->directory().absolutePath();
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    save->selectFile(QStringLiteral("Kunden"));
    static_cast<QDialog*>(save)->accept();  // the dialog's own checks run
  });
  ASSERT_EQ(dialog.DoModal(), CPelkFileDialog::kIdOk);
  EXPECT_EQ(shownFolder, QDir(folder).absolutePath());
  EXPECT_EQ(dialog.GetPathName(), QDir(folder).absoluteFilePath(QStringLiteral("Kunden.txt")));
  EXPECT_FALSE(QFile::exists(dialog.GetPathName()));
}

TEST(CPelkFileDialog, OpenTakesAnExistingFile) {
  const TempFolder temp("files");
  const QString path = QtFilePath(temp, QStringLiteral("kunden.dat"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  CPelkFileDialog dialog(true, nullptr, QStringLiteral("Kundendaten importieren ..."),
                         QStringLiteral("dat"), QStringLiteral("Pelk-Kundendatenbanken"),
                         QtPath(temp) + QStringLiteral("/"), QStringLiteral("*.dat"));
  WhenFileDialogOpen([](QFileDialog* open) {
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    open->selectFile(QStringLiteral("kunden.dat"));
    static_cast<QDialog*>(open)->accept();
  });
  ASSERT_EQ(dialog.DoModal(), CPelkFileDialog::kIdOk);
  EXPECT_EQ(dialog.GetPathName(), path);
}

TEST(CPelkFileDialog, MultipleSelectionGivesEveryChosenFile) {
  const TempFolder temp("files");
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
    QFile file(QtFilePath(temp, QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  CPelkFileDialog dialog(true, nullptr, QStringLiteral("Bestellungen importieren ..."),
                         QStringLiteral("txt"), QStringLiteral("Textdateien"),
                         QtPath(temp) + QStringLiteral("/"), QString(),
                         CPelkFileDialog::kMultiSelect);
  WhenFileDialogOpen([](QFileDialog* open) {
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFiles);
    open->selectFile(QStringLiteral("\"a.txt\" \"c.txt\""));
    static_cast<QDialog*>(open)->accept();
  });
  ASSERT_EQ(dialog.DoModal(), CPelkFileDialog::kIdOk);
  QStringList chosen = dialog.GetPathNames();
  chosen.sort();
  EXPECT_EQ(chosen, (QStringList{QtFilePath(temp, QStringLiteral("a.txt")),
                                 QtFilePath(temp, QStringLiteral("c.txt"))}));
  EXPECT_EQ(dialog.GetPathName(), dialog.GetPathNames().value(0));  // the first of them
}

// The export's dialog opens with the pattern "*.bkm" in its name field;
// confirming the pattern lists the matching files and keeps the dialog open,
// and a name typed then is taken, with the extension added.
TEST(CPelkFileDialog, APatternStandsInTheNameFieldAndIsNoFile) {
  const TempFolder temp("files");
  const QString folder = QtPath(temp) + QStringLiteral("/backup/");
  CPelkFileDialog dialog(false, nullptr, QStringLiteral("Datenbanken exportieren ..."),
                         QStringLiteral("bkm"), QStringLiteral("Externe PELK-Datenbanken"), folder,
                         QStringLiteral("*.bkm"));
  QString shownName;
  bool openAfterPattern = false;
  QString filterAfterPattern;
  WhenFileDialogOpen([&](QFileDialog* save) {
    auto* name = save->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    shownName = name->text();
    static_cast<QDialog*>(save)->accept();
    openAfterPattern = save->isVisible();
    filterAfterPattern = save->selectedNameFilter();
    name->setText(QStringLiteral("Sicherung"));
    static_cast<QDialog*>(save)->accept();
  });
  ASSERT_EQ(dialog.DoModal(), CPelkFileDialog::kIdOk);
  EXPECT_EQ(shownName, QStringLiteral("*.bkm"));
  EXPECT_TRUE(openAfterPattern);
  EXPECT_EQ(filterAfterPattern, QStringLiteral("*.bkm"));
  EXPECT_EQ(dialog.GetPathName(), QDir(folder).absoluteFilePath(QStringLiteral("Sicherung.bkm")));
}
