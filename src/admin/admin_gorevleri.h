#pragma once
// Puts the administration tools of this folder into the shell's registry: database maintenance
// ("Dosya Dü&zenleme", "&Yedekten Geri Yükle"), "Sına&v Sil", "Öğrenci &Aktar" and the group
// names editor of "&Grup Bilgi Girişi".
namespace shell {
class Kabuk;
}

namespace admin {

void GorevleriKaydet(shell::Kabuk& kabuk);

}  // namespace admin
