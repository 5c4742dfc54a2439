#include "platform/ui/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

bool InstallQtTurkish(QCoreApplication& application) {
  // Numbers, dates and sizes in Qt's own dialogs (the print dialog's boxes, the file lists).
  QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
  auto* qt = new QTranslator(&application);
  if (!qt->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete qt;
    return false;
  }
  return QCoreApplication::installTranslator(qt);
}

}  // namespace ui
