#include "CBeobachtungszeitraumDialog.h"

#include <QCalendarWidget>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <array>

#include "CPelkDoc.h"
#include "CriteriaDialogSupport.h"
#include "DialogCommand.h"
#include "database/set/CDatabaseSet.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "platform/Prompts.h"
#include "desktop/QtText.h"
#include "ui/CCalendarKeys.h"
#include "ui/QtDates.h"
#include "records/GlobalConstants.h"
#include "text/NumberText.h"
#include "records/Rounding.h"
#include "ui_CBeobachtungszeitraumDialog.h"

using namespace criteria_dialogs;

namespace {


constexpr std::array<const char*, CBeobachtungszeitraumDialog::kModeCount> kModeTexts{
    "Von den ersten bis zu den letzten\nTermin- und Umsatzaktivitäten",
    "Letzter ganzer Monat und\nder gleiche Monat im Vorjahr",
    "Letzter ganzer Monat\nund der Monat davor",
    "Geschäftsjahr bis Heute und\nder selbe Zeitraum im Vorjahr",
    "Geschäftsjahr bis letzter ganzer Monat\nund der selbe Zeitraum im Vorjahr",
    "Von Heute ein Jahr zurück\nund das Jahr davor",
    "Vom letzten ganzen Monat ein Jahr\nzurück und das Jahr davor",
};

QString Months(double months) { return ToQString(FormatNumber(months, "%.2f")); }

}  // namespace

CBeobachtungszeitraumDialog::CBeobachtungszeitraumDialog(CDatabaseSet& databases, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CBeobachtungszeitraumDialog>()),
      databases_(databases),
      mode_(databases.BzrMode),
      bzr1_(databases.BZR1),
      bzr2_(databases.BZR2) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  if (mode_ < 0 || mode_ > kHandMode) mode_ = kHandMode;
  CreateModeButtons();
  SetHelpTopic(QStringLiteral("/beobachtungszeitraum.htm"));
  OnClicked(ui_->okButton, [this] { OnOK(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
  OnClicked(ui_->newDefaultButton, [this] { OnNewDefault(); });
}

CBeobachtungszeitraumDialog::~CBeobachtungszeitraumDialog() = default;

QString CBeobachtungszeitraumDialog::ModeText(int mode) {
  if (mode < 0 || mode >= kModeCount) return QString();
  return QString::fromUtf8(kModeTexts[static_cast<std::size_t>(mode)]).replace(QLatin1Char('\n'),
                                                                              QLatin1Char(' '));
}

void CBeobachtungszeitraumDialog::CreateModeButtons() {
  for (int mode = 0; mode < kModeCount; ++mode) {
    auto* button =
        new QPushButton(QString::fromUtf8(kModeTexts[static_cast<std::size_t>(mode)]), this);
    button->setObjectName(QStringLiteral("modeButton%1").arg(mode));
    button->setCheckable(true);
    button->setAutoDefault(false);
    button->setMinimumHeight(2 * button->fontMetrics().height() + 12);
    ui_->modeLayout->addWidget(button);
    modeButtons_[static_cast<std::size_t>(mode)] = button;
  }
  ui_->modeLayout->addStretch();
}

// The calendars name months and weekdays in German ("Jänner", as the
// program's own month names do) and start their weeks on Monday.
bool CBeobachtungszeitraumDialog::OnInitDialog() {
  SetHeadingIcon(HeadingIcon(), QStringLiteral("view-calendar"));
  for (QCalendarWidget* calendar : {ui_->period1FromCalendar, ui_->period1ToCalendar,
                                    ui_->period2FromCalendar, ui_->period2ToCalendar}) {
    calendar->setLocale(QLocale(QLocale::German, QLocale::Austria));
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    CCalendarKeys::Install(calendar);
    connect(calendar, &QCalendarWidget::selectionChanged, this, [this] { OnDatePicked(); });
  }
  for (int mode = 0; mode < kModeCount; ++mode) {
    OnClicked(modeButtons_[static_cast<std::size_t>(mode)], [this, mode] { OnModeClicked(mode); });
  }
  CBasisDialog::OnInitDialog();
  return true;
}

void CBeobachtungszeitraumDialog::DoDataExchange(CDataExchange& dx) {
  const ExchangeGuard guard(exchanging_);
  ExchangeWindow(dx, ui_->period1FromCalendar, ui_->period1ToCalendar, bzr1_);
  ExchangeWindow(dx, ui_->period2FromCalendar, ui_->period2ToCalendar, bzr2_);
  ExchangeModes(dx);
  months1_ = Round(bzr1_.GetMonths(), 2);
  months2_ = Round(bzr2_.GetMonths(), 2);
  ShowLengths();
}

// The from-calendar and the to-calendar of one period. Saving takes the
// selected days at 00:00:00; the to-date never lies before the from-date.
void CBeobachtungszeitraumDialog::ExchangeWindow(CDataExchange& dx, QCalendarWidget* from,
                                                 QCalendarWidget* to, CDateWindow& window) {
  const GlobalConstants& constants = GlobalConstants::Get();
  if (dx.save) {
    window.From = FromQDate(from->selectedDate());
    window.To = FromQDate(to->selectedDate());
  } else {
    for (QCalendarWidget* calendar : {from, to}) {
      calendar->setDateRange(ToQDate(constants.MinDate), ToQDate(constants.MaxDate));
    }
    from->setSelectedDate(ToQDate(window.From));
    to->setSelectedDate(ToQDate(window.To));
  }
  to->setDateRange(ToQDate(window.From), ToQDate(constants.MaxDate));
  if (window.To < window.From) {
    window.To = window.From;
    to->setSelectedDate(ToQDate(window.To));
  }
}

// Saving takes the highest checked rule; with none checked the mode stays.
void CBeobachtungszeitraumDialog::ExchangeModes(CDataExchange& dx) {
  for (int mode = 0; mode < kModeCount; ++mode) {
    QPushButton* button = modeButtons_[static_cast<std::size_t>(mode)];
    if (dx.save) {
      if (button->isChecked()) mode_ = mode;
    } else {
      button->setChecked(mode == mode_);
    }
  }
}

void CBeobachtungszeitraumDialog::ShowLengths() {
  ui_->period1Box->setTitle(QStringLiteral("Aktueller Beobachtungszeitraum BZR1:  (") +
                            Months(months1_) + QStringLiteral(" Monate):"));
  ui_->period2Box->setTitle(QStringLiteral("Vergleichszeitraum  BZR2:   (") + Months(months2_) +
                            QStringLiteral(" Monate):"));
  ui_->okButton->setEnabled(LengthsAccepted());
  ui_->newDefaultButton->setEnabled(mode_ != kHandMode);
}

bool CBeobachtungszeitraumDialog::LengthsAccepted() const { return months1_ > 0 && months2_ > 0; }

void CBeobachtungszeitraumDialog::OnDatePicked() {
  if (exchanging_) return;
  UpdateData(true);
  mode_ = kHandMode;
  UpdateData(false);
}

void CBeobachtungszeitraumDialog::OnModeClicked(int mode) {
  mode_ = mode;
  databases_.ComputeObservationPeriods(mode, bzr1_, bzr2_);
  UpdateData(false);
}

void CBeobachtungszeitraumDialog::OnNewDefault() {
  if (mode_ < 0 || mode_ >= kModeCount) return;
  const CStr question = CStr("Soll die aktuelle Einstellung \"") + FromQString(ModeText(mode_)) +
                        CStr("\" als\nStandard für die Beobachtungszeiträume herangezogen werden?");
  if (!AskNewDefault(question)) return;
  Platform::GetProfile().WriteInt(CPelkDoc::kOptionSection, "BzrMode", mode_);
}

// Enter reaches this also while "Ok" is disabled.
void CBeobachtungszeitraumDialog::OnOK() {
  UpdateData(true);
  if (!LengthsAccepted()) return;
  if (months1_ != months2_) {
    const CStr text =
        CStr("Der aktuelle Beobachtungszeitraum BZR1 hat mit ") + FromQString(Months(months1_)) +
        CStr(" Monaten nicht die\ngleiche Größe wie der Vergleichszeitraum BZR2 mit ") +
        FromQString(Months(months2_)) +
        CStr(" Monaten!\n\nWählen Sie \"Ok\" um mit diesen Einstellungen fortzusetzen.\n"
             "Wählen Sie \"Abbrechen\" um zum Dialogfenster zurückzukehren.");
    if (Platform::GetPrompts().Ask(text, CStr("Beobachtungszeiträume einstellen ..."),
                                   PromptIcon::Warning,
                                   PromptButtons::OkCancel) != PromptAnswer::Ok) {
      return;
    }
  }
  databases_.BzrMode = mode_;
  databases_.BZR1 = bzr1_;
  databases_.BZR2 = bzr2_;
  databases_.BZR1.To.SetTimeOfDay(23, 59, 59);
  databases_.BZR2.To.SetTimeOfDay(23, 59, 59);
  databases_.ComputeStatistics();
  done(QDialog::Accepted);
}

bool CBeobachtungszeitraumDialog::Run(CPelkDoc& doc, QWidget* parent) {
  return RunDialogCommand<CBeobachtungszeitraumDialog>(
      [&doc](const CBeobachtungszeitraumDialog&) {
        doc.ShowList(doc.ListKind, doc.ListMode, false);
      },
      doc.Databases, parent);
}
