#include "text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

bool IsValidUtf8(const QByteArray& Bytes)
{
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = dec.decode(Bytes);
    return !dec.hasError();
}

// Windows-1252: Latin-1 with printable characters in 0x80..0x9F.
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString DecodeCp1252(const QByteArray& Bytes)
{
    QString out;
    out.reserve(Bytes.size());
    for (const char c : Bytes) {
        const auto b = static_cast<unsigned char>(c);
        out.append(b >= 0x80 && b < 0xA0 ? QChar(kCp1252High[b - 0x80]) : QChar(b));
    }
    return out;
}

QByteArray EncodeCp1252(const QString& Text)
{
    QByteArray out;
    out.reserve(Text.size());
    for (const QChar ch : Text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(static_cast<char>(u));
            continue;
        }
        char mapped = '?';
        for (int i = 0; i < 32; ++i)
            if (kCp1252High[i] == u) {
                mapped = static_cast<char>(0x80 + i);
                break;
            }
        out.append(mapped);
    }
    return out;
}

}  // namespace

QString DecodeText(const QByteArray& Bytes, TTextEncoding& Encoding)
{
    if (Bytes.startsWith("\xEF\xBB\xBF")) {
        Encoding = TTextEncoding::Utf8Bom;
        return QString::fromUtf8(Bytes.mid(3));
    }
    if (IsValidUtf8(Bytes)) {
        Encoding = TTextEncoding::Utf8;
        return QString::fromUtf8(Bytes);
    }
    Encoding = TTextEncoding::Windows1252;
    return DecodeCp1252(Bytes);
}

QByteArray EncodeText(const QString& Text, TTextEncoding Encoding)
{
    switch (Encoding) {
    case TTextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + Text.toUtf8();
    case TTextEncoding::Utf8:
        return Text.toUtf8();
    case TTextEncoding::Windows1252:
        return EncodeCp1252(Text);
    }
    return Text.toUtf8();
}

bool ReadTextFile(const QString& FileName, QString& Text, TTextEncoding& Encoding)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    Text = DecodeText(f.readAll(), Encoding);
    return true;
}

bool WriteTextFile(const QString& FileName, const QString& Text, TTextEncoding Encoding)
{
    const QFileInfo info(FileName);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QSaveFile f(FileName);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = EncodeText(Text, Encoding);
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}
