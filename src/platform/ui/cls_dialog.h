#pragma once
// Open and save dialogs of one window. Each window keeps its own object, which remembers the last
// file chosen with it and starts the next dialog there.
#include <QString>

class QWidget;

namespace ui {

class clsDialog {
 public:
  // Picks a file to open. The filter list is always "Veri Dosyaları" (*.dat), "Metin Dosyaları"
  // (*.txt), "Tüm Dosyalar" (*.*), data files first when VarsayilanUzanti is "dat";
  // `filter` is not used. `initDir` "" starts at the remembered file. A typed name of a missing
  // file in an existing folder is returned. Returns the full path, or "" on cancel (the
  // remembered file then stays).
  QString ShowOpen(QWidget* owner, const QString& title, const QString& initDir,
                   const QString& filter = QString(), long flags = 2048);
  // Picks a file to write; `filter` holds "label|pattern|" pairs ('|' or NUL separated).
  QString ShowSave(QWidget* owner, const QString& title, const QString& initDir,
                   const QString& filter, const QString& defExt, long flags = 0);

  void setFileName(const QString& fileName) { fileName_ = fileName; }
  const QString& FileName() const { return fileName_; }

 private:
  QString fileName_;
};

// The preferred data-file extension; start-up sets it to "dat".
extern QString VarsayilanUzanti;

}  // namespace ui
