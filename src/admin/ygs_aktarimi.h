#pragma once
// A YGS answer file of columns the user sets, into the YGS sheet table `YGGecici` (ygs.mdb):
// read and cut whole, then the table emptied and filled in one transaction.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "admin/liste_aktarimi.h"
#include "platform/db/status.h"

namespace db {
class Database;
}

namespace admin {

// The 13 fields in the order of the window's rows: Ad Soyad (or Ad), Soyad, Grup No, Öğrenci No,
// Kitapçık Türü, Bölümü, TC Kimlik No, Türkçe, Matematik, Sosyal, Fen, Ev Telefonu, Cep Telefonu.
inline constexpr int kYgsAlanSayisi = 13;
using YgsSutunlari = std::array<Sutunlar, kYgsAlanSayisi>;

// The answers of one block of the sheet layout.
inline constexpr int kYgsBlokGenisligi = 50;

struct YgsSatiri {
  int satirNo = 0;  // line of the file, from 1
  // Field of `YGGecici` and its value, in the order they are stored.
  std::vector<std::pair<QString, QString>> alanlar;
};

// One row per line that is not blank. Answer blocks are taken as cut, padded with blanks to 50
// and cut there when only blanks follow, so Sosyal starts at position 51 of E_CevSoz1 and Fen at
// 51 of E_CevSay1, as on the reader's sheets; a block with an answer past 50 is kept whole and
// does not fit its field.
std::vector<YgsSatiri> YgsSatirlari(const QStringList& satirlar, const YgsSutunlari& sutunlar, bool ayri);

// Values the table refused because they are too long for their field: "<n>. satır <alan>:
// <değer>". The field stays empty and the row is stored all the same.
struct YgsAktarimSonucu {
  db::Status durum;
  QStringList sigmayanlar;
};

// Empties `YGGecici` and stores the rows, in one transaction.
YgsAktarimSonucu SerbestYgsAktar(db::Database& veritabani, const std::vector<YgsSatiri>& satirlar);

// "Şu değerler alanına sığmadığı için boş bırakıldı:" and one line per value; empty when none.
QString SigmayanlarMesaji(const QStringList& sigmayanlar);

}  // namespace admin
