#include "msg_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

QString DecodeUtf16(const QByteArray& Bytes, QStringConverter::Encoding Encoding)
{
    QStringDecoder dec(Encoding, QStringConverter::Flag::Stateless);
    return dec.decode(Bytes.mid(2));
}

QByteArray EncodeMsgFile(const QString& Text, TMsgFileEncoding Encoding)
{
    switch (Encoding) {
    case TMsgFileEncoding::Utf16LE:
    case TMsgFileEncoding::Utf16BE: {
        QStringEncoder enc(Encoding == TMsgFileEncoding::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                           QStringConverter::Flag::WriteBom);
        return enc.encode(Text);
    }
    case TMsgFileEncoding::Utf8Bom:
        return EncodeText(Text, TTextEncoding::Utf8Bom);
    case TMsgFileEncoding::Utf8:
        return EncodeText(Text, TTextEncoding::Utf8);
    case TMsgFileEncoding::Windows1252:
        return EncodeText(Text, TTextEncoding::Windows1252);
    }
    return EncodeText(Text, TTextEncoding::Utf8Bom);
}

}  // namespace

bool ReadMessageFile(const QString& FileName, QStringList& Lines, TMsgFileEncoding& Encoding)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    QString text;
    if (bytes.startsWith("\xFF\xFE")) {
        Encoding = TMsgFileEncoding::Utf16LE;
        text = DecodeUtf16(bytes, QStringConverter::Utf16LE);
    } else if (bytes.startsWith("\xFE\xFF")) {
        Encoding = TMsgFileEncoding::Utf16BE;
        text = DecodeUtf16(bytes, QStringConverter::Utf16BE);
    } else {
        TTextEncoding enc = TTextEncoding::Utf8Bom;
        text = DecodeText(bytes, enc);
        Encoding = enc == TTextEncoding::Utf8Bom ? TMsgFileEncoding::Utf8Bom
                 : enc == TTextEncoding::Utf8    ? TMsgFileEncoding::Utf8
                                                 : TMsgFileEncoding::Windows1252;
    }
    Lines = text.split(u'\n');
    if (!Lines.isEmpty() && Lines.last().isEmpty())
        Lines.removeLast();
    for (QString& line : Lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return true;
}

bool WriteMessageFile(const QString& FileName, const QStringList& Lines, TMsgFileEncoding Encoding, QString& Error)
{
    QString text;
    for (const QString& line : Lines) {
        text += line;
        text += u"\r\n";
    }
    const QByteArray bytes = EncodeMsgFile(text, Encoding);
    if (!QDir().mkpath(QFileInfo(FileName).absolutePath())) {
        Error = u"cannot create the folder of "_qs + FileName;
        return false;
    }
    QSaveFile f(FileName);
    if (!f.open(QIODevice::WriteOnly)) {
        Error = f.errorString();
        return false;
    }
    if (f.write(bytes) != bytes.size()) {
        Error = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        Error = f.errorString();
        return false;
    }
    return true;
}
