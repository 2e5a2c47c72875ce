#include "CHautAnalyseSheet.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "CHautbildPage.h"
#include "CSchminkPage.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "platform/Prompts.h"
#include "records/AnalysisTables.h"
#include "ui/WindowCaption.h"

namespace {

constexpr const char* kSection = "HautDlg";
constexpr const char* kActivePage = "AktPage";
constexpr int kIconSize = 20;

const char* const kCloseQuestion =
    "Wenn Sie den Hautbildanalysedialog schließen, gehen alle nicht gespeicherten Daten "
    "verloren!\n\nWählen Sie \"Ok\" um den Hautbildanalysedialog jetzt zu schließen ohne die "
    "Daten zu übernehmen.\nWählen Sie \"Abbrechen\" um zum Hautbildanalysedialog "
    "zurückzukehren.";

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

CHautAnalyseSheet::CHautAnalyseSheet(const QString& caption, QWidget* parent)
    : CBasisDialog(0, parent),
      tabs_(new QTabWidget(this)),
      schminkPage_(new CSchminkPage),
      hautbildPage_(new CHautbildPage) {
  setObjectName(QStringLiteral("CHautAnalyseSheet"));
  SetWindowCaption(this, caption);
  tabs_->setObjectName(QStringLiteral("pageTabs"));
  tabs_->addTab(schminkPage_, schminkPage_->GetTabCaption());
  tabs_->addTab(hautbildPage_, hautbildPage_->GetTabCaption());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  CreateButtons();
  startPage_ = Platform::GetProfile().GetIntInRange(kSection, kActivePage, 0, 0, 1);
  SetHelpTopic(QStringLiteral("/hautbildanalyse.htm"));
}

CHautAnalyseSheet::~CHautAnalyseSheet() = default;

void CHautAnalyseSheet::CreateButtons() {
  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("headingIcon"));
  icon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  icon->setFixedSize(kIconSize, kIconSize);
  icon->setAlignment(Qt::AlignCenter);
  icon->setPixmap(QIcon::fromTheme(QStringLiteral("user-identity")).pixmap(kIconSize - 4));
  auto* help = MakeButton(this, "helpButton", QStringLiteral("Hilfe"));
  auto* ok = MakeButton(this, "okButton", QStringLiteral("Ok"));
  auto* cancel = MakeButton(this, "cancelButton", QStringLiteral("Abbrechen"));
  ok->setDefault(true);
  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addStretch(1);
  row->addWidget(help);
  row->addWidget(ok);
  row->addWidget(cancel);
  static_cast<QVBoxLayout*>(layout())->addLayout(row);
  setTabOrder(tabs_, help);
  setTabOrder(help, ok);
  setTabOrder(ok, cancel);
  OnClicked(ok, [this] { OnOK(); });
  OnClicked(cancel, [this] { OnCancel(); });
}

void CHautAnalyseSheet::SetSkinData(const CKundeSkinData& data) {
  skinData_ = data;
  for (int i = 0; i < kMakeupAttributeCount; ++i) schminkPage_->SetCheck(i, data.GetMakeupFlag(i));
  for (int i = 0; i < kSkinAttributeCount; ++i) hautbildPage_->SetCheck(i, data.GetHautbildFlag(i));
  hautbildPage_->SetRemark(data.GetNotiz());
}

bool CHautAnalyseSheet::OnInitDialog() {
  tabs_->setCurrentIndex(startPage_);
  return CBasisDialog::OnInitDialog();
}

CKundeSkinData CHautAnalyseSheet::CollectPageState() const {
  schminkPage_->Collect();
  hautbildPage_->Collect();
  CKundeSkinData state;
  for (int i = 0; i < kMakeupAttributeCount; ++i) state.SetMakeupFlag(i, schminkPage_->GetCheck(i));
  for (int i = 0; i < kSkinAttributeCount; ++i)
    state.SetHautbildFlag(i, hautbildPage_->GetCheck(i));
  state.SetNotiz(hautbildPage_->GetRemark());
  return state;
}

void CHautAnalyseSheet::StoreActivePage() const {
  Platform::GetProfile().WriteInt(kSection, kActivePage, tabs_->currentIndex());
}

void CHautAnalyseSheet::OnOK() {
  skinData_ = CollectPageState();
  StoreActivePage();
  done(QDialog::Accepted);
}

void CHautAnalyseSheet::OnCancel() {
  const CKundeSkinData state = CollectPageState();
  if (state != skinData_ && Platform::GetPrompts().Ask(
                                kCloseQuestion, "Hautbildanalysedialog schließen ...",
                                PromptIcon::Warning, PromptButtons::OkCancel) != PromptAnswer::Ok) {
    return;
  }
  skinData_ = state;
  StoreActivePage();
  done(QDialog::Rejected);
}
