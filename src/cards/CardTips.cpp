#include "CardTips.h"

#include "lists/CommandTable.h"

QString CommandTip(int commandId) {
  const CommandInfo* info = CommandTable::Find(commandId);
  if (info == nullptr) return QString();
  const QString prompt = QString::fromUtf8(info->prompt);
  const qsizetype lineBreak = prompt.indexOf(QLatin1Char('\n'));
  return lineBreak < 0 ? prompt : prompt.mid(lineBreak + 1);
}
