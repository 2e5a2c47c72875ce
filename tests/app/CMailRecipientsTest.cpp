#include "app/CMailRecipients.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "ListTestDocument.h"
#include "RecordingOpener.h"
#include "app/CPelkApp.h"
#include "app/ListMail.h"
#include "platform/TestPlatform.h"
#include "desktop/QtText.h"

namespace {

QStringList Texts(const std::vector<CStr>& texts) {
  QStringList list;
  for (const CStr& text : texts) list << ToQString(text);
  return list;
}

}  // namespace

// Only valid addresses are taken, kept as "SMTP:" + address beside their
// names. In the mailto: address every character that could end an address
// or start a header is percent-encoded.
TEST(CMailRecipients, TakesValidAddressesAndEncodesThemForTheMailProgram) {
  TestPlatform platform;
  struct Case {
    const char* name;
    const char* address;
    const char* encoded;  // null: left out
  };
  const Case cases[] = {
      {"Frau Anna Huber", "anna@huber.at", "anna@huber.at"},
      {"ohne At", "anna.huber.at", nullptr},
      {"leer", "", nullptr},
      {"mit Blank", "anna huber@mail.at", nullptr},
      {"zwei At", "anna@@huber.at", nullptr},
      {"Umlaut", "jörg@mail.at", nullptr},
      {"ohne Punkt", "anna@huber", nullptr},
      {"Herr O'Brien", "o'brien+x@mail.example", "o%27brien%2Bx@mail.example"},
      {"Betreff", "a@b.at?subject=x&body=y", "a@b.at%3Fsubject%3Dx%26body%3Dy"},
      {"Komma", "a@b.at,c.de", "a@b.at%2Cc.de"},
      {"Prozent", "100%@b.at", "100%25@b.at"},
  };
  CMailRecipients recipients;
  QStringList names;
  QStringList addresses;
  QStringList encoded;
  for (const Case& c : cases) {
    recipients.Add(CStr(c.name), CStr(c.address));
    if (c.encoded == nullptr) continue;
    names << QString::fromUtf8(c.name);
    addresses << QStringLiteral("SMTP:") + QString::fromUtf8(c.address);
    encoded << QString::fromLatin1(c.encoded);
  }
  EXPECT_EQ(recipients.GetCount(), 5);
  EXPECT_EQ(Texts(recipients.GetNames()), names);
  EXPECT_EQ(Texts(recipients.GetAddresses()), addresses);
  EXPECT_EQ(QString::fromLatin1(recipients.GetMailUrl().toEncoded()),
            QStringLiteral("mailto:") + encoded.join(QLatin1Char(',')));
  EXPECT_EQ(QString::fromLatin1(CMailRecipients().GetMailUrl().toEncoded()),
            QStringLiteral("mailto:"));
}

// The draft opens through the desktop; when nothing opens it, the user is
// told that the mail system cannot be reached.
TEST(CMailRecipients, SendMailOpensTheDraftOrTellsWhyNot) {
  TestPlatform platform;
  CMailRecipients recipients;
  recipients.Add("Frau Anna Huber", "anna@huber.at");
  {
    RecordingOpener opener(true);
    EXPECT_TRUE(recipients.SendMail());
    EXPECT_EQ(opener.urls, QStringList{QStringLiteral("mailto:anna@huber.at")});
    EXPECT_TRUE(platform.prompts.Boxes().empty());
  }
  RecordingOpener opener(false);
  EXPECT_FALSE(recipients.SendMail());
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  const auto& box = platform.prompts.Boxes()[0];
  EXPECT_EQ(box.text, CStr("Die Unterstützung für das Mailsystem kann nicht geladen werden."));
  EXPECT_EQ(box.caption, CPelkApp::GetMainWindowTitle());
  EXPECT_EQ(box.icon, PromptIcon::Warning);
  EXPECT_EQ(box.buttons, PromptButtons::Ok);
}

namespace {

// Customers 10000 Frau Vizo Radove, 10001 Herr Karl Müller (no valid
// address), 10002 Frau Anna Huber and 10003 Frau Lena müller; five
// appointments of three customers.
class ListMailTest : public ListTestDocument {
 protected:
  ListMailTest() {
    CKundeArray& kunden = doc->Databases.Kunden;
    const struct {
      int nr;
      const char* address;
    } addresses[] = {{10000, "vizo@radove.at"},
                     {10001, "karl.mueller.at"},
                     {10002, "anna@huber.at"},
                     {10003, "lena+news@mail.example"}};
    for (const auto& a : addresses) kunden.At(kunden.FindByNumber(a.nr)).SetEmail(CStr(a.address));
    for (const int nr : {10000, 10002}) {
      CTermin termin;
      termin.SetKundenNr(nr);
      termin.SetStatus(CTermin::kPlanned);
      termin.SetDatum(CDatum(2009, 4, 1, 10, 0, 0));
      doc->Databases.Termine.Insert(termin);
    }
  }
};

}  // namespace

// The customers behind the rows from the current row to the end of the
// marked range (the whole list without marking), each once and by number;
// lists without customers give a draft without recipients.
TEST_F(ListMailTest, TheDraftIsAddressedToTheCustomersOfTheRows) {
  struct Case {
    const char* name;
    int kind;
    int current;
    int end;
    std::vector<int> numbers;
    const char* url;
  };
  const Case cases[] = {
      {"five appointments of three customers", kTermin, 0, 4, {10000, 10001, 10002},
       "mailto:vizo@radove.at,anna@huber.at"},
      {"appointments, nothing marked", kTermin, -1, -1, {10000, 10001, 10002},
       "mailto:vizo@radove.at,anna@huber.at"},
      {"two customers marked", kKunde, 2, 3, {10000, 10003},
       "mailto:vizo@radove.at,lena%2Bnews@mail.example"},
      {"a customer without an address", kKunde, 1, 1, {10001}, "mailto:"},
      {"children of one customer", kKinder, -1, -1, {10000}, "mailto:vizo@radove.at"},
      {"sales", kUmsatz, -1, -1, {10000, 10001, 10002}, "mailto:vizo@radove.at,anna@huber.at"},
      {"products", kProdukt, 0, 2, {}, "mailto:"},
      {"target plans", kZielPlan, -1, -1, {}, "mailto:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc->ShowList(c.kind, CPelkDoc::kModeAll, false);
    Mark(c.current, c.end);
    EXPECT_EQ(MailCustomerNumbers(*doc), c.numbers);
    RecordingOpener opener;
    EXPECT_TRUE(MailToMarkedRows(*doc));
    EXPECT_EQ(opener.urls, QStringList{QString::fromLatin1(c.url)});
  }
  // A row whose customer is missing (data kept after a failed check) is skipped.
  doc->ShowList(kUmsatz, CPelkDoc::kModeAll, false);
  Mark(0, 0);
  doc->Databases.Umsaetze.At(doc->Rows.Get<kUmsatz>().SlotIndex(0)).SetKundenNr(99999);
  EXPECT_EQ(MailCustomerNumbers(*doc), std::vector<int>{99999});
  EXPECT_EQ(MailRecipientsOf(*doc).GetCount(), 0);

  doc->ShowList(kTermin, CPelkDoc::kModeAll, false);
  EXPECT_EQ(Texts(MailRecipientsOf(*doc).GetNames()),
            (QStringList{QStringLiteral("Frau Vizo Radove"), QStringLiteral("Frau Anna Huber")}));
}
