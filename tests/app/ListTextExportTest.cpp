#include "app/ListTextExport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FileSizeLimit.h"
#include "ListTestDocument.h"
#include "ModalDriver.h"
#include "desktop/QtText.h"

namespace {

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class ListTextTest : public ListTestDocument {
 protected:
  // The customers Huber, Müller, müller and Radove with number, first name,
  // last name and remarks; Müller's remark holds a euro sign, Radove's two
  // lines.
  void ShowCustomers() {
    CKunde& mueller = doc->Databases.Kunden.At(doc->Databases.Kunden.FindByNumber(10001));
    mueller.SetBemerkungen(CStr("5 € Rabatt"));
    Show(kKunde, {{1, 80}, {4, 90}, {5, 120}, {35, 200}});
  }

  // The four rows in Windows-1252, without line ends.
  static std::string Row(int i) {
    static const char* const rows[] = {
        "1\t10002\tAnna\tHuber\t",
        "2\t10001\tKarl\tM\xFCller\t5 \x80 Rabatt",
        "3\t10003\tLena\tm\xFCller\t",
        "4\t10000\tVizo\tRadove\terste Zeile| zweite Zeile",
    };
    return rows[i];
  }
  static std::string Header() {
    return "Zeile\tKundennummer\tVorname Kunde\tNachname Kunde\tBemerkungen/Ankn\xFCpfungspunkte";
  }
};

}  // namespace

// Windows-1252, tabs between the cells, carriage return and line feed after
// every line, the header line first and the rows in list order.
TEST_F(ListTextTest, TheFileHoldsTheHeaderAndEveryRowInWindows1252) {
  ShowCustomers();
  Mark(1, 1);  // the marking does not matter for the file
  const std::filesystem::path path = programDir_.Path() / "kunden.txt";
  ASSERT_TRUE(WriteListText(*doc, path.string()));
  const std::string expected = Header() + "\r\n" + Row(0) + "\r\n" + Row(1) + "\r\n" + Row(2) +
                               "\r\n" + Row(3) + "\r\n";
  EXPECT_EQ(ReadBytes(path), expected);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

// A file that cannot be written is reported with its reason and the
// program's message; the file it was to replace stays as it was, and no
// temporary file is left behind.
TEST_F(ListTextTest, AFailedWriteKeepsTheOldFileAndTellsWhy) {
  ShowCustomers();
  const std::filesystem::path folder = programDir_.Path() / "textlisten";
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / "kunden.txt";
  WriteBytes(path, "alt\r\n");
  {
    const FileSizeLimit limit(16);
    EXPECT_FALSE(WriteListText(*doc, path.string()));
  }
  EXPECT_EQ(ReadBytes(path), "alt\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                          std::filesystem::directory_iterator()),
            1);

  const auto& boxes = platform.prompts.Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  for (const auto& box : boxes) {
    EXPECT_EQ(box.caption, CStr("Datenliste speichern ..."));
    EXPECT_EQ(box.icon, PromptIcon::Error);
  }
  EXPECT_GE(boxes[0].text.Find(CStr("konnte nicht geschrieben werden")), 0);
  EXPECT_EQ(boxes[1].text, CStr("Die Datenliste konnte nicht ordnungsgemäß gespeichert werden!"));
}

// The command offers "Unbenannt.txt" in the program's "textlisten" folder;
// a cancelled dialog writes nothing.
TEST_F(ListTextTest, SaveOffersTheTextFolderAndWritesTheChosenFile) {
  ShowCustomers();
  const QString folder = QString::fromStdString((programDir_.Path() / "textlisten").string());
  QString title;
  QString proposed;
  WhenOpen<QFileDialog>([&](QFileDialog* dialog) {
    title = dialog->windowTitle();
    proposed = dialog->selectedFiles().value(0);
    // The name field has the focus, so it is typed into, not selected.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("Kunden"));
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_TRUE(SaveListAsText(*doc, nullptr));
  EXPECT_EQ(title, QStringLiteral("Datenliste speichern ..."));
  EXPECT_EQ(proposed, QDir(folder).absoluteFilePath(QStringLiteral("Unbenannt.txt")));
  EXPECT_EQ(ReadBytes(programDir_.Path() / "textlisten" / "Kunden.txt"), ListFileBytes(*doc));

  WhenOpen<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
  EXPECT_FALSE(SaveListAsText(*doc, nullptr));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Kunden.txt")});
}

// The clipboard gets the header line and the marked rows, lines separated by
// a line feed and without a final one, as Unicode text; without a current
// row nothing is copied.
TEST_F(ListTextTest, TheClipboardGetsTheHeaderAndTheMarkedRows) {
  ShowCustomers();
  struct Case {
    const char* name;
    int current;
    int end;
    std::string expected;
  };
  const Case cases[] = {
      {"one marked row", 1, 1, Header() + "\n" + Row(1)},
      {"three marked rows", 1, 3, Header() + "\n" + Row(1) + "\n" + Row(2) + "\n" + Row(3)},
      {"a row with an empty last cell", 0, 0, Header() + "\n" + Row(0)},
      {"nothing marked", -1, -1, ""},
  };
  QClipboard* clipboard = QGuiApplication::clipboard();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clipboard->setText(QStringLiteral("vorher"));
    Mark(c.current, c.end);
    EXPECT_EQ(ClipboardText(*doc).Bytes(), c.expected);
    EXPECT_EQ(CopyMarkedRows(*doc), !c.expected.empty());
    const QString shown = c.expected.empty() ? QStringLiteral("vorher")
                                             : ToQString(CStr::FromBytes(c.expected));
    EXPECT_EQ(clipboard->text(), shown);
  }
  Mark(1, 1);
  CopyMarkedRows(*doc);
  EXPECT_TRUE(clipboard->text().contains(QStringLiteral("Müller\t5 € Rabatt")));
}
