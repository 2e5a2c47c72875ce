#include "ListMail.h"

#include <algorithm>
#include <type_traits>

#include "CPelkDoc.h"
#include "database/slots/RecordKinds.h"

std::vector<int> MailCustomerNumbers(const CPelkDoc& doc) {
  const int kind = doc.ListKind;
  std::vector<int> numbers;
  if (!record_kinds::IsKind(kind)) return numbers;
  doc.Rows.Visit(kind, [&](const auto& rows) {
    using Row = typename std::decay_t<decltype(rows)>::value_type;
    if constexpr (requires(const Row& row) { row.GetKundenNr(); }) {
      const int count = std::min(doc.Lists[kind].RowCount, static_cast<int>(rows.size()));
      const int first = std::max(doc.Lists[kind].CurRow, 0);
      const int last = doc.Lists[kind].RangeEnd >= 0 ? std::min(doc.Lists[kind].RangeEnd, count - 1) : count - 1;
      for (int row = first; row <= last; ++row) {
        numbers.push_back(static_cast<int>(rows[static_cast<std::size_t>(row)].GetKundenNr()));
      }
    }
  });
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

CMailRecipients MailRecipientsOf(const CPelkDoc& doc) {
  CMailRecipients recipients;
  for (const int number : MailCustomerNumbers(doc)) {
    const int index = doc.Databases.Kunden.FindByNumber(number);
    if (index < 0) continue;
    const CKunde& kunde = doc.Databases.Kunden.At(index);
    recipients.Add(kunde.GetDisplayName(false, false), kunde.GetEmail());
  }
  return recipients;
}

bool MailToMarkedRows(const CPelkDoc& doc) { return MailRecipientsOf(doc).SendMail(); }
