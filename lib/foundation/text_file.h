#ifndef FOUNDATION_TEXT_FILE_H
#define FOUNDATION_TEXT_FILE_H

#include <QByteArray>
#include <QString>

// How a text file is encoded. Files are read as UTF-8 when they carry a BOM or are valid
// UTF-8, else as Windows-1252; a rewritten file keeps its encoding; new files are UTF-8
// with BOM.
enum class TTextEncoding { Utf8Bom, Utf8, Windows1252 };

// Decodes file content and tells which encoding it had.
QString DecodeText(const QByteArray& Bytes, TTextEncoding& Encoding);
QByteArray EncodeText(const QString& Text, TTextEncoding Encoding);

// Reads a whole text file; false when it cannot be opened (Text and Encoding unchanged).
bool ReadTextFile(const QString& FileName, QString& Text, TTextEncoding& Encoding);

// Writes a whole text file through a temporary file in the same folder that is renamed into
// place, so a crash never leaves a truncated file. The folder is created when missing.
bool WriteTextFile(const QString& FileName, const QString& Text, TTextEncoding Encoding = TTextEncoding::Utf8Bom);

#endif
