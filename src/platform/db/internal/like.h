#pragma once
// Like patterns of FindFirst/FindNext: "*" stands for any run of characters, "?" for one;
// letters compare in the Turkish case-insensitive collation of platform/text.
#include <QStringView>

namespace db::detail {

bool LikeMatch(QStringView text, QStringView pattern);
// Whether `text` begins with `prefix`, compared letter by letter as LikeMatch compares them.
bool PrefixMatch(QStringView text, QStringView prefix);

}  // namespace db::detail
