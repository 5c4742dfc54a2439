#pragma once
// Qt's own texts (the print and file dialogs, standard buttons) in Turkish.
class QCoreApplication;

namespace ui {

// Loads Qt's Turkish translation from Qt's translations folder into the application. False when
// the translation files are not installed; Qt then speaks English and nothing else changes.
bool InstallQtTurkish(QCoreApplication& application);

}  // namespace ui
