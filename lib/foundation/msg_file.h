#ifndef FOUNDATION_MSG_FILE_H
#define FOUNDATION_MSG_FILE_H

#include "text_file.h"

#include <QString>
#include <QStringList>

// Encoding of a message file as it was read. Besides the encodings of every text file
// (UTF-8 with or without BOM, Windows-1252) a message file may carry a UTF-16 byte-order
// mark, as files written by earlier versions for non-Latin languages do; it is written back
// the way it was read.
enum class TMsgFileEncoding { Utf8Bom, Utf8, Windows1252, Utf16LE, Utf16BE };

// Reads the lines of a message file (lines end with CR LF or LF; a final line break does
// not make an empty last line). False when the file cannot be opened.
bool ReadMessageFile(const QString& FileName, QStringList& Lines, TMsgFileEncoding& Encoding);

// Writes the lines, each followed by CR LF, through a temporary file that is renamed into
// place: a failed or interrupted write leaves the old file whole. False with the reason in
// Error when the file cannot be written.
bool WriteMessageFile(const QString& FileName, const QStringList& Lines, TMsgFileEncoding Encoding, QString& Error);

#endif
