#pragma once
// The student list: from the lines of a class list to rows of `Ogrenci` (dbs.mdb), stored in one
// transaction or not at all.
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

#include "admin/liste_aktarimi.h"
#include "platform/db/status.h"

namespace db {
class Database;
}

namespace admin {

// Grup, Numara, Ad Soyad (or Ad), Soyad.
using OgrenciSutunlari = std::array<Sutunlar, 4>;

struct OgrenciSatiri {
  QString grNo;   // 3: the group code
  QString derno;  // 5
  QString adi;    // 20
};

struct OgrenciListesi {
  std::vector<OgrenciSatiri> satirlar;  // blank lines make none
  // Codes that two different group texts share, with those texts in file order.
  std::map<QString, QStringList> cakisanKodlar;
};

OgrenciListesi OgrenciSatirlari(const QStringList& satirlar, const OgrenciSutunlari& sutunlar, bool ayri,
                                const QString& siralama);

// "Şu şubeler aynı grup kodunu alıyor:", one line "100: 10A, 10B" per code, "Aktarmaya devam
// edilsin mi?"; empty when no code is shared.
QString CakismaSorusu(const OgrenciListesi& liste);

// Appends the rows to `Ogrenci`, after emptying it when `eskileriSil`; one transaction.
db::Status OgrenciListesiAktar(db::Database& veritabani, const std::vector<OgrenciSatiri>& satirlar,
                               bool eskileriSil);

}  // namespace admin
