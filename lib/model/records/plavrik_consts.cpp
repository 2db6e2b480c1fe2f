#include "plavrik_consts.h"

#include "msg_base_intfs.h"

#include <QLocale>

namespace {

// Message group of the type definitions.
constexpr int TypeTextGroup = 4;

struct TStatusText {
    int MessageNr;
    const char* Default;
};

constexpr TStatusText StatusTexts[] = {
    {3, "Checked"}, {4, "Locked"}, {5, "Unchecked"}, {13, "Locked(hard)"},
    {24, "Reclamation"}, {22, "SAP-Locked"}, {23, "Locked (SAP Plavrik)"},
};

QString StatusText(int _Index)
{
    const TStatusText& t = StatusTexts[_Index];
    return MsgBase()->XMsgStr(TypeTextGroup, t.MessageNr, QString::fromLatin1(t.Default));
}

}  // namespace

QString StatKZToStr(const QString& _StatKZ)
{
    if (_StatKZ.isEmpty())
        return StatusText(0);
    const int index = StatKZLetters().indexOf(_StatKZ.at(0));
    return index < 0 ? QString() : StatusText(index);
}

bool StringToDirection(const QString& _Text)
{
    return QLocale().toUpper(_Text) != QStringLiteral("IN");
}

QString DirectionToString(bool _Out)
{
    return _Out ? QStringLiteral("OUT") : QStringLiteral("IN");
}
