#pragma once
// Qt's own texts (the print and file dialogs, standard buttons) and formats in Turkish.
class QCoreApplication;

namespace ui {

// Makes Turkish the default locale of every widget, and loads Qt's Turkish translation from
// Qt's translations folder into the application. False when the translation files are not
// installed; Qt's texts then stay English.
bool InstallQtTurkish(QCoreApplication& application);

}  // namespace ui
