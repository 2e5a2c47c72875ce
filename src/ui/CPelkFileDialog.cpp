#include "CPelkFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

#include "ScreenFit.h"

namespace {

bool HasWildcard(const QString& name) {
  return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// Qt's dialog, where a name holding a wildcard ("*.bkm") is a pattern, not a
// file: confirming it shows the files that match, and the dialog stays open
// until a file is named.
class PatternFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = name != nullptr ? name->text().trimmed() : QString();
    if (!HasWildcard(typed)) {
      QFileDialog::accept();
      return;
    }
    QStringList filters = nameFilters();
    if (!filters.contains(typed)) filters.prepend(typed);
    setNameFilters(filters);
    selectNameFilter(typed);
    name->setText(typed);
  }
};

}  // namespace

CPelkFileDialog::CPelkFileDialog(bool open, QWidget* parent, const QString& title,
                                 const QString& extension, const QString& description,
                                 const QString& initialFolder, const QString& fileName, int flags)
    : open_(open),
      parent_(parent),
      title_(title),
      extension_(extension),
      description_(description),
      folder_(initialFolder),
      fileName_(fileName),
      initialPath_(initialFolder + fileName),
      flags_(flags) {
  // A folder that exists already, or cannot be made, is no error here: the
  // dialog then opens wherever it can.
  if (!folder_.isEmpty()) QDir().mkpath(folder_);
}

QStringList CPelkFileDialog::GetFilters() const {
  return {description_ + QStringLiteral(" (*.") + extension_ + QLatin1Char(')'),
          QStringLiteral("Alle Dateien (*)")};
}

int CPelkFileDialog::DoModal() {
  const QPointer<QWidget> focus = QApplication::focusWidget();
  PatternFileDialog dialog(parent_, title_);
  dialog.setObjectName(DialogName());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(open_ ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(!open_                      ? QFileDialog::AnyFile
                     : (flags_ & kMultiSelect) ? QFileDialog::ExistingFiles
                                               : QFileDialog::ExistingFile);
  dialog.setNameFilters(GetFilters());
  dialog.setDefaultSuffix(extension_);
  if (!folder_.isEmpty()) dialog.setDirectory(folder_);
  // A pattern stands in the name field as given; the filter shows its files.
  if (!fileName_.isEmpty()) dialog.selectFile(HasWildcard(fileName_) ? fileName_ : initialPath_);

  // Like every window of the program it opens whole, centred over its owner.
  screen_fit::FitWindow(&dialog, parent_ != nullptr ? parent_->window() : nullptr);
  const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  chosen_ = chosen ? dialog.selectedFiles() : QStringList();
  if (focus) focus->setFocus();
  return chosen ? kIdOk : kIdCancel;
}
