/*
 * Runs the open and save dialogs through the service Dialogs() returns. Both methods trim the path
 * they get back and keep it in the one fileName_, so a file chosen for saving also moves the place
 * where the next open dialog starts, and the reverse.
 */
#include "platform/ui/cls_dialog.h"

#include "platform/ui/dialogs.h"

namespace ui {

QString VarsayilanUzanti = QStringLiteral("dat");

namespace {

// Strips blanks only, not tabs or line breaks. Text of nothing but blanks gives "", because the
// second loop stops at `first`.
QString TrimBlanks(const QString& s) {
  qsizetype first = 0, last = s.size();
  while (first < last && s.at(first) == u' ') ++first;
  while (last > first && s.at(last - 1) == u' ') --last;
  return s.mid(first, last - first);
}

// "label|pattern|label|pattern|", with '|' or NUL between the parts; a label left without a
// pattern is dropped.
std::vector<FileFilter> FilterPairs(const QString& filter) {
  QString text = filter;
  text.replace(QChar(u'\0'), QChar(u'|'));
  // "A|*.a|" splits into "A", "*.a" and ""; dropping the empty tail leaves one pair.
  QStringList parts = text.split(u'|');
  while (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();
  std::vector<FileFilter> pairs;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) pairs.push_back({parts[i], parts[i + 1]});
  return pairs;
}

}  // namespace

QString clsDialog::ShowOpen(QWidget* owner, const QString& title, const QString& initDir,
                            const QString& /*filter*/, long /*flags*/) {
  const FileFilter data{QStringLiteral("Veri Dosyaları"), QStringLiteral("*.dat")};
  const FileFilter plain{QStringLiteral("Metin Dosyaları"), QStringLiteral("*.txt")};
  const FileFilter all{QStringLiteral("Tüm Dosyalar"), QStringLiteral("*.*")};
  // The order counts: the dialog preselects the first filter.
  const std::vector<FileFilter> filters =
      VarsayilanUzanti == QStringLiteral("dat") ? std::vector<FileFilter>{data, plain, all}
                                                : std::vector<FileFilter>{plain, data, all};
  const QString start = initDir.isEmpty() ? fileName_ : initDir;
  const QString result = TrimBlanks(Dialogs().OpenFile(owner, title, start, filters));
  if (!result.isEmpty()) fileName_ = result;
  return result;
}

QString clsDialog::ShowSave(QWidget* owner, const QString& title, const QString& initDir,
                            const QString& filter, const QString& defExt, long /*flags*/) {
  // A remembered file gives the built-in save dialog a name to offer as well as a folder.
  const QString start = initDir.isEmpty() ? fileName_ : initDir;
  const QString result =
      TrimBlanks(Dialogs().SaveFile(owner, title, start, FilterPairs(filter), defExt));
  if (!result.isEmpty()) fileName_ = result;
  return result;
}

}  // namespace ui
