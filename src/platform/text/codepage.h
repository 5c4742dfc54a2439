#pragma once
// Code page 1254 (Windows Turkish), the code page of every file the program reads or writes.
// Conversion goes through iconv.
#include <QByteArray>
#include <QString>

namespace text {

// Bytes in code page 1254 to text. Every byte maps to one character (the unassigned bytes
// 0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E arrive as U+0081 ... U+009E), so a column cut by byte
// position stays where it was.
QString FromCp1254(const QByteArray& bytes);

// Text to code page 1254, one byte per character; a character the code page lacks becomes "?".
QByteArray ToCp1254(const QString& text);

}  // namespace text
