#pragma once

#include <vector>

#include "CMailRecipients.h"

class CPelkDoc;

// A new e-mail to the customers behind rows of the shown list.

// The customer numbers of the rows from the current row (the first row when
// there is none) to the end of the marked range (the last row when there is
// none), ascending, each once. Lists whose rows carry no customer (products,
// product groups, target plans) give none.
std::vector<int> MailCustomerNumbers(const CPelkDoc& doc);

// The customers with those numbers that have a valid e-mail address, named
// by salutation, first and last name. A number no customer has is skipped.
CMailRecipients MailRecipientsOf(const CPelkDoc& doc);

// Opens the new message for those customers (without recipients when there
// are none); false after the message that the mail system cannot be reached.
bool MailToMarkedRows(const CPelkDoc& doc);
